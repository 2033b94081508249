#pragma once

#include "core/charts/ChartView.h"
#include "core/params/NumberText.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

inline constexpr int ChartSlotCount = 5;

// One series: its points are (flow %, value) whatever the chart's orientation.
struct ChartSeries
{
    QString name;
    int slot = 1; // 1 … 5: the same method and colour in every chart
    QColor colour;
    bool shown = true;
    bool inLegend = true;
    QList<QPointF> points;
    // Points to look at twice (indices into points): drawn with a red ring over the series.
    QList<int> flaggedPoints;
};

// A closed range of an axis.
struct AxisRange
{
    double min = 0;
    double max = 0;
};

// What one chart shows: plain data that the builders fill and the painter draws.
struct ChartModel
{
    QString title;
    QString flowAxisTitle;
    QString valueAxisTitle;
    // The point chart words its value axis apart from the other kinds.
    QString pointValueAxisTitle;
    QList<ChartSeries> series;
    // Unset: the painter fits the axis to the data (from 0).
    std::optional<AxisRange> flowRange;
    // Labels on the flow axis every this many units (10 %; years on the cash-flow chart).
    double flowLabelStep = 10;
    // Named categories in place of flows: category i stands at flow 10 (i + 1) and the flow axis shows its name.
    QStringList categories;
    QColor background = Qt::white;
    // A short note in red under the legend: what the rings of flagged points mean. Not drawn without a legend.
    QString note;
    // Off for thumbnails: no axis labels, titles or legend.
    bool decorated = true;
    Separators seps;

    const QString &valueAxisTitleOf(ChartKind kind) const
    {
        return kind == ChartKind::Point ? pointValueAxisTitle : valueAxisTitle;
    }
};

// The colour of slot 1 … 5: lime green, red, blue, green, yellow.
QColor SlotColour(int slot);
// The duty bars: blue while the duty cycle totals 100, red otherwise.
QColor DutyBarColour(bool totalValid);
