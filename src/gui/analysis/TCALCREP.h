#pragma once

#include "core/engine/DutyCycle.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TCALCREP;
}
struct AppState;
class UiDoor;

// The calculation overview: how the annual cost of one control method is made up, point by point.
class TCALCREP : public QDialog
{
    Q_OBJECT

public:
    TCALCREP(AppState &state, UiDoor &ui, QWidget *parent = nullptr);
    ~TCALCREP() override;

    // What the analysis window shows beside the estimate: its power unit caption ("HP" or "kW") and the
    // duty-cycle texts as its last duty-cycle check read them.
    void setAnalysisTexts(const QString &powerLabel, const DutyTexts &dutyTexts);

    // Fills the window for OverviewApplication and OverviewMethod; runs on every showing.
    void FormShow();
    void FillOverview();

signals:
    void helpRequested(const QString &topic);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BitBtn3Click();

    AppState &m_state;
    std::unique_ptr<::Ui::TCALCREP> m_ui;
    QString m_powerLabel;
    DutyTexts m_dutyTexts;
};
