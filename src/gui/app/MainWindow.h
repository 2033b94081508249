#pragma once

#include "core/params/Application.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace Ui {
class MainWindow;
}
struct AppState;
struct ProjectReadResult;
class HelpWindow;
class SiteWindow;
class MainPicture;
class ProgramWindows;
class QLabel;
class SettingsStore;
class UiDoor;

// The main window: menus, toolbar, the picture area and the status line; the project commands, help
// and the start-up sequence live here.
// Form id TForm1, kept as its object name.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Creating the main window defines the parameters. windows is filled after this window exists.
    MainWindow(AppState &state, UiDoor &ui, SettingsStore &reg, ProgramWindows &windows, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Once every window exists: the analysis window's and the overview's requests reach this window.
    void connectWindows();

    // Start-up, once, when the event loop first runs after the window has been shown.
    void FormShow();
    // The one-shot welcome timer's work.
    void Timer1Timer();
    QTimer &Timer1() { return m_timer; }

    // Project commands.
    void newProject();           // NewProjectClick
    void newFanAnalysis();       // FAN_ANALYSISClick
    void newPumpAnalysis();      // PUMP_ANALYSISClick
    void chooseAndOpenProject(); // OpenfilebuttonClick
    void saveEstimation();       // SavefilebuttonClick
    void saveEstimationAs();     // SaveAsLargeButton1Click
    void closeProject();         // CloseProjectClick
    void showActiveProject();    // ActiveLargeButton1Click
    void showProgramSetup();     // PropertiesClick
    // The recent-project entries HIS1 … HIS4 (index 0 … 3).
    void openRecentProject(int index);
    // Opens a project by the load pass alone (the start file, the recent list).
    void OpenProjectFile(const QString &path);
    void AddRecentProject(const QString &path);
    void UpdateRecentMenu();

    // The other commands.
    void quit();                // QuitClick
    void startCalculator();     // BtnCalcClick
    void openHomePage();        // btnHomePageClick
    void showAbout();           // About1Click
    void showEnglishFormulas(); // FormularClick
    void showMetricFormulas();  // formulas2Click
    void showHelpContents();    // HelpLargeButton1Click
    void GetHelp(const QString &topic);
    void UpdateStatus();
    // File → Site Summary: the site window, made on first use and kept while the program runs.
    void showSiteSummary();
    SiteWindow *siteWindow() const { return m_site; }

    // The help window, once a page has been shown.
    HelpWindow *helpWindow() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectActions();
    // Asks to save an active, changed project and closes it; false when the user kept it.
    bool leaveProject();
    void startApplication(Application applicationType);
    // The read passes and, when the file is accepted, the project opened and shown.
    bool openProject(const QString &path, bool withCheckPass);
    void applyLoadedProject(const QString &path, const ProjectReadResult &loaded);
    bool writeProject(const QString &path);
    void showNoActiveProject();
    QString projectFileFilter() const;
    // Where the open and save dialogs start: the folder of the project in use or used last.
    QString dialogFolder() const;

    AppState &m_state;
    UiDoor &m_door;
    SettingsStore &m_reg;
    ProgramWindows &m_windows;
    std::unique_ptr<::Ui::MainWindow> m_ui;
    MainPicture *m_picture;
    QLabel *m_statusPanel1;
    QLabel *m_statusPanel3;
    QTimer m_timer;
    QPointer<HelpWindow> m_help; // may be deleted with a temporary modal window that owned it
    SiteWindow *m_site = nullptr;
    bool m_formShowQueued = false;
    bool m_formShown = false;
};
