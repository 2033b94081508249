/*
 * Reads and writes the economics settings as raw strings in the project's extension keys. Reading
 * falls back to each field's default when a key is missing, unparsable, not finite or out of
 * range; writing stores every setting, unless all are defaults and economics is off, in which case
 * it removes them all. Writing reports change by comparing the keys before and after.
 */
#include "core/economics/EconomicsKeys.h"

#include "core/params/ProjectState.h"

#include <QHash>
#include <cmath>

namespace {

// Numbers of the keys: stored with "." and no grouping, like every number of the project file.
double number(const QHash<QString, QString> &keys, const char *key, double fallback, double min, double max)
{
    bool ok = false;
    const double v = keys.value(QLatin1String(key)).toDouble(&ok);
    // The bounds are inclusive; "abc", "nan" or a discount rate of 0.7 all yield the fallback.
    return ok && std::isfinite(v) && v >= min && v <= max ? v : fallback;
}

QString text(double v)
{
    // Up to fifteen significant digits in 'g' form, so 0.06 is written as 0.06.
    return QString::number(v, 'g', 15);
}

} // namespace

EconomicsInputs ProjectEconomicsInputs(const ProjectState &project)
{
    const QHash<QString, QString> &keys = project.ExtensionKeys;
    const EconomicsInputs d;
    EconomicsInputs in;
    // Only "on", in any letter case and with surrounding space, turns the economics on; anything
    // else or a missing key reads as off.
    in.on = keys.value(QStringLiteral("economics")).trimmed().compare(QLatin1String("on"), Qt::CaseInsensitive) == 0;
    in.lifeYears = int(number(keys, "economics.life_years", d.lifeYears, 1, 40));
    in.discountRate = number(keys, "economics.discount_rate", d.discountRate, 0, 0.5);
    in.energyEscalation = number(keys, "economics.energy_escalation", d.energyEscalation, -0.1, 0.3);
    in.maintenanceDelta = number(keys, "economics.maintenance_delta", d.maintenanceDelta, -1e7, 1e7);
    in.demandRate = number(keys, "economics.demand_rate", d.demandRate, 0, 1000);
    // The range starts at 10, so a stored 0 falls back to the default 0, the highest flow point
    // with hours.
    in.peakFlow = number(keys, "economics.peak_flow", d.peakFlow, 10, 100);
    return in;
}

bool SetProjectEconomicsInputs(ProjectState &project, const EconomicsInputs &in)
{
    const QHash<QString, QString> before = project.ExtensionKeys;
    QHash<QString, QString> &keys = project.ExtensionKeys;
    const EconomicsInputs d;
    if (!in.on && in.lifeYears == d.lifeYears && in.discountRate == d.discountRate &&
        in.energyEscalation == d.energyEscalation && in.maintenanceDelta == d.maintenanceDelta &&
        in.demandRate == d.demandRate && in.peakFlow == d.peakFlow) {
        // Nothing to remember: the project is written as if the economics had never been opened.
        for (const char *key :
             {"economics", "economics.life_years", "economics.discount_rate", "economics.energy_escalation",
              "economics.maintenance_delta", "economics.demand_rate", "economics.peak_flow"})
            keys.remove(QLatin1String(key));
        return keys != before;
    }
    keys.insert(QStringLiteral("economics"), in.on ? QStringLiteral("on") : QStringLiteral("off"));
    keys.insert(QStringLiteral("economics.life_years"), QString::number(in.lifeYears));
    keys.insert(QStringLiteral("economics.discount_rate"), text(in.discountRate));
    keys.insert(QStringLiteral("economics.energy_escalation"), text(in.energyEscalation));
    keys.insert(QStringLiteral("economics.maintenance_delta"), text(in.maintenanceDelta));
    keys.insert(QStringLiteral("economics.demand_rate"), text(in.demandRate));
    if (in.peakFlow > 0)
        keys.insert(QStringLiteral("economics.peak_flow"), text(in.peakFlow));
    else
        keys.remove(QStringLiteral("economics.peak_flow"));
    return keys != before;
}
