#pragma once

#include <array>
#include <span>

// The input fields of a formula window, in the order the window writes them.
enum class FormulaField {
    F1,
    FANPRESS,
    FANEFF1,
    GPM,
    PUMPPRES,
    GRAVITY1,
    PUMPEFF1,
    TRQ1,
    SPEED1,
    TRQ2,
    VELO,
    HP1,
    SPEED2,
    FORCE1,
    RAD,
    FLT,
    BDT,
    LRT,
    FREQ,
    POLES,
    SYNCSPEED,
    FULLSPEED,
    VOLTS,
    AMPS,
    VOLTS2,
    RES1,
    AMPS2,
    RES2,
    VOLT5,
    CURR5,
    HP5,
    PF5,
    EFF5,
};
inline constexpr int FormulaFieldCount = 33;

// The calculations, one per section of the window's pages.
enum class FormulaSection {
    Fan,
    Pump,
    Rotating,
    Linear,
    TorqueFromPower,
    TorqueFromForce,
    AccelerationTorque,
    SynchronousSpeed,
    Slip,
    Resistance,
    Current,
    Voltage,
    ThreePhase,
};
inline constexpr int FormulaSectionCount = 13;

// Showing a window runs every calculation in this order.
inline constexpr std::array<FormulaSection, FormulaSectionCount> ShowOrder = {
    FormulaSection::Fan,
    FormulaSection::Pump,
    FormulaSection::Linear,
    FormulaSection::Rotating,
    FormulaSection::TorqueFromPower,
    FormulaSection::TorqueFromForce,
    FormulaSection::AccelerationTorque,
    FormulaSection::SynchronousSpeed,
    FormulaSection::Slip,
    FormulaSection::Resistance,
    FormulaSection::Current,
    FormulaSection::Voltage,
    FormulaSection::ThreePhase,
};

inline constexpr int Index(FormulaField f)
{
    return static_cast<int>(f);
}
inline constexpr int Index(FormulaSection s)
{
    return static_cast<int>(s);
}

// The control name of a field ("F1", "FANPRESS" …).
const char *FieldName(FormulaField field);
// Decimals a field is written with: 0 for the number of poles, 2 for every other.
int FieldDecimals(FormulaField field);

// The fields a section reads, its result label and its "&Calculate" button.
std::span<const FormulaField> SectionFields(FormulaSection section);
const char *ResultName(FormulaSection section);
const char *CalculateButtonName(FormulaSection section);
// The section whose calculation leaving the field runs.
FormulaSection SectionOf(FormulaField field);
