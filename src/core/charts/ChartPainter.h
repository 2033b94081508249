#pragma once

#include "core/charts/ChartModel.h"
#include "core/charts/ChartView.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The font family the charts write in: the application's interface font.
QFont ChartFont();

// How a chart's texts are written: as text, or as outlines for a picture that is drawn again into a PDF,
// where Qt's SVG renderer would outline each text itself at a millisecond a label.
enum class ChartText { Glyphs, Outlines };

// Draws a chart laid out at the size of target, in the painter's logical pixels: the screen, an image,
// an SVG picture. Font sizes are in pixels, so a scaled painter scales the text with everything else.
void PaintChart(QPainter &painter, const QRectF &target, const ChartModel &model, const ChartView &view,
                const QFont &font = ChartFont(), ChartText text = ChartText::Glyphs);

// Draws a chart laid out at layoutSize, scaled to fit target and centred: a printed page looks like
// the chart on the screen.
void PaintChartScaled(QPainter &painter, const QRectF &target, const QSizeF &layoutSize, const ChartModel &model,
                      const ChartView &view, const QFont &font = ChartFont());
