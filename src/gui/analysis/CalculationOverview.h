#pragma once

#include "core/engine/DutyCycle.h"

#include "core/engine/ControlMethod.h"

#include <QDialog>
#include <memory>

namespace Ui {
class CalculationOverview;
}
struct AppState;
class UiDoor;

// The calculation overview: how the annual cost of one control method is made up, point by point.
// Form id TCALCREP, kept as its object name.
class CalculationOverview : public QDialog
{
    Q_OBJECT

public:
    CalculationOverview(AppState &state, UiDoor &ui, QWidget *parent = nullptr);
    ~CalculationOverview() override;

    // What the analysis window shows beside the estimate: its power unit caption ("HP" or "kW") and the
    // duty-cycle texts as its last duty-cycle check read them.
    void setAnalysisTexts(const QString &powerLabel, const DutyTexts &dutyTexts);

    // The application and method code (1 … 5) the next showing is for.
    void setOverview(Application app, int methodCode);
    Application application() const { return m_application; }
    int methodCode() const { return m_methodCode; }

    // Fills the window for the application and method set; runs on every showing.
    void FormShow();
    void FillOverview();

signals:
    void helpRequested(const QString &topic);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BitBtn3Click();

    AppState &m_state;
    Application m_application = Application::Fan;
    int m_methodCode = 1;
    std::unique_ptr<::Ui::CalculationOverview> m_ui;
    QString m_powerLabel;
    DutyTexts m_dutyTexts;
};
