// The project commands of the main window: new, fan or pump, open, save, save as, close, the active
// project, the program setup and the recent-project list.
#include "gui/app/MainWindow.h"

#include "core/AppState.h"
#include "core/params/ProjectFile.h"
#include "core/session/ProjectSession.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"
#include "core/setup/SettingsTransfers.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/app/ApplicationChoiceDialog.h"
#include "gui/app/GuideWindow.h"
#include "gui/app/ProgramWindows.h"
#include "gui/app/RecentProjects.h"
#include "gui/app/UiDoor.h"
#include "gui/setup/ProgramSetupDialog.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

// Save As compares a typed extension against this name in upper case, so "kvd" also matches.
constexpr char ProjectExtension[] = "KVD";

// The name with any extension replaced by ".KVD".
QString WithProjectExtension(const QString &name)
{
    const QFileInfo info(name);
    QString stem = name;
    // "Plant.txt" becomes "Plant.KVD", "Plant." becomes "Plant.KVD", and "Plant" becomes
    // "Plant.KVD". Only the part after the last dot is replaced: "a.b.c" becomes "a.b.KVD".
    if (!info.suffix().isEmpty())
        stem.chop(info.suffix().size() + 1);
    else if (stem.endsWith(u'.'))
        stem.chop(1);
    return stem + u'.' + QLatin1String(ProjectExtension);
}

} // namespace

QString MainWindow::projectFileFilter() const
{
    // Produces "<product> Files (*.KVD)|*.KVD", the filter used by both the open and save dialogs.
    return tr("%1 Files").arg(QLatin1String(ProjectState::ProductTitle)) +
           QStringLiteral(" (*.%1)|*.%1").arg(QLatin1String(ProjectExtension));
}

