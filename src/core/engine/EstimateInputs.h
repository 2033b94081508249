#pragma once

#include "core/engine/EfficiencyCurves.h"
#include "core/params/NumberText.h"

#include <QString>
#include <array>

class ParameterTable;

// What the engine reads: the analysis window's field texts, as typed.
struct EstimateInputs
{
    QString hoursPerDay;                      // A101
    QString daysPerWeek;                      // A102
    QString weeksPerYear;                     // A103
    QString price;                            // A104, hundredths of the currency unit per kWh
    QString motorPower;                       // A105
    QString motorEfficiency;                  // A106, percent
    QString incentive;                        // A108, currency per unit of motor power
    QString vfdCost;                          // A109
    std::array<QString, FlowPointCount> duty; // A110 … A119
    bool yearlyIncentive = false;             // the incentive radio buttons

    // The texts the window shows for the parameter values: each formatted with its decimals.
    static EstimateInputs FromParameters(const ParameterTable &table, const Separators &seps);
};
