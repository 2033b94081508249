/*
 * Turns the analysis window's field texts into one application's estimate figures. It parses
 * hours, price, power and efficiencies, then spreads the annual hours over the flow points by the
 * duty cycle. Each method's power at every point comes from the cubed flow fraction and its
 * working curve. An hourly cost rate is rounded per point and summed over the year.
 * MethodsWithArrays names the methods that get per-point arrays, while no speed control gets only
 * a flat annual cost.
 */
#include "core/engine/ComputeEstimate.h"

#include "core/engine/DutyCycle.h"

#include <algorithm>

// The drive comes first, then the application's throttling methods, then both custom curves
// whether enabled or not, so their arrays are always filled.
MethodList MethodsWithArrays(Application app)
{
    MethodList list{ControlMethod::VariableSpeedDrive};
    if (app == Application::Fan)
        list << ControlMethod::OutletDamper << ControlMethod::InletVane;
    else
        list << ControlMethod::ThrottlingValve;
    list << ControlMethod::CustomCurve1 << ControlMethod::CustomCurve2;
    return list;
}

int AnnualHoursFor(int hoursPerDay, int daysPerWeek, int weeksPerYear)
{
    const long long product = static_cast<long long>(hoursPerDay) * daysPerWeek * weeksPerYear;
    // 24 × 7 × 52 gives 8736, a day short of a year, so that exact product is treated as 8760
    // hours.
    if (product == 8736)
        return 8760;
    // Any other product is capped to ±2,000,000,000 before narrowing to int; for example 100 ×
    // 100000 × 1000 = 10,000,000,000 becomes 2,000,000,000.
    return static_cast<int>(std::clamp<long long>(product, -2000000000LL, 2000000000LL));
}

void ComputeEstimate(EnergyEstimate &estimate, Application app, const EstimateInputs &in, const WorkingCurves &curves,
                     double powerFactor, const Separators &seps)
{
    EstimateFigures &e = estimate.of(app);
    // Resetting the whole record clears figures left from an earlier run, and the record is marked
    // computed even if the texts parse to zeros.
    e = EstimateFigures{};
    e.computed = true;

    const int hoursPerDay = ParseWholeNumber(in.hoursPerDay, seps);
    const int daysPerWeek = ParseWholeNumber(in.daysPerWeek, seps);
    const int weeksPerYear = ParseWholeNumber(in.weeksPerYear, seps);
    const double price = ParseNumber(in.price, seps);
    const double P = ParseNumber(in.motorPower, seps);
    const double motorEff = ParseNumber(in.motorEfficiency, seps);
    e.Incentive = ParseNumber(in.incentive, seps);
    e.VfdCost = ParseNumber(in.vfdCost, seps);
    e.MotorPower = P;
    e.PowerFactor = powerFactor;
    e.DriveEfficiency = UsableEfficiency(curves.driveEfficiency());
    // Price is typed in hundredths per kWh and efficiency in percent, so both become fractions: a
    // price of 8.5 becomes 0.085.
    e.PricePerKWh = price / 100;
    e.MotorEfficiency = motorEff / 100;
    e.AnnualHours = AnnualHoursFor(hoursPerDay, daysPerWeek, weeksPerYear);
    e.DutyCycle = ReadDutyCycle(in.duty, seps);

    e.TotalHours = 0;
    for (int k = 0; k < FlowPointCount; ++k) {
        // Each point's hours are its percentage share of the year: 8760 hours at 24% gives 2102.4.
        // TotalHours equals AnnualHours only when the duty cycle sums to 100.
        e.HoursAtPoint[k] = e.AnnualHours * (e.DutyCycle[k] / 100.0);
        e.TotalHours += e.HoursAtPoint[k];
    }

    const MethodList methods = MethodsWithArrays(app);
    for (ControlMethod m : methods) {
        const int mi = static_cast<int>(m);
        for (int k = 0; k < FlowPointCount; ++k) {
            const double f = FlowFraction(k);
            // At a flow fraction of 0.5, a motor power of 100 gives 12.5 before dividing by the
            // method's curve efficiency, which UsableEfficiency keeps above zero.
            const double cubeP = f * f * f * P;
            // Same order of operations as the documented formula, so every rate rounds alike.
            e.PowerAtPoint[mi][k] =
                m == ControlMethod::VariableSpeedDrive ? cubeP : cubeP / UsableEfficiency(curves[CurveOf(m)][k]);
        }
    }

    const int none = static_cast<int>(ControlMethod::NoSpeedControl);
    // Without speed control the motor draws full power for every annual hour, so its cost needs no
    // per-point sum.
    e.AnnualCost[none] = e.AnnualHours * P / e.MotorEfficiency * powerFactor * e.PricePerKWh;

    for (ControlMethod m : methods) {
        const int mi = static_cast<int>(m);
        double sum = 0;
        for (int k = 0; k < FlowPointCount; ++k) {
            const double base = e.PowerAtPoint[mi][k] * powerFactor * e.PricePerKWh;
            // Only the drive adds its own efficiency loss here; throttling methods already carry
            // theirs in the power array.
            const double raw = m == ControlMethod::VariableSpeedDrive ? base / (e.MotorEfficiency * e.DriveEfficiency)
                                                                      : base / e.MotorEfficiency;
            // Rates are rounded to 2 decimals before multiplying by hours, so the annual cost sums
            // rounded rates times hours.
            e.CostRate[mi][k] = RoundHalfAway(raw, 2);
            e.CostAtPoint[mi][k] = e.CostRate[mi][k] * e.HoursAtPoint[k];
            sum += e.CostAtPoint[mi][k];
        }
        e.AnnualCost[mi] = sum;
    }
}
