/*
 * Reads the realistic model's settings from a project's extension settings into a RealisticInputs,
 * one setting key per field.
 */
#include "core/realistic/RealisticInputs.h"

#include "core/extensions/ExtensionSettings.h"

RealisticInputs RealisticInputs::FromSettings(const ExtensionSettings &s)
{
    RealisticInputs in;
    // The model counts as on only when the model setting is exactly "realistic"; any other value
    // leaves it off.
    in.on = s.value(QStringLiteral("model")) == u"realistic";
    in.staticFraction = s.number(QStringLiteral("system.static_fraction"));
    in.shutoffRatio = s.number(QStringLiteral("system.shutoff_ratio"));
    in.motorPartLoad = s.isOn(QStringLiteral("motor.part_load"));
    in.fixedLossShare = s.number(QStringLiteral("motor.fixed_loss_share"));
    in.drivePartLoad = s.isOn(QStringLiteral("drive.part_load"));
    const QList<double> losses = s.numbers(QStringLiteral("drive.losses"));
    // Copies only as many losses as both the list and the eight-entry table hold, so a short list
    // leaves the rest at zero and extra values are dropped.
    for (int i = 0; i < int(in.driveLosses.size()) && i < losses.size(); ++i)
        in.driveLosses[i] = losses[i];
    return in;
}
