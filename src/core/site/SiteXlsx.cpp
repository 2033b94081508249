/*
 * Builds an xlsx workbook of the roll-up with libxlsxwriter, written to a temporary file and read
 * back as bytes. WriteSiteXlsx then hands those bytes to the atomic file writer. Book owns the
 * workbook and caches its cell formats. The sheet functions run in the order Projects, Per point,
 * Assumptions, Not read, which sets the tab order. The workbook must be closed before the file is
 * read, because it is only complete once closed.
 */
#include "core/site/SiteXlsx.h"

#include "core/files/AtomicFileWriter.h"
#include "core/site/SiteTable.h"
#include "core/site/SiteTotals.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("Site", text, disambiguation, n);
}

// These are the methods that get a power and cost column pair on the Per point sheet, in this
// order. The pairs start at column 3.
constexpr ControlMethod PerPointMethods[] = {ControlMethod::NoSpeedControl,  ControlMethod::VariableSpeedDrive,
                                             ControlMethod::OutletDamper,    ControlMethod::InletVane,
                                             ControlMethod::ThrottlingValve, ControlMethod::CustomCurve1,
                                             ControlMethod::CustomCurve2};

// The workbook and its formats; libxlsxwriter owns them all until the workbook is closed.
class Book
{
public:
    // If workbook_new fails, m_book stays null and no formats are made. Callers check book()
    // before writing anything.
    explicit Book(const QByteArray &path)
        : m_book(workbook_new(path.constData()))
    {
        if (!m_book)
            return;
        m_header = workbook_add_format(m_book);
        format_set_bold(m_header);
        format_set_text_wrap(m_header);
        format_set_align(m_header, LXW_ALIGN_VERTICAL_TOP);
        format_set_bottom(m_header, LXW_BORDER_THIN);
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
        for (int d = 0; d <= 3; ++d) {
            m_decimals[d] = workbook_add_format(m_book);
            // Formats for 0 to 3 decimals: d = 2 gives "#,##0.00".
            format_set_num_format(m_decimals[d], d == 0 ? "#,##0" : QByteArray("#,##0.").append(d, '0').constData());
        }
    }
    ~Book()
    {
        // This closes the workbook when close() was never called, for example on an early return.
        // close() nulls the pointer, so the workbook is never closed twice.
        if (m_book)
            workbook_close(m_book);
    }
    lxw_workbook *book() const { return m_book; }
    lxw_error close()
    {
        const lxw_error e = workbook_close(m_book);
        m_book = nullptr;
        return e;
    }

    lxw_format *header() const { return m_header; }
    lxw_format *bold() const { return m_bold; }
    // An out-of-range count is clamped, so 5 uses the three-decimal format.
    lxw_format *decimals(int d) const { return m_decimals[std::clamp(d, 0, 3)]; }
    // Whole amounts with the project's currency before them; bold for the totals.
    lxw_format *money(const QString &symbol, bool bold = false)
    {
        // The key adds '!' for bold and ' ' for plain, so the two variants of one symbol stay
        // separate formats, each created once.
        const QString key = symbol + (bold ? u'!' : u' ');
        if (lxw_format *f = m_money.value(key))
            return f;
        QString quoted = symbol;
        // Double quotes are removed because the symbol goes inside a quoted literal in the number
        // format. For "$" the format is "$ "#,##0;-"$ "#,##0. An empty symbol, as used for
        // mixed-currency totals, gives plain #,##0.
        quoted.remove(u'"');
        const QByteArray format =
            (quoted.isEmpty() ? QStringLiteral("#,##0")
                              : u'"' + quoted + QStringLiteral(" \"#,##0;-\"") + quoted + QStringLiteral(" \"#,##0"))
                .toUtf8();
        lxw_format *f = workbook_add_format(m_book);
        format_set_num_format(f, format.constData());
        if (bold)
            format_set_bold(f);
        m_money.insert(key, f);
        return f;
    }

private:
    lxw_workbook *m_book;
    lxw_format *m_header = nullptr;
    lxw_format *m_bold = nullptr;
    std::array<lxw_format *, 4> m_decimals{};
    QHash<QString, lxw_format *> m_money;
};

