#pragma once

#include "core/reports/ReportElement.h"

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>

// The report's font for a text element: Arial where installed, else the metric-compatible Liberation Sans.
QFont ReportElementFont(const ReportElement &e);

// The metrics of an element's font, measured finely enough that rounding plays no part in a box's width.
QFontMetricsF ReportMetrics(const ReportElement &e);

// Millimetres per unit of ReportMetrics.
double ReportMetricsMm();

// Where an element lands on its page, in millimetres from the printable area's top-left, as the page painter
// places it: a growing text box takes its text's width, a centred one sits in the middle of the printable
// width, a picture keeps its aspect ratio (or its own size, pixels at 96 per inch) from the box's top-left, and a
// chart fills its box.
QRectF PlacedBox(const ReportElement &e);

// A picture element as pixels for the file formats that embed pictures: a raster as it is, an SVG or a chart drawn
// at dpi into its placed box on a transparent ground. Null for an element without a picture.
QImage PictureImage(const ReportElement &e, double dpi);

// A picture as PNG bytes.
QByteArray PngBytes(const QImage &image);

inline double MmToTwips(double mm)
{
    return mm * 1440 / 25.4;
}
