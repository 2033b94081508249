#pragma once

#include <QLineF>
#include <QList>
#include <QPolygonF>

// The fill patterns of the five slots for black-and-white printers.
enum class HatchStyle { BackwardDiagonal, Cross, DiagonalCross, ForwardDiagonal, Horizontal };

HatchStyle SlotHatch(int slot);

// The lines of a hatch clipped to a face (any simple polygon), spacing apart. Lines lie on one grid for
// the whole page, so neighbouring faces continue each other's pattern. Computed rather than left to a
// pattern brush or a clip path: those do not survive printing at high resolution or the SVG round trip.
QList<QLineF> HatchLines(const QPolygonF &face, HatchStyle style, double spacing);
