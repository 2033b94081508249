#pragma once

#include "core/formulas/FormulaFields.h"

#include <QString>
#include <span>

// A text of a formula window's own table: the English source and, for messages, its key.
struct FormulaText
{
    const char *source;
    const char *key;
};

// An entry of a pressure-unit list. The power formulas work in English units: the typed pressure is
// multiplied by toEnglish and the result divided by the efficiency times divisor.
struct PressureUnit
{
    const char *name;
    double toEnglish;
    double divisor;
};

// How a window's inputs become the units of the English formulas, and results come back; every factor
// is 1 in the English window.
struct UnitConversions
{
    double cubicFeetPerFlowUnit;    // fan flow to CFM
    double gallonsPerFlowUnit;      // pump flow to US GPM
    double poundFeetPerTorqueUnit;  // typed torques to lb·ft
    double torqueUnitsPerPoundFoot; // lb·ft to the shown torque
    double poundsPerForceUnit;      // force to pounds
    double feetPerLengthUnit;       // radius and velocity to feet
    double powerUnitsPerHP;         // horsepower to the shown power
};

// The caption beside a field whose unit differs between the windows.
struct FieldUnit
{
    FormulaField field;
    const char *text;
};

// The message table: unit texts (each starting with a blank), failure texts and the slip warning.
struct FormulaMessageTable
{
    FormulaText hp;
    FormulaText kw;
    FormulaText torque;
    FormulaText errorMark; // "Error!"
    FormulaText error;     // "Error"
    FormulaText rpm;
    FormulaText slipWarning;
    FormulaText ohms;
    FormulaText amps;
    FormulaText volts;
    FormulaText ampsShort;
    FormulaText kva;
};

// The message table in the language in use.
struct FormulaMessages
{
    QString hp;
    QString kw;
    QString torque;
    QString errorMark;
    QString error;
    QString rpm;
    QString slipWarning;
    QString ohms;
    QString amps;
    QString volts;
    QString ampsShort;
    QString kva;
};

// What makes one formula window differ from the other: its names, units, conversions and messages.
struct FormulaUnits
{
    const char *name; // object name and translation context
    const char *title;
    const char *powerPage; // caption of the first page
    std::span<const FieldUnit> fieldUnits;
    std::span<const PressureUnit> fanPressure;
    std::span<const PressureUnit> pumpPressure;
    UnitConversions convert;
    FormulaMessageTable messages;
    // The page-1 results are in this unit: horsepower in the English window, kilowatts in the metric.
    bool powerInKW;
};

const FormulaUnits &EnglishFormulaUnits(); // TFM
const FormulaUnits &MetricFormulaUnits();  // TFM2

// A text of the window's table in the language in use.
QString Translated(const FormulaUnits &units, const char *source);
QString Translated(const FormulaUnits &units, const FormulaText &text);
FormulaMessages TranslatedMessages(const FormulaUnits &units);
