/*
 * Reads and writes the economics settings through the project's ExtensionSettings, which supply
 * each key's default and value. Reading rounds the life to whole years and lifts a peak flow below
 * 10 % to 10; writing skips any key that is not stored and already reads as the given value, so
 * untouched defaults are not added to a project.
 */
#include "core/economics/EconomicsSettings.h"

#include "core/params/ProjectState.h"

#include <cmath>

namespace {

const QString On = QStringLiteral("economics");
const QString Life = QStringLiteral("economics.life_years");
const QString Discount = QStringLiteral("economics.discount_rate");
const QString Escalation = QStringLiteral("economics.energy_escalation");
const QString Maintenance = QStringLiteral("economics.maintenance_delta");
const QString Demand = QStringLiteral("economics.demand_rate");
const QString PeakFlow = QStringLiteral("economics.peak_flow");

// Stores the value, or takes the key away when the value is its default, so that a project keeps only what
// the user changed.
void put(ExtensionSettings &settings, const QString &key, const QString &value)
{
    // An unstored key reads as its default, so writing the same value would only store the
    // default; a stored key is always set.
    if (!settings.stored(key) && value == settings.value(key))
        return;
    settings.set(key, value);
}

} // namespace

EconomicsInputs ProjectEconomicsInputs(const ProjectState &project)
{
    const ExtensionSettings &s = project.Extensions;
    EconomicsInputs in;
    in.on = s.isOn(On);
    in.lifeYears = int(std::lround(s.number(Life)));
    in.discountRate = s.number(Discount);
    in.energyEscalation = s.number(Escalation);
    in.maintenanceDelta = s.number(Maintenance);
    in.demandRate = s.number(Demand);
    const double peak = s.number(PeakFlow);
    // A peak of 5 becomes 10, while 0 or a negative stays 0, the choice of the highest flow point
    // with hours.
    in.peakFlow = peak > 0 ? std::max(peak, 10.0) : 0; // below the lowest flow point means that point
    return in;
}

bool SetProjectEconomicsInputs(ProjectState &project, const EconomicsInputs &in)
{
    ExtensionSettings &s = project.Extensions;
    const ExtensionSettings before = s;
    put(s, On, in.on ? QStringLiteral("on") : QStringLiteral("off"));
    put(s, Life, QString::number(in.lifeYears));
    put(s, Discount, ExtensionNumberText(in.discountRate));
    put(s, Escalation, ExtensionNumberText(in.energyEscalation));
    put(s, Maintenance, ExtensionNumberText(in.maintenanceDelta));
    put(s, Demand, ExtensionNumberText(in.demandRate));
    put(s, PeakFlow, ExtensionNumberText(in.peakFlow));
    return !(s == before);
}
