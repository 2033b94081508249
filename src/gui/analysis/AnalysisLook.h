#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// The look shared by the analysis window and the calculation overview.

// Arial 13 pixels (Liberation Sans where Arial is missing: the same metrics).
QFont WindowFont();
QColor PageBackground();  // very light blue
QColor BadgeBackground(); // pale yellow
QColor RedText();
QColor BlackText();
QColor GreyText();
QColor LinkText();

// Fills the widget's background with colour.
void PaintBand(QWidget &widget, const QColor &colour);
// The colour a label's text is drawn in.
void SetTextColour(QWidget &widget, const QColor &colour);
QColor TextColour(const QWidget &widget);
