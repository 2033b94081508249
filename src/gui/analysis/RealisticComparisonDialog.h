#pragma once

#include "core/engine/ResultsRows.h"

#include <QDialog>

class QTableWidget;

// "Cube law vs your system": per method the annual cost, and against the drive the savings, the energy saved
// and the payback, by the cube law and on the user's system side by side.
class RealisticComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    RealisticComparisonDialog(const ResultsView &cubeLaw, const ResultsView &yourSystem, QWidget *parent = nullptr);

private:
    QTableWidget *m_table = nullptr;
};
