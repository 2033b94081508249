/*
 * Applies the typing and range rules to bound numeric fields. It decides which characters may be
 * typed, and turns a left field's text into a clamped, reformatted number.
 */
#include "gui/params/FieldRules.h"

#include "core/params/ParameterTable.h"

bool TypedCharacterPasses(QChar c, const Separators &seps)
{
    return (c >= u'0' && c <= u'9') || c == u'\b' || c == seps.decimal || c == seps.thousand;
}

// The comparisons are exact, so a step such as 50 or 5 gives 0 decimals.
int RangeCheckDecimals(float rangeStep)
{
    if (rangeStep == 10000)
        return 4;
    if (rangeStep == 1000)
        return 3;
    if (rangeStep == 100)
        return 2;
    if (rangeStep == 10)
        return 1;
    return 0;
}

RangeCheck CheckRangeText(const QString &text, const ParameterRecord &record, const Separators &seps)
{
    const int decimals = RangeCheckDecimals(record.RangeStep);
    const float v = ToParameterFloat(ParseNumber(text, seps));
    // Max is tested before Min. With Min 0 and Max 100, "150" gives "100" with a beep.
    if (v > record.Max)
        return {FormatGrouped(decimals, record.Max, seps), true};
    if (v < record.Min)
        return {FormatGrouped(decimals, record.Min, seps), true};
    return {FormatGrouped(decimals, v, seps), false};
}
