/*
 * Converts a logged quantity into percent of flow, and maps each kind to and from its stored name.
 * A LogValueConversion combines a kind with an optional rated value: complete says whether it has
 * what its kind needs, flowPercent applies it to one reading, and description gives the formula as
 * the user sees it.
 */
#include "core/dutylog/LogValueKind.h"

#include <QCoreApplication>
#include <cmath>

// Only these exact lower-case names match; anything else, including "Flow", gives no kind.
std::optional<LogValueKind> LogValueKindNamed(const QString &name)
{
    if (name == u"flow")
        return LogValueKind::Flow;
    if (name == u"speed")
        return LogValueKind::Speed;
    if (name == u"position")
        return LogValueKind::Position;
    if (name == u"power")
        return LogValueKind::Power;
    return std::nullopt;
}

QString LogValueKindName(LogValueKind kind)
{
    switch (kind) {
    case LogValueKind::Flow:
        return QStringLiteral("flow");
    case LogValueKind::Speed:
        return QStringLiteral("speed");
    case LogValueKind::Position:
        return QStringLiteral("position");
    case LogValueKind::Power:
        return QStringLiteral("power");
    }
    return {};
}

// Example: a power share of 0.512 gives a flow share of 0.8.
double CubeLawFlowShare(double powerShare)
{
    // The affinity laws: power goes with the cube of flow, so flow with the cube root of power.
    return std::cbrt(powerShare);
}

bool LogValueConversion::complete() const
{
    // A rated value, when given, must be positive and finite; only Power cannot do without one.
    if (rated && !(*rated > 0 && std::isfinite(*rated)))
        return false;
    return kind != LogValueKind::Power || rated.has_value();
}

double LogValueConversion::flowPercent(double value) const
{
    switch (kind) {
    case LogValueKind::Flow:
    case LogValueKind::Speed:
        // Example: 40 Hz with a rated 50 gives 80 %. Without a rated value, the reading is taken
        // as a percentage already.
        return rated ? value / *rated * 100 : value;
    case LogValueKind::Position:
        return value;
    case LogValueKind::Power:
        // A negative reading is no power share; leave it out of range rather than take its cube root.
        return value < 0 ? value : flowFromPower(value / rated.value_or(1)) * 100;
    }
    return value;
}

QString LogValueConversion::description() const
{
    // The rated value is shown with up to six significant digits.
    const QString r = rated ? QString::number(*rated, 'g', 6) : QString();
    switch (kind) {
    case LogValueKind::Flow:
        return rated ? QCoreApplication::translate("DutyLog", "flow % = value / %1 × 100 (design flow)").arg(r)
                     : QCoreApplication::translate("DutyLog", "flow % = value in %");
    case LogValueKind::Speed:
        return rated ? QCoreApplication::translate("DutyLog", "flow % = speed / %1 Hz × 100").arg(r)
                     : QCoreApplication::translate("DutyLog", "flow % = speed in %");
    case LogValueKind::Position:
        return QCoreApplication::translate("DutyLog", "flow % = position in % (linear)");
    case LogValueKind::Power:
        // A non-empty flowFromPowerText replaces the cube-law formula. "?" stands where no rated
        // power is set.
        if (!flowFromPowerText.isEmpty())
            return QCoreApplication::translate("DutyLog", "flow % from power / %1 kW %2")
                .arg(rated ? r : QStringLiteral("?"), flowFromPowerText);
        return QCoreApplication::translate("DutyLog", "flow % = ∛(power / %1 kW) × 100 (cube law)")
            .arg(rated ? r : QStringLiteral("?"));
    }
    return {};
}
