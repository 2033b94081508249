/*
 * Keeps each curve's default values as decimal texts and parses them into numbers, and builds the
 * setting names from a curve's prefix and flow percent. DefaultCurve reads the same texts, so a
 * parsed default equals what those texts say.
 */
#include "core/params/DefaultCurves.h"

#include "core/params/NumberText.h"

namespace {

using Texts = std::array<const char *, FlowPointCount>;

constexpr Texts VfdTexts = {"0.97", "0.97", "0.97", "0.97", "0.97", "0.97", "0.97", "0.97", "0.97", "0.97"};
constexpr Texts DamperTexts = {"1.000",  "0.7683", "0.5725", "0.4098", "0.2789",
                               "0.1767", "0.1012", "0.049",  "0.0179", "0.0033"};
constexpr Texts VaneTexts = {"1.000", "0.81", "0.64", "0.49", "0.36", "0.25", "0.16", "0.091", "0.04", "0.0104"};
constexpr Texts FlatTexts = {"1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000", "1.000"};

} // namespace

QString CurvePrefix(CurveId id)
{
    switch (id) {
    case CurveId::Vfd:
        return QStringLiteral("VFDE");
    case CurveId::Damper:
        return QStringLiteral("DE");
    case CurveId::Vane:
        return QStringLiteral("IVE");
    case CurveId::Valve:
        return QStringLiteral("VAE");
    case CurveId::Custom1:
        return QStringLiteral("C1E");
    case CurveId::Custom2:
        return QStringLiteral("C2E");
    }
    // Reached only for a value outside the enum; gives an empty prefix.
    return {};
}

QString CurvePointName(CurveId id, int k)
{
    // Point 0 gives 100 and point 9 gives 10, so CurvePointName(CurveId::Damper, 2) is "DE80".
    return CurvePrefix(id) + QString::number((10 - k) * 10);
}

const Texts &DefaultCurveTexts(CurveId id)
{
    switch (id) {
    case CurveId::Vfd:
        return VfdTexts;
    case CurveId::Damper:
    // Valve shares Damper's table; both custom curves fall through to the flat table of 1.000.
    case CurveId::Valve:
        return DamperTexts;
    case CurveId::Vane:
        return VaneTexts;
    case CurveId::Custom1:
    case CurveId::Custom2:
        break;
    }
    return FlatTexts;
}

Curve DefaultCurve(CurveId id)
{
    Curve c{};
    // Default separators rather than the user's locale, matching the fixed notation of the texts.
    const Separators plain;
    for (int k = 0; k < FlowPointCount; ++k)
        c[k] = ParseNumber(QString::fromLatin1(DefaultCurveTexts(id)[k]), plain);
    return c;
}
