#pragma once

#include "core/params/NumberText.h"

#include <QString>

struct ParameterRecord;

// Whether a typed character may enter a bound field: a digit, backspace or one of the two separators.
bool TypedCharacterPasses(QChar c, const Separators &seps);

// Decimals shown after a range check, from the range step: 10000 → 4, 1000 → 3, 100 → 2, 10 → 1, else 0.
int RangeCheckDecimals(float rangeStep);

// What a left field shows: its text read as a number, pulled into the parameter's limits.
struct RangeCheck
{
    QString text;
    bool beep = false; // the value lay outside the limits
};

// The field's text read like ParseNumber reads it (the longest leading number; none reads as 0),
// rounded to a 32-bit float, clamped to Min .. Max and formatted with the range check's decimals.
RangeCheck CheckRangeText(const QString &text, const ParameterRecord &record, const Separators &seps);
