#pragma once

#include "core/engine/ControlMethod.h"
#include "core/engine/DutyCycle.h"
#include "core/engine/EstimateInputs.h"
#include "core/engine/ResultsRows.h"
#include "core/params/TransferDirection.h"
#include "core/reports/ReportElement.h"
#include "gui/analysis/EconomicsDialog.h"

#include "core/Prompter.h"

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

namespace Ui {
class AnalysisWindow;
}
struct AppState;
class AnalysisCharts;
class BoundFieldGuard;
struct RealisticInputs;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SetupDialogLink;
class CalculationOverview;
class EmailReportDialog;
class ProgramSetupDialog;
class UiDoor;

// The analysis window: customer details, system data and duty cycle, the estimation results, the
// graphs and the report, in six steps on five pages.
// Form id TFANFORM, kept as its object name.
class AnalysisWindow : public QDialog
{
    Q_OBJECT

public:
    AnalysisWindow(AppState &state, UiDoor &ui, ProgramSetupDialog &setup, CalculationOverview &overview,
                   QWidget *parent = nullptr);
    // The same over any setup dialog that the link describes.
    AnalysisWindow(AppState &state, UiDoor &ui, SetupDialogLink &setup, CalculationOverview &overview,
                   QWidget *parent = nullptr);
    ~AnalysisWindow() override;

    // A new project: parameters 1–19 back to their defaults, the customer fields emptied.
    void set_default_values();
    // Every parameter field of this window: 0 from the parameters, 1 into them.
    void set_fields(TransferDirection direction);
    // The customer fields and the project name in file order:
    // PREPFOR, Titlefor, Companyfor, AddressFor, ZipFor, CountryFor, Telfor, Faxfor, EmailFor, PROJECTNAME.
    QStringList customerTexts() const;
    void setCustomerTexts(const QStringList &texts); // missing entries give empty fields
    QString projectName() const;
    QString powerLabelText() const; // "HP" or "kW"

    // Brings the estimate, the results page and the charts up to date, when the duty cycle allows.
    void Recalculate();
    // The duty-cycle rule; its message shows only while the system-data page is current.
    bool CheckDutyCycle();
    // Refreshes the duty-cycle total and recalculates when it is 100.
    void ShowDutyCycleTotal();
    // Fills the results page from the estimate of the application.
    void ShowEstimation(Application app);

    // The texts the engine reads.
    DutyTexts dutyTexts() const;
    EstimateInputs estimateInputs() const;
    // Whether the duty fields totalled 100 at the last refresh, and the colour of the duty bars that follows.
    bool dutyTotalValid() const { return m_dutyTotalValid; }
    QColor dutyBarColour() const;
    // The method each cost-list position shows (LINE1 … LINE4, LINECUSTOM1, LINECUSTOM2).
    ControlMethod methodAtPosition(int position) const { return m_positionMethods[position]; }
    // The Energy Graphs page and the duty chart.
    AnalysisCharts &charts() const { return *m_charts; }

    // The Report page's actions: each first refreshes the chart pictures the report reads.
    void PreviewReport();
    void PrintReport();
    void ExportReport();
    void mailReport();
    // The report of the current analysis, produced afresh from the template.
    ReportDocument produceReport(bool hideFrames = false) const;

signals:
    void saveProjectRequested();              // Save Estimation, after set_fields(FromFields)
    void customerTextChanged();               // after ProjectModified := true
    void helpRequested(const QString &topic); // "STEP1" … "STEP6"; "STEP4" from the overview too

protected:
    void showEvent(QShowEvent *event) override;
    // The window's size where the screen allows it (client area), else as much as the screen holds.
    static constexpr QSize DesignedSize{1010, 710};
    void fitIntoScreen();
    void joinCarbonHeading();
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormDeactivate();

    // Navigation.
    void CONTINUECLICK();
    void GOBACKCLICK();
    void PageControl1Change(int index);
    void BitBtn14Click();

    // Customer and system data pages.
    void ResetStep1Click();
    void ReportLayoutClick();
    void TEXTChange();
    void Incentive01Click(bool checked);
    void Incentive02Click(bool checked);
    void A110Exit(QLineEdit *field);
    void BitBtn19Click();
    // "From logged data…": a duty cycle read from a log, applied to the duty fields in one step.
    void DutyFromLogClick();
    void CBFP_SELECTClick(bool checked);
    void ApplyPowerCaptions();
    void ApplyCurrencyCaptions();
    void ApplyNoteRule();

    // Results page.
    void positionClicked(int position);
    void LINE1Click();
    void LINE2Click();
    void LINE3Click();
    void LINE4Click();
    void LINECUSTOM1Click();
    void LINECUSTOM2Click();
    void openOverview(Application app, int methodCode);
    void CarbonFootPrintSetupClick();
    // The results table shares the page's width out among its columns.
    void layOutResults();
    void fitResultColumns();

    // The Report page's controls, built in code around the page's action area.
    void buildReportPage();
    // The settings the results page and the report share.
    ResultsSettings resultsSettings() const;
    // The economics button of the results page, its dialog, and the cash-flow chart kept in step.
    void buildEconomics();
    EconomicsView economicsView() const;
    void EconomicsClick();
    void refreshEconomics();
    // The realistic savings: "System and losses" in the System Data page's button row, the note under the
    // results and the comparison button beside Economics, and the power data set of Energy Graphs.
    void buildSystemLossesButton();
    void buildRealisticResults();
    void SystemLossesClick();
    void RealisticCompareClick();
    // The note and the comparison button follow the model: shown with its inputs, hidden for null.
    void showRealisticNote(const RealisticInputs *inputs);
    void refreshPowerGraph();

    Application application() const;
    QList<QLineEdit *> customerFieldsInResetOrder() const;
    QList<QLineEdit *> customerFieldsInFileOrder() const;
    std::array<QLineEdit *, FlowPointCount> dutyFields() const;
    // Messages and windows over this one: the fields are stored first, as a window opening over it does.
    MsgAnswer showMessage(MsgIcon icon, const QString &text);
    int showOver(QDialog &dialog);
    QPushButton *continueButton(int page) const;
    QPushButton *goBackButton(int page) const;
    // Enter and the focus follow the current page.
    void followPage();

    AppState &m_state;
    UiDoor &m_door;
    std::unique_ptr<SetupDialogLink> m_ownedSetup;
    SetupDialogLink *m_setup = nullptr;
    CalculationOverview &m_overview;
    std::unique_ptr<::Ui::AnalysisWindow> m_ui;
    BoundFieldGuard *m_guard = nullptr;
    AnalysisCharts *m_charts = nullptr;
    bool m_windowReady = false;
    bool m_dutyTotalValid = true;
    DutyTexts m_checkedDutyTexts;
    std::array<ControlMethod, 6> m_positionMethods{};
    std::array<QPushButton *, 6> m_positionButtons{};
    std::array<QLabel *, 6> m_positionValues{};
    QPushButton *m_economicsButton = nullptr;
    QPushButton *m_compareButton = nullptr;
    QLabel *m_realisticNote = nullptr;
    QComboBox *m_exportSelection = nullptr;
    EmailReportDialog *m_mailDialog = nullptr; // made on first use, kept for the run
    QString m_lastExportFolder;                // where an unsaved project's export starts next
};
