#include "gui/params/FieldRules.h"

#include "core/params/ParameterTable.h"

#include <cfloat>
#include <limits>

bool TypedCharacterPasses(QChar c, const Separators &seps)
{
    return (c >= u'0' && c <= u'9') || c == u'\b' || c == seps.decimal || c == seps.thousand;
}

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

namespace {

// A double past the float range becomes an infinity, as the conversion on the target does, without
// relying on behaviour the language leaves undefined.
float toFloat(double v)
{
    if (v > FLT_MAX)
        return std::numeric_limits<float>::infinity();
    if (v < -FLT_MAX)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

} // namespace

RangeCheck CheckRangeText(const QString &text, const ParameterRecord &record, const Separators &seps)
{
    const int decimals = RangeCheckDecimals(record.RangeStep);
    const float v = toFloat(ParseNumber(text, seps));
    if (v > record.Max)
        return {FormatGrouped(decimals, record.Max, seps), true};
    if (v < record.Min)
        return {FormatGrouped(decimals, record.Min, seps), true};
    return {FormatGrouped(decimals, v, seps), false};
}
