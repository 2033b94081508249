#pragma once

#include "core/formulas/FormulaFields.h"
#include "core/formulas/FormulaUnits.h"

#include <optional>

// The calculations of the formula windows on plain numbers. Inputs are in the window's units; the
// conversions of the metric window turn them into the English formulas' units and the results back.
// A division by zero (0/0 included) or an overflow gives an infinite or NaN result here, which
// SinglePrecision then turns into a failure: none of these throws.

double FanPower(double flow, double pressure, double efficiency, const PressureUnit &unit, const UnitConversions &c);
double PumpPower(double flow, double pressure, double gravity, double efficiency, const PressureUnit &unit,
                 const UnitConversions &c);
double RotatingPower(double torque, double speed, const UnitConversions &c);
double LinearPower(double force, double velocity, const UnitConversions &c);
double TorqueFromPower(double power, double speed, const UnitConversions &c);
double TorqueFromForce(double force, double radius, const UnitConversions &c);
double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor, const UnitConversions &c);

// The number of poles the speed is computed with: at least 2, an odd count raised to the next even one,
// at most 98.
double PolesRule(double poles);
double SynchronousSpeed(double frequency, double poles);
// Slip is only computed when the synchronous speed is not below the full-load speed.
bool SlipAllowed(double synchronousSpeed, double fullLoadSpeed);
double SlipPercent(double synchronousSpeed, double fullLoadSpeed);

double Resistance(double volts, double amps);
double Current(double volts, double ohms);
double Voltage(double amps, double ohms);

// The three-phase calculation chosen in the list SELAC, by its position.
enum class ThreePhaseUnit { Amperes, None, HorsePower, Kilowatts, KiloVoltAmperes };
struct ThreePhaseChoice
{
    ThreePhaseUnit unit;
    // Which inputs besides the voltage the calculation uses: only these fields are enabled.
    bool current;
    bool power;
    bool powerFactor;
    bool efficiency;
};
inline constexpr int ThreePhaseChoiceCount = 6;
// A position outside the list counts as the first ("Amperes").
const ThreePhaseChoice &ThreePhaseChoiceAt(int position);
bool ThreePhaseFieldEnabled(int position, FormulaField field);
// V volts, I amperes, P horsepower (746 W), PF power factor, E efficiency.
double ThreePhase(int position, double V, double I, double P, double PF, double E);

// A result as it is shown: reduced to single precision. Nothing when it is not a finite number within
// single precision: the calculation divided by zero or overflowed.
std::optional<float> SinglePrecision(double value);
