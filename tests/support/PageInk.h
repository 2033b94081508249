#pragma once

#include <QImage>
#include <QRect>

// The share of a box's width, in a picture of a page, between the leftmost and rightmost columns holding ink:
// anything visibly darker than paper. The box's outermost millimetre is left out, where a chart's hairline frame
// runs, so that what counts is what is drawn inside it. 0 for a box without ink.
double InkSpan(const QImage &page, const QRectF &boxPx, double pxPerMm);
