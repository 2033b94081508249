#pragma once

#include "core/engine/EnergyEstimate.h"
#include "core/realistic/RealisticEstimate.h"

// The yearly energy cost and the electrical power of each method that the economics start from.
//
// This is the one seam for another savings model: today every figure is the estimate's own; a model that
// refines the savings (part-load motor and drive losses, a system curve) answers here when it is switched on,
// and the cash flows, present values and charts follow without knowing about it.
struct EnergyBasis
{
    std::array<double, ControlMethodCount> annualCost{};
    // Electrical input in kW at the flow where the month's peak occurs.
    std::array<double, ControlMethodCount> peakKW{};

    double annualSaving(ControlMethod m) const
    {
        return annualCost[int(m)] - annualCost[int(ControlMethod::VariableSpeedDrive)];
    }
    double peakSavingKW(ControlMethod m) const
    {
        return peakKW[int(m)] - peakKW[int(ControlMethod::VariableSpeedDrive)];
    }
};

// The flow in percent at which the peak is taken: the given one, or the highest flow point with hours
// (100 % when none has any).
double PeakFlowPercent(const EstimateFigures &e, double requested);

// kW drawn from the supply by a method at a flow between 10 and 100 %: between the ten flow points the power
// is interpolated linearly; without speed control the motor runs at full load whatever the flow.
double ElectricalKW(const EstimateFigures &e, ControlMethod m, double flowPercent);

EnergyBasis EnergyBasisFromEstimate(const EstimateFigures &e, double peakFlowPercent);

// The same from the realistic model: its yearly costs, and the kW it finds at each flow point.
EnergyBasis EnergyBasisFromRealistic(const RealisticEstimate &r, double peakFlowPercent);
