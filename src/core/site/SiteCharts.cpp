/*
 * Builds chart models for a site's projects: savings bars, each application's share, and
 * cumulative investment against savings in payback order. Each function takes the project list and
 * indices into it, and sorts or sums a copy of those indices. Points sit at x = 10, 20, … with one
 * category each. Texts are translated in the "Site" context.
 */
#include "core/site/SiteCharts.h"

#include "core/site/SiteTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("Site", text, disambiguation, n);
}

// The sort key for payback: Immediately gives -1, ahead of any non-negative years. Never, or any
// kind not listed, gives HUGE_VAL and sorts last.
double PaybackKey(const Payback &p)
{
    switch (p.kind) {
    case Payback::Years:
        return p.years;
    case Payback::Immediately:
        return -1;
    case Payback::Never:
        break;
    }
    return HUGE_VAL;
}

} // namespace

ChartView SiteChartView(ChartKind kind)
{
    ChartView view;
    view.kind = kind;
    view.view3D = false;
    return view;
}

ChartModel SiteSavingsChart(const QList<SiteProject> &projects, const QList<int> &rows, const Separators &seps,
                            int maxBars)
{
    QList<int> order = rows;
    // Largest savings first; stable, so equal savings keep their order in rows.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return projects[a].costSavings > projects[b].costSavings; });
    ChartModel m;
    m.title = tr("Savings by project");
    m.valueAxisTitle = m.pointValueAxisTitle = tr("Cost savings / year");
    m.seps = seps;
    ChartSeries s;
    s.name = tr("Savings");
    s.slot = 1;
    s.colour = SlotColour(1);
    s.inLegend = false;
    // A bar for the rest would dwarf every other one: the title says how many are shown instead.
    const qsizetype shown = std::min<qsizetype>(order.size(), maxBars);
    if (shown < order.size())
        m.title = tr("Savings by project: the %1 largest of %2").arg(shown).arg(order.size());
    QStringList names;
    QList<double> values;
    for (qsizetype i = 0; i < shown; ++i) {
        names << projects[order[i]].projectName;
        values << projects[order[i]].costSavings;
    }
    // The bars run up from the bottom: the largest goes last, to stand on top.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        m.categories << names[i];
        s.points << QPointF(10.0 * m.categories.size(), values[i]);
    }
    m.series << s;
    return m;
}

ChartModel SiteApplicationChart(const QList<SiteProject> &projects, const QList<int> &rows, const Separators &seps)
{
    double fan = 0, pump = 0;
    for (int i : rows)
        (projects[i].application == Application::Pump ? pump : fan) += projects[i].costSavings;
    const double total = fan + pump;
    ChartModel m;
    m.title = tr("Share of savings by application");
    m.valueAxisTitle = m.pointValueAxisTitle = tr("Share of the savings (%)");
    m.seps = seps;
    m.categories = {SiteApplicationName(Application::Fan), SiteApplicationName(Application::Pump)};
    ChartSeries s;
    s.name = tr("Share");
    s.slot = 3;
    s.colour = SlotColour(3);
    s.inLegend = false;
    // With fan 30 and pump 10, the points are 75 and 25. A zero total gives 0 for both instead of
    // dividing by zero.
    s.points = {QPointF(10, total != 0 ? 100 * fan / total : 0), QPointF(20, total != 0 ? 100 * pump / total : 0)};
    m.series << s;
    return m;
}

QList<int> SitePaybackOrder(const QList<SiteProject> &projects, const QList<int> &rows)
{
    QList<int> order = rows;
    // Stable, so projects with equal payback keep their order in rows.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return PaybackKey(projects[a].payback) < PaybackKey(projects[b].payback); });
    return order;
}

ChartModel SiteCumulativeChart(const QList<SiteProject> &projects, const QList<int> &rows, const Separators &seps)
{
    ChartModel m;
    m.title = tr("Cumulative savings and investment");
    m.flowAxisTitle = tr("Projects by payback");
    m.valueAxisTitle = m.pointValueAxisTitle = tr("Amount");
    m.seps = seps;
    ChartSeries investment, savings;
    investment.name = tr("Investment");
    investment.slot = 2;
    investment.colour = SlotColour(2);
    savings.name = tr("Savings / year");
    savings.slot = 4;
    savings.colour = SlotColour(4);
    double inv = 0, sav = 0;
    // The savings line sums yearlyBenefit, not costSavings. For investments 100 and 50 with
    // benefits 40 and 30, the points are (10,100), (20,150) and (10,40), (20,70).
    for (int i : SitePaybackOrder(projects, rows)) {
        inv += projects[i].investment;
        sav += projects[i].yearlyBenefit;
        // Categories are the positions 1 … n in payback order, not project names.
        m.categories << QString::number(m.categories.size() + 1);
        investment.points << QPointF(10.0 * m.categories.size(), inv);
        savings.points << QPointF(10.0 * m.categories.size(), sav);
    }
    m.series << investment << savings;
    return m;
}
