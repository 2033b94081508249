#pragma once

#include "core/params/DefaultCurves.h"

// The engine's working curves.
struct WorkingCurves
{
    std::array<Curve, CurveCount> curves{};
    Curve &operator[](CurveId id) { return curves[static_cast<int>(id)]; }
    const Curve &operator[](CurveId id) const { return curves[static_cast<int>(id)]; }
    double driveEfficiency() const { return (*this)[CurveId::Vfd][0]; }

    // The defaults as they stand after start-up: shown with 3 decimals and read back.
    static WorkingCurves AfterStartup();
};

// The smallest efficiency the settings can hold; a stored 0 is taken as this so every figure stays finite.
inline constexpr double SmallestEfficiency = 0.001;
inline double UsableEfficiency(double e)
{
    return e > SmallestEfficiency ? e : SmallestEfficiency;
}
