#pragma once

#include <QString>
#include <array>

inline constexpr int FlowPointCount = 10;

// Flow at point k (0 = 100 % … 9 = 10 %), computed as n × 0.1 so every caller gets the same double.
inline double FlowFraction(int k)
{
    return (10 - k) * 0.1;
}

// Per-point values, 100 % flow first.
using Curve = std::array<double, FlowPointCount>;

enum class CurveId { Vfd, Damper, Vane, Valve, Custom1, Custom2 };
inline constexpr int CurveCount = 6;

// Name prefix of a curve's settings and setup fields ("DE" gives DE100 … DE10).
QString CurvePrefix(CurveId id);
// Field or setting name of point k: prefix + flow percent.
QString CurvePointName(CurveId id, int k);
// The default texts as the settings store writes them ("1.000", "0.7683", …).
const std::array<const char *, FlowPointCount> &DefaultCurveTexts(CurveId id);
Curve DefaultCurve(CurveId id);
