#pragma once

#include "core/params/NumberText.h"
#include "core/site/SiteProject.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// The columns of the site's projects table, in their order.
enum class SiteColumn {
    Project,
    Customer,
    Application,
    MotorPower,
    AnnualHours,
    DriveCost,
    Alternative,
    AlternativeCost,
    CostSavings,
    Energy,
    Co2,
    Payback,
    Npv,       // only when a project has the economics on
    Irr,       // the same
    Realistic, // only when a project uses the realistic model
    Warnings,
};

// The columns to show for these projects: every fixed one, and an optional one only when a project has it.
QList<SiteColumn> SiteColumnsFor(const QList<SiteProject> &projects);

// The column's title in the current language.
QString SiteColumnTitle(SiteColumn column);
// Its name for scripts (CSV header, JSON keys): "project", "cost_savings", …
QString SiteColumnKey(SiteColumn column);
// Whether the column holds amounts of money.
bool SiteColumnIsMoney(SiteColumn column);
// Decimals a number of the column is shown with.
int SiteColumnDecimals(SiteColumn column);

// The cell as data: a double for a number, a QString for a text, nothing (an invalid QVariant) for a figure
// the project does not have. A payback "Immediately" is 0 years; "Never" has no number.
QVariant SiteCellValue(const SiteProject &project, SiteColumn column);
// The cell as the table and the report show it.
QString SiteCellText(const SiteProject &project, SiteColumn column, const Separators &seps);
// The application's name as shown: "Fan" or "Pump".
QString SiteApplicationName(Application app);
// "1 project", "12 projects".
QString SiteProjectCount(int n);
// "1 file not read", "3 files not read".
QString SiteFailureCount(int n);
// "1.25 Years", "Immediately", "Never".
QString SitePaybackText(const Payback &payback, const Separators &seps);

// Which rows the table shows: only one application, or all.
struct SiteFilter
{
    std::optional<Application> application;
};

// The indices of the projects the filter lets through, ordered by the column (numbers by value, texts in the
// language's order, cells without a figure last either way); equal cells keep the file order.
QList<int> SiteRowOrder(const QList<SiteProject> &projects, SiteColumn sortBy, bool ascending,
                        const SiteFilter &filter = {});