QString MainWindow::dialogFolder() const
{
    const ProjectState &project = m_state.project;
    // The current project file is tried first, then the most recent one. Empty entries and those
    // starting with '*' are skipped. The first whose folder exists gives the start folder;
    // otherwise the user's documents folder is used.
    for (const QString &file : {project.ProjectFileName, project.RecentProjects[0]}) {
        if (file.isEmpty() || file.startsWith(u'*'))
            continue;
        const QFileInfo info(file);
        if (info.dir().exists())
            return info.absolutePath();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void MainWindow::showNoActiveProject()
{
    m_door.message(MsgIcon::Information,
                   tr("There is currently no active project. Start a new project by clicking on the \"New "
                      "Project\" button."),
                   MsgButtons::Ok);
}

bool MainWindow::leaveProject()
{
    ProjectState &project = m_state.project;
    // Cancel returns false and leaves the project active. No discards the changes. Yes saves, and
    // a save that leaves the project modified also returns false.
    if (project.ProjectActive && project.ProjectModified) {
        const MsgAnswer answer = m_door.saveDialog(tr("Save active project?"));
        if (answer == MsgAnswer::Cancel)
            return false;
        if (answer == MsgAnswer::Yes) {
            saveEstimation();
            // Closing the project after a save that did not happen would lose the changes.
            if (project.ProjectModified)
                return false;
        }
    }
    // After this the project is inactive, but its file name and window title stay; each caller
    // resets those as it needs.
    project.ProjectActive = false;
    return true;
}

void MainWindow::newProject()
{
    // The project is left first, so startApplication's active-project check passes. If the choice
    // dialog picks neither fan nor pump, no project is started and only the status is refreshed.
    if (!leaveProject())
        return;
    setWindowTitle(QLatin1String(ProjectState::ProductTitle));
    m_state.project.ProjectFileName.clear();
    UpdateStatus();
    ApplicationChoiceDialog &choice = *m_windows.applicationChoice;
    m_door.showModal(choice);
    if (choice.choice() == ApplicationChoiceDialog::FanApplication)
        newFanAnalysis();
    else if (choice.choice() == ApplicationChoiceDialog::PumpApplication)
        newPumpAnalysis();
    UpdateStatus();
}

void MainWindow::newFanAnalysis()
{
    startApplication(Application::Fan);
}

void MainWindow::newPumpAnalysis()
{
    startApplication(Application::Pump);
}

void MainWindow::startApplication(Application applicationType)
{
    ProjectState &project = m_state.project;
    // This is reached with an active project only when the Fan or Pump command is used directly,
    // without leaving the project first.
    if (project.ProjectActive) {
        m_door.message(MsgIcon::Information,
                       tr("A projecy is already active. To start a new project click on the \"New Project\" "
                          "button otherwise click on \"Active Project\"."),
                       MsgButtons::Ok);
        return;
    }
    GuideWindow &guide = *m_windows.guide;
    m_door.showModal(guide);
    // Declining the guide leaves the project state exactly as it was.
    if (!guide.GuideAccepted())
        return;

    project.ApplicationType = applicationType;
    project.ApplicationName = applicationType == Application::Fan ? QStringLiteral("FAN") : QStringLiteral("PUMP");
    project.ProjectActive = true;
    project.ProjectFileName.clear();
    // A new project starts without the extension settings of the one before.
    project.Extensions.clear();
    setWindowTitle(QLatin1String(ProjectState::ProductTitle));

    // Defaults are applied before the analysis window opens. The status is refreshed before and
    // after, because the analysis window can change the project name shown in it.
    m_windows.analysis->set_default_values();
    UpdateStatus();
    m_door.showModal(*m_windows.analysis);
    UpdateStatus();
}

void MainWindow::chooseAndOpenProject()
{
    if (!leaveProject())
        return;
    const QString title = tr("Open %1 File").arg(QLatin1String(ProjectState::ProductTitle));
    // A cancelled dialog gives an empty name and opens nothing. Files chosen by the user get the
    // check pass. Only a successful open is added to the recent list.
    const QString file = m_door.openFileName(this, title, projectFileFilter(), dialogFolder());
    if (!file.isEmpty() && openProject(file, true))
        AddRecentProject(file);
    UpdateStatus();
}

void MainWindow::OpenProjectFile(const QString &path)
{
    if (!leaveProject())
        return;
    const QFileInfo info(path);
    // An empty path, a missing file or a folder is refused with an error, and the project stays as
    // leaveProject left it.
    if (path.isEmpty() || !info.exists() || info.isDir()) {
        m_door.message(MsgIcon::Error, tr("File does not exist!"), MsgButtons::Ok);
        UpdateStatus();
        return;
    }
    // This path skips the check pass, and its result is not used: the recent list is not changed
    // from here.
    openProject(path, false);
    UpdateStatus();
}

bool MainWindow::openProject(const QString &path, bool withCheckPass)
{
    ProjectReadResult loaded;
    {
        // The reader's messages keep their words; their window names the file.
        const MessageSubject subject(m_door, QFileInfo(path).fileName());
        loaded = OpenProject(m_state, path, m_door, withCheckPass);
    }
    // A failed read returns false, so callers add nothing to the recent list.
    if (!loaded)
        return false;
    applyLoadedProject(path, loaded);
    return true;
}

void MainWindow::applyLoadedProject(const QString &path, const ProjectReadResult &loaded)
{
    ProjectState &project = m_state.project;
    AnalysisWindow &analysis = *m_windows.analysis;
    ProgramSetupDialog &setup = *m_windows.setup;

    QStringList customer;
    for (const QString &text : loaded.customerFields())
        customer << text;
    analysis.setCustomerTexts(customer);
    // The setup dialog is told only when the file's units apply; otherwise the program's settings
    // stay as they were.
    if (loaded.applyUnits) {
        // The project's units and carbon settings become the program's.
        StoreProjectSettings(m_state, m_reg);
        setup.showProjectUnits(project.PowerInKW, project.CurrencyMode, project.CustomCurrency);
    }

    // The file name, a clean modified flag and the active flag are set together, just before the
    // window title shows the file's name.
    project.ProjectFileName = path;
    project.ProjectModified = false;
    project.ProjectActive = true;
    // The platform adds the product name: "Plant A.KVD — Marvolt Kelvadra".
    setWindowTitle(QFileInfo(path).fileName());
    setup.Load_OPT();
    UpdateStatus();

    // The analysis window opens only when the loaded data holds an estimate.
    if (HasEstimate(loaded))
        m_door.showModal(analysis);
}

bool MainWindow::writeProject(const QString &path)
{
    ProjectInfoTexts info;
    const QStringList customer = m_windows.analysis->customerTexts();
    // Up to 10 customer texts fill slots 0 … 9; with fewer texts, the remaining slots keep their
    // defaults. Slots 10 and 11 hold the custom curve titles.
    for (int i = 0; i < 10 && i < customer.size(); ++i)
        info[i] = customer[i];
    // The custom curve titles of the project: the opened file's, or the setup dialog's once it was confirmed.
    info[10] = m_state.project.CustomTitle1;
    info[11] = m_state.project.CustomTitle2;
    return WriteProjectFile(path, m_state.params, m_state.project, info, m_door);
}

void MainWindow::saveEstimation()
{
    ProjectState &project = m_state.project;
    if (!project.ProjectActive) {
        showNoActiveProject();
        return;
    }
    // A project that was never saved goes to Save As so it gets a file name.
    if (project.ProjectFileName.isEmpty()) {
        saveEstimationAs();
        return;
    }
    // A failed write leaves the project modified; leaveProject and closeEvent read that as a save
    // that did not happen.
    if (writeProject(project.ProjectFileName))
        project.ProjectModified = false;
}

void MainWindow::saveEstimationAs()
{
    ProjectState &project = m_state.project;
    if (!project.ProjectActive) {
        showNoActiveProject();
        return;
    }
    // The proposed name is joined to the dialog's start folder, so the dialog opens there with the
    // name filled in.
    const QString proposed = ProposedProjectBaseName(project, m_windows.analysis->projectName());
    const QString title = tr("Save %1 File").arg(QLatin1String(ProjectState::ProductTitle));
    QString name = m_door.saveFileName(this, title, projectFileFilter(), QDir(dialogFolder()).filePath(proposed));
    if (name.isEmpty())
        return;

    const QString suffix = QFileInfo(name).suffix();
    // "Plant A.txt" warns and becomes "Plant A.KVD". "Plant A.kvd" does not warn, because the
    // check ignores case, and is still rewritten as "Plant A.KVD".
    if (!suffix.isEmpty() && suffix.toUpper() != QLatin1String(ProjectExtension)) {
        m_door.message(MsgIcon::Warning,
                       tr("The Extension specified does not match the program's file extension, the program will "
                          "automatically update the specified extension to the correct extension."),
                       MsgButtons::Ok);
    }
    name = WithProjectExtension(name);

    // The existence check uses the corrected name, so it checks the file that will actually be
    // written. Any answer other than Yes writes nothing.
    if (QFileInfo::exists(name)) {
        const MsgAnswer answer = m_door.message(
            MsgIcon::Warning, tr("%1 already exists!").arg(name) + u'\n' + tr("Do you want to replace it"),
            MsgButtons::YesNo);
        if (answer != MsgAnswer::Yes)
            return;
    }

    // A file that was not written is not recorded as the project's file.
    if (writeProject(name)) {
        AddRecentProject(name);
        project.ProjectFileName = name;
        project.ProjectModified = false;
    }
    UpdateStatus();
}

void MainWindow::closeProject()
{
    if (!m_state.project.ProjectActive) {
        showNoActiveProject();
        return;
    }
    if (!leaveProject())
        return;
    // The title and file name are reset only after the project was really left, so a kept project
    // keeps them.
    setWindowTitle(QLatin1String(ProjectState::ProductTitle));
    m_state.project.ProjectFileName.clear();
    UpdateStatus();
}

void MainWindow::showActiveProject()
{
    if (!m_state.project.ProjectActive) {
        showNoActiveProject();
        return;
    }
    m_door.showModal(*m_windows.analysis);
    UpdateStatus();
}

void MainWindow::showProgramSetup()
{
    // The setup dialog reloads its values every time before it is shown.
    m_windows.setup->Load_OPT();
    m_door.showModal(*m_windows.setup);
    UpdateStatus();
}

void MainWindow::openRecentProject(int index)
{
    // The index comes from the fixed HIS1 … HIS4 connections, 0 … 3.
    Q_ASSERT(index >= 0 && index < int(m_state.project.RecentProjects.size()));
    // The entry may change while the project is left (a save adds to the list): open the one clicked.
    const QString path = m_state.project.RecentProjects[index];
    OpenProjectFile(path);
}

void MainWindow::AddRecentProject(const QString &path)
{
    RecentList &recent = m_state.project.RecentProjects;
    // All four entries are written back to the settings after each push, so FormShow reads the
    // same list at the next start.
    PushRecentProject(recent, path);
    for (int i = 0; i < 4; ++i)
        WriteStringPref(m_reg, RecentProject(i), recent[i]);
    UpdateRecentMenu();
}

void MainWindow::UpdateRecentMenu()
{
    // Every entry is hidden first. Entry i stays on action i even when an earlier one is hidden,
    // which keeps each action matched to openRecentProject(i).
    const std::array<QAction *, 4> items = {m_ui->HIS1, m_ui->HIS2, m_ui->HIS3, m_ui->HIS4};
    for (QAction *item : items)
        item->setVisible(false);
    RecentList &recent = m_state.project.RecentProjects;
    // Duplicates are removed from the list itself before it is shown, not only from the menu.
    RemoveRecentDuplicates(recent);
    for (int i = 0; i < 4; ++i) {
        if (ShowsInRecentMenu(recent[i])) {
            items[i]->setText(RecentMenuCaption(recent[i]));
            items[i]->setVisible(true);
        }
    }
}
