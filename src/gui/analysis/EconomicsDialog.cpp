/*
 * Builds the life-cycle economics dialog in code: an on switch, a form of assumptions, a line that
 * restates them, a results table and Ok and Cancel buttons. Any change to a number box or to the
 * period calls recompute. That method reads the boxes through inputs() and runs ComputeEconomics
 * on the realistic estimate when the view has one, or on the plain figures otherwise. It then
 * refills the table sorted by life-cycle cost. Rates are shown as percentages but kept in the
 * inputs as fractions. The on switch is read only by inputs(), so toggling it does not recompute.
 */
#include "gui/analysis/EconomicsDialog.h"

#include "core/economics/EconomicsText.h"
#include "gui/look/FigureCell.h"
#include "gui/look/ProgramLook.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The range clamps setValue, so a stored value outside it comes back as the nearest bound; for
// example, a discount of 0.6 shown as 60 becomes 50. Accelerated boxes step faster while an arrow
// is held.
QDoubleSpinBox *numberBox(QWidget *parent, const char *name, double min, double max, int decimals,
                          const QString &suffix)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setAccelerated(true);
    return box;
}

} // namespace

EconomicsDialog::EconomicsDialog(const EconomicsView &view, const EconomicsInputs &in, QWidget *parent)
    : QDialog(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("EconomicsDialog"));
    setWindowTitle(tr("Life-Cycle Economics"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ProgramLook::WindowMargin, ProgramLook::WindowMargin, ProgramLook::WindowMargin,
                               ProgramLook::WindowMargin);
    column->setSpacing(ProgramLook::Spacing);

    m_on = new QCheckBox(tr("&Show the economics in the report, the graphs and the exports"), this);
    m_on->setObjectName(QStringLiteral("EconomicsOn"));
    m_on->setChecked(in.on);
    column->addWidget(m_on);

    auto *form = new QFormLayout;
    form->setSpacing(ProgramLook::SpacingSmall);
    m_life = new QSpinBox(this);
    m_life->setObjectName(QStringLiteral("EconomicsLife"));
    // The period runs from 1 to 40 years, and a stored period outside that range is clamped to the
    // nearest end.
    m_life->setRange(1, 40);
    m_life->setSuffix(tr(" years"));
    m_life->setValue(in.lifeYears);
    m_discount = numberBox(this, "EconomicsDiscount", 0, 50, 2, QStringLiteral(" %"));
    // The stored fraction becomes a percentage on screen; for example, 0.07 is shown as 7.00 %.
    m_discount->setValue(in.discountRate * 100);
    m_escalation = numberBox(this, "EconomicsEscalation", -10, 30, 2, tr(" %/year"));
    m_escalation->setValue(in.energyEscalation * 100);
    const QString money = u' ' + view.currencySymbol;
    // The range allows a negative value, which by the row's wording means the drive costs less to
    // maintain; only whole money units can be entered.
    m_maintenance = numberBox(this, "EconomicsMaintenance", -1e7, 1e7, 0, money);
    m_maintenance->setValue(in.maintenanceDelta);
    m_demand = numberBox(this, "EconomicsDemand", 0, 1000, 2, money + tr(" per kW and month"));
    m_demand->setValue(in.demandRate);
    m_peakFlow = numberBox(this, "EconomicsPeakFlow", 0, 100, 0, QStringLiteral(" %"));
    // The special text replaces the minimum, 0, which the inputs treat as the highest flow point
    // with hours.
    m_peakFlow->setSpecialValueText(tr("Highest flow with hours"));
    m_peakFlow->setValue(in.peakFlow);
    form->addRow(tr("&Evaluation period:"), m_life);
    form->addRow(tr("&Discount rate:"), m_discount);
    form->addRow(tr("Energy price &change:"), m_escalation);
    form->addRow(tr("&Maintenance, VFD minus the other method, per year:"), m_maintenance);
    form->addRow(tr("Dema&nd charge:"), m_demand);
    form->addRow(tr("&Flow at the monthly peak:"), m_peakFlow);
    column->addLayout(form);

    m_assumptions = new QLabel(this);
    m_assumptions->setObjectName(QStringLiteral("EconomicsAssumptions"));
    column->addWidget(m_assumptions);

    // The table starts with no rows, and recompute sets the row count each time it runs.
    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName(QStringLiteral("EconomicsTable"));
    m_table->setHorizontalHeaderLabels(
        {tr("Control Method"), tr("NPV"), tr("IRR"), tr("Discounted Payback"), tr("Life-Cycle Cost")});
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_table, 1);

    auto *note = new QLabel(tr("NPV, IRR and discounted payback are the VFD's against each method; the life-cycle "
                               "cost is each method's own, investment and present values of energy, demand and "
                               "maintenance."),
                            this);
    note->setWordWrap(true);
    SetTextColour(*note, GreyText());
    column->addWidget(note);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("EconomicsButtons"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Each value change, including every keystroke or arrow step, recomputes, so the table follows
    // the user's typing as it happens.
    for (QDoubleSpinBox *box : {m_discount, m_escalation, m_maintenance, m_demand, m_peakFlow})
        connect(box, &QDoubleSpinBox::valueChanged, this, &EconomicsDialog::recompute);
    connect(m_life, &QSpinBox::valueChanged, this, &EconomicsDialog::recompute);
    // A peak below the lowest flow point means that point.
    connect(m_peakFlow, &QDoubleSpinBox::editingFinished, this, [this] {
        // When editing ends, a value strictly between 0 and 10 becomes 10; for example, 4 becomes
        // 10, while 0 stays 0. The setValue call fires valueChanged and so recomputes again.
        if (m_peakFlow->value() > 0 && m_peakFlow->value() < 10)
            m_peakFlow->setValue(10);
    });
    // The table is filled before it is measured, so the sizing below sees its rows and its longest
    // texts.
    recompute();
    // Wide enough for every column of the longest figures, tall enough for the drive and five methods.
    m_table->resizeColumnsToContents();
    const int frame = 2 * m_table->frameWidth();
    m_table->setMinimumSize(m_table->horizontalHeader()->length() + frame + 24,
                            m_table->horizontalHeader()->height() +
                                6 * m_table->verticalHeader()->defaultSectionSize() + frame);
}