void Text(lxw_worksheet *ws, int row, int col, const QString &text, lxw_format *format = nullptr)
{
    // Empty text writes nothing, so the cell stays blank.
    if (!text.isEmpty())
        worksheet_write_string(ws, row, col, text.toUtf8().constData(), format);
}

void Number(lxw_worksheet *ws, int row, int col, double v, lxw_format *format)
{
    worksheet_write_number(ws, row, col, v, format);
}

double ColumnWidth(SiteColumn c)
{
    switch (c) {
    case SiteColumn::Project:
    case SiteColumn::Customer:
        return 26;
    case SiteColumn::Alternative:
        return 20;
    case SiteColumn::Warnings:
        return 40;
    default:
        break;
    }
    return 14;
}

// Rows follow the file order. A payback other than Years is written as words. A missing figure
// leaves the cell blank. Numbers get the money or decimals format.
void ProjectsSheet(Book &b, const SiteRead &read)
{
    lxw_worksheet *ws = workbook_add_worksheet(b.book(), tr("Projects").toUtf8().constData());
    const QList<SiteColumn> columns = SiteColumnsFor(read.projects);
    for (int c = 0; c < columns.size(); ++c) {
        worksheet_set_column(ws, c, c, ColumnWidth(columns[c]), nullptr);
        Text(ws, 0, c, SiteColumnTitle(columns[c]), b.header());
    }
    int row = 1;
    for (const SiteProject &p : read.projects) {
        for (int c = 0; c < columns.size(); ++c) {
            const SiteColumn column = columns[c];
            const QVariant v = SiteCellValue(p, column);
            if (column == SiteColumn::Payback && p.payback.kind != Payback::Years)
                Text(ws, row, c, SitePaybackText(p.payback, {}));
            else if (!v.isValid())
                continue;
            else if (v.typeId() == QMetaType::Double)
                Number(ws, row, c, v.toDouble(),
                       SiteColumnIsMoney(column) ? b.money(p.currencySymbol) : b.decimals(SiteColumnDecimals(column)));
            else
                Text(ws, row, c, v.toString());
        }
        ++row;
    }
    // With no projects, last is 0. The autofilter still spans row 1 so its range is never just the
    // header.
    const int last = row - 1;
    worksheet_freeze_panes(ws, 1, 0);
    worksheet_autofilter(ws, 0, 0, std::max(last, 1), static_cast<lxw_col_t>(columns.size() - 1));

    // The totals under a blank row, outside the filter's range; the sums follow the filter.
    const SiteTotals t = SiteTotalsOf(read.projects);
    // With mixed currencies, the money totals use the format without a symbol.
    const QString currency = t.mixedCurrencies() ? QString() : t.currencies.value(0);
    row = last + 2;
    Text(ws, row, 0, tr("Total"), b.bold());
    for (int c = 0; c < columns.size(); ++c) {
        const SiteColumn column = columns[c];
        double value = 0;
        // Only summable columns get a formula. Payback is written directly: a number with two
        // decimals, or its words in bold. All other columns are skipped.
        switch (column) {
        case SiteColumn::MotorPower:
            value = t.motorPowerKW;
            break;
        case SiteColumn::DriveCost:
            value = t.driveCost;
            break;
        case SiteColumn::AlternativeCost:
            value = t.alternativeCost;
            break;
        case SiteColumn::CostSavings:
            value = t.costSavings;
            break;
        case SiteColumn::Energy:
            value = t.energySavedKWh;
            break;
        case SiteColumn::Co2:
            value = t.co2SavedKg;
            break;
        case SiteColumn::Npv:
            value = t.npv.value_or(0);
            break;
        case SiteColumn::Payback:
            if (t.payback.kind == Payback::Years)
                Number(ws, row, c, t.payback.years, b.decimals(2));
            else
                Text(ws, row, c, SitePaybackText(t.payback, {}), b.bold());
            continue;
        default:
            continue;
        }
        // With no data rows there is nothing to sum, so the cell stays blank.
        if (last < 1)
            continue;
        char first[16], end[16];
        lxw_rowcol_to_cell(first, 1, static_cast<lxw_col_t>(c));
        lxw_rowcol_to_cell(end, last, static_cast<lxw_col_t>(c));
        // SUBTOTAL 109 sums only visible rows, so rows hidden by the filter drop out of the total.
        // With c = 3 and last = 4, the formula is =SUBTOTAL(109,D2:D5). The cached value is the
        // total over all projects.
        const QByteArray formula = QByteArray("=SUBTOTAL(109,") + first + ':' + end + ')';
        lxw_format *format =
            SiteColumnIsMoney(column) ? b.money(currency, true) : b.decimals(SiteColumnDecimals(column));
        worksheet_write_formula_num(ws, row, c, formula.constData(), format, value);
    }
    if (t.mixedCurrencies())
        Text(ws, row + 1, 0, tr("The projects use different currencies: %1").arg(t.currencies.join(u' ')));
}

