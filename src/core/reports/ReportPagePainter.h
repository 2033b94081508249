#pragma once

#include "core/reports/ReportElement.h"

class QPainter;

// Draws one page of a produced report, its visible elements only. The painter's origin is the printable
// area's top-left corner; millimetres become device pixels at the device's own resolution, so the same
// page comes out alike on screen, printer, PDF and images.
void PaintReportPage(QPainter &painter, const ReportDocument &report, int page);
