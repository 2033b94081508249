/*
 * Turns an energy estimate and chart settings into ChartModel values for the cost, hours, time and
 * duty charts. Each energy chart starts from Cleared, which makes five hidden series in slot order
 * with their slot colours and only the origin point. Each builder then sets the titles, switches
 * on the series it needs and appends the flow points. BuildGraph picks a builder by the page's
 * data kind, and BuildDutyChart makes a separate one-series bar chart with its own background and
 * a fixed flow range.
 */
#include "core/charts/ChartBuilders.h"

#include "core/session/ProjectSession.h"

#include <QCoreApplication>

namespace {

// Five empty series in their slot colours, each holding the origin.
ChartModel Cleared(const ChartSettings &settings)
{
    ChartModel m;
    m.seps = settings.seps;
    m.flowAxisTitle = QCoreApplication::translate("AnalysisWindow", "Percentage Flow (%)", "IDS_7");
    for (int slot = 1; slot <= ChartSlotCount; ++slot) {
        ChartSeries s;
        s.slot = slot;
        s.colour = SlotColour(slot);
        s.shown = false;
        s.inLegend = false;
        // The origin comes first, so a shown series starts at (0, 0) before its flow points are
        // appended.
        s.points = {QPointF(0, 0)};
        m.series.append(s);
    }
    return m;
}

// The ten flow points of a per-point array (100 % flow first), added from 10 % flow upwards.
template<class Array> void AddFlowPoints(ChartSeries &series, const Array &values)
{
    // The array runs from 100 % down: i = 1 reads its last entry and places it at 10 % flow, and i
    // = FlowPointCount reads entry 0 and places it at the top flow.
    for (int i = 1; i <= FlowPointCount; ++i)
        series.points.append(QPointF(10.0 * i, static_cast<double>(values[FlowPointCount - i])));
}

// The hours and time charts: one blue series, not in the legend.
ChartModel SingleSeriesGraph(const ChartSettings &settings, const QString &title, const QString &valueTitle,
                             const QString &pointValueTitle)
{
    ChartModel m = Cleared(settings);
    m.title = title;
    m.valueAxisTitle = valueTitle;
    m.pointValueAxisTitle = pointValueTitle;
    // Index 2 is slot 3, the blue one; slots 1, 2, 4 and 5 stay hidden with only the origin.
    m.series[2].shown = true;
    return m;
}

} // namespace

// Copies the project fields the builders read, so that the builders depend on the settings alone
// and not on the whole project.
ChartSettings ChartSettings::FromProject(const ProjectState &project)
{
    ChartSettings s;
    s.app = ApplicationOf(project);
    s.currencySymbol = project.CurrencySymbol;
    s.customTitle1 = project.CustomTitle1;
    s.customTitle2 = project.CustomTitle2;
    s.custom1Enabled = project.Selection.custom1;
    s.custom2Enabled = project.Selection.custom2;
    s.seps = project.Seps;
    return s;
}

ChartModel BuildCostGraph(const EnergyEstimate &estimate, const ChartSettings &settings)
{
    const bool fan = settings.app == Application::Fan;
    ChartModel m = Cleared(settings);
    m.title = fan ? QCoreApplication::translate("AnalysisWindow", "Annual Operating Cost / Fan Application", "IDS_5")
                  : QCoreApplication::translate("AnalysisWindow", "Annual Operating Cost / Pumping Application", "IDS_23");
    m.valueAxisTitle = QCoreApplication::translate("AnalysisWindow", "Operating cost ", "IDS_6") + settings.currencySymbol;
    m.pointValueAxisTitle = m.valueAxisTitle;

    struct Slot
    {
        QString name;
        bool shown;
        ControlMethod method;
    };
    // One entry per slot in slot order, so entry k fills series k and each method keeps its slot
    // colour; a hidden slot's name is empty.
    const std::array<Slot, ChartSlotCount> plan = {{
        {QCoreApplication::translate("AnalysisWindow", "Inverter", "IDS_0"), true, ControlMethod::VariableSpeedDrive},
        {fan ? QCoreApplication::translate("AnalysisWindow", "Outlet Damper", "IDS_1")
             : QCoreApplication::translate("AnalysisWindow", "Throttling Valve", "IDS_4"),
         true, fan ? ControlMethod::OutletDamper : ControlMethod::ThrottlingValve},
        {fan ? QCoreApplication::translate("AnalysisWindow", "Inlet Vane", "IDS_2") : QString(), fan,
         ControlMethod::InletVane},
        {settings.custom1Enabled ? settings.customTitle1 : QString(), settings.custom1Enabled,
         ControlMethod::CustomCurve1},
        {settings.custom2Enabled ? settings.customTitle2 : QString(), settings.custom2Enabled,
         ControlMethod::CustomCurve2},
    }};
    const EstimateFigures &figures = estimate.of(settings.app);
    for (int k = 0; k < ChartSlotCount; ++k) {
        ChartSeries &s = m.series[k];
        s.name = plan[k].name;
        s.shown = plan[k].shown;
        // Only shown series enter the legend, and only they get flow points; a hidden one keeps
        // its lone origin.
        s.inLegend = s.shown;
        if (s.shown)
            AddFlowPoints(s, figures.cost(plan[k].method));
    }
    return m;
}

