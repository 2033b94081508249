/*
 * Sums each project's figures over all projects or a chosen list of rows. The payback of the whole
 * is worked out from the summed investment and the summed yearly benefit, not by averaging the
 * projects' own paybacks.
 */
#include "core/site/SiteTotals.h"

#include <numeric>

Payback TotalPayback(double investment, double yearlyBenefit)
{
    Payback p;
    // A benefit of zero or less leaves the default-constructed Payback.
    if (yearlyBenefit <= 0)
        return p;
    if (investment > 0) {
        p.kind = Payback::Years;
        // For example, an investment of 12000 against a benefit of 4800 gives 2.5 years.
        p.years = investment / yearlyBenefit;
    } else {
        p.kind = Payback::Immediately;
    }
    return p;
}

SiteTotals SiteTotalsOf(const QList<SiteProject> &projects, const QList<int> &rows)
{
    SiteTotals t;
    // Rows must be valid indices. A row listed twice is added twice.
    for (int i : rows) {
        const SiteProject &r = projects[i];
        ++t.projects;
        t.motorPowerKW += r.motorPowerKW;
        t.driveCost += r.driveCost;
        t.alternativeCost += r.alternativeCost;
        t.costSavings += r.costSavings;
        t.energySavedKWh += r.energySavedKWh;
        if (r.co2SavedKg) {
            t.co2SavedKg += *r.co2SavedKg;
            ++t.co2Projects;
        }
        t.investment += r.investment;
        t.yearlyBenefit += r.yearlyBenefit;
        if (r.extras.npv)
            t.npv = t.npv.value_or(0) + *r.extras.npv;
        // Currencies are kept in the order first met, with no duplicates.
        if (!t.currencies.contains(r.currencySymbol))
            t.currencies << r.currencySymbol;
    }
    t.payback = TotalPayback(t.investment, t.yearlyBenefit);
    return t;
}

SiteTotals SiteTotalsOf(const QList<SiteProject> &projects)
{
    QList<int> all(projects.size());
    std::iota(all.begin(), all.end(), 0);
    return SiteTotalsOf(projects, all);
}
