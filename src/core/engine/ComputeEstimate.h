#pragma once

#include "core/engine/EnergyEstimate.h"
#include "core/engine/EstimateInputs.h"

// The hours a year runs for: the product of the three, except that 24 × 7 × 52 is a full year.
int AnnualHoursFor(int hoursPerDay, int daysPerWeek, int weeksPerYear);

// Overwrites the figures of the application from the field texts, the working curves and the power factor.
void ComputeEstimate(EnergyEstimate &estimate, Application app, const EstimateInputs &in, const WorkingCurves &curves,
                     double powerFactor, const Separators &seps);
