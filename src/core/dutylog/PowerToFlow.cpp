/*
 * Chooses how a share of rated power becomes a share of flow, either the default cube law or the
 * project's system curve, and copies that law and its wording into a log conversion.
 */
#include "core/dutylog/PowerToFlow.h"

#include "core/realistic/RealisticInputs.h"
#include "core/realistic/SystemCurve.h"

#include <QCoreApplication>
#include <QLocale>

void PowerToFlow::applyTo(LogValueConversion &conversion) const
{
    conversion.flowFromPower = flowFromPower;
    conversion.flowFromPowerText = text;
}

PowerToFlow PowerToFlow::ThroughSystemCurve(const SystemCurve &curve)
{
    PowerToFlow p;
    // The curve is captured by copy, so the function stays valid after the caller's curve is gone.
    p.flowFromPower = [curve](double share) {
        return curve.flowAtShaftFraction(share);
    };
    p.text = QCoreApplication::translate("DutyLog", "on the system curve (static %1 %)")
                 .arg(QLocale().toString(curve.staticFraction * 100, 'g', 3));
    return p;
}

PowerToFlow PowerToFlow::OfProject(const ExtensionSettings &settings)
{
    const RealisticInputs in = RealisticInputs::FromSettings(settings);
    if (!in.on)
        return {};
    return ThroughSystemCurve(SystemCurve{in.staticFraction, in.shutoffRatio});
}
