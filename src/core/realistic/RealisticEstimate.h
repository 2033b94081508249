#pragma once

#include "core/engine/EnergyEstimate.h"
#include "core/realistic/RealisticInputs.h"

// What the realistic model finds at one flow point of the drive.
struct RealisticPoint
{
    double speed = 0;           // fraction of full speed
    double equivalentFlow = 0;  // the flow at full speed with the same relative efficiency
    double shaftFraction = 0;   // shaft power, fraction of rated motor output
    double motorEfficiency = 0; // at this load (or the constant one with motor part load off)
    double driveLoss = 0;       // % of rated motor output
    double inputPower = 0;      // drive input, in the project's power unit
    double cubeLawInput = 0;    // the same by the cube law and constant efficiencies, as the estimate has it
    bool recirculation = false; // left of half the best flow
    bool lowSpeed = false;      // below a fifth of full speed

    bool flagged() const { return recirculation || lowSpeed; }
};

// The realistic model beside the estimate: per-point figures of the drive and the figures of every method in
// the estimate's own shape, so that the results rows, charts and report build from them as they do from the
// estimate.
struct RealisticEstimate
{
    RealisticInputs inputs;
    std::array<RealisticPoint, FlowPointCount> points{};
    EstimateFigures figures;
    // Electrical input in kW at each flow point, for every method the figures have points for.
    std::array<std::array<double, FlowPointCount>, ControlMethodCount> inputKW{};
};

// The realistic figures of an application whose estimate has just been computed: the same hours, price and
// duty cycle, the drive's power from the system curve and the part-load losses, the throttling methods' and
// custom curves' power from their curves with the motor's part-load efficiency. Cost rates are rounded to the
// cent, times the hours, summed, as the estimate does; with static fraction 0 and both part-load switches off
// every figure equals the estimate's.
RealisticEstimate ComputeRealisticEstimate(const EstimateFigures &estimate, Application app,
                                           const RealisticInputs &inputs, double powerFactor);
