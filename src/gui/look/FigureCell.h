#pragma once

#include <QString>

class QTableWidgetItem;

// A table cell that shows a figure: selectable, not editable, right-aligned unless told otherwise, red for a loss.
QTableWidgetItem *FigureCell(const QString &text, bool red = false, bool right = true);
