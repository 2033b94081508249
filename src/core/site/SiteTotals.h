#pragma once

#include "core/engine/Payback.h"
#include "core/site/SiteProject.h"

#include <QStringList>

// The sums over a site's projects and the payback of the sums.
struct SiteTotals
{
    int projects = 0;
    double motorPowerKW = 0;
    double driveCost = 0;
    double alternativeCost = 0;
    double costSavings = 0;
    double energySavedKWh = 0;
    double co2SavedKg = 0;
    int co2Projects = 0; // projects that name a fuel; the others add no CO2
    double investment = 0;
    double yearlyBenefit = 0;
    std::optional<double> npv; // when any project has it
    Payback payback;
    QStringList currencies; // the currency symbols met, in order; more than one makes the money sums mixed

    bool mixedCurrencies() const { return currencies.size() > 1; }
};

SiteTotals SiteTotalsOf(const QList<SiteProject> &projects);
// The same over the rows listed (a filtered view).
SiteTotals SiteTotalsOf(const QList<SiteProject> &projects, const QList<int> &rows);

// The payback of a whole investment against a whole yearly benefit: at once when nothing is left to pay,
// never when nothing comes back.
Payback TotalPayback(double investment, double yearlyBenefit);
