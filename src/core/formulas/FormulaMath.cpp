/*
 * Holds the arithmetic of the formula sections. The power and torque formulas multiply their
 * inputs by the UnitConversions factors into the English units their constants belong to, then
 * convert the result back to the shown unit. The motor, slip and Ohm's-law formulas use no
 * conversion. The three-phase formula is picked by a list position, and ThreePhaseChoiceAt and
 * ThreePhase both treat an unknown position as the first.
 */
#include "core/formulas/FormulaMath.h"

#include <cfloat>
#include <cmath>

double FanPower(double flow, double pressure, double efficiency, const PressureUnit &unit, const UnitConversions &c)
{
    // Example with the English starting values (all factors 1, PSFt divisor 33000): 1000 × 50 /
    // (0.95 × 33000) ≈ 1.59 HP.
    return flow * c.cubicFeetPerFlowUnit * pressure * unit.toEnglish / (efficiency * unit.divisor) * c.powerUnitsPerHP;
}

double PumpPower(double flow, double pressure, double gravity, double efficiency, const PressureUnit &unit,
                 const UnitConversions &c)
{
    return flow * c.gallonsPerFlowUnit * pressure * unit.toEnglish * gravity / (efficiency * unit.divisor) *
           c.powerUnitsPerHP;
}

double RotatingPower(double torque, double speed, const UnitConversions &c)
{
    return torque * c.poundFeetPerTorqueUnit * speed / 5252 * c.powerUnitsPerHP;
}

double LinearPower(double force, double velocity, const UnitConversions &c)
{
    return force * c.poundsPerForceUnit * velocity * c.feetPerLengthUnit / 33000 * c.powerUnitsPerHP;
}

double TorqueFromPower(double power, double speed, const UnitConversions &c)
{
    // Inverse of RotatingPower: the power goes back to horsepower and the lb·ft torque is
    // converted to the shown unit. Example: 100 HP at 1750 RPM gives 100 × 5252 / 1750 ≈ 300.1
    // LbFt.
    return power / c.powerUnitsPerHP * 5252 / speed * c.torqueUnitsPerPoundFoot;
}

double TorqueFromForce(double force, double radius, const UnitConversions &c)
{
    return radius * c.feetPerLengthUnit * force * c.poundsPerForceUnit * c.torqueUnitsPerPoundFoot;
}

double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor, const UnitConversions &c)
{
    const double flt = fullLoad * c.poundFeetPerTorqueUnit;
    const double bdt = breakdown * c.poundFeetPerTorqueUnit;
    const double lrt = lockedRotor * c.poundFeetPerTorqueUnit;
    // Averages the mean of full-load and breakdown torque with the breakdown and locked-rotor
    // torques. Starting values 100, 50 and 10 give ((100 + 50) / 2 + 50 + 10) / 3 = 45.
    return ((flt + bdt) / 2 + bdt + lrt) / 3 * c.torqueUnitsPerPoundFoot;
}

double PolesRule(double poles)
{
    // The negated test also sends NaN to 2.
    if (!(poles > 1))
        return 2;
    // Ties to even, as the default rounding of the floating-point unit does.
    const double whole = std::nearbyint(poles);
    // Examples: 5 rounds to 5, which is odd, so it becomes 6; 99 becomes 100 and is held at 98.
    if (std::fmod(whole, 2) != 0) {
        poles = whole + 1;
        if (poles >= 100)
            poles = 98;
    }
    return poles;
}

double SynchronousSpeed(double frequency, double poles)
{
    // Example: 60 Hz with 4 poles gives 1800 RPM, and 50 Hz gives 1500.
    return frequency * 120 / poles;
}

bool SlipAllowed(double synchronousSpeed, double fullLoadSpeed)
{
    // As a negated comparison, a NaN speed passes, and SlipPercent then yields NaN, which
    // SinglePrecision rejects.
    return !(synchronousSpeed < fullLoadSpeed);
}

double SlipPercent(double synchronousSpeed, double fullLoadSpeed)
{
    // Example: 1800 synchronous and 1750 full-load RPM give 50 / 1800 × 100 ≈ 2.78 %.
    return (synchronousSpeed - fullLoadSpeed) / synchronousSpeed * 100;
}

double Resistance(double volts, double amps)
{
    return volts / amps;
}

double Current(double volts, double ohms)
{
    return volts / ohms;
}

double Voltage(double amps, double ohms)
{
    return amps * ohms;
}

namespace {

constexpr ThreePhaseChoice ThreePhaseChoices[ThreePhaseChoiceCount] = {
    // unit, current, power, power factor, efficiency
    {ThreePhaseUnit::Amperes, false, true, true, true},    {ThreePhaseUnit::None, true, true, true, false},
    {ThreePhaseUnit::None, true, true, false, true},       {ThreePhaseUnit::HorsePower, true, false, true, true},
    {ThreePhaseUnit::Kilowatts, true, false, true, false}, {ThreePhaseUnit::KiloVoltAmperes, true, false, false, false},
};

} // namespace

const ThreePhaseChoice &ThreePhaseChoiceAt(int position)
{
    // Negative positions also fall back to the first entry, the same case ThreePhase's default
    // handles.
    return ThreePhaseChoices[position >= 0 && position < ThreePhaseChoiceCount ? position : 0];
}

bool ThreePhaseFieldEnabled(int position, FormulaField field)
{
    const ThreePhaseChoice &choice = ThreePhaseChoiceAt(position);
    switch (field) {
    case FormulaField::VOLT5:
        return true;
    case FormulaField::CURR5:
        return choice.current;
    case FormulaField::HP5:
        return choice.power;
    case FormulaField::PF5:
        return choice.powerFactor;
    case FormulaField::EFF5:
        return choice.efficiency;
    default:
        return true;
    }
}

double ThreePhase(int position, double V, double I, double P, double PF, double E)
{
    // Each case matches its row of the table: 1 yields the efficiency, 2 the power factor, 3
    // horsepower, 4 kilowatts and 5 kVA. Position 0 and any unknown value give the current.
    switch (position) {
    case 1:
        return P * 746 / (V * 1.732 * I * PF);
    case 2:
        return P * 746 / (V * 1.732 * I * E);
    case 3:
        return PF * E * V * I * 1.732 / 746;
    case 4:
        return PF * V * I * 1.732 / 1000;
    case 5:
        return V * I * 1.732 / 1000;
    default:
        return P * 746 / (PF * V * 1.732 * E);
    }
}

std::optional<float> SinglePrecision(double value)
{
    // The FLT_MAX test catches finite doubles that would overflow when narrowed to float.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(value);
}
