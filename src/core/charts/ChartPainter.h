#pragma once

#include "core/charts/ChartModel.h"
#include "core/charts/ChartView.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The font family the charts write in: the application's interface font.
QFont ChartFont();

// Draws a chart laid out at the size of target, in the painter's logical pixels: the screen, an image,
// an SVG picture. Font sizes are in pixels, so a scaled painter scales the text with everything else.
void PaintChart(QPainter &painter, const QRectF &target, const ChartModel &model, const ChartView &view,
                const QFont &font = ChartFont());

// Draws a chart laid out at layoutSize, scaled to fit target and centred: a printed page looks like
// the chart on the screen.
void PaintChartScaled(QPainter &painter, const QRectF &target, const QSizeF &layoutSize, const ChartModel &model,
                      const ChartView &view, const QFont &font = ChartFont());
