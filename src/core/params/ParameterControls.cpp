#include "core/params/ParameterControls.h"

#include "core/params/DefaultCurves.h"

bool IsAnalysisParameter(int tag)
{
    return (tag >= 1 && tag <= 19) || tag == 73 || tag == 75;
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
        return CurvePointName(curves[(tag - 21) / 10], (tag - 21) % 10);
    }
    switch (tag) {
    case 71:
        return QStringLiteral("CST01");
    case 72:
        return QStringLiteral("CST02");
    case 74:
        return QStringLiteral("CFPLBS");
    case 76:
        return QStringLiteral("CFPLBS1");
    case 77:
        return QStringLiteral("CFPLBS2");
    case 78:
        return QStringLiteral("CFPLBS3");
    default:
        return {};
    }
}
