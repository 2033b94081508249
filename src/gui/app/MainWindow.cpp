/*
 * Builds the main window from its form, the MainPicture central area and two fixed-width status
 * panels. It wires the menu and toolbar actions and the picture's cards to the project commands.
 * On first show it queues FormShow, which reads preferences and the recent list and then either
 * opens a start file or starts a one-shot timer. The timer's Timer1Timer shows the welcome screen
 * and runs the chosen command. All commands share the AppState project and preferences, the
 * settings store and the ProgramWindows set, which is filled after construction, so connectWindows
 * must wait until every window exists. The help and site windows are made on first use.
 */
#include "gui/app/MainWindow.h"

#include "core/AppState.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/app/AboutDialog.h"
#include "gui/app/Calculator.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/LinkLabel.h"
#include "gui/app/MainPicture.h"
#include "gui/app/MakerSite.h"
#include "gui/app/ProgramWindows.h"
#include "gui/app/UiDoor.h"
#include "gui/app/WelcomeScreen.h"
#include "gui/formulas/FormulaWindow.h"
#include "gui/setup/ProgramSetupDialog.h"
#include "gui/site/SiteWindow.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

MainWindow::MainWindow(AppState &state, UiDoor &ui, SettingsStore &reg, ProgramWindows &windows, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_door(ui)
    , m_reg(reg)
    , m_windows(windows)
    , m_ui(std::make_unique<::Ui::MainWindow>())
    , m_picture(new MainPicture(this))
    , m_statusPanel1(new QLabel(this))
    , m_statusPanel3(new QLabel(this))
{
    // The form is set up first, so its actions and menus exist for connectActions; the picture
    // then takes the central place.
    m_ui->setupUi(this);
    setWindowTitle(QLatin1String(ProjectState::ProductTitle));
    setCentralWidget(m_picture);
    // The link opens its URL through the same door as the rest of the program; the URL itself is
    // set in FormShow.
    m_picture->link().setUi(&ui);

    m_statusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    m_statusPanel1->setFixedWidth(369);
    // This text is only a placeholder; UpdateStatus replaces it once start-up has run.
    m_statusPanel1->setText(tr(" Project: Drive System 0001"));
    m_statusPanel3->setObjectName(QStringLiteral("StatusPanel3"));
    m_statusPanel3->setFixedWidth(95);
    m_statusPanel3->setAlignment(Qt::AlignCenter);
    statusBar()->addWidget(m_statusPanel1);
    statusBar()->addWidget(m_statusPanel3);

    m_timer.setObjectName(QStringLiteral("Timer1"));
    // The timer is one-shot with a 10 ms interval and is started only from FormShow. The welcome
    // screen therefore opens just after start-up returns to the event loop.
    m_timer.setSingleShot(true);
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &MainWindow::Timer1Timer);

    connectActions();

    // The currency symbol defaults to "$" before any project or setup values are loaded.
    m_state.project.CurrencySymbol = QStringLiteral("$");
    m_state.params.DefineAllParameters();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectActions()
{
    // The standard platform key sequences are used, so the shortcuts follow each desktop's
    // conventions.
    m_ui->NewProject->setShortcut(QKeySequence::New);
    m_ui->Openfilebutton->setShortcut(QKeySequence::Open);
    m_ui->Savefilebutton->setShortcut(QKeySequence::Save);
    m_ui->SaveAsLargeButton1->setShortcut(QKeySequence::SaveAs);
    m_ui->Quit->setShortcut(QKeySequence::Quit);
    m_ui->HelpLargeButton1->setShortcut(QKeySequence::HelpContents);

    connect(m_ui->NewProject, &QAction::triggered, this, &MainWindow::newProject);
    connect(m_ui->Openfilebutton, &QAction::triggered, this, &MainWindow::chooseAndOpenProject);
    connect(m_ui->Savefilebutton, &QAction::triggered, this, &MainWindow::saveEstimation);
    connect(m_ui->SaveAsLargeButton1, &QAction::triggered, this, &MainWindow::saveEstimationAs);
    connect(m_ui->CloseProject, &QAction::triggered, this, &MainWindow::closeProject);
    connect(m_ui->Properties, &QAction::triggered, this, &MainWindow::showProgramSetup);
    // HIS1 … HIS4 pass the fixed indexes 0 … 3 that UpdateRecentMenu uses for the same entries.
    connect(m_ui->HIS1, &QAction::triggered, this, [this] { openRecentProject(0); });
    connect(m_ui->HIS2, &QAction::triggered, this, [this] { openRecentProject(1); });
    connect(m_ui->HIS3, &QAction::triggered, this, [this] { openRecentProject(2); });
    connect(m_ui->HIS4, &QAction::triggered, this, [this] { openRecentProject(3); });
    connect(m_ui->Quit, &QAction::triggered, this, &MainWindow::quit);
    connect(m_ui->FAN_ANALYSIS, &QAction::triggered, this, &MainWindow::newFanAnalysis);
    connect(m_ui->PUMP_ANALYSIS, &QAction::triggered, this, &MainWindow::newPumpAnalysis);
    connect(m_ui->BtnCalc, &QAction::triggered, this, &MainWindow::startCalculator);
    connect(m_ui->Formular, &QAction::triggered, this, &MainWindow::showEnglishFormulas);
    connect(m_ui->formulas2, &QAction::triggered, this, &MainWindow::showMetricFormulas);
    connect(m_ui->HelpLargeButton1, &QAction::triggered, this, &MainWindow::showHelpContents);
    connect(m_ui->btnHomePage, &QAction::triggered, this, &MainWindow::openHomePage);
    connect(m_ui->About1, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_ui->ActiveLargeButton1, &QAction::triggered, this, &MainWindow::showActiveProject);

    // The site window's entry, after Program Setup in the File menu and last on the toolbar.
    auto *site = new QAction(QIcon(QStringLiteral(":/app/icons/site.svg")), tr("Site &Summary..."), this);
    site->setObjectName(QStringLiteral("SiteSummary"));
    site->setIconText(tr("Site Summary"));
    site->setStatusTip(tr("Roll up many projects: totals, charts, site report and spreadsheet"));
    // Both are inserted before HIS1, giving the order: site entry, separator, recent projects.
    m_ui->FileMenu->insertAction(m_ui->HIS1, site);
    m_ui->FileMenu->insertSeparator(m_ui->HIS1);
    m_ui->BarManagerBar1->addAction(site);
    connect(site, &QAction::triggered, this, &MainWindow::showSiteSummary);

    connect(m_picture, &MainPicture::newProjectClicked, this, &MainWindow::newProject);
    connect(m_picture, &MainPicture::openProjectClicked, this, &MainWindow::chooseAndOpenProject);
    connect(m_picture, &MainPicture::programSetupClicked, this, &MainWindow::showProgramSetup);
}

void MainWindow::showSiteSummary()
{
    // The site window is made once, owned by this window and kept; later calls only show it again.
    if (!m_site) {
        m_site = new SiteWindow(m_door, m_reg, this);
        // A project picked in the site window opens through OpenProjectFile, which first asks
        // about saving the current project. The main window is then brought forward.
        connect(m_site, &SiteWindow::openProjectRequested, this, [this](const QString &path) {
            OpenProjectFile(path);
            activateWindow();
            raise();
        });
    }
    // Show, raise and activate run on every call, so the command also brings back a hidden or
    // covered site window.
    m_site->show();
    m_site->raise();
    m_site->activateWindow();
}

void MainWindow::connectWindows()
{
    // These connections read the window pointers in m_windows, so this runs only after they have
    // all been created.
    connect(m_windows.analysis, &AnalysisWindow::saveProjectRequested, this, &MainWindow::saveEstimation);
    connect(m_windows.analysis, &AnalysisWindow::customerTextChanged, this, &MainWindow::UpdateStatus);
    connect(m_windows.analysis, &AnalysisWindow::helpRequested, this, &MainWindow::GetHelp);
    connect(m_windows.formulas, &FormulaWindow::helpRequested, this, &MainWindow::GetHelp);
    connect(m_windows.formulas2, &FormulaWindow::helpRequested, this, &MainWindow::GetHelp);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The start-up sequence runs once the event loop runs, so that the window is on screen before a
    // start file or the welcome screen opens a window over it.
    if (!m_formShowQueued) {
        // The flag lets later show events, such as a restore after minimising, pass without
        // queueing start-up again.
        m_formShowQueued = true;
        QMetaObject::invokeMethod(this, &MainWindow::FormShow, Qt::QueuedConnection);
    }
}

void MainWindow::FormShow()
{
    // FormShow runs its work at most once, even if it is called directly as well as through the
    // queued call.
    if (m_formShown)
        return;
    m_formShown = true;
    ProjectState &project = m_state.project;

    setWindowTitle(QLatin1String(ProjectState::ProductTitle));
    m_picture->link().setUrl(QLatin1String(MakerWebSite));
    m_picture->link().setToolTip(QLatin1String(MakerWebSite));

    // Start-up reads the introduction flag and records the program's folder and version in the
    // settings.
    m_state.prefs.ShowIntroduction = ReadBoolPref(m_reg, Pref::ShowIntroduction);
    WriteStringPref(m_reg, Pref::ProgramPath, project.ProgramFolder);
    WriteStringPref(m_reg, Pref::ProgramVersion, QLatin1String(ProjectState::ProgramVersion));

    // The four recent entries are read into slots 0 … 3, the same slots the HIS actions and
    // AddRecentProject use.
    for (int i = 0; i < 4; ++i)
        project.RecentProjects[i] = ReadStringPref(m_reg, RecentProject(i));

    m_state.prefs.ShowWelcome = ReadBoolPref(m_reg, Pref::ShowWelcome);

    m_windows.setup->Load_OPT2();

    // A start file opens only when it is named and flagged as existing. Otherwise the welcome
    // timer starts if either preference asks for it; with neither set, nothing is shown over the
    // window.
    if (!project.StartFile.isEmpty() && project.StartFileExists)
        OpenProjectFile(project.StartFile);
    else if (m_state.prefs.ShowWelcome || m_state.prefs.ShowIntroduction)
        m_timer.start();

    // The menu and status are refreshed last, so they reflect a start file opened just above.
    UpdateRecentMenu();
    UpdateStatus();
}

void MainWindow::Timer1Timer()
{
    m_timer.stop();
    m_door.showModal(*m_windows.welcome);
    // Choices 1, 2 and 3 run New Project, Open Project and Program Setup. Any other value, such as
    // a dismissed welcome screen, does nothing.
    switch (m_windows.welcome->choice()) {
    case 1:
        newProject();
        break;
    case 2:
        chooseAndOpenProject();
        break;
    case 3:
        showProgramSetup();
        break;
    default:
        break;
    }
}

void MainWindow::UpdateStatus()
{
    m_statusPanel3->setText(m_state.project.ProjectActive ? tr("Active") : tr("Not Active"));
    // Without an analysis window, or with an empty name, the panel reads "Project Name: <No
    // Name>".
    const QString name = m_windows.analysis ? m_windows.analysis->projectName() : QString();
    m_statusPanel1->setText(tr("Project Name: ") + (name.isEmpty() ? tr("<No Name>") : name));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    ProjectState &project = m_state.project;
    // Same questions as leaveProject, but here a kept project must ignore the close event so the
    // window stays open. Cancel keeps it, No discards the changes, and Yes saves.
    if (project.ProjectActive && project.ProjectModified) {
        const MsgAnswer answer = m_door.saveDialog(tr("Save active project?"));
        if (answer == MsgAnswer::Cancel) {
            event->ignore();
            return;
        }
        if (answer == MsgAnswer::Yes) {
            saveEstimation();
            // A save that did not happen (cancelled or failed) must not lose the changes.
            if (project.ProjectModified) {
                event->ignore();
                return;
            }
        }
    }
    project.ProjectActive = false;
    // The help window may be owned by a modal window rather than this one (see GetHelp), so it is
    // closed explicitly.
    if (m_help)
        m_help->close();
    event->accept();
}

void MainWindow::quit()
{
    // Quitting goes through closeEvent, so it asks about unsaved changes just as closing the
    // window does.
    close();
}

void MainWindow::startCalculator()
{
    // An empty result means no calculator was found; a failed start reports the path that was
    // tried.
    const QString calculator = FindCalculator();
    if (calculator.isEmpty()) {
        m_door.message(MsgIcon::Information, tr("No calculator program was found on this computer."), MsgButtons::Ok);
        return;
    }
    if (!m_door.startProgram(calculator, {}))
        m_door.message(MsgIcon::Information, tr("The calculator %1 could not be started.").arg(calculator),
                       MsgButtons::Ok);
}

void MainWindow::openHomePage()
{
    // The URL is set again before activating, because activate() only emits clicked() when the
    // link has no URL.
    m_picture->link().setUrl(QLatin1String(MakerWebSite));
    m_picture->link().activate();
}

void MainWindow::showAbout()
{
    m_door.showModal(*m_windows.about);
}

void MainWindow::showEnglishFormulas()
{
    // Page 0 is selected each time, so the window always opens on its first page rather than where
    // it was left.
    m_windows.formulas->selectPage(0);
    m_door.showModal(*m_windows.formulas);
}

void MainWindow::showMetricFormulas()
{
    m_windows.formulas2->selectPage(0);
    m_door.showModal(*m_windows.formulas2);
}

void MainWindow::showHelpContents()
{
    GetHelp(QStringLiteral("HLP_CONTENTS"));
}

HelpWindow *MainWindow::helpWindow() const
{
    return m_help;
}

void MainWindow::GetHelp(const QString &topic)
{
    // A topic with no page gives an empty URL, and then no help window is made or shown.
    const QUrl page = HelpPageUrl(topic);
    if (page.isEmpty())
        return;
    // The help window is made lazily. m_help becomes null if a temporary modal owner deleted it,
    // and it is then made again.
    if (!m_help)
        m_help = new HelpWindow(this);
    // Help asked for from a modal window must be usable over it: it then becomes modal itself,
    // without blocking the caller.
    QWidget *modal = QApplication::activeModalWidget();
    // When help itself is the active modal window, it is treated as if no modal window were open,
    // so it is never made its own owner.
    if (modal == m_help)
        modal = nullptr;
    // Called from a modal setup dialog, help is owned by that dialog and is application-modal, so
    // it can be used over it. Called from the main window, help is owned by this window and is not
    // modal.
    QWidget *owner = modal ? modal : this;
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    // Changing modality has no effect on a visible window until it is shown again, so help is
    // hidden before reparenting. This is done only when the owner or the modality really changes.
    if (m_help->parentWidget() != owner || m_help->windowModality() != modality) {
        m_help->hide();
        // The existing window flags are passed along, so help stays a separate top-level window
        // under its new owner.
        m_help->setParent(owner, m_help->windowFlags());
        m_help->setWindowModality(modality);
    }
    m_help->showPage(page);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}
