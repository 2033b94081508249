#pragma once

#include "core/charts/ChartModel.h"
#include "core/charts/ChartView.h"
#include "core/site/SiteProject.h"

// The three charts of a site, as chart models our painter draws. rows picks and orders nothing: each chart
// sorts the projects listed (a filtered view) itself.

// Savings by project: horizontal bars, the largest on top; the maxBars largest when there are more.
ChartModel SiteSavingsChart(const QList<SiteProject> &projects, const QList<int> &rows, const Separators &seps,
                            int maxBars = 15);
// Each application's share of the savings, in percent.
ChartModel SiteApplicationChart(const QList<SiteProject> &projects, const QList<int> &rows, const Separators &seps);
// The projects in order of payback, quickest first: the investment and the yearly savings summed up as each
// joins, so the knee shows which projects to do first.
ChartModel SiteCumulativeChart(const QList<SiteProject> &projects, const QList<int> &rows, const Separators &seps);

// The payback order of that chart: quickest first, "Immediately" before any time, "Never" last.
QList<int> SitePaybackOrder(const QList<SiteProject> &projects, const QList<int> &rows);

// How the site's charts are looked at: flat, as the figures matter more than depth.
ChartView SiteChartView(ChartKind kind);
