/*
 * Turns a year-one energy basis, a drive price and an incentive into the drive's life-cycle cost
 * and, for each compared method, yearly cash flows with their NPV, IRR and discounted payback; the
 * other two overloads first resolve the peak flow and build that basis.
 */
#include "core/economics/ComputeEconomics.h"

#include "core/economics/CashFlowMath.h"

#include <cmath>

namespace {

// Present value of one year's cost that starts at firstYear and grows by escalation each year, plus a
// constant yearly part, over the life.
double presentCost(double firstYear, double escalation, double constant, double rate, int life)
{
    // Year t is discounted by (1 + rate)^t and escalated by (1 + escalation)^(t − 1): 1000 in the
    // first year, 2 % escalation, a 6 % rate and two years give 1000 / 1.06 + 1020 / 1.1236 ≈
    // 1851.2.
    double sum = 0;
    for (int t = 1; t <= life; ++t)
        sum += (firstYear * std::pow(1 + escalation, t - 1) + constant) / std::pow(1 + rate, t);
    return sum;
}

} // namespace

EconomicsResult ComputeEconomics(const EconomicsInputs &in, const EnergyBasis &basis, const MethodList &methods,
                                 double vfdCost, const IncentiveTerms &incentive)
{
    EconomicsResult r;
    r.inputs = in;
    const int life = std::max(in.lifeYears, 1);
    // An incentive is either one-time, lowering the year-0 outlay, or yearly, added to every later
    // year, never both.
    const double oneTime = incentive.yearly ? 0 : incentive.amount;
    const double yearly = incentive.yearly ? incentive.amount : 0;
    // The monthly demand rate times twelve is the yearly charge per kW of peak.
    const double demandPerKW = 12 * in.demandRate;
    const int drive = int(ControlMethod::VariableSpeedDrive);

    // Maintenance is a difference, so it sits with the drive; the incentive lowers the drive's cost.
    r.driveLifeCycleCost =
        vfdCost - oneTime +
        presentCost(basis.annualCost[drive], in.energyEscalation,
                    demandPerKW * basis.peakKW[drive] + in.maintenanceDelta - yearly, in.discountRate, life);

    for (ControlMethod m : methods) {
        MethodEconomics me;
        me.method = m;
        me.energySaving = basis.annualSaving(m);
        me.demandSaving = demandPerKW * basis.peakSavingKW(m);
        me.cashFlows.reserve(life + 1);
        // Year 0 pays out the drive's net price; each later year adds the escalated energy saving,
        // the constant demand saving and any yearly incentive, minus the extra maintenance.
        me.cashFlows.append(-(vfdCost - oneTime));
        for (int t = 1; t <= life; ++t) {
            me.cashFlows.append(me.energySaving * std::pow(1 + in.energyEscalation, t - 1) + me.demandSaving -
                                in.maintenanceDelta + yearly);
        }
        me.npv = NetPresentValue(me.cashFlows, in.discountRate);
        me.irr = InternalRateOfReturn(me.cashFlows);
        me.discountedPayback = DiscountedPayback(me.cashFlows, in.discountRate);
        // Unlike driveLifeCycleCost, this method's cost holds no investment, maintenance or
        // incentive, only its own energy and demand charges.
        me.lifeCycleCost = presentCost(basis.annualCost[int(m)], in.energyEscalation,
                                       demandPerKW * basis.peakKW[int(m)], in.discountRate, life);
        r.methods.append(me);
    }
    return r;
}

EconomicsResult ComputeEconomics(const EconomicsInputs &in, const EstimateFigures &e, const MethodList &methods,
                                 bool yearlyIncentive)
{
    const double peak = PeakFlowPercent(e, in.peakFlow);
    EconomicsResult r = ComputeEconomics(in, EnergyBasisFromEstimate(e, peak), methods, e.VfdCost,
                                         IncentiveTerms{e.MotorPower * e.Incentive, yearlyIncentive});
    r.peakFlow = peak;
    return r;
}

EconomicsResult ComputeEconomics(const EconomicsInputs &in, const RealisticEstimate &realistic,
                                 const MethodList &methods, bool yearlyIncentive)
{
    const EstimateFigures &e = realistic.figures;
    const double peak = PeakFlowPercent(e, in.peakFlow);
    EconomicsResult r = ComputeEconomics(in, EnergyBasisFromRealistic(realistic, peak), methods, e.VfdCost,
                                         IncentiveTerms{e.MotorPower * e.Incentive, yearlyIncentive});
    r.peakFlow = peak;
    return r;
}

QList<double> CumulativeFlows(const QList<double> &flows, double rate)
{
    QList<double> sums;
    sums.reserve(flows.size());
    double sum = 0;
    double factor = 1;
    for (double f : flows) {
        // Each element is the previous sum plus this year's discounted flow, so the last one
        // equals NetPresentValue of the same flows: {−1000, 600, 600} at rate 0 gives {−1000,
        // −400, 200}.
        sums.append(sum += f / factor);
        factor *= 1 + rate;
    }
    return sums;
}
