#pragma once

#include "core/params/DefaultCurves.h"

// Where the curves sit in the parameter table: the drive's efficiency, then ten points of each edited curve.
inline constexpr int VfdParameter = 20;
inline constexpr int FirstEditedCurveParameter = 21;
inline constexpr CurveId EditedCurves[] = {CurveId::Damper, CurveId::Vane, CurveId::Valve, CurveId::Custom1,
                                           CurveId::Custom2};
