/*
 * Derives the electrical kW each control method draws at the peak flow and pairs it with the
 * yearly costs, from either the estimate's figures or the realistic model's per-point kW. Between
 * flow points the kW is interpolated linearly; without speed control it is the motor's full-load
 * draw at any flow.
 */
#include "core/economics/EnergyBasis.h"

#include <algorithm>
#include <cmath>

namespace {

double pointKW(const EstimateFigures &e, ControlMethod m, int k)
{
    const double losses =
        m == ControlMethod::VariableSpeedDrive ? e.MotorEfficiency * e.DriveEfficiency : e.MotorEfficiency;
    // Zero or negative efficiency gives 0 kW instead of a division by zero.
    if (losses <= 0)
        return 0;
    return e.power(m)[k] * e.PowerFactor / losses;
}

// Linear between the flow points; point k holds the flow (10 − k) × 10 %.
template<class PointKW> double interpolatedKW(double flowPercent, PointKW kwAt)
{
    const double position = std::clamp((100 - flowPercent) / 10, 0.0, double(FlowPointCount - 1));
    // Capping k one below the last point keeps k + 1 in range: at 75 % flow the position is 2.5,
    // so points 2 and 3 (80 and 70 %) are averaged; at the lowest flow k is capped and a fraction
    // of 1 takes the last point alone.
    const int k = std::min(int(std::floor(position)), FlowPointCount - 2);
    const double fraction = position - k;
    return kwAt(k) * (1 - fraction) + kwAt(k + 1) * fraction;
}

double fullLoadKW(const EstimateFigures &e)
{
    return e.MotorEfficiency > 0 ? e.MotorPower * e.PowerFactor / e.MotorEfficiency : 0;
}

} // namespace

double PeakFlowPercent(const EstimateFigures &e, double requested)
{
    if (requested > 0)
        return std::clamp(requested, 10.0, 100.0);
    for (int k = 0; k < FlowPointCount; ++k) {
        if (e.HoursAtPoint[k] > 0)
            return (FlowPointCount - k) * 10.0;
    }
    return 100;
}

double ElectricalKW(const EstimateFigures &e, ControlMethod m, double flowPercent)
{
    if (m == ControlMethod::NoSpeedControl)
        return fullLoadKW(e);
    return interpolatedKW(flowPercent, [&](int k) { return pointKW(e, m, k); });
}

EnergyBasis EnergyBasisFromEstimate(const EstimateFigures &e, double peakFlowPercent)
{
    EnergyBasis b;
    b.annualCost = e.AnnualCost;
    for (int m = 0; m < ControlMethodCount; ++m)
        b.peakKW[m] = ElectricalKW(e, static_cast<ControlMethod>(m), peakFlowPercent);
    return b;
}

EnergyBasis EnergyBasisFromRealistic(const RealisticEstimate &r, double peakFlowPercent)
{
    EnergyBasis b;
    b.annualCost = r.figures.AnnualCost;
    for (int m = 0; m < ControlMethodCount; ++m) {
        // Without speed control the motor runs at full load, where the part-load efficiency is the rated one.
        b.peakKW[m] = static_cast<ControlMethod>(m) == ControlMethod::NoSpeedControl
                          ? fullLoadKW(r.figures)
                          : interpolatedKW(peakFlowPercent, [&](int k) { return r.inputKW[m][k]; });
    }
    return b;
}
