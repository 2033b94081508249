/*
 * Builds the site roll-up's projects table: which columns appear, their titles, script keys and
 * number formats, each cell as data and as shown text, and the row order for a sort and a filter.
 * SiteCellValue is where every cell's data comes from. SiteCellText formats what it returns and
 * SiteRowOrder sorts by it, so the shown text and the sort order rest on the same figures. The key
 * table and the column loop both depend on the SiteColumn enumerators keeping their declared
 * order.
 */
#include "core/site/SiteTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

namespace {

// Every string here is translated under the "Site" context.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("Site", text, disambiguation, n);
}

// "Immediately" becomes 0 years, so in an ascending sort it comes before any positive payback.
// "Never" becomes an invalid QVariant, so it counts as a missing figure and sorts last.
QVariant PaybackValue(const Payback &p)
{
    switch (p.kind) {
    case Payback::Years:
        return p.years;
    case Payback::Immediately:
        return 0.0;
    case Payback::Never:
        break;
    }
    return {};
}

} // namespace

// One pass over the projects marks each optional column that at least one project has. For
// example, if one project in three has NPV and none has IRR, Npv is kept and Irr is dropped. An
// empty list keeps only the fixed columns.
QList<SiteColumn> SiteColumnsFor(const QList<SiteProject> &projects)
{
    bool npv = false, irr = false, realistic = false;
    for (const SiteProject &p : projects) {
        npv = npv || p.extras.npv.has_value();
        irr = irr || p.extras.irr.has_value();
        realistic = realistic || p.extras.realistic;
    }
    QList<SiteColumn> columns;
    // This walks the enum's values from 0 through Warnings. It relies on the values having no gaps
    // and on Warnings being the last one.
    for (int c = 0; c <= static_cast<int>(SiteColumn::Warnings); ++c) {
        const auto column = static_cast<SiteColumn>(c);
        if ((column == SiteColumn::Npv && !npv) || (column == SiteColumn::Irr && !irr) ||
            (column == SiteColumn::Realistic && !realistic))
            continue;
        columns << column;
    }
    return columns;
}

QString SiteColumnTitle(SiteColumn column)
{
    switch (column) {
    case SiteColumn::Project:
        return tr("Project");
    case SiteColumn::Customer:
        return tr("Customer");
    case SiteColumn::Application:
        return tr("Application");
    case SiteColumn::MotorPower:
        return tr("Motor power (kW)");
    case SiteColumn::AnnualHours:
        return tr("Annual hours");
    case SiteColumn::DriveCost:
        return tr("Cost with drive / year");
    case SiteColumn::Alternative:
        return tr("Best alternative");
    case SiteColumn::AlternativeCost:
        return tr("Alternative cost / year");
    case SiteColumn::CostSavings:
        return tr("Cost savings / year");
    case SiteColumn::Energy:
        return tr("Energy saved (kWh)");
    case SiteColumn::Co2:
        return tr("CO2 saved (kg)");
    case SiteColumn::Payback:
        return tr("Payback (years)");
    case SiteColumn::Npv:
        return tr("NPV");
    case SiteColumn::Irr:
        return tr("IRR (%)");
    case SiteColumn::Realistic:
        return tr("Realistic model");
    case SiteColumn::Warnings:
        return tr("Reader warnings");
    }
    // This is reached only for a value outside the enum, and gives an empty title.
    return {};
}

QString SiteColumnKey(SiteColumn column)
{
    // The array is indexed by the enum's value, so its entries must match the enumerators in order
    // and in number.
    static const char *const keys[] = {"project",      "customer",    "application", "motor_power_kw",
                                       "annual_hours", "drive_cost",  "alternative", "alternative_cost",
                                       "cost_savings", "energy_kwh",  "co2_kg",      "payback_years",
                                       "npv",          "irr_percent", "realistic",   "warnings"};
    return QString::fromLatin1(keys[static_cast<int>(column)]);
}

// NPV counts as money, but IRR, a percentage, does not. Money columns get the project's currency
// symbol in SiteCellText.
bool SiteColumnIsMoney(SiteColumn column)
{
    return column == SiteColumn::DriveCost || column == SiteColumn::AlternativeCost ||
           column == SiteColumn::CostSavings || column == SiteColumn::Npv;
}

// Payback shows two decimals, so 1.254 appears as 1.25. Money and the other numbers show none.
int SiteColumnDecimals(SiteColumn column)
{
    switch (column) {
    case SiteColumn::MotorPower:
    case SiteColumn::Irr:
        return 1;
    case SiteColumn::Payback:
        return 2;
    default:
        break;
    }
    return 0;
}

QString SiteApplicationName(Application app)
{
    // Any value other than Pump is named Fan.
    return app == Application::Pump ? tr("Pump") : tr("Fan");
}

