#pragma once

#include "core/reports/ReportInputs.h"

// The report inputs the report tests start from: a 150-unit fan with the default efficiencies, 10 Cents per
// kWh, a $ 12,000 drive and a duty cycle with 24 % at full flow and nothing at 90 %; each test adds its texts.
inline ReportInputs StandardReportInputs()
{
    ReportInputs in;
    in.texts = ReportTexts::Translated();
    in.duty = {24, 0, 10, 10, 10, 10, 10, 10, 10, 6};
    in.pricePerKWh = 0.1;
    in.motorPower = 150;
    in.motorEfficiency = 0.95;
    in.driveEfficiency = 0.97;
    in.vfdCost = 12000;
    return in;
}