ChartModel BuildHoursGraph(const EnergyEstimate &estimate, const ChartSettings &settings)
{
    const bool fan = settings.app == Application::Fan;
    ChartModel m = SingleSeriesGraph(
        settings,
        fan ? QCoreApplication::translate("AnalysisWindow", "Annual Hours of operation per percentage Flow Graph for Fans",
                                          "IDS_41")
            : QCoreApplication::translate("AnalysisWindow", "Annual Hours of operation per percentage Flow Graph for Pumps",
                                          "IDS_59"),
        QCoreApplication::translate("AnalysisWindow", "Annual Hours ", "IDS_42"),
        QCoreApplication::translate("AnalysisWindow", "Annual Hours", "IDS_51"));
    AddFlowPoints(m.series[2], estimate.of(settings.app).HoursAtPoint);
    return m;
}

ChartModel BuildTimeGraph(const EnergyEstimate &estimate, const ChartSettings &settings)
{
    const bool fan = settings.app == Application::Fan;
    ChartModel m = SingleSeriesGraph(
        settings,
        fan ? QCoreApplication::translate("AnalysisWindow", "Percentage Time per percentage Flow Graph for Fans", "IDS_77")
            : QCoreApplication::translate("AnalysisWindow", "Percentage Time per percentage Flow Graph for Pumps", "IDS_95"),
        QCoreApplication::translate("AnalysisWindow", "Percentage Time (%) ", "IDS_78"),
        QCoreApplication::translate("AnalysisWindow", "Percentage Time (%)", "IDS_87"));
    AddFlowPoints(m.series[2], estimate.of(settings.app).DutyCycle);
    return m;
}

// Cost leaves the switch, and so does any value outside the three cases, so both get the cost
// chart.
ChartModel BuildGraph(GraphData data, const EnergyEstimate &estimate, const ChartSettings &settings)
{
    switch (data) {
    case GraphData::Hours:
        return BuildHoursGraph(estimate, settings);
    case GraphData::Time:
        return BuildTimeGraph(estimate, settings);
    case GraphData::Cost:
        break;
    }
    return BuildCostGraph(estimate, settings);
}

void ApplyDutyCaptions(ChartModel &model, const QString &caption)
{
    model.title = QStringLiteral("   ") + caption;
    // Every caption is set here, so a caller can retitle an existing duty chart without rebuilding
    // its series.
    model.flowAxisTitle = QCoreApplication::translate("AnalysisWindow", "Percentage Flow (%)", "IDS_7");
    model.valueAxisTitle = QCoreApplication::translate("AnalysisWindow", "Percentage Time (%) ", "IDS_78");
    model.pointValueAxisTitle = model.valueAxisTitle;
}

ChartModel BuildDutyChart(const EstimateFigures &figures, bool totalValid, const QString &caption,
                          const Separators &seps)
{
    ChartModel m;
    m.seps = seps;
    ApplyDutyCaptions(m, caption);
    // A fixed range makes the layout skip its own padding; 105 leaves five units past the flow at
    // 100.
    m.flowRange = AxisRange{0, 105};
    m.background = QColor(0xF3, 0xF8, 0xFE);
    ChartSeries s;
    s.colour = DutyBarColour(totalValid);
    s.inLegend = false;
    s.points = {QPointF(0, 0)};
    AddFlowPoints(s, figures.DutyCycle);
    // The only series, left at slot 1 and shown by default.
    m.series = {s};
    return m;
}
