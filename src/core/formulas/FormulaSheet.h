#pragma once

#include "core/formulas/FormulaFields.h"
#include "core/formulas/FormulaUnits.h"
#include "core/params/NumberText.h"

#include <QString>
#include <array>
#include <optional>

// One formula window's stored inputs. They live as long as the program runs, start at StartingSheet's values
// with the first entry of each pressure list, and change only when a calculation that reads them runs.
struct FormulaSheet
{
    std::array<double, FormulaFieldCount> value{};
    int fanPressure = 0;  // position in PRESSURE1
    int pumpPressure = 0; // position in PRESSURE2

    double &operator[](FormulaField field) { return value[Index(field)]; }
    double operator[](FormulaField field) const { return value[Index(field)]; }
};

// The inputs a window opens with: a typical case of every formula (1000 CFM at 50 … ), so that every result
// shows a figure before anything is typed. The metric window starts at 50 Hz figures.
FormulaSheet StartingSheet(const FormulaUnits &units);

// What the window shows where the calculations read it: the field texts and the list positions.
struct FormulaScreen
{
    std::array<QString, FormulaFieldCount> text;
    int fanPressure = 0;
    int pumpPressure = 0;
    int threePhase = 0; // position in SELAC

    QString &operator[](FormulaField field) { return text[Index(field)]; }
    const QString &operator[](FormulaField field) const { return text[Index(field)]; }
};

struct SectionOutcome
{
    QString result;           // what the section's result label shows
    bool slipWarning = false; // the synchronous speed lay below the full-load speed
};

// Runs one section's calculation: reads its fields (and its list) from the screen into the sheet,
// applies the poles rule, computes and returns the result text.
SectionOutcome RunSection(FormulaSection section, const FormulaScreen &screen, FormulaSheet &sheet,
                          const FormulaUnits &units, const FormulaMessages &messages, const Separators &seps);

// The text every field shows for its stored value.
std::array<QString, FormulaFieldCount> FieldTexts(const FormulaSheet &sheet, const Separators &seps);

// The range guard of a field that is left: the corrected text and whether it was out of range. Nothing
// for the fields without a guard.
struct GuardedText
{
    QString text;
    bool outOfRange = false;
};
std::optional<GuardedText> GuardField(FormulaField field, const QString &text, const Separators &seps);
