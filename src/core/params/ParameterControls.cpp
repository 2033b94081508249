/*
 * Maps a parameter's tag to the name of the control that shows it. Tags 1 to 19, 73 and 75 get an
 * analysis-window name. Tags 20 to 70 get the name CurvePointName gives for a curve point. A few
 * other tags have fixed setup names, and every remaining tag gets an empty text.
 */
#include "core/params/ParameterControls.h"

#include "core/params/DefaultCurves.h"
#include "core/params/ParameterNumbers.h"

bool IsAnalysisParameter(int tag)
{
    return (tag >= 1 && tag <= 19) || tag == Param::OneTimeIncentive || tag == Param::CarbonFootprintSelected;
}

QString ParameterControlName(int tag)
{
    if (IsAnalysisParameter(tag))
        return QStringLiteral("A1%1").arg(tag, 2, 10, QChar(u'0'));
    if (tag == 20)
        return CurvePointName(CurveId::Vfd, 0);
    if (tag >= 21 && tag <= 70) {
        static constexpr CurveId curves[] = {CurveId::Damper, CurveId::Vane, CurveId::Valve, CurveId::Custom1,
                                             CurveId::Custom2};
        // Ten points per curve, in the order of the array: tag 34 gives (34 - 21) / 10 = 1, which
        // is Vane, and point 13 % 10 = 3.
        return CurvePointName(curves[(tag - 21) / 10], (tag - 21) % 10);
    }
    switch (tag) {
    case Param::Custom1Selected:
        return QStringLiteral("CST01");
    case Param::Custom2Selected:
        return QStringLiteral("CST02");
    case Param::CarbonUser:
        return QStringLiteral("CFPLBS");
    case Param::CarbonCoal:
        return QStringLiteral("CFPLBS1");
    case Param::CarbonNaturalGas:
        return QStringLiteral("CFPLBS2");
    case Param::CarbonOil:
        return QStringLiteral("CFPLBS3");
    default:
        return {};
    }
}
