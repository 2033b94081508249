#pragma once

#include "core/engine/EfficiencyCurves.h"
#include "core/params/Application.h"

#include <QString>
#include <QVarLengthArray>

enum class ControlMethod {
    NoSpeedControl,
    VariableSpeedDrive,
    OutletDamper,
    InletVane,
    ThrottlingValve,
    CustomCurve1,
    CustomCurve2
};
inline constexpr int ControlMethodCount = 7;

// A few methods in order, kept on the stack: the engine asks for them on every computation.
using MethodList = QVarLengthArray<ControlMethod, ControlMethodCount>;

// The identifier other programs see ("VariableSpeedDrive").
QString MethodIdentifier(ControlMethod m);

// The shown name: the translated text, or the custom title for the custom curves.
QString MethodDisplayName(ControlMethod m, const QString &customTitle1, const QString &customTitle2);

// The methods compared for an application, in the order that also decides ties in the results.
MethodList MethodsCompared(Application app, bool custom1Enabled, bool custom2Enabled);

// Power drawn at point k as a fraction of the motor power.
double PowerFraction(ControlMethod m, int k, const WorkingCurves &curves);

// The curve a throttling or custom method divides by; Vfd for the drive itself.
CurveId CurveOf(ControlMethod m);
