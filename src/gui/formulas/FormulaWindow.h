#pragma once

#include "core/formulas/FormulaSheet.h"

#include <QDialog>
#include <array>
#include <memory>

namespace Ui {
class FormulaWindow;
}
struct AppState;
struct FormulaUnits;
class LimitedEdit;
class QLabel;
class UiDoor;

// A calculator of everyday motor and drive formulas: power of fans, pumps, rotating and linear loads,
// torque, synchronous speed and slip, Ohm's law and three-phase power. The English window (TFM) and the
// metric window (TFM2) are two of these, told apart by their units; each keeps its own inputs for the run.
class FormulaWindow : public QDialog
{
    Q_OBJECT

public:
    FormulaWindow(AppState &state, UiDoor &ui, const FormulaUnits &units, QWidget *parent = nullptr);
    ~FormulaWindow() override;

    void selectPage(int index);

    // Closing with the focus in a field counts as leaving it, so that what was typed is kept.
    void done(int result) override;

signals:
    void helpRequested(const QString &topic);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // Reads the section's fields, stores and computes them, shows the result and rewrites every field.
    void Calculate(FormulaSection section);
    // Leaving a field: its range guard, then its section's calculation.
    void FieldExit(FormulaField field);
    void WriteFields();
    void SELACChange();
    void FMBOOKChange();
    FormulaScreen screen() const;
    int fieldIndex(const QObject *watched) const;

    AppState &m_state;
    UiDoor &m_door;
    const FormulaUnits &m_units;
    std::unique_ptr<::Ui::FormulaWindow> m_ui;
    std::array<LimitedEdit *, FormulaFieldCount> m_fields{};
    std::array<QLabel *, FormulaSectionCount> m_results{};
    FormulaSheet m_sheet;
};
