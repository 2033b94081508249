/*
 * Lays out the site report in millimetres as a list of report elements and renders that list to a
 * PDF. BuildSiteReport runs three builders in order on one Pages object: the summary page with
 * letterhead, totals and three charts, then the projects table split over pages with a totals row,
 * then notes pages for unread files and reader warnings. Each element takes the page current when
 * it is added, so a builder calls newPage before drawing on a fresh page. finish adds the numbered
 * footers once the count is known, and SiteReportPdfBytes paints each page at 300 dpi.
 */
#include "core/site/SiteReport.h"

#include "core/charts/ChartPicture.h"
#include "core/files/AtomicFileWriter.h"
#include "core/files/LogoPicture.h"
#include "core/reports/EnergyReportBeforePrint.h"
#include "core/reports/ReportPagePainter.h"
#include "core/site/SiteCharts.h"
#include "core/site/SiteTable.h"
#include "core/site/SiteTotals.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <numeric>

namespace {

// Every text of the report is translated in the "Site" context, the one the reader's texts use.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("Site", text, disambiguation, n);
}

// The height of one row in the projects table.
constexpr double RowMm = 4.6;
// The logo box on the summary page; SiteLetterheadLogo also reads the logo at this size.
constexpr QSizeF LogoBoxMm(65.86, 21.33);
// Room at the top of a table page for the page title and the column headings wrapped over up to
// about three lines.
constexpr double TableTopMm = 21;
// Kept free at the bottom of every page for the footer line that finish adds.
constexpr double FooterMm = 6;

// Lays out the pages of one report, element by element.
class Pages
{
public:
    // printable is the paper less its margins, in millimetres; every box is placed within it.
    Pages(const QSizeF &printable)
        : m_width(printable.width())
        , m_height(printable.height())
    {
    }

    double width() const { return m_width; }
    double height() const { return m_height; }
    int page() const { return m_page; }
    void newPage() { ++m_page; }

    // The returned reference lets a caller change the element at once, such as its colour. It
    // lasts only until the next element is appended to the list.
    ReportElement &text(const QRectF &box, const QString &text, double pt = 9, bool bold = false,
                        ReportAlign align = ReportAlign::Left)
    {
        ReportElement e;
        e.kind = ReportKind::Text;
        e.page = m_page;
        e.box = box;
        e.fontPt = pt;
        e.bold = bold;
        e.align = align;
        e.text = text;
        m_doc << e;
        return m_doc.last();
    }
    // A rule the full printable width at height y.
    void line(double y, double widthPx = 1)
    {
        ReportElement e;
        e.kind = ReportKind::Line;
        e.page = m_page;
        e.box = QRectF(0, y, m_width, 0);
        e.lineWidthPx = widthPx;
        m_doc << e;
    }
    void picture(const QRectF &box, const ReportPicture &picture, bool ownSize = false)
    {
        ReportElement e;
        e.kind = ReportKind::Picture;
        e.page = m_page;
        e.box = box;
        e.ownSize = ownSize;
        e.picture = picture;
        m_doc << e;
    }
    // Page numbers once the count is known.
    ReportDocument finish(const QString &footer)
    {
        // Called after all pages exist, so m_page is the total; every page gets the footer text at
        // the left and "Page p of n" at the right.
        for (int p = 1; p <= m_page; ++p) {
            const QRectF box(0, m_height - FooterMm + 1.5, m_width, FooterMm - 1.5);
            ReportElement left;
            left.page = p;
            left.box = box;
            left.fontPt = 7;
            left.colour = Qt::darkGray;
            left.text = footer;
            m_doc << left;
            ReportElement number = left;
            number.align = ReportAlign::Right;
            number.text = tr("Page %1 of %2").arg(p).arg(m_page);
            m_doc << number;
        }
        return m_doc;
    }

private:
    double m_width;
    double m_height;
    // Starts at 1 because the summary page is drawn without a call to newPage.
    int m_page = 1;
    ReportDocument m_doc;
};

