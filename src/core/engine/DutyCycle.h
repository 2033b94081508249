#pragma once

#include "core/engine/EfficiencyCurves.h"
#include "core/params/NumberText.h"

#include <QString>
#include <array>

using DutyTexts = std::array<QString, FlowPointCount>;

inline constexpr std::array<int, FlowPointCount> DefaultDutyCycle = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};

// Each text cut to its first 5 characters and read as a whole number; an empty field counts as 0.
std::array<int, FlowPointCount> ReadDutyCycle(const DutyTexts &texts, const Separators &seps);
int DutyCycleTotal(const DutyTexts &texts, const Separators &seps);

// The outcome of the duty-cycle rule and the message shown when it fails on the system-data page.
struct DutyCheck
{
    bool passed = false;
    int total = 0;
    QString message;
};
DutyCheck CheckDutyCycle(const DutyTexts &texts, const Separators &seps);
