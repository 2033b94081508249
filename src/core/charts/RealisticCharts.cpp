/*
 * Builds two line-chart models, one from the realistic estimate and one from the system curve.
 * BuildPowerComparisonGraph puts the cube-law and model input power of each flow point side by
 * side and lists the flagged points. BuildSystemCurveChart samples the system head and the
 * machine's head at full speed and at three part speeds. Both fill ChartModel series with a slot,
 * colour, name and points.
 */
#include "core/charts/RealisticCharts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

ChartModel BuildPowerComparisonGraph(const RealisticEstimate &r, const ChartSettings &settings,
                                     const QString &powerUnit)
{
    ChartModel m;
    m.seps = settings.seps;
    m.title = QCoreApplication::translate("RealisticCharts", "Power at each flow: cube law and your system");
    m.flowAxisTitle = QCoreApplication::translate("AnalysisWindow", "Percentage Flow (%)", "IDS_7");
    m.valueAxisTitle = QCoreApplication::translate("RealisticCharts", "Drive input power (%1)").arg(powerUnit);
    m.pointValueAxisTitle = m.valueAxisTitle;
    const QString names[2] = {QCoreApplication::translate("RealisticCharts", "Cube law"),
                              QCoreApplication::translate("RealisticCharts", "Your system")};
    for (int slot = 1; slot <= 2; ++slot) {
        ChartSeries s;
        s.slot = slot;
        // Blue and green, so that the red rings of the flagged points stand out on either.
        s.colour = SlotColour(slot == 1 ? 3 : 4);
        s.name = names[slot - 1];
        // r.points runs from the highest flow down, so it is read backwards. For example, i = 1
        // reads points[FlowPointCount − 1], plotted at 10 % flow.
        for (int i = 1; i <= FlowPointCount; ++i) {
            const RealisticPoint &p = r.points[FlowPointCount - i];
            s.points.append(QPointF(10.0 * i, slot == 1 ? p.cubeLawInput : p.inputPower));
            if (slot == 2 && p.flagged())
                s.flaggedPoints.append(i - 1);
        }
        m.series.append(s);
    }
    return m;
}

ChartModel BuildSystemCurveChart(const SystemCurve &system, const Separators &seps)
{
    ChartModel m;
    m.seps = seps;
    m.flowAxisTitle = QCoreApplication::translate("AnalysisWindow", "Percentage Flow (%)", "IDS_7");
    m.valueAxisTitle = QCoreApplication::translate("RealisticCharts", "Head (% of design)");
    m.pointValueAxisTitle = m.valueAxisTitle;
    m.flowRange = AxisRange{0, 110};
    ChartSeries sys;
    sys.slot = 2;
    sys.colour = SlotColour(2);
    sys.name = QCoreApplication::translate("RealisticCharts", "System");
    // Twelve samples at 0, 10, … 110 % flow, which fill the fixed 0–110 flow range.
    for (int i = 0; i <= 11; ++i) {
        const double q = i / 10.0;
        sys.points.append(QPointF(100 * q, 100 * system.systemHead(q)));
    }
    m.series.append(sys);
    const double flows[] = {1.0, PartSpeedFlows[0], PartSpeedFlows[1], PartSpeedFlows[2]};
    for (int c = 0; c < 4; ++c) {
        const double n = system.speedAt(flows[c]);
        ChartSeries s;
        // Full speed takes slot 3; all three part-speed curves share slot 1 and its colour.
        s.slot = c == 0 ? 3 : 1;
        s.colour = SlotColour(s.slot);
        // The part-speed curves share a colour and one legend entry; the legend has no room for their speeds.
        s.name = c == 0 ? QCoreApplication::translate("RealisticCharts", "Full speed")
                        : QCoreApplication::translate("RealisticCharts", "Part speed");
        // Only full speed and the first part-speed curve are listed, so "Part speed" appears in
        // the legend once.
        s.inLegend = c < 2;
        // The machine's curve at speed n from no flow to where its head falls to zero.
        const double qMax = n * std::sqrt(system.shutoffRatio / (system.shutoffRatio - 1));
        for (int i = 0; i <= 20; ++i) {
            // Twenty-one samples from no flow to qMax or 110 %, whichever comes first.
            const double q = std::min(qMax, 1.1) * i / 20;
            // Negative heads are clamped to zero.
            s.points.append(QPointF(100 * q, 100 * std::max(0.0, system.machineHead(q, n))));
        }
        m.series.append(s);
    }
    return m;
}