// The text cut to the width of a table cell with an ellipsis, as the report's font measures it at 300 dpi.
class CellFitter
{
public:
    // A 1 × 1 monochrome image set to 300 dots per inch (about 11,811 per metre) serves only as
    // the paint device. Text is therefore measured at the resolution of the PDF, not the screen's.
    CellFitter()
        : m_device(1, 1, QImage::Format_Mono)
    {
        m_device.setDotsPerMeterX(qRound(300 / 0.0254));
        m_device.setDotsPerMeterY(qRound(300 / 0.0254));
    }
    QString fit(const QString &text, double widthMm, double pt, bool bold) const
    {
        // Millimetres become dots at 300 dpi: a 20 mm cell is 20 / 25.4 × 300 ≈ 236 dots wide.
        return metrics(pt, bold).elidedText(text, Qt::ElideRight, widthMm / 25.4 * 300);
    }
    // The text broken into lines of the width; a word longer than a line is split with a hyphen, as long
    // German headings ("Motorleistung") would otherwise be cut.
    QString lines(const QString &text, double widthMm, double pt, bool bold) const
    {
        const QFontMetricsF m = metrics(pt, bold);
        const double width = widthMm / 25.4 * 300;
        QStringList out;
        QString line;
        // Fills each line greedily: a word joins the current line while the joined text still
        // fits, and otherwise the line is emitted and the word starts a new one.
        for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
            const QString joined = line.isEmpty() ? word : line + u' ' + word;
            if (m.horizontalAdvance(joined) <= width) {
                line = joined;
                continue;
            }
            if (!line.isEmpty())
                out << line;
            // A word too wide on its own is cut: n shrinks from one short of its length until the
            // prefix plus a hyphen fits, never below 1. The rest is tried again, and the last
            // piece starts the next line. Words of two characters or fewer stay whole even when
            // too wide.
            while (m.horizontalAdvance(word) > width && word.size() > 2) {
                qsizetype n = word.size() - 1;
                while (n > 1 && m.horizontalAdvance(word.left(n) + u'-') > width)
                    --n;
                out << word.left(n) + u'-';
                word = word.mid(n);
            }
            line = word;
        }
        if (!line.isEmpty())
            out << line;
        return out.join(u'\n');
    }

private:
    QFontMetricsF metrics(double pt, bool bold) const
    {
        QFont font;
        // Arial first, Liberation Sans where Arial is missing.
        font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        font.setPointSizeF(pt);
        font.setBold(bold);
        return QFontMetricsF(font, &m_device);
    }

    QImage m_device;
};

// The chart is drawn into an SVG sized in pixels from the box in millimetres.
QByteArray ChartSvg(const ChartModel &model, ChartKind kind, const QSizeF &mm)
{
    // Laid out a little larger than the box, so the chart's texts sit at about the report's size.
    const double pxPerMm = 96 / 25.4 * 1.25;
    return ChartPictureBytes(PictureFormat::SvgOutlined, model, SiteChartView(kind),
                             QSize(qRound(mm.width() * pxPerMm), qRound(mm.height() * pxPerMm)));
}

// The currency symbol is prefixed only when the totals hold currencies that are not mixed;
// otherwise the bare grouped number is shown.
QString Money(const SiteTotals &t, double v, const Separators &seps)
{
    const QString number = FormatGrouped(0, v, seps);
    return t.mixedCurrencies() || t.currencies.isEmpty() ? number : t.currencies.first() + u' ' + number;
}