// Each project gets one row per flow point, with flow 100 − 10k percent: 100, 90, and so on down.
void PerPointSheet(Book &b, const SiteRead &read)
{
    lxw_worksheet *ws = workbook_add_worksheet(b.book(), tr("Per point").toUtf8().constData());
    QStringList titles{tr("Project"), tr("Flow (%)"), tr("Hours")};
    for (ControlMethod m : PerPointMethods) {
        const QString name = m == ControlMethod::CustomCurve1   ? tr("Custom curve 1")
                             : m == ControlMethod::CustomCurve2 ? tr("Custom curve 2")
                                                                : MethodDisplayName(m, QString(), QString());
        titles << tr("%1: power (kW)").arg(name) << tr("%1: cost").arg(name);
    }
    for (int c = 0; c < titles.size(); ++c)
        Text(ws, 0, c, titles[c], b.header());
    worksheet_set_column(ws, 0, 0, 26, nullptr);
    worksheet_set_column(ws, 1, static_cast<lxw_col_t>(titles.size() - 1), 13, nullptr);
    int row = 1;
    for (const SiteProject &p : read.projects) {
        const EstimateFigures &e = p.figures;
        // HP figures are converted to kW at 0.7457.
        const double kW = p.assumptions.powerInKW ? 1.0 : 0.7457;
        for (int k = 0; k < FlowPointCount; ++k, ++row) {
            Text(ws, row, 0, p.projectName);
            Number(ws, row, 1, 100 - 10 * k, b.decimals(0));
            Number(ws, row, 2, e.HoursAtPoint[k], b.decimals(1));
            int c = 3;
            for (ControlMethod m : PerPointMethods) {
                const int at = c;
                c += 2;
                // Both cells of a method the project lacks, or of a project with zero motor
                // efficiency, stay blank. c has already moved on, so later pairs stay aligned.
                if (!p.methods.contains(m) || e.MotorEfficiency <= 0)
                    continue;
                double power = 0, cost = 0;
                if (m == ControlMethod::NoSpeedControl) {
                    // Full speed all year: the motor's own input at every point.
                    power = e.MotorPower * kW / e.MotorEfficiency;
                    cost = power * e.PricePerKWh * e.HoursAtPoint[k];
                } else {
                    const double drive = m == ControlMethod::VariableSpeedDrive ? e.DriveEfficiency : 1.0;
                    // Only the drive also divides by its own efficiency. A drive efficiency of
                    // zero gives 0 power.
                    power = drive > 0 ? e.power(m)[k] * kW / (e.MotorEfficiency * drive) : 0;
                    cost = e.cost(m)[k];
                }
                Number(ws, row, at, power, b.decimals(2));
                Number(ws, row, at + 1, cost, b.money(p.currencySymbol));
            }
        }
    }
    // Freezes the header row and the project column.
    worksheet_freeze_panes(ws, 1, 1);
    worksheet_autofilter(ws, 0, 0, std::max(row - 1, 1), static_cast<lxw_col_t>(titles.size() - 1));
}

