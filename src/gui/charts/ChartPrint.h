#pragma once

#include "core/charts/ChartModel.h"
#include "core/charts/ChartView.h"

#include <QSize>

class QPrinter;

// Prints a chart on one landscape page, laid out at layoutSize (its size on the screen) and scaled to
// the page. The printer's orientation is put back afterwards, also when printing fails.
bool PrintChart(QPrinter &printer, const ChartModel &model, const ChartView &view, QSize layoutSize);