// The summary page: logo and title picture, company and preparer texts, a rule, the heading and
// date, the project count, a two-column block of totals, then the charts filling the rest down to
// the footer.
void SummaryPage(Pages &pg, const SiteRead &read, const ReportLetterhead &letterhead, const QImage &logo,
                 const Separators &seps)
{
    const double w = pg.width();
    // The custom logo is placed only when it is switched on and was read into a non-null image.
    if (letterhead.useCustomLogo && !logo.isNull())
        pg.picture(QRectF(QPointF(3, 2), LogoBoxMm), ReportPicture{logo, {}, {}});
    if (letterhead.showReportTitle)
        pg.picture(QRectF(w - 56.9, 2, 55.56, 21.17), ReportPicture{{}, ReportTitlePicture(), {}}, true);
    pg.text(QRectF(3, 25, w / 2 - 6, 22), letterhead.companyInfo, 9);
    if (!letterhead.preparedBy.trimmed().isEmpty()) {
        pg.text(QRectF(w / 2 + 3, 25, w / 2 - 3, 5), tr("Prepared by:"), 9, true);
        pg.text(QRectF(w / 2 + 3, 30, w / 2 - 3, 17), letterhead.preparedBy, 9);
    }
    pg.line(48, 2);
    pg.text(QRectF(0, 50, w * 0.7, 8), tr("Site Summary"), 16, true);
    pg.text(QRectF(w * 0.7, 52, w * 0.3, 6), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), 9, false,
            ReportAlign::Right);

    const SiteTotals t = SiteTotalsOf(read.projects);
    QString counts = SiteProjectCount(t.projects);
    // When files were left out, the count line says how many and points to the notes pages, which
    // NotesPages adds only in that case or when there are warnings.
    if (!read.failures.isEmpty())
        counts += QStringLiteral(" · ") + SiteFailureCount(static_cast<int>(read.failures.size())) +
                  QStringLiteral(" ") + tr("(left out, see the last page)");
    // Coloured at once, while the reference to the element is still valid.
    ReportElement &countLine = pg.text(QRectF(0, 59, w, 5), counts, 9);
    if (!read.failures.isEmpty())
        countLine.colour = QColor(0xB0, 0x20, 0x20);

    QList<std::pair<QString, QString>> figures{
        {tr("Cost savings / year"), Money(t, t.costSavings, seps)},
        {tr("Cost with drive / year"), Money(t, t.driveCost, seps)},
        {tr("Alternative cost / year"), Money(t, t.alternativeCost, seps)},
        {tr("Net investment"), Money(t, t.investment, seps)},
        {tr("Payback of the totals"), SitePaybackText(t.payback, seps)},
        {tr("Energy saved (kWh)"), FormatGrouped(0, t.energySavedKWh, seps)},
        {tr("CO2 saved (kg)"), FormatGrouped(0, t.co2SavedKg, seps)},
        {tr("Motor power (kW)"), FormatGrouped(1, t.motorPowerKW, seps)},
    };
    // NPV is listed only when the totals carry one.
    if (t.npv)
        figures.append({tr("NPV"), Money(t, *t.npv, seps)});
    // Two columns, the left one taking the extra row: 9 figures give 5 on the left and 4 on the
    // right, and 8 give 4 each.
    const int perColumn = static_cast<int>((figures.size() + 1) / 2);
    for (int i = 0; i < figures.size(); ++i) {
        const double left = i < perColumn ? 0 : w / 2 + 3;
        const double y = 66 + (i % perColumn) * 5.5;
        pg.text(QRectF(left, y, 50, 5), figures[i].first, 9, true);
        pg.text(QRectF(left + 50, y, w / 2 - 56, 5), figures[i].second, 9, false, ReportAlign::Right);
    }
    // Below the taller (left) column, plus 1 mm.
    double y = 66 + perColumn * 5.5 + 1;
    if (t.mixedCurrencies()) {
        ReportElement &note = pg.text(QRectF(0, y, w, 5),
                                      tr("The projects use different currencies (%1): the money totals add "
                                         "unlike amounts.")
                                          .arg(t.currencies.join(QStringLiteral(", "))),
                                      8);
        note.colour = QColor(0xB0, 0x20, 0x20);
        y += 5;
    }
    y += 2;
    // The indexes of every project, 0 to n − 1, so each chart covers the whole site.
    QList<int> all(read.projects.size());
    std::iota(all.begin(), all.end(), 0);
    const double bottom = pg.height() - FooterMm - 1;
    // The savings chart takes 52 % of what is left above the footer, and the two half-width charts
    // share the rest after a 3 mm gap. With 100 mm left that is 52 mm and 45 mm.
    const double first = (bottom - y) * 0.52;
    pg.picture(
        QRectF(0, y, w, first),
        ReportPicture{
            {}, ChartSvg(SiteSavingsChart(read.projects, all, seps), ChartKind::HorizontalBar, QSizeF(w, first)), {}});
    const double second = bottom - y - first - 3;
    const QSizeF half(w / 2 - 2, second);
    pg.picture(QRectF(QPointF(0, y + first + 3), half),
               ReportPicture{{}, ChartSvg(SiteApplicationChart(read.projects, all, seps), ChartKind::Bar, half), {}});
    pg.picture(QRectF(QPointF(w / 2 + 2, y + first + 3), half),
               ReportPicture{{}, ChartSvg(SiteCumulativeChart(read.projects, all, seps), ChartKind::Line, half), {}});
}

// Relative column widths for the table; a column not listed gets 1.6.
double Weight(SiteColumn c)
{
    switch (c) {
    case SiteColumn::Project:
        return 3.2;
    case SiteColumn::Customer:
        return 2.4;
    case SiteColumn::Alternative:
        return 2.5;
    case SiteColumn::Application:
        return 1.4;
    case SiteColumn::AnnualHours:
    case SiteColumn::MotorPower:
    case SiteColumn::Irr:
    case SiteColumn::Realistic:
        return 1.15;
    default:
        break;
    }
    return 1.6;
}

