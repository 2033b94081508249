#pragma once

#include "core/engine/EfficiencyCurves.h"

#include <QList>
#include <QPointF>
#include <array>
#include <optional>

// A duty cycle found in a log and how good the log was.
struct DutyLogResult
{
    // Whole percentages at the ten flow points, 100 % flow first; they add up to 100.
    std::array<int, FlowPointCount> percent{};
    // The shares before rounding (0 … 1), same order.
    std::array<double, FlowPointCount> share{};
    // The share of running time in each 5 % of flow, from 0–5 % to 105–110 %.
    std::array<double, 22> histogram{};

    // With times, hours; without, readings.
    bool timed = false;
    double runningHours = 0;
    double offHours = 0;

    qint64 rows = 0; // data lines read
    qint64 used = 0; // readings in the duty cycle or counted as off
    qint64 leftOutEmpty = 0;
    qint64 leftOutText = 0;
    qint64 leftOutRange = 0;
    // The first line of each kind of left-out reading, for the warnings; 0 when there was none.
    qint64 firstEmptyLine = 0;
    qint64 firstTextLine = 0;
    qint64 firstRangeLine = 0;
    qint64 leftOut() const { return leftOutEmpty + leftOutText + leftOutRange; }

    // Timed logs only.
    qint64 firstTime = 0; // ms, as ParseLogTime gives them
    qint64 lastTime = 0;
    qint64 medianIntervalMs = 0;
    double periodHours = 0;  // first reading to the end of the last
    double coveredHours = 0; // with a reading in the duty cycle or off
    qint64 gaps = 0;         // intervals longer than three medians
    double gapHours = 0;     // the time those gaps lose
    double coverage() const { return periodHours > 0 ? coveredHours / periodHours : 1.0; }
    // Running hours in a year of 52 weeks of 7 days, as the project counts its hours, at the log's share of
    // running time.
    std::optional<double> impliedAnnualHours;

    // Flow % over time (hours from the first reading) or over the reading number.
    QList<QPointF> trend;
};
