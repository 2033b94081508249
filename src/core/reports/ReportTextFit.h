#pragma once

#include "core/reports/ReportElement.h"

// The smallest font a box shrinks to before its lines are shortened.
inline constexpr double ReportSmallestPt = 7;

// Makes every text box's text fit its box: the font shrinks in half-point steps down to 7 pt, then each line
// too wide for the box is shortened with "…". No line is dropped: a box with more lines than fit at 7 pt
// shrinks further until all of them do. A growing box fits the room before its neighbour the same way.
void FitReportTexts(ReportDocument &report);

// Whether the element's text, at its font, fits its box (or its room, for a growing box).
bool TextFitsBox(const ReportElement &e);
