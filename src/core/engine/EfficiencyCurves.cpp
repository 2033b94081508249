/*
 * Builds the working curves from the defaults, with every point rounded half away from zero to 3
 * decimals.
 */
#include "core/engine/EfficiencyCurves.h"

#include "core/params/NumberText.h"

WorkingCurves WorkingCurves::AfterStartup()
{
    WorkingCurves w;
    for (int i = 0; i < CurveCount; ++i) {
        const Curve d = DefaultCurve(static_cast<CurveId>(i));
        for (int k = 0; k < FlowPointCount; ++k)
            w.curves[i][k] = RoundHalfAway(d[k], 3);
    }
    return w;
}
