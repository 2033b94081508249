#pragma once

#include "core/charts/ChartBuilders.h"

struct EconomicsResult;
struct ResultsView;

// The cumulative cash flow of the drive against each compared method at its present value, year 0 … life:
// one series per method in its colour of the cost chart, named with the year it breaks even.
ChartModel BuildCashFlowGraph(const EconomicsResult &result, const ResultsView &view, const ChartSettings &settings);
