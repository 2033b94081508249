#pragma once

#include <QStringList>

class QWidget;

// Visible controls whose text does not fit, and pairs of visible controls that overlap, on what the
// window shows now (its current page). Only named controls count.
QStringList LayoutFaults(QWidget &window);
