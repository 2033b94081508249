#include "core/charts/CashFlowGraph.h"

#include "core/economics/ComputeEconomics.h"
#include "core/engine/ResultsRows.h"

#include <QCoreApplication>

namespace {

// The cost chart's colour of a method; the drive is the reference here, so no speed control takes its slot.
int SlotOf(ControlMethod m)
{
    switch (m) {
    case ControlMethod::OutletDamper:
    case ControlMethod::ThrottlingValve:
        return 2;
    case ControlMethod::InletVane:
        return 3;
    case ControlMethod::CustomCurve1:
        return 4;
    case ControlMethod::CustomCurve2:
        return 5;
    default:
        return 1;
    }
}

} // namespace

ChartModel BuildCashFlowGraph(const EconomicsResult &result, const ResultsView &view, const ChartSettings &settings)
{
    ChartModel m;
    m.seps = settings.seps;
    m.title = QCoreApplication::translate("Economics", "Cumulative Cash Flow of the VFD (Present Value)");
    m.flowAxisTitle = QCoreApplication::translate("Economics", "Year");
    m.valueAxisTitle = QCoreApplication::translate("Economics", "Cumulative cash flow ") + settings.currencySymbol;
    m.pointValueAxisTitle = m.valueAxisTitle;
    m.flowLabelStep = 1;
    const int life = std::max(result.inputs.lifeYears, 1);
    m.flowRange = AxisRange{-0.5, life + 0.5};
    // Smallest saving first: the 3D bars and areas stand the first series in front, so the larger ones behind
    // it stay in sight; largest first, its bars hid all the others.
    for (auto line = view.savingsRows.crbegin(); line != view.savingsRows.crend(); ++line) {
        for (const MethodEconomics &me : result.methods) {
            if (me.method != line->method)
                continue;
            ChartSeries s;
            s.slot = SlotOf(me.method);
            s.colour = SlotColour(s.slot);
            s.name = me.discountedPayback
                         ? QCoreApplication::translate("Economics", "%1 (break-even %2 years)")
                               .arg(line->name, FormatGrouped(1, *me.discountedPayback, settings.seps))
                         : QCoreApplication::translate("Economics", "%1 (no break-even)").arg(line->name);
            const QList<double> sums = CumulativeFlows(me.cashFlows, result.inputs.discountRate);
            for (qsizetype t = 0; t < sums.size(); ++t)
                s.points.append(QPointF(double(t), sums[t]));
            m.series.append(s);
        }
    }
    return m;
}
