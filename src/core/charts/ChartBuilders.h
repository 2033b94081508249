#pragma once

#include "core/charts/ChartModel.h"
#include "core/engine/EnergyEstimate.h"
#include "core/params/ProjectState.h"

// What the chart builders read besides the estimate.
struct ChartSettings
{
    Application app = Application::Fan;
    QString currencySymbol = QStringLiteral("$");
    QString customTitle1;
    QString customTitle2;
    bool custom1Enabled = false;
    bool custom2Enabled = false;
    Separators seps;

    static ChartSettings FromProject(const ProjectState &project);
};

// The energy charts: five series (slots 1 … 5) over the flow points of the application's last estimate,
// each shown series with (0, 0) and the ten flows from 10 % to 100 %; a hidden series keeps only (0, 0).
ChartModel BuildCostGraph(const EnergyEstimate &estimate, const ChartSettings &settings);
ChartModel BuildHoursGraph(const EnergyEstimate &estimate, const ChartSettings &settings);
ChartModel BuildTimeGraph(const EnergyEstimate &estimate, const ChartSettings &settings);

// The three data kinds in the order of the page's list.
enum class GraphData { Cost = 0, Hours = 1, Time = 2 };
ChartModel BuildGraph(GraphData data, const EnergyEstimate &estimate, const ChartSettings &settings);

// The duty chart: one bar series, (0, 0) and the duty percentage at each flow from 10 % to 100 %.
// caption is the duty cycle heading the title is made of.
ChartModel BuildDutyChart(const EstimateFigures &figures, bool totalValid, const QString &caption,
                          const Separators &seps);
// The duty chart's title (three blanks and the caption) and axis titles.
void ApplyDutyCaptions(ChartModel &model, const QString &caption);
