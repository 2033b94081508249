#pragma once

#include "core/engine/ControlMethod.h"

#include <array>

// The figures of one computation for one application.
struct EstimateFigures
{
    bool computed = false;
    std::array<int, FlowPointCount> DutyCycle{};
    int AnnualHours = 0;
    Curve HoursAtPoint{};
    double TotalHours = 0;
    // Per method, indexed by ControlMethod; NoSpeedControl has no per-point arrays.
    std::array<Curve, ControlMethodCount> PowerAtPoint{};
    std::array<Curve, ControlMethodCount> CostRate{};
    std::array<Curve, ControlMethodCount> CostAtPoint{};
    std::array<double, ControlMethodCount> AnnualCost{};
    // The inputs the results rows need again.
    double PricePerKWh = 0;
    double MotorPower = 0;
    double MotorEfficiency = 0;
    double DriveEfficiency = 0;
    double Incentive = 0;
    double VfdCost = 0;
    double PowerFactor = 0; // kW per unit of motor power

    double annualCost(ControlMethod m) const { return AnnualCost[static_cast<int>(m)]; }
    const Curve &power(ControlMethod m) const { return PowerAtPoint[static_cast<int>(m)]; }
    const Curve &costRate(ControlMethod m) const { return CostRate[static_cast<int>(m)]; }
    const Curve &cost(ControlMethod m) const { return CostAtPoint[static_cast<int>(m)]; }
};

// The single result record; each application keeps the figures of its last computation.
struct EnergyEstimate
{
    std::array<EstimateFigures, 2> perApplication;
    EstimateFigures &of(Application app) { return perApplication[app == Application::Pump ? 1 : 0]; }
    const EstimateFigures &of(Application app) const { return perApplication[app == Application::Pump ? 1 : 0]; }
};

// The methods that carry per-point arrays for an application (custom curves always, shown or not).
MethodList MethodsWithArrays(Application app);
