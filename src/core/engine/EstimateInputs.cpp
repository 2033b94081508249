/*
 * Rebuilds the field texts the analysis window shows from the stored parameter values. Each value
 * is formatted with its own parameter's decimals and the given separators, ready for
 * ComputeEstimate to parse.
 */
#include "core/engine/EstimateInputs.h"

#include "core/params/ParameterNumbers.h"
#include "core/params/ParameterTable.h"

#include <cmath>

EstimateInputs EstimateInputs::FromParameters(const ParameterTable &table, const Separators &seps)
{
    auto text = [&](int k) {
        return FormatGrouped(table[k].decimals(), table[k].Value, seps);
    };
    EstimateInputs in;
    in.hoursPerDay = text(Param::HoursPerDay);
    in.daysPerWeek = text(Param::DaysPerWeek);
    in.weeksPerYear = text(Param::WeeksPerYear);
    in.price = text(Param::PricePerKWh);
    in.motorPower = text(Param::MotorPower);
    in.motorEfficiency = text(Param::MotorEfficiency);
    in.incentive = text(Param::Incentive);
    in.vfdCost = text(Param::VfdCost);
    for (int k = 0; k < FlowPointCount; ++k)
        in.duty[k] = text(Param::FirstDutyPoint + k);
    // The one-time incentive value is rounded to a whole number; a positive result means one-time,
    // and zero or less means yearly.
    in.yearlyIncentive = !(std::lround(table.value(Param::OneTimeIncentive)) > 0);
    return in;
}