QString SiteProjectCount(int n)
{
    // The choice between singular and plural rests only on n == 1, so 0 gives "0 projects".
    return n == 1 ? tr("1 project") : tr("%1 projects").arg(n);
}

QString SiteFailureCount(int n)
{
    return n == 1 ? tr("1 file not read") : tr("%1 files not read").arg(n);
}

QString SitePaybackText(const Payback &p, const Separators &seps)
{
    switch (p.kind) {
    case Payback::Years:
        return FormatGrouped(2, p.years, seps) + u' ' + tr("Years");
    case Payback::Immediately:
        return tr("Immediately");
    case Payback::Never:
        break;
    }
    // Never, and any kind the switch does not match, ends up here.
    return tr("Never");
}

// Each column returns the same type for every project, or an invalid QVariant. SiteRowOrder counts
// on this when it checks the type of only one key.
QVariant SiteCellValue(const SiteProject &p, SiteColumn column)
{
    switch (column) {
    case SiteColumn::Project:
        return p.projectName;
    case SiteColumn::Customer:
        return p.customer;
    case SiteColumn::Application:
        return SiteApplicationName(p.application);
    case SiteColumn::MotorPower:
        return p.motorPowerKW;
    case SiteColumn::AnnualHours:
        // Hours become a double so they format and sort as a number like the other figures.
        return double(p.annualHours);
    case SiteColumn::DriveCost:
        return p.driveCost;
    case SiteColumn::Alternative:
        return p.alternativeName;
    case SiteColumn::AlternativeCost:
        return p.alternativeCost;
    case SiteColumn::CostSavings:
        return p.costSavings;
    case SiteColumn::Energy:
        return p.energySavedKWh;
    case SiteColumn::Co2:
        return p.co2SavedKg ? QVariant(*p.co2SavedKg) : QVariant();
    case SiteColumn::Payback:
        return PaybackValue(p.payback);
    case SiteColumn::Npv:
        return p.extras.npv ? QVariant(*p.extras.npv) : QVariant();
    case SiteColumn::Irr:
        // A stored fraction becomes a percentage: 0.125 gives 12.5.
        return p.extras.irr ? QVariant(*p.extras.irr * 100) : QVariant();
    case SiteColumn::Realistic:
        // A non-realistic project gets an empty string, not an invalid QVariant. SiteCellText
        // therefore shows it blank rather than "-".
        return p.extras.realistic ? tr("Yes") : QString();
    case SiteColumn::Warnings:
        return p.warnings.join(u' ');
    }
    return {};
}

QString SiteCellText(const SiteProject &p, SiteColumn column, const Separators &seps)
{
    // Payback is handled first because its words, "Immediately" and "Never", are not part of
    // SiteCellValue's data.
    if (column == SiteColumn::Payback)
        return SitePaybackText(p.payback, seps);
    const QVariant v = SiteCellValue(p, column);
    if (!v.isValid())
        return QStringLiteral("-");
    if (v.typeId() != QMetaType::Double)
        return v.toString();
    const QString number = FormatGrouped(SiteColumnDecimals(column), v.toDouble(), seps);
    // Money gets the project's own symbol and a space before the grouped number.
    return SiteColumnIsMoney(column) ? p.currencySymbol + u' ' + number : number;
}

// Rows are filtered first, so the list starts in file order.
QList<int> SiteRowOrder(const QList<SiteProject> &projects, SiteColumn sortBy, bool ascending, const SiteFilter &filter)
{
    QList<int> rows;
    rows.reserve(projects.size());
    for (int i = 0; i < projects.size(); ++i) {
        if (!filter.application || projects[i].application == *filter.application)
            rows << i;
    }
    // Sized to all projects and indexed by project index. Each key is computed once, not once per
    // comparison.
    QList<QVariant> keys(projects.size());
    for (int i : rows)
        keys[i] = SiteCellValue(projects[i], sortBy);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const QVariant &ka = keys[a], &kb = keys[b];
        // When either key is missing, a goes first only if a has a figure and b lacks one. Two
        // missing keys compare equal. This branch ignores ascending, so missing figures sort last
        // in both directions.
        if (!ka.isValid() || !kb.isValid())
            return ka.isValid() && !kb.isValid(); // no figure goes last
        int c = 0;
        if (ka.typeId() == QMetaType::Double) {
            const double x = ka.toDouble(), y = kb.toDouble();
            c = x < y ? -1 : x > y ? 1 : 0;
        } else {
            c = QString::localeAwareCompare(ka.toString(), kb.toString());
        }
        // Equal keys return false either way, so stable_sort keeps their file order. For example,
        // ascending paybacks of 2.0, Never and Immediately sort as Immediately, 2.0, Never.
        return ascending ? c < 0 : c > 0;
    });
    return rows;
}
