#pragma once

#include "core/charts/ChartModel.h"
#include "core/charts/ChartView.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <memory>

class QPainter;

// A chart of page 2: the model and view it is drawn with, laid out afresh in its box.
struct ReportChart
{
    ChartModel model;
    ChartView view;
};

using ReportChartPtr = std::shared_ptr<const ReportChart>;

// The chart laid out at the size and shape of its box, a layout pixel being a 96th of an inch of paper, so its
// texts keep their printed sizes whatever the device; written in the report's font and drawn into target (device
// pixels of the painter).
void PaintReportChart(QPainter &painter, const QRectF &target, const QSizeF &boxMm, const ReportChart &chart);

// The same as pixels at dpi on a transparent ground, for the formats that embed pictures.
QImage ReportChartImage(const ReportChart &chart, const QSizeF &boxMm, double dpi);