// Notes come first, then a blank row, then the header at row head, then one row per project.
void AssumptionsSheet(Book &b, const SiteRead &read)
{
    lxw_worksheet *ws = workbook_add_worksheet(b.book(), tr("Assumptions").toUtf8().constData());
    const QStringList notes{
        tr("Savings are those of the drive against the cheapest other control method of each project."),
        tr("Motor power is in kW (1 HP = 0.7457 kW); CO2 in kg (1 lb = 0.45359237 kg)."),
        tr("Energy saved is the cost saving divided by the price per kWh."),
        tr("The payback of the totals is the total net investment over the total yearly benefit."),
        tr("Each project's figures come from its file alone."),
    };
    int row = 0;
    for (const QString &note : notes)
        Text(ws, row++, 0, note);
    ++row;
    const QStringList titles{tr("Project"),
                             tr("File"),
                             tr("Currency"),
                             tr("Price per kWh"),
                             tr("Motor power unit"),
                             tr("Motor efficiency (%)"),
                             tr("Drive efficiency (%)"),
                             tr("Incentive per unit of power"),
                             tr("Incentive"),
                             tr("Drive cost"),
                             tr("CO2 from"),
                             tr("CO2 factor (kg/kWh)")};
    const int head = row;
    for (int c = 0; c < titles.size(); ++c)
        Text(ws, row, c, titles[c], b.header());
    worksheet_set_column(ws, 0, 1, 26, nullptr);
    worksheet_set_column(ws, 2, static_cast<lxw_col_t>(titles.size() - 1), 14, nullptr);
    ++row;
    for (const SiteProject &p : read.projects) {
        const SiteAssumptions &a = p.assumptions;
        Text(ws, row, 0, p.projectName);
        Text(ws, row, 1, p.path);
        Text(ws, row, 2, p.currencySymbol);
        Number(ws, row, 3, a.pricePerKWh, b.decimals(3));
        Text(ws, row, 4, a.powerInKW ? QStringLiteral("kW") : QStringLiteral("HP"));
        // Efficiencies are stored as fractions and shown as percentages.
        Number(ws, row, 5, a.motorEfficiency * 100, b.decimals(1));
        Number(ws, row, 6, a.driveEfficiency * 100, b.decimals(1));
        Number(ws, row, 7, a.incentive, b.decimals(2));
        Text(ws, row, 8, a.yearlyIncentive ? tr("Yearly") : tr("One-time"));
        Number(ws, row, 9, a.vfdCost, b.money(p.currencySymbol));
        // The CO2 factor is written only when a carbon source is set.
        if (a.carbonSource) {
            Text(ws, row, 10, a.carbonSourceName);
            Number(ws, row, 11, a.carbonFactorKg, b.decimals(3));
        } else {
            Text(ws, row, 10, tr("None"));
        }
        ++row;
    }
    // Freezes everything through the header row, notes included.
    worksheet_freeze_panes(ws, head + 1, 0);
}

void FailuresSheet(Book &b, const SiteRead &read)
{
    // The sheet is added only when a file failed, so the workbook has three or four sheets.
    if (read.failures.isEmpty())
        return;
    lxw_worksheet *ws = workbook_add_worksheet(b.book(), tr("Not read").toUtf8().constData());
    Text(ws, 0, 0, tr("File"), b.header());
    Text(ws, 0, 1, tr("Reason"), b.header());
    worksheet_set_column(ws, 0, 0, 40, nullptr);
    worksheet_set_column(ws, 1, 1, 80, nullptr);
    int row = 1;
    for (const SiteFailure &f : read.failures) {
        Text(ws, row, 0, f.path);
        Text(ws, row++, 1, f.reason);
    }
    worksheet_freeze_panes(ws, 1, 0);
}

} // namespace

// error is dereferenced on every failure path, so it must not be null. An empty result means
// failure.
QByteArray SiteXlsxBytes(const SiteRead &read, QString *error)
{
    // The library writes a file only: it goes to a private folder and is read back.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = dir.errorString();
        return {};
    }
    const QString path = dir.filePath(QStringLiteral("site.xlsx"));
    {
        // In this scope, close() runs on success and the destructor on an early return. The file
        // is read only after the scope ends.
        Book book(QFile::encodeName(path));
        if (!book.book()) {
            *error = tr("The workbook could not be created.");
            return {};
        }
        ProjectsSheet(book, read);
        PerPointSheet(book, read);
        AssumptionsSheet(book, read);
        FailuresSheet(book, read);
        const lxw_error e = book.close();
        if (e != LXW_NO_ERROR) {
            *error = QString::fromUtf8(lxw_strerror(e));
            return {};
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    return file.readAll();
}

bool WriteSiteXlsx(const SiteRead &read, const QString &path, QString *error)
{
    const QByteArray bytes = SiteXlsxBytes(read, error);
    // The write is attempted only when bytes were produced. Otherwise *error already holds the
    // reason.
    return !bytes.isEmpty() && WriteFileAtomically(path, bytes, error);
}
