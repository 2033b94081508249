/*
 * Connects a formula window's screen to FormulaMath. RunSection copies one section's typed texts
 * into the stored FormulaSheet, runs the matching calculation and formats its result.
 * StartingSheet, FieldTexts and GuardField supply the opening values, the texts shown for stored
 * values, and the range corrections applied when a field is left. The sheet is written before the
 * calculation reads it, so the stored inputs are the ones the last run of that section used.
 */
#include "core/formulas/FormulaSheet.h"

#include "core/formulas/FormulaMath.h"

namespace {

using F = FormulaField;
using S = FormulaSection;

// The value, a blank and the unit text (which starts with a blank itself), or the failure text.
QString ResultText(double value, const QString &unit, const QString &failure, const Separators &seps)
{
    // Division by zero, NaN and results beyond single precision all end here, giving the failure
    // text instead of a number.
    const std::optional<float> shown = SinglePrecision(value);
    if (!shown)
        return failure;
    QString text = FormatGrouped(2, *shown, seps);
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

const PressureUnit &PressureAt(std::span<const PressureUnit> list, int position)
{
    // An out-of-range position falls back to the list's first unit, the same rule
    // ThreePhaseChoiceAt uses.
    return list[position >= 0 && position < static_cast<int>(list.size()) ? position : 0];
}

QString ThreePhaseUnitText(ThreePhaseUnit unit, const FormulaMessages &m)
{
    switch (unit) {
    case ThreePhaseUnit::Amperes:
        return m.ampsShort;
    case ThreePhaseUnit::HorsePower:
        return m.hp;
    case ThreePhaseUnit::Kilowatts:
        return m.kw;
    case ThreePhaseUnit::KiloVoltAmperes:
        return m.kva;
    case ThreePhaseUnit::None:
        break;
    }
    // The positions with ThreePhaseUnit::None show the number without a unit.
    return {};
}

} // namespace

SectionOutcome RunSection(FormulaSection section, const FormulaScreen &screen, FormulaSheet &sheet,
                          const FormulaUnits &units, const FormulaMessages &m, const Separators &seps)
{
    // Only the section's own fields are parsed and stored; the other sections' stored values stay
    // as they were.
    for (FormulaField field : SectionFields(section))
        sheet[field] = ParseNumber(screen[field], seps);
    // v aliases the sheet, so the calculations read the values just parsed, not the screen texts.
    const FormulaSheet &v = sheet;
    const UnitConversions &c = units.convert;
    const QString &power = units.powerInKW ? m.kw : m.hp;

    switch (section) {
    case S::Fan: {
        // The position is stored as the screen gives it; only the copy used for the calculation is
        // clamped by PressureAt.
        sheet.fanPressure = screen.fanPressure;
        const PressureUnit &unit = PressureAt(units.fanPressure, screen.fanPressure);
        return {ResultText(FanPower(v[F::F1], v[F::FANPRESS], v[F::FANEFF1], unit, c), power, m.errorMark, seps)};
    }
    case S::Pump: {
        sheet.pumpPressure = screen.pumpPressure;
        const PressureUnit &unit = PressureAt(units.pumpPressure, screen.pumpPressure);
        return {ResultText(PumpPower(v[F::GPM], v[F::PUMPPRES], v[F::GRAVITY1], v[F::PUMPEFF1], unit, c), power,
                           m.errorMark, seps)};
    }
    case S::Rotating:
        return {ResultText(RotatingPower(v[F::TRQ1], v[F::SPEED1], c), power, m.errorMark, seps)};
    case S::Linear:
        return {ResultText(LinearPower(v[F::TRQ2], v[F::VELO], c), power, m.errorMark, seps)};
    case S::TorqueFromPower:
        return {ResultText(TorqueFromPower(v[F::HP1], v[F::SPEED2], c), m.torque, m.errorMark, seps)};
    case S::TorqueFromForce:
        return {ResultText(TorqueFromForce(v[F::FORCE1], v[F::RAD], c), m.torque, m.error, seps)};
    case S::AccelerationTorque:
        return {ResultText(AccelerationTorque(v[F::FLT], v[F::BDT], v[F::LRT], c), m.torque, m.errorMark, seps)};
    case S::SynchronousSpeed:
        // The corrected pole count is stored before SynchronousSpeed reads it, so the result
        // matches the value the sheet holds. For example, 5 poles at 60 Hz become 6 and give 1200
        // RPM.
        sheet[F::POLES] = PolesRule(v[F::POLES]);
        return {ResultText(SynchronousSpeed(v[F::FREQ], v[F::POLES]), m.rpm, m.error, seps)};
    case S::Slip:
        if (!SlipAllowed(v[F::SYNCSPEED], v[F::FULLSPEED]))
            return {m.errorMark, true};
        return {ResultText(SlipPercent(v[F::SYNCSPEED], v[F::FULLSPEED]), QStringLiteral("%"), m.errorMark, seps)};
    case S::Resistance:
        return {ResultText(Resistance(v[F::VOLTS], v[F::AMPS]), m.ohms, m.error, seps)};
    case S::Current:
        return {ResultText(Current(v[F::VOLTS2], v[F::RES1]), m.amps, m.error, seps)};
    case S::Voltage:
        return {ResultText(Voltage(v[F::AMPS2], v[F::RES2]), m.volts, m.error, seps)};
    case S::ThreePhase: {
        const int choice = screen.threePhase;
        const double value = ThreePhase(choice, v[F::VOLT5], v[F::CURR5], v[F::HP5], v[F::PF5], v[F::EFF5]);
        // Here the failure text is prefixed with a blank, unlike in the other sections.
        return {ResultText(value, ThreePhaseUnitText(ThreePhaseChoiceAt(choice).unit, m), u' ' + m.error, seps)};
    }
    }
    // Reached only by a section value outside the enumerators, which gives an empty result.
    return {};
}

FormulaSheet StartingSheet(const FormulaUnits &units)
{
    const bool metric = units.powerInKW;
    // The metric figures agree with 50 Hz: 4 poles give 1500 RPM synchronous, and 1458 full-load
    // RPM gives (1500 − 1458) / 1500 × 100 = 2.8 % slip.
    const std::pair<F, double> start[] = {
        {F::F1, 1000},
        {F::FANPRESS, 50},
        {F::FANEFF1, 0.95},
        {F::GPM, 1000},
        {F::PUMPPRES, 10},
        {F::GRAVITY1, 1},
        {F::PUMPEFF1, 0.95},
        {F::TRQ1, 10},
        {F::SPEED1, metric ? 1500.0 : 1750.0},
        {F::TRQ2, 100},
        {F::VELO, 1000},
        {F::HP1, 100},
        {F::SPEED2, metric ? 1500.0 : 1750.0},
        {F::FORCE1, 100},
        {F::RAD, 10},
        {F::FLT, 100},
        {F::BDT, 50},
        {F::LRT, 10},
        {F::FREQ, metric ? 50.0 : 60.0},
        {F::POLES, 4},
        {F::SYNCSPEED, metric ? 1500.0 : 1800.0},
        {F::FULLSPEED, metric ? 1458.0 : 1750.0},
        {F::VOLTS, 24},
        {F::AMPS, 10},
        {F::VOLTS2, 24},
        {F::RES1, 2.4},
        {F::AMPS2, 10},
        {F::RES2, 2.4},
        {F::VOLT5, metric ? 400.0 : 460.0},
        {F::CURR5, 150},
        {F::HP5, metric ? 90.0 : 100.0},
        {F::PF5, 0.8},
        {F::EFF5, 0.85},
    };
    FormulaSheet sheet;
    // Fields missing from the list keep the zero from value's initialisation.
    for (const auto &[field, value] : start)
        sheet[field] = value;
    return sheet;
}

std::array<QString, FormulaFieldCount> FieldTexts(const FormulaSheet &sheet, const Separators &seps)
{
    std::array<QString, FormulaFieldCount> texts;
    // Every field is formatted in enum order, with the decimals FieldDecimals gives for it.
    for (int i = 0; i < FormulaFieldCount; ++i)
        texts[i] = FormatGrouped(FieldDecimals(static_cast<FormulaField>(i)), sheet.value[i], seps);
    return texts;
}

std::optional<GuardedText> GuardField(FormulaField field, const QString &text, const Separators &seps)
{
    double low = 0;
    double high = 0;
    switch (field) {
    case F::FANEFF1:
    case F::PUMPEFF1:
    case F::PF5:
    case F::EFF5:
        low = 0.1;
        high = 1;
        break;
    case F::SPEED2: {
        // Torque from power divides by the speed.
        const double speed = ParseNumber(text, seps);
        // Any value not above zero, negatives included, becomes 1 and is flagged out of range.
        const bool zero = !(speed > 0);
        return GuardedText{FormatGrouped(2, zero ? 1 : speed, seps), zero};
    }
    default:
        return std::nullopt;
    }
    const double value = ParseNumber(text, seps);
    // Example: 1.5 typed as a power factor comes back as 1 flagged out of range, and 0 comes back
    // as 0.1.
    if (value < low)
        return GuardedText{FormatGrouped(2, low, seps), true};
    if (value > high)
        return GuardedText{FormatGrouped(2, high, seps), true};
    // An in-range value is still reformatted, so the field shows it in the same form as a clamped
    // one.
    return GuardedText{FormatGrouped(2, value, seps), false};
}