void TablePages(Pages &pg, const SiteRead &read, const Separators &seps)
{
    // The same optional columns as the site table, depending on what the projects carry.
    QList<SiteColumn> columns = SiteColumnsFor(read.projects);
    // Removing this column leaves only short values in the row cells.
    columns.removeAll(SiteColumn::Warnings); // listed after the table, where they have room
    double sum = 0;
    for (SiteColumn c : columns)
        sum += Weight(c);
    QList<double> lefts, widths;
    double x = 0;
    for (SiteColumn c : columns) {
        lefts << x;
        // Each column gets its weight's share of the width: with weights summing to 20, the
        // project column's 3.2 takes 16 %.
        widths << pg.width() * Weight(c) / sum;
        x += widths.last();
    }
    auto alignOf = [](SiteColumn c) {
        return c == SiteColumn::Project || c == SiteColumn::Customer || c == SiteColumn::Alternative ||
                       c == SiteColumn::Application || c == SiteColumn::Realistic
                   ? ReportAlign::Left
                   : ReportAlign::Right;
    };
    // The rows that fit between the headings and the footer, less two rows' room for the totals.
    // With 277 mm of printable height, (277 − 6 − 21 − 9.2) / 4.6 ≈ 52.3, so 52 rows.
    const int perPage = static_cast<int>((pg.height() - FooterMm - TableTopMm - RowMm * 2) / RowMm);
    const CellFitter fitter;
    const qsizetype rowCount = read.projects.size();
    qsizetype at = 0;
    bool firstPage = true;
    // A do-while, so an empty project list still gets one table page with its headings and a
    // totals row.
    do {
        // The table always starts on a new page after the summary.
        pg.newPage();
        pg.text(QRectF(0, 0, pg.width(), 7), firstPage ? tr("Projects") : tr("Projects (continued)"), 12, true);
        firstPage = false;
        for (int c = 0; c < columns.size(); ++c)
            pg.text(QRectF(lefts[c] + 0.5, 8, widths[c] - 1, 12.5),
                    fitter.lines(SiteColumnTitle(columns[c]), widths[c] - 2, 7, true), 7, true, alignOf(columns[c]));
        pg.line(TableTopMm - 0.6);
        double y = TableTopMm;
        for (int n = 0; n < perPage && at < rowCount; ++n, ++at, y += RowMm) {
            const SiteProject &p = read.projects[at];
            for (int c = 0; c < columns.size(); ++c)
                pg.text(QRectF(lefts[c] + 0.5, y, widths[c] - 1, RowMm),
                        fitter.fit(SiteCellText(p, columns[c], seps), widths[c] - 2, 7, false), 7, false,
                        alignOf(columns[c]));
        }
        // The totals row follows the last project on its page; the two rows kept free in perPage
        // give it room.
        if (at == rowCount) {
            // The totals row under the last project.
            const SiteTotals t = SiteTotalsOf(read.projects);
            pg.line(y + 0.3);
            y += 0.8;
            for (int c = 0; c < columns.size(); ++c) {
                QString text;
                switch (columns[c]) {
                case SiteColumn::Project:
                    text = tr("Total");
                    break;
                case SiteColumn::MotorPower:
                    text = FormatGrouped(1, t.motorPowerKW, seps);
                    break;
                case SiteColumn::DriveCost:
                    text = Money(t, t.driveCost, seps);
                    break;
                case SiteColumn::AlternativeCost:
                    text = Money(t, t.alternativeCost, seps);
                    break;
                case SiteColumn::CostSavings:
                    text = Money(t, t.costSavings, seps);
                    break;
                case SiteColumn::Energy:
                    text = FormatGrouped(0, t.energySavedKWh, seps);
                    break;
                case SiteColumn::Co2:
                    text = FormatGrouped(0, t.co2SavedKg, seps);
                    break;
                case SiteColumn::Payback:
                    text = SitePaybackText(t.payback, seps);
                    break;
                case SiteColumn::Npv:
                    // Left blank when the totals carry no NPV.
                    text = t.npv ? Money(t, *t.npv, seps) : QString();
                    break;
                // Columns without a site total, such as the hours or IRR, stay blank in the totals
                // row.
                default:
                    break;
                }
                if (!text.isEmpty())
                    pg.text(QRectF(lefts[c] + 0.5, y, widths[c] - 1, RowMm), text, 7, true, alignOf(columns[c]));
            }
        }
    } while (at < rowCount);
}

