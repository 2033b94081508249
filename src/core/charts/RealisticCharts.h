#pragma once

#include "core/charts/ChartBuilders.h"
#include "core/realistic/RealisticEstimate.h"
#include "core/realistic/SystemCurve.h"

// "Power at each flow: cube law and your system": the drive's input power at each flow point by the cube law
// with constant efficiencies (slot 1) and by the realistic model (slot 2). The points where the machine runs
// left of half its best flow or below a fifth of its speed are flagged on slot 2.
ChartModel BuildPowerComparisonGraph(const RealisticEstimate &realistic, const ChartSettings &settings,
                                     const QString &powerUnit);

// The flows whose speeds the system curve chart draws the machine at, besides full speed.
inline constexpr double PartSpeedFlows[] = {0.8, 0.6, 0.4};

// The system curve and the machine's head curves at full speed and at the speeds of PartSpeedFlows, in % of
// the design head over % flow, as a line chart.
ChartModel BuildSystemCurveChart(const SystemCurve &system, const Separators &seps);
