#pragma once

#include "core/economics/ComputeEconomics.h"
#include "core/engine/ResultsRows.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTableWidget;

// What the economics are computed from: the estimate on the results page and how it is shown.
struct EconomicsView
{
    EstimateFigures figures;
    std::optional<RealisticEstimate> realistic; // when the project has the realistic model on
    ResultsView results;                        // the compared methods, their names and order
    bool yearlyIncentive = false;
    QString currencySymbol = QStringLiteral("$");
    Separators seps;
};

// The life-cycle economics of the estimate: the assumptions, and per method the NPV, IRR, discounted payback
// and life-cycle cost, cheapest over its life first; recomputed as the assumptions change.
class EconomicsDialog : public QDialog
{
    Q_OBJECT

public:
    EconomicsDialog(const EconomicsView &view, const EconomicsInputs &inputs, QWidget *parent = nullptr);

    // The assumptions as the user left them.
    EconomicsInputs inputs() const;

private:
    void recompute();

    EconomicsView m_view;
    QCheckBox *m_on = nullptr;
    QSpinBox *m_life = nullptr;
    QDoubleSpinBox *m_discount = nullptr;   // percent
    QDoubleSpinBox *m_escalation = nullptr; // percent
    QDoubleSpinBox *m_maintenance = nullptr;
    QDoubleSpinBox *m_demand = nullptr;
    QDoubleSpinBox *m_peakFlow = nullptr; // 0: the highest flow point with hours
    QLabel *m_assumptions = nullptr;
    QTableWidget *m_table = nullptr;
};