// The files not read and the reader's warnings, each with its reason, over as many pages as they need.
void NotesPages(Pages &pg, const SiteRead &read)
{
    // Failures come from the read, warnings from each project that was read but has warnings. Both
    // list the file and its reason.
    QList<std::pair<QString, QString>> failures, warnings;
    for (const SiteFailure &f : read.failures)
        failures.append({f.path, f.reason});
    for (const SiteProject &p : read.projects) {
        if (!p.warnings.isEmpty())
            warnings.append({p.path, p.warnings.join(u' ')});
    }
    // No notes page at all when there is nothing to list.
    if (failures.isEmpty() && warnings.isEmpty())
        return;
    pg.newPage();
    double y = 0;
    const double bottom = pg.height() - FooterMm - 2;
    auto section = [&](const QString &title, const QList<std::pair<QString, QString>> &entries) {
        if (entries.isEmpty())
            return;
        // A section starts on a new page when less than about 20 mm remain, so its title is not
        // left alone at the foot of a page.
        if (y + 20 > bottom) {
            pg.newPage();
            y = 0;
        }
        pg.text(QRectF(0, y, pg.width(), 7), title, 12, true);
        y += 9;
        for (const auto &[file, reason] : entries) {
            // One 4.2 mm line for the file name plus one for each started 150 characters of the
            // reason: 320 characters give 4.2 × (1 + 3) = 16.8 mm.
            const double height = 4.2 * (1 + std::ceil(reason.size() / 150.0));
            if (y + height > bottom) {
                pg.newPage();
                y = 0;
            }
            pg.text(QRectF(0, y, pg.width(), 4.2), QFileInfo(file).fileName() + QStringLiteral("  (") + file + u')', 8,
                    true);
            pg.text(QRectF(4, y + 4.2, pg.width() - 4, height - 4.2), reason, 8);
            y += height + 1.5;
        }
        y += 4;
    };
    section(tr("Files not read"), failures);
    section(tr("Reader warnings"), warnings);
}

} // namespace

QImage SiteLetterheadLogo(const ReportLetterhead &letterhead)
{
    // A null image when the custom logo is off, has no file name, or the file is missing.
    if (!letterhead.useCustomLogo || letterhead.logoFileName.isEmpty() || !QFileInfo::exists(letterhead.logoFileName))
        return {};
    // The logo box of the summary page at 300 dots per inch.
    return ReadLogoPicture(letterhead.logoFileName,
                           QSize(qRound(LogoBoxMm.width() / 25.4 * 300), qRound(LogoBoxMm.height() / 25.4 * 300)));
}

QPageSize::PageSizeId SiteDefaultPageSize()
{
    // Follows the measurement system of the current locale.
    return QLocale().measurementSystem() == QLocale::MetricSystem ? QPageSize::A4 : QPageSize::Letter;
}

SiteReportLayout BuildSiteReport(const SiteRead &read, const ReportLetterhead &letterhead, const QImage &logo,
                                 const Separators &seps, QPageSize::PageSizeId pageSize)
{
    SiteReportLayout layout;
    layout.pageSize = QPageSize(pageSize);
    const QSizeF paper = layout.pageSize.size(QPageSize::Millimeter);
    // All layout uses the paper less ReportMarginMm on every side; the PDF writer is given the
    // same margins.
    Pages pg(QSizeF(paper.width() - 2 * ReportMarginMm, paper.height() - 2 * ReportMarginMm));
    SummaryPage(pg, read, letterhead, logo, seps);
    TablePages(pg, read, seps);
    NotesPages(pg, read);
    // Taken before finish, which adds footers but no pages.
    layout.pageCount = pg.page();
    layout.elements = pg.finish(tr("Site Summary"));
    return layout;
}

QByteArray SiteReportPdfBytes(const SiteReportLayout &layout, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral(" "));
        // 300 dpi, the resolution at which CellFitter measured the table texts.
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(layout.pageSize, QPageLayout::Portrait,
                                      QMarginsF(ReportMarginMm, ReportMarginMm, ReportMarginMm, ReportMarginMm),
                                      QPageLayout::Millimeter));
        QPainter painter(&pdf);
        for (int page = 1; page <= layout.pageCount; ++page) {
            // The writer starts on its first page, so only the pages after it need newPage.
            if (page > 1)
                pdf.newPage();
            PaintReportPage(painter, layout.elements, page);
        }
    }
    return bytes;
}

bool WriteSiteReportPdf(const SiteReportLayout &layout, const QString &title, const QString &path, QString *error)
{
    // The whole PDF is built in memory first and then handed to the atomic writer.
    return WriteFileAtomically(path, SiteReportPdfBytes(layout, title), error);
}
