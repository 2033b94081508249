/*
 * Defines the two fixed FormulaUnits objects that set the English and metric formula windows
 * apart, and turns their texts into the language in use. Every text is marked with
 * QT_TRANSLATE_NOOP, so it stays an English source string here. Translated looks each one up at
 * run time under the window's name as translation context, so the two windows' tables translate
 * separately. Each FormulaUnits points only at arrays and literals of static storage, so the
 * returned references stay valid for the whole run.
 */
#include "core/formulas/FormulaUnits.h"

#include <QCoreApplication>

namespace {

using F = FormulaField;

// Only the fields whose caption differs between the windows are listed; the metric table lists the
// same fields in the same order.
constexpr FieldUnit EnglishFieldUnits[] = {
    {F::F1, QT_TRANSLATE_NOOP("TFM", "CFM")},      {F::GPM, QT_TRANSLATE_NOOP("TFM", "GPM (US)")},
    {F::TRQ1, QT_TRANSLATE_NOOP("TFM", "Ft.Lbs")}, {F::TRQ2, QT_TRANSLATE_NOOP("TFM", "Lbs")},
    {F::VELO, QT_TRANSLATE_NOOP("TFM", "ft/min")}, {F::HP1, QT_TRANSLATE_NOOP("TFM", "HP")},
    {F::FORCE1, QT_TRANSLATE_NOOP("TFM", "Lbs")},  {F::RAD, QT_TRANSLATE_NOOP("TFM", "Ft.")},
    {F::FLT, QT_TRANSLATE_NOOP("TFM", "Ft.Lbs")},  {F::BDT, QT_TRANSLATE_NOOP("TFM", "Ft.Lbs")},
    {F::LRT, QT_TRANSLATE_NOOP("TFM", "Ft.Lbs")},
};

constexpr FieldUnit MetricFieldUnits[] = {
    {F::F1, QT_TRANSLATE_NOOP("TFM2", "M^3/Min.")},   {F::GPM, QT_TRANSLATE_NOOP("TFM2", "M^3/Min.")},
    {F::TRQ1, QT_TRANSLATE_NOOP("TFM2", "Nm")},       {F::TRQ2, QT_TRANSLATE_NOOP("TFM2", "N")},
    {F::VELO, QT_TRANSLATE_NOOP("TFM2", "Mtr/Min.")}, {F::HP1, QT_TRANSLATE_NOOP("TFM2", "kW")},
    {F::FORCE1, QT_TRANSLATE_NOOP("TFM2", "N")},      {F::RAD, QT_TRANSLATE_NOOP("TFM2", "Mtr.")},
    {F::FLT, QT_TRANSLATE_NOOP("TFM2", "Nm")},        {F::BDT, QT_TRANSLATE_NOOP("TFM2", "Nm")},
    {F::LRT, QT_TRANSLATE_NOOP("TFM2", "Nm")},
};

// The English power formulas divide by the constant of the pressure unit.
constexpr PressureUnit EnglishFanPressure[] = {
    {QT_TRANSLATE_NOOP("TFM", "PSFt"), 1, 33000},
    {QT_TRANSLATE_NOOP("TFM", "PSI"), 1, 229},
    {QT_TRANSLATE_NOOP("TFM", "in. wg."), 1, 6356},
};
// toEnglish is 1 in every English entry, so the typed pressure enters the formula unchanged and
// only the divisor depends on the unit.
constexpr PressureUnit EnglishPumpPressure[] = {
    {QT_TRANSLATE_NOOP("TFM", "Water Head in feet"), 1, 3960},
    {QT_TRANSLATE_NOOP("TFM", "PSI"), 1, 1713},
};

// The metric window turns every pressure into inches of water (fans) or feet of water (pumps).
constexpr PressureUnit MetricFanPressure[] = {
    {QT_TRANSLATE_NOOP("TFM2", "cm wg"), 0.393700787, 6356},
    {QT_TRANSLATE_NOOP("TFM2", "Pa"), 0.004014736, 6356},
    {QT_TRANSLATE_NOOP("TFM2", "kPa"), 4.014735773, 6356},
    {QT_TRANSLATE_NOOP("TFM2", "mBar"), 0.401473577, 6356},
};
// The kPa factor is built as 1000 times the Pa factor, and the mBar factor is close to 100 times
// it, matching the units' own ratios. Example: 1000 Pa, or 1 kPa, gives 0.334561 feet of water
// either way.
constexpr PressureUnit MetricPumpPressure[] = {
    {QT_TRANSLATE_NOOP("TFM2", "cm wg"), 0.032808399, 3960},
    {QT_TRANSLATE_NOOP("TFM2", "Pa"), 0.000334561, 3960},
    {QT_TRANSLATE_NOOP("TFM2", "kPa"), 0.000334561 * 1000, 3960},
    {QT_TRANSLATE_NOOP("TFM2", "mBar"), 0.033456131, 3960},
};

// QT_TRANSLATE_NOOP3 expands to a source and comment pair that fills FormulaText's source and key;
// Translated passes the key as the disambiguation to translate.
const FormulaUnits English{
    .name = "TFM",
    .title = QT_TRANSLATE_NOOP("TFM", "Useful Formulas (English Units)"),
    .powerPage = QT_TRANSLATE_NOOP("TFM", "Horse Power"),
    .fieldUnits = EnglishFieldUnits,
    .fanPressure = EnglishFanPressure,
    .pumpPressure = EnglishPumpPressure,
    .convert = {1, 1, 1, 1, 1, 1, 1},
    .messages =
        {
            .hp = QT_TRANSLATE_NOOP3("TFM", " HP", "IDS_0"),
            .kw = QT_TRANSLATE_NOOP3("TFM", " kW", "IDS_30"),
            .torque = QT_TRANSLATE_NOOP3("TFM", " LbFt", "IDS_7"),
            .errorMark = QT_TRANSLATE_NOOP3("TFM", "Error!", "IDS_8"),
            .error = QT_TRANSLATE_NOOP3("TFM", "Error", "IDS_10"),
            .rpm = QT_TRANSLATE_NOOP3("TFM", " RPM", "IDS_13"),
            .slipWarning =
                QT_TRANSLATE_NOOP3("TFM", "Synchronous Speed must be greater or equal to Full Load RPM!", "IDS_15"),
            .ohms = QT_TRANSLATE_NOOP3("TFM", " Ohm(s)", "IDS_18"),
            .amps = QT_TRANSLATE_NOOP3("TFM", " Amp(s)", "IDS_20"),
            .volts = QT_TRANSLATE_NOOP3("TFM", " Volt(s)", "IDS_22"),
            .ampsShort = QT_TRANSLATE_NOOP3("TFM", " A.", "IDS_24"),
            .kva = QT_TRANSLATE_NOOP3("TFM", " KVA", "IDS_32"),
        },
    .powerInKW = false,
};

const FormulaUnits Metric{
    .name = "TFM2",
    .title = QT_TRANSLATE_NOOP("TFM2", "Useful Formulas (Metric Units)"),
    .powerPage = QT_TRANSLATE_NOOP("TFM2", "Power (kW)"),
    .fieldUnits = MetricFieldUnits,
    .fanPressure = MetricFanPressure,
    .pumpPressure = MetricPumpPressure,
    .convert =
        {
            .cubicFeetPerFlowUnit = 35.314666721,
            .gallonsPerFlowUnit = 264.179434502,
            .poundFeetPerTorqueUnit = 0.737562149,
            .torqueUnitsPerPoundFoot = 1.355817948,
            .poundsPerForceUnit = 0.224808943,
            .feetPerLengthUnit = 3.280839895,
            .powerUnitsPerHP = 0.7457,
        },
    .messages =
        {
            .hp = QT_TRANSLATE_NOOP3("TFM2", " HP", "IDS_31"),
            .kw = QT_TRANSLATE_NOOP3("TFM2", " kW", "IDS_0"),
            .torque = QT_TRANSLATE_NOOP3("TFM2", " Nm", "IDS_10"),
            .errorMark = QT_TRANSLATE_NOOP3("TFM2", "Error!", "IDS_11"),
            .error = QT_TRANSLATE_NOOP3("TFM2", "Error", "IDS_13"),
            .rpm = QT_TRANSLATE_NOOP3("TFM2", " RPM", "IDS_16"),
            .slipWarning =
                QT_TRANSLATE_NOOP3("TFM2", "Synchronous Speed must be greater or equal to Full Load RPM!", "IDS_18"),
            .ohms = QT_TRANSLATE_NOOP3("TFM2", " Ohm(s)", "IDS_21"),
            .amps = QT_TRANSLATE_NOOP3("TFM2", " Amp(s)", "IDS_23"),
            .volts = QT_TRANSLATE_NOOP3("TFM2", " Volt(s)", "IDS_25"),
            .ampsShort = QT_TRANSLATE_NOOP3("TFM2", " A.", "IDS_27"),
            .kva = QT_TRANSLATE_NOOP3("TFM2", " KVA", "IDS_35"),
        },
    .powerInKW = true,
};

} // namespace

const FormulaUnits &EnglishFormulaUnits()
{
    return English;
}

const FormulaUnits &MetricFormulaUnits()
{
    return Metric;
}

QString Translated(const FormulaUnits &units, const char *source)
{
    // Plain captions have no key and are looked up by the source text alone.
    return QCoreApplication::translate(units.name, source);
}

QString Translated(const FormulaUnits &units, const FormulaText &text)
{
    // The key goes in as the disambiguation argument, so a translation is found only when both
    // source and key match.
    return QCoreApplication::translate(units.name, text.source, text.key);
}

FormulaMessages TranslatedMessages(const FormulaUnits &units)
{
    const FormulaMessageTable &m = units.messages;
    const auto t = [&](const FormulaText &text) {
        return Translated(units, text);
    };
    // Positional braced initialisation: the order must follow FormulaMessages' members, or texts
    // land in the wrong fields.
    return {t(m.hp),          t(m.kw),   t(m.torque), t(m.errorMark), t(m.error),     t(m.rpm),
            t(m.slipWarning), t(m.ohms), t(m.amps),   t(m.volts),     t(m.ampsShort), t(m.kva)};
}