EconomicsInputs EconomicsDialog::inputs() const
{
    EconomicsInputs in;
    in.on = m_on->isChecked();
    in.lifeYears = m_life->value();
    // The percentage is turned back into a fraction, so 7.00 is returned as 0.07.
    in.discountRate = m_discount->value() / 100;
    in.energyEscalation = m_escalation->value() / 100;
    in.maintenanceDelta = m_maintenance->value();
    in.demandRate = m_demand->value();
    // The same floor as the editing-finished handler applies here, so a value still being typed
    // reads correctly; for example, 5 gives 10 and 0 stays 0.
    in.peakFlow = m_peakFlow->value() > 0 ? std::max(m_peakFlow->value(), 10.0) : 0;
    return in;
}

void EconomicsDialog::recompute()
{
    const EconomicsInputs in = inputs();
    MethodList methods;
    // The methods follow the order of the results page. Row i below takes its name from
    // savingsRows[i], so names pair with r.methods by position.
    for (const SavingsLine &line : m_view.results.savingsRows)
        methods.append(line.method);
    // The realistic estimate is used when present; otherwise the plain figures on the page are
    // used.
    const EconomicsResult r = m_view.realistic
                                  ? ComputeEconomics(in, *m_view.realistic, methods, m_view.yearlyIncentive)
                                  : ComputeEconomics(in, m_view.figures, methods, m_view.yearlyIncentive);
    const EconomicsTexts texts = EconomicsTexts::Translated();
    m_assumptions->setText(AssumptionsLine(in, m_view.currencySymbol, m_view.seps, texts));

    struct Row
    {
        QString name;
        double lifeCycleCost;
        const MethodEconomics *figures; // null for the drive itself
    };
    QList<Row> rows;
    // The drive row comes first and carries no figures. Its name needs no custom titles, so empty
    // ones are passed.
    rows.append(
        {MethodDisplayName(ControlMethod::VariableSpeedDrive, QString(), QString()), r.driveLifeCycleCost, nullptr});
    for (qsizetype i = 0; i < r.methods.size(); ++i)
        rows.append({m_view.results.savingsRows[i].name, r.methods[i].lifeCycleCost, &r.methods[i]});
    // stable_sort puts the cheapest first and keeps the page's order among equal life-cycle costs.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.lifeCycleCost < b.lifeCycleCost; });

    m_table->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        m_table->setItem(i, 0, FigureCell(row.name, false, false));
        const QString lcc = EconomicsMoneyText(row.lifeCycleCost, m_view.currencySymbol, m_view.seps);
        if (!row.figures) {
            // NPV, IRR and payback compare the drive against a method, so the drive's own row
            // leaves these cells blank.
            for (int c = 1; c <= 3; ++c)
                m_table->setItem(i, c, FigureCell(QString()));
            m_table->setItem(i, 4, FigureCell(lcc));
            continue;
        }
        const MethodEconomicsText t = EconomicsTextOf(*row.figures, m_view.currencySymbol, m_view.seps, texts);
        // A negative NPV is shown in red.
        m_table->setItem(i, 1, FigureCell(t.npv, row.figures->npv < 0));
        // The red flags for IRR and payback come with their texts rather than being worked out
        // here.
        m_table->setItem(i, 2, FigureCell(t.irr, t.irrRed));
        m_table->setItem(i, 3, FigureCell(t.discountedPayback, t.paybackRed));
        m_table->setItem(i, 4, FigureCell(lcc));
    }
}
