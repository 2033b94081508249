#pragma once

#include "core/reports/ReportChart.h"

#include "core/engine/ResultsRows.h"
#include "core/realistic/RealisticEstimate.h"
#include "core/reports/ReportElement.h"

// What the report's third page, "Assumptions and realistic savings", shows: the model's inputs, its figures
// at each flow point, the savings by the cube law and by the model side by side, and the power chart.
struct RealisticReportPage
{
    RealisticEstimate realistic;
    ResultsView cubeLaw;    // the estimate's results rows
    ResultsView yourSystem; // the model's
    QString powerLabel = QStringLiteral("HP");
    QString currencySymbol = QStringLiteral("$");
    Separators seps;
    ReportChartPtr chart; // the power comparison
};

// Adds the third page's elements to a produced report.
void AppendRealisticPage(ReportDocument &report, const RealisticReportPage &page);
