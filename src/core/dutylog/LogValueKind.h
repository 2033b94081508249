#pragma once

#include <QString>
#include <functional>
#include <optional>

// What the chosen column of a log holds, and how it becomes a percentage of design flow.
enum class LogValueKind {
    Flow,     // % of design flow, or in units with the design flow given as the rated value
    Speed,    // % of rated speed, or in Hz with the rated frequency given; flow follows speed
    Position, // damper or valve position in %, taken as the same % of flow
    Power,    // kW with the rated power given: flow from the power by the cube law or the system curve
};

std::optional<LogValueKind> LogValueKindNamed(const QString &name);
QString LogValueKindName(LogValueKind kind);

// The share of rated power (0 … 1.33) to the share of design flow. The cube law is the default; a model of
// the system curve may supply its own inversion.
using FlowFromPowerShare = std::function<double(double powerShare)>;
double CubeLawFlowShare(double powerShare);

struct LogValueConversion
{
    LogValueKind kind = LogValueKind::Flow;
    // Design flow (flow in units), rated frequency (speed in Hz) or rated power in kW (power); unset for a
    // column in %. Power always needs it.
    std::optional<double> rated;
    FlowFromPowerShare flowFromPower = CubeLawFlowShare;
    // How flowFromPower reads for the user when it is not the cube law, after "flow % from power / P kW".
    QString flowFromPowerText;

    // Whether the conversion can be done: power needs its rated value, and a rated value is above zero.
    bool complete() const;
    // The reading as a percentage of design flow.
    double flowPercent(double value) const;
    // How the conversion reads, for the user: "flow = position (linear)", "flow = ∛(P / 75 kW)" …
    QString description() const;
};
