#pragma once

#include "core/dutylog/LogValueKind.h"

class ExtensionSettings;
struct SystemCurve;

// How a logged power becomes flow: the cube law, or the system curve of a project whose realistic model is on,
// so that the duty cycle read from a power log is the one the project's own model would draw that power at.
struct PowerToFlow
{
    FlowFromPowerShare flowFromPower = CubeLawFlowShare;
    // Empty for the cube law; otherwise how the law reads after "flow % from power / P kW".
    QString text;

    void applyTo(LogValueConversion &conversion) const;

    static PowerToFlow ThroughSystemCurve(const SystemCurve &curve);
    // The project's: its system curve when model=realistic, else the cube law.
    static PowerToFlow OfProject(const ExtensionSettings &settings);
};
