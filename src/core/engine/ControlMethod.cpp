/*
 * Maps each control method to its stable identifier, its shown name, the working curve it divides
 * by, and its power share at a flow point. It also lists the methods an application compares.
 * Every switch names every enumerator, so the trailing returns only serve values outside the enum.
 * PowerFraction combines CurveOf and UsableEfficiency the same way ComputeEstimate builds its
 * power arrays.
 */
#include "core/engine/ControlMethod.h"

#include <QCoreApplication>

QString MethodIdentifier(ControlMethod m)
{
    switch (m) {
    case ControlMethod::NoSpeedControl:
        return QStringLiteral("NoSpeedControl");
    case ControlMethod::VariableSpeedDrive:
        return QStringLiteral("VariableSpeedDrive");
    case ControlMethod::OutletDamper:
        return QStringLiteral("OutletDamper");
    case ControlMethod::InletVane:
        return QStringLiteral("InletVane");
    case ControlMethod::ThrottlingValve:
        return QStringLiteral("ThrottlingValve");
    case ControlMethod::CustomCurve1:
        return QStringLiteral("CustomCurve1");
    case ControlMethod::CustomCurve2:
        return QStringLiteral("CustomCurve2");
    }
    return {};
}

// Custom curves show the caller's titles as given; the other methods are translated in the
// AnalysisWindow context, with their resource keys as disambiguation.
QString MethodDisplayName(ControlMethod m, const QString &customTitle1, const QString &customTitle2)
{
    switch (m) {
    case ControlMethod::NoSpeedControl:
        return QCoreApplication::translate("AnalysisWindow", "No Speed Control", "IDS_125");
    case ControlMethod::VariableSpeedDrive:
        return QCoreApplication::translate("AnalysisWindow", "Variable Speed Drive", "IDS_126");
    case ControlMethod::OutletDamper:
        return QCoreApplication::translate("AnalysisWindow", "Outlet Damper Control", "IDS_127");
    case ControlMethod::InletVane:
        return QCoreApplication::translate("AnalysisWindow", "Inlet Vane Control", "IDS_128");
    case ControlMethod::ThrottlingValve:
        return QCoreApplication::translate("AnalysisWindow", "Throttling Valve Control", "IDS_188");
    case ControlMethod::CustomCurve1:
        return customTitle1;
    case ControlMethod::CustomCurve2:
        return customTitle2;
    }
    return {};
}

// No speed control and the drive always lead. Fans add outlet damper and inlet vane, pumps add the
// throttling valve, and enabled custom curves follow, giving 3 to 6 entries.
MethodList MethodsCompared(Application app, bool custom1Enabled, bool custom2Enabled)
{
    MethodList list{ControlMethod::NoSpeedControl, ControlMethod::VariableSpeedDrive};
    if (app == Application::Fan)
        list << ControlMethod::OutletDamper << ControlMethod::InletVane;
    else
        list << ControlMethod::ThrottlingValve;
    if (custom1Enabled)
        list << ControlMethod::CustomCurve1;
    if (custom2Enabled)
        list << ControlMethod::CustomCurve2;
    return list;
}

// No speed control and the drive have no throttling curve, so both get Vfd, whose first point
// WorkingCurves reads as the drive efficiency.
CurveId CurveOf(ControlMethod m)
{
    switch (m) {
    case ControlMethod::OutletDamper:
        return CurveId::Damper;
    case ControlMethod::InletVane:
        return CurveId::Vane;
    case ControlMethod::ThrottlingValve:
        return CurveId::Valve;
    case ControlMethod::CustomCurve1:
        return CurveId::Custom1;
    case ControlMethod::CustomCurve2:
        return CurveId::Custom2;
    case ControlMethod::NoSpeedControl:
    case ControlMethod::VariableSpeedDrive:
        break;
    }
    return CurveId::Vfd;
}

// The drive's share is the cube alone, while others divide it by their curve at k: 0.125 / 0.5 =
// 0.25 at half flow. The drive efficiency applied in the cost path is not applied here.
double PowerFraction(ControlMethod m, int k, const WorkingCurves &curves)
{
    if (m == ControlMethod::NoSpeedControl)
        return 1.0;
    const double f = FlowFraction(k);
    const double cube = f * f * f;
    if (m == ControlMethod::VariableSpeedDrive)
        return cube;
    return cube / UsableEfficiency(curves[CurveOf(m)][k]);
}
