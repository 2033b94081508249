/*
 * Evaluates the part-load loss model that MotorPartLoad declares.
 */
#include "core/realistic/MotorPartLoad.h"

double MotorPartLoad::lossesAt(double load) const
{
    const double fullLoadLosses = 1 / fullLoadEfficiency - 1;
    return fullLoadLosses * (fixedLossShare + (1 - fixedLossShare) * load * load);
}

double MotorPartLoad::efficiencyAt(double load) const
{
    const double input = inputAt(load);
    // When the input is zero or less, the efficiency is reported as 0 instead of dividing by it.
    return input > 0 ? load / input : 0;
}
