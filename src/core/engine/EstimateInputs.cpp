#include "core/engine/EstimateInputs.h"

#include "core/params/ParameterTable.h"

#include <cmath>

EstimateInputs EstimateInputs::FromParameters(const ParameterTable &table, const Separators &seps)
{
    auto text = [&](int k) {
        return FormatGrouped(table[k].decimals(), table[k].Value, seps);
    };
    EstimateInputs in;
    in.hoursPerDay = text(1);
    in.daysPerWeek = text(2);
    in.weeksPerYear = text(3);
    in.price = text(4);
    in.motorPower = text(5);
    in.motorEfficiency = text(6);
    in.incentive = text(8);
    in.vfdCost = text(9);
    for (int k = 0; k < FlowPointCount; ++k)
        in.duty[k] = text(10 + k);
    // Parameter 73: 1 one-time, 0 yearly.
    in.yearlyIncentive = !(std::lround(table.value(73)) > 0);
    return in;
}
