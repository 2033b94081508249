// The main window's project commands: new, fan / pump, open, save, save as, close, active project,
// program setup and the recent-project list, each with its messages.
#include "ControlNames.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"

#include "core/params/ProjectState.h"
#include "gui/app/ApplicationChoiceDialog.h"
#include "gui/app/GuideWindow.h"
#include "gui/setup/ProgramSetupDialog.h"

#include <QLabel>

#include <QAction>
#include <QRadioButton>
#include <QtTest>

namespace {

// Exercises the main window's project commands under Qt Test by scripting the user's side ahead of
// each call. Each case builds a fresh ProgramFixture and queues on fx.ui the message answers,
// file-dialog results and modal-window actions it expects. It then triggers an action or calls a
// main-window method, and checks that the whole script was consumed. Last it inspects the project
// state, files under fx.dir, stored settings and visible widgets. Queued expectations must appear
// in the order the command raises them. The helpers and text constants below are shared by all
// cases.
const QString SavePrompt = QStringLiteral("Save active project?");
const QString NoActiveProject =
    QStringLiteral("There is currently no active project. Start a new project by clicking on the \"New Project\" "
                   "button.");
// Notice raised when a new fan or pump analysis is asked for while a project is already active;
// fanWhileActiveChangesNothing answers it with Ok.
const QString AlreadyActive = QStringLiteral("A projecy is already active. To start a new project click on the "
                                             "\"New Project\" button otherwise click on \"Active Project\".");
// Queued as the last message in each case that expects a write to succeed.
const QString Saved = QStringLiteral("Estimation Saved!");

// An active project as a user leaves it after editing: named, saved once, with unsaved changes.
void makeActiveProject(ProgramFixture &fx, const QString &fileName, bool modified)
{
    // Fields are set directly, so a case starts from a known state without running any command or
    // dialog. An empty fileName models a never-saved project, which routes saving through Save As
    // (see newProjectYesWithoutSaveKeepsProject).
    fx.state.project.ProjectActive = true;
    fx.state.project.ProjectFileName = fileName;
    fx.state.project.ApplicationType = Application::Fan;
    fx.state.project.ApplicationName = QStringLiteral("FAN");
    fx.state.project.ProjectModified = modified;
}

// Reads only the first line, as Latin-1, trimmed. Returns an empty string when the file cannot be
// opened, so a comparison with "[FILE INFO]" fails cleanly when nothing was written. The same
// helper also confirms that "old content" survived a refused overwrite.
QString firstLine(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readLine()).trimmed();
}

// Looks the action up by objectName among the main window's children. findChild returns nullptr on
// no match, and callers dereference the result at once, so the name must equal an action's
// objectName.
QAction *action(ProgramFixture &fx, const char *name)
{
    return fx.main().findChild<QAction *>(QLatin1String(name));
}

} // namespace

// Each private slot is one Qt Test case, run in declaration order. A slot ending in _data supplies
// the rows for the case of the same name.
class TstProjectCommands : public QObject
{
    Q_OBJECT

private slots:
    void newProjectCancelKeepsProject();
    void newProjectNoStartsChosenApplication();
    void newProjectYesWithoutSaveKeepsProject();
    void applicationChoiceCancelStartsNothing();
    void fanWhileActiveChangesNothing();
    void guideGoBackStartsNoProject();
    void fanStartsWithDefaults();
    void commandsWithoutProject_data();
    void commandsWithoutProject();
    void saveWritesProjectFile();
    void saveToUnwritablePlaceKeepsChanges();
    void saveAsExtension_data();
    void saveAsExtension();
    void saveAsDialog_data();
    void saveAsDialog();
    void saveAsOverwriteNoWritesNothing();
    void saveAsOverwriteYesReplaces();
    void openRejectedByCheckPass();
    void openLoadsProject();
    void openTakesProjectUnits();
    void openCancelledDialog();
    void openSameProjectTwice();
    void recentItemUsesLoadPassOnly();
    void recentMenuShowsExistingFilesOnly();
    void openProjectFileMissing();
    void closeProject();
    void activeProjectShowsAnalysis();
    void propertiesShowsSetup();

private:
    // Fails with the still-pending part of the script as its message, so a failure shows which
    // queued answers were never asked for. QVERIFY2 returns only from this helper, so the calling
    // case goes on to its own checks.
    void verifyScriptDone(const ScriptedUi &ui) { QVERIFY2(ui.scriptDone(), qPrintable(ui.pendingScript())); }
};

// Cancel in the save prompt must abort New Project entirely: the flags, the file name and the
// caption stay as set, and no modal window opens. The caption is set by hand first, so a reset to
// the program caption would be caught.
void TstProjectCommands::newProjectCancelKeepsProject()
{
    ProgramFixture fx;
    makeActiveProject(fx, fx.dir.filePath(QStringLiteral("Hall.KVD")), true);
    fx.main().setWindowTitle(QStringLiteral("Hall.KVD"));
    fx.ui.expectSavePrompt(MsgAnswer::Cancel, SavePrompt);

    fx.main().newProject();

    verifyScriptDone(fx.ui);
    QVERIFY(fx.state.project.ProjectActive);
    QVERIFY(fx.state.project.ProjectModified);
    QCOMPARE(fx.state.project.ProjectFileName, fx.dir.filePath(QStringLiteral("Hall.KVD")));
    QCOMPARE(fx.main().windowTitle(), QStringLiteral("Hall.KVD"));
    QVERIFY(fx.ui.modalWindows.isEmpty());
}

// No in the save prompt discards the changes and continues through three windows. First comes the
// application choice (TAPPSEL2), then the guide (TGuideIt), then the analysis window (TFANFORM),
// in that order.
void TstProjectCommands::newProjectNoStartsChosenApplication()
{
    ProgramFixture fx;
    makeActiveProject(fx, fx.dir.filePath(QStringLiteral("Hall.KVD")), true);
    fx.ui.expectSavePrompt(MsgAnswer::No, SavePrompt);
    // SpeedButton2 picks the pump, as the checks after the call show.
    fx.ui.expectModal([](QDialog &d) { clickButton(d, QStringLiteral("SpeedButton2")); }, QStringLiteral("TAPPSEL2"));
    bool choiceClosedFirst = false;
    fx.ui.expectModal(
        [&](QDialog &d) {
            // Recorded inside the guide's action, so it proves the choice dialog was already
            // hidden when the guide appeared.
            choiceClosedFirst = !fx.windows->applicationChoice->isVisible();
            clickButton(d, QStringLiteral("NextButton"));
        },
        QStringLiteral("TGuideIt"));
    fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));

    fx.main().newProject();

    verifyScriptDone(fx.ui);
    QVERIFY(choiceClosedFirst);
    QVERIFY(fx.state.project.ProjectActive);
    QCOMPARE(fx.state.project.ApplicationType, Application::Pump);
    QCOMPARE(fx.state.project.ApplicationName, QStringLiteral("PUMP"));
    // A new project has no file name until it is saved, and the caption falls back to the
    // program's own title.
    QVERIFY(fx.state.project.ProjectFileName.isEmpty());
    QCOMPARE(fx.main().windowTitle(), QStringLiteral("Marvolt Kelvadra"));
}

void TstProjectCommands::newProjectYesWithoutSaveKeepsProject()
{
    // Yes in the prompt of a never-saved project opens Save As; cancelling it must not lose the changes.
    ProgramFixture fx;
    makeActiveProject(fx, QString(), true);
    fx.ui.expectSavePrompt(MsgAnswer::Yes, SavePrompt);
    // An empty result stands for the user cancelling the file dialog.
    fx.ui.expectSaveFile(QString());

    fx.main().newProject();

    verifyScriptDone(fx.ui);
    QVERIFY(fx.state.project.ProjectActive);
    QVERIFY(fx.state.project.ProjectModified);
    QVERIFY(fx.ui.modalWindows.isEmpty());
}

// Cancel in the application choice leaves the choice at NoChoice, starts no project and shows no
// window but TAPPSEL2.
void TstProjectCommands::applicationChoiceCancelStartsNothing()
{
    ProgramFixture fx;
    fx.ui.expectModal([](QDialog &d) { clickButton(d, ApplicationChoiceButtons::Cancel); }, QStringLiteral("TAPPSEL2"));

    fx.main().newProject();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.windows->applicationChoice->choice(), ApplicationChoiceDialog::NoChoice);
    QVERIFY(!fx.state.project.ProjectActive);
    QCOMPARE(fx.ui.modalWindows, QStringList{QStringLiteral("TAPPSEL2")});
}

// The project is left unmodified so no save prompt enters the script. The Information notice is
// the only thing that happens: the pump project, its name and its file stay as they were.
void TstProjectCommands::fanWhileActiveChangesNothing()
{
    ProgramFixture fx;
    makeActiveProject(fx, fx.dir.filePath(QStringLiteral("Pumps.KVD")), false);
    fx.state.project.ApplicationType = Application::Pump;
    fx.state.project.ApplicationName = QStringLiteral("PUMP");
    fx.ui.expect(MsgAnswer::Ok, AlreadyActive);

    fx.main().newFanAnalysis();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.ui.messages.last().icon, MsgIcon::Information);
    QCOMPARE(fx.state.project.ApplicationType, Application::Pump);
    QCOMPARE(fx.state.project.ApplicationName, QStringLiteral("PUMP"));
    QCOMPARE(fx.state.project.ProjectFileName, fx.dir.filePath(QStringLiteral("Pumps.KVD")));
    QVERIFY(fx.ui.modalWindows.isEmpty());
}

// Value 5 is preset to 300 as a marker. Leaving the guide with GoBack keeps it at 300, so defaults
// are not applied unless the guide is accepted; contrast fanStartsWithDefaults, where the same
// slot becomes 150. ApplicationType remains Fan even though the pump command was used.
void TstProjectCommands::guideGoBackStartsNoProject()
{
    ProgramFixture fx;
    fx.state.params.setValue(5, 300);
    fx.ui.expectModal([](QDialog &d) { clickButton(d, QStringLiteral("GoBack_button")); }, QStringLiteral("TGuideIt"));

    fx.main().newPumpAnalysis();

    verifyScriptDone(fx.ui);
    QVERIFY(!fx.windows->guide->GuideAccepted());
    QVERIFY(!fx.state.project.ProjectActive);
    QCOMPARE(fx.state.project.ApplicationType, Application::Fan);
    QCOMPARE(fx.state.params.value(5), 300.0f);
    QCOMPARE(fx.ui.modalWindows, QStringList{QStringLiteral("TGuideIt")});
}

// Starts from a pump type, a marker of 300 in value 5, and old customer texts. After the guide's
// Step3 and the analysis window, the fan project has its defaults: type Fan, value 5 at 150, and
// every customer text empty.
void TstProjectCommands::fanStartsWithDefaults()
{
    ProgramFixture fx;
    fx.state.project.ApplicationType = Application::Pump;
    fx.state.params.setValue(5, 300);
    // Ten entries, with text at positions 0, 2 and 9; every one must be empty afterwards.
    fx.analysis().setCustomerTexts({QStringLiteral("Old customer"), QString(), QStringLiteral("Old company"), QString(),
                                    QString(), QString(), QString(), QString(), QString(),
                                    QStringLiteral("Old project")});
    bool shownAsActive = false;
    fx.ui.expectModal([](QDialog &d) { clickButton(d, QStringLiteral("Step3")); }, QStringLiteral("TGuideIt"));
    fx.ui.expectModal(
        [&](QDialog &d) {
            // Read while the analysis window is open, so it proves the project is marked active
            // before that window shows, not only after it closes.
            shownAsActive = fx.state.project.ProjectActive;
            CloseWindow(d);
        },
        QStringLiteral("TFANFORM"));

    fx.main().newFanAnalysis();

    verifyScriptDone(fx.ui);
    QVERIFY(shownAsActive);
    QCOMPARE(fx.state.project.ApplicationType, Application::Fan);
    QCOMPARE(fx.state.project.ApplicationName, QStringLiteral("FAN"));
    QVERIFY(fx.state.project.ProjectFileName.isEmpty());
    QCOMPARE(fx.state.params.value(5), 150.0f);
    for (const QString &text : fx.analysis().customerTexts())
        QVERIFY2(text.isEmpty(), qPrintable(text));
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel3"))->text(), QStringLiteral("Active"));
}

// Each row holds the objectName of the action to trigger.
void TstProjectCommands::commandsWithoutProject_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Save Project") << QStringLiteral("Savefilebutton");
    QTest::newRow("Save As") << QStringLiteral("SaveAsLargeButton1");
    QTest::newRow("Close Project") << QStringLiteral("CloseProject");
    QTest::newRow("Active Project") << QStringLiteral("ActiveLargeButton1");
}

// Without an active project, each of the four commands shows exactly one Information notice with
// the shared text. None opens a file dialog or a modal window.
void TstProjectCommands::commandsWithoutProject()
{
    QFETCH(QString, command);
    ProgramFixture fx;
    fx.ui.expect(MsgAnswer::Ok, NoActiveProject);

    action(fx, qPrintable(command))->trigger();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.ui.messages.size(), 1);
    QCOMPARE(fx.ui.messages[0].text, NoActiveProject);
    QCOMPARE(fx.ui.messages[0].icon, MsgIcon::Information);
    QVERIFY(fx.ui.fileDialogs.isEmpty());
    QVERIFY(fx.ui.modalWindows.isEmpty());
}

// With a known file name, Save writes straight to it without a file dialog. The file must begin
// with the "[FILE INFO]" header, and the modified flag is cleared.
void TstProjectCommands::saveWritesProjectFile()
{
    ProgramFixture fx;
    const QString path = fx.dir.filePath(QStringLiteral("Hall.KVD"));
    makeActiveProject(fx, path, true);
    fx.ui.expect(MsgAnswer::Ok, Saved);

    action(fx, "Savefilebutton")->trigger();

    verifyScriptDone(fx.ui);
    QVERIFY(fx.ui.fileDialogs.isEmpty());
    QCOMPARE(firstLine(path), QStringLiteral("[FILE INFO]"));
    QVERIFY(!fx.state.project.ProjectModified);
}

void TstProjectCommands::saveToUnwritablePlaceKeepsChanges()
{
    // A file that could not be written is reported by the writer; the project keeps its changes and its name.
    ProgramFixture fx;
    // The folder does not exist under fx.dir, so the write fails.
    const QString path = fx.dir.filePath(QStringLiteral("no such folder/Hall.KVD"));
    makeActiveProject(fx, path, true);
    // Queued without text, so the case pins only the answer and the Warning icon, not the writer's
    // wording.
    fx.ui.expect(MsgAnswer::Ok);

    fx.main().saveEstimation();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.ui.messages.last().icon, MsgIcon::Warning);
    QVERIFY(fx.state.project.ProjectModified);

    // Save As into the same place: neither the name nor the recent list takes the file.
    fx.ui.expectSaveFile(fx.dir.filePath(QStringLiteral("no such folder/Other.KVD")));
    fx.ui.expect(MsgAnswer::Ok);
    fx.main().saveEstimationAs();
    verifyScriptDone(fx.ui);
    QCOMPARE(fx.state.project.ProjectFileName, path);
    QVERIFY(fx.state.project.ProjectModified);
    // The fixture starts with an empty recent list, so an empty first slot means the failed file
    // was not added.
    QVERIFY(fx.state.project.RecentProjects[0].isEmpty());
}

// Row columns: the name typed in the dialog, whether the extension warning is expected, and the
// name actually written. Only the last suffix is replaced, so "plant.hall.txt" becomes
// "plant.hall.KVD". "proj." and "proj.kvd" raise no warning, yet both are written as "proj.KVD".
void TstProjectCommands::saveAsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<QString>("written");
    QTest::newRow("txt") << "proj.txt" << true << "proj.KVD";
    QTest::newRow("no extension") << "proj" << false << "proj.KVD";
    QTest::newRow("lower case kvd") << "proj.kvd" << false << "proj.KVD";
    QTest::newRow("KVD") << "proj.KVD" << false << "proj.KVD";
    QTest::newRow("two dots") << "plant.hall.txt" << true << "plant.hall.KVD";
    QTest::newRow("trailing dot") << "proj." << false << "proj.KVD";
}

void TstProjectCommands::saveAsExtension()
{
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    QFETCH(QString, written);
    ProgramFixture fx;
    makeActiveProject(fx, QString(), true);
    fx.ui.expectSaveFile(fx.dir.filePath(typed));
    // The warning comes before the Saved confirmation, so it must be queued first.
    if (warned)
        fx.ui.expect(MsgAnswer::Ok,
                     QStringLiteral("The Extension specified does not match the program's file extension, "
                                    "the program will automatically update the specified extension to the "
                                    "correct extension."));
    fx.ui.expect(MsgAnswer::Ok, Saved);

    fx.main().saveEstimationAs();

    verifyScriptDone(fx.ui);
    if (warned)
        QCOMPARE(fx.ui.messages.first().icon, MsgIcon::Warning);
    const QString expected = fx.dir.filePath(written);
    QCOMPARE(firstLine(expected), QStringLiteral("[FILE INFO]"));
    // Counts the files whose names contain "proj" in any case. The proj rows need exactly one, so
    // no second file such as proj.txt was written beside proj.KVD. The "plant.hall.txt" row needs
    // none.
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files).filter(QStringLiteral("proj"), Qt::CaseInsensitive).size(),
             typed.startsWith(QLatin1String("proj")) ? 1 : 0);
    QCOMPARE(fx.state.project.ProjectFileName, expected);
    QVERIFY(!fx.state.project.ProjectModified);
    QCOMPARE(fx.state.project.RecentProjects[0], expected);
    // The first stored entry of the recent list must match the in-memory list.
    QCOMPARE(fx.stored(QStringLiteral("FHIS"), QStringLiteral("H1")), expected);
    // The caption stays as it was.
    QCOMPARE(fx.main().windowTitle(), QStringLiteral("Marvolt Kelvadra"));
}

// Rows give the current project file and the name the dialog should propose. A saved project
// proposes its base name with only the final ".KVD" removed, so "plant/Hall.7.KVD" gives "Hall.7".
// A never-saved project gets a fixed default name.
void TstProjectCommands::saveAsDialog_data()
{
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("never saved") << QString() << "Brisel_Project";
    QTest::newRow("saved") << "plant/Hall 7.KVD"
                           << "Hall 7";
    QTest::newRow("dots in name") << "plant/Hall.7.KVD"
                                  << "Hall.7";
}

// Checks the single save request's flag, title and pipe-separated filter, and the proposed name
// via QFileInfo::fileName of startFolderOrName. The dialog is cancelled, so the project stays
// modified and no message appears.
void TstProjectCommands::saveAsDialog()
{
    QFETCH(QString, projectFile);
    QFETCH(QString, proposed);
    ProgramFixture fx;
    makeActiveProject(fx, projectFile.isEmpty() ? QString() : fx.dir.filePath(projectFile), true);
    fx.ui.expectSaveFile(QString());

    fx.main().saveEstimationAs();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.ui.fileDialogs.size(), 1);
    const FileDialogRequest &request = fx.ui.fileDialogs[0];
    QVERIFY(request.save);
    QCOMPARE(request.title, QStringLiteral("Save Marvolt Kelvadra File"));
    QCOMPARE(request.filter, QStringLiteral("Marvolt Kelvadra Files (*.KVD)|*.KVD"));
    QCOMPARE(QFileInfo(request.startFolderOrName).fileName(), proposed);
    // Cancelled: nothing changes.
    QVERIFY(fx.state.project.ProjectModified);
    QVERIFY(fx.ui.messages.isEmpty());
}

// The prompt text is the full path followed by the question. Answering No must leave the existing
// file, the project name, the modified flag and the recent list untouched.
void TstProjectCommands::saveAsOverwriteNoWritesNothing()
{
    ProgramFixture fx;
    const QString earlier = fx.dir.filePath(QStringLiteral("Hall.KVD"));
    makeActiveProject(fx, earlier, true);
    const QString existing = fx.dir.filePath(QStringLiteral("Other.KVD"));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old content\n");
    }
    fx.ui.expectSaveFile(existing);
    fx.ui.expect(MsgAnswer::No, existing + QStringLiteral(" already exists!\nDo you want to replace it"));

    fx.main().saveEstimationAs();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.ui.messages[0].icon, MsgIcon::Warning);
    QCOMPARE(fx.ui.messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(firstLine(existing), QStringLiteral("old content"));
    QCOMPARE(fx.state.project.ProjectFileName, earlier);
    QVERIFY(fx.state.project.ProjectModified);
    QVERIFY(fx.state.project.RecentProjects[0].isEmpty());
}

// After Yes, the file is replaced by the project, and the project takes the .KVD path rather than
// the typed .txt one.
void TstProjectCommands::saveAsOverwriteYesReplaces()
{
    ProgramFixture fx;
    makeActiveProject(fx, QString(), true);
    const QString existing = fx.dir.filePath(QStringLiteral("Other.KVD"));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old content\n");
    }
    // Typed with another extension: the warning comes first, then the question about the .KVD file.
    fx.ui.expectSaveFile(fx.dir.filePath(QStringLiteral("Other.txt")));
    fx.ui.expect(MsgAnswer::Ok, QStringLiteral("The Extension specified"));
    fx.ui.expect(MsgAnswer::Yes, QStringLiteral("already exists!"));
    fx.ui.expect(MsgAnswer::Ok, Saved);

    fx.main().saveEstimationAs();

    verifyScriptDone(fx.ui);
    QCOMPARE(firstLine(existing), QStringLiteral("[FILE INFO]"));
    QCOMPARE(fx.state.project.ProjectFileName, existing);
}

// The fixture file is rejected by the check pass before anything is loaded. Values 5 and 10 are
// preset to 222 and 7 so the case can prove none of the file's values reached the state.
void TstProjectCommands::openRejectedByCheckPass()
{
    ProgramFixture fx;
    fx.state.params.setValue(5, 222);
    fx.state.params.setValue(10, 7);
    const QString file = fx.copyFixture(QStringLiteral("missing_power.KVD"), QStringLiteral("missing_power.KVD"));
    fx.ui.expectOpenFile(file);
    fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Power Mode Information is Missing! Unable to load this file."));

    fx.main().chooseAndOpenProject();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.ui.messages.size(), 1);
    // The reader's words stay; the message's window names the file.
    QCOMPARE(fx.ui.messages[0].subject, QStringLiteral("missing_power.KVD"));
    // The message subject is expected to be cleared once the load ends, so later messages carry no
    // file name.
    QVERIFY(fx.ui.messageSubject().isEmpty());
    QCOMPARE(fx.state.params.value(5), 222.0f);
    QCOMPARE(fx.state.params.value(10), 7.0f);
    QVERIFY(!fx.state.project.ProjectActive);
    QVERIFY(fx.state.project.ProjectFileName.isEmpty());
    QVERIFY(fx.state.project.RecentProjects[0].isEmpty());
    QVERIFY(fx.ui.modalWindows.isEmpty());
    QCOMPARE(fx.main().windowTitle(), QStringLiteral("Marvolt Kelvadra"));
}

// The fixture is copied into a pumps subfolder. The caption shown while the analysis window is
// open is the bare file name, whereas the recent entry, its stored copy and the HIS1 text hold the
// full path.
void TstProjectCommands::openLoadsProject()
{
    ProgramFixture fx;
    const QString file = fx.copyFixture(QStringLiteral("pump_custom_curve.KVD"), QStringLiteral("pumps/Booster.KVD"));
    fx.ui.expectOpenFile(file);
    QString captionWhileShown;
    fx.ui.expectModal(
        [&](QDialog &d) {
            captionWhileShown = fx.main().windowTitle();
            CloseWindow(d);
        },
        QStringLiteral("TFANFORM"));

    fx.main().chooseAndOpenProject();

    verifyScriptDone(fx.ui);
    QVERIFY(fx.ui.messages.isEmpty());
    const FileDialogRequest &request = fx.ui.fileDialogs[0];
    QCOMPARE(request.title, QStringLiteral("Open Marvolt Kelvadra File"));
    QCOMPARE(request.filter, QStringLiteral("Marvolt Kelvadra Files (*.KVD)|*.KVD"));
    QCOMPARE(captionWhileShown, QStringLiteral("Booster.KVD"));
    QVERIFY(fx.state.project.ProjectActive);
    QVERIFY(!fx.state.project.ProjectModified);
    QCOMPARE(fx.state.project.ProjectFileName, file);
    QCOMPARE(fx.state.project.ApplicationType, Application::Pump);
    QCOMPARE(fx.state.project.ApplicationName, QStringLiteral("PUMP"));
    QCOMPARE(fx.analysis().projectName(), QStringLiteral("Booster pump 3"));
    QCOMPARE(fx.analysis().customerTexts().value(2), QStringLiteral("Riverside Water Works"));
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel1"))->text(),
             QStringLiteral("Project Name: Booster pump 3"));
    QCOMPARE(fx.stored(QStringLiteral("FHIS"), QStringLiteral("H1")), file);
    QAction *his1 = action(fx, "HIS1");
    QVERIFY(his1->isVisible());
    QCOMPARE(his1->text(), file);
}

// The settings load sets the stored PS value to "0". Opening kw_euro.KVD must rewrite PS, CS and
// CC in the store, set PowerInKW and the euro symbol, and move the setup dialog's radio buttons to
// KW and CUR001.
void TstProjectCommands::openTakesProjectUnits()
{
    ProgramFixture fx;
    fx.main().FormShow(); // the start-up load of the settings, with the welcome timer left alone
    // Stopped right after FormShow so the timer cannot raise a window that is not in the script.
    fx.main().Timer1().stop();
    QCOMPARE(fx.stored(QStringLiteral("PROGRAM"), QStringLiteral("PS")), QStringLiteral("0"));
    const QString file = fx.copyFixture(QStringLiteral("kw_euro.KVD"), QStringLiteral("kw_euro.KVD"));
    fx.ui.expectOpenFile(file);
    fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));

    fx.main().chooseAndOpenProject();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.stored(QStringLiteral("PROGRAM"), QStringLiteral("PS")), QStringLiteral("1"));
    QCOMPARE(fx.stored(QStringLiteral("PROGRAM"), QStringLiteral("CS")), QStringLiteral("0"));
    QCOMPARE(fx.stored(QStringLiteral("PROGRAM"), QStringLiteral("CC")), QStringLiteral("-"));
    QVERIFY(fx.state.project.PowerInKW);
    QCOMPARE(fx.state.project.CurrencySymbol, QStringLiteral("€"));
    QVERIFY(fx.windows->setup->findChild<QRadioButton *>(QStringLiteral("KW"))->isChecked());
    QVERIFY(!fx.windows->setup->findChild<QRadioButton *>(QStringLiteral("HP"))->isChecked());
    QVERIFY(fx.windows->setup->findChild<QRadioButton *>(QStringLiteral("CUR001"))->isChecked());
    QVERIFY(!fx.windows->setup->findChild<QRadioButton *>(QStringLiteral("CUR002"))->isChecked());
}

// An empty result cancels the open: no project, no message, and the third status panel still reads
// "Not Active".
void TstProjectCommands::openCancelledDialog()
{
    ProgramFixture fx;
    fx.ui.expectOpenFile(QString());

    fx.main().chooseAndOpenProject();

    verifyScriptDone(fx.ui);
    QVERIFY(!fx.state.project.ProjectActive);
    QVERIFY(fx.ui.messages.isEmpty());
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel3"))->text(), QStringLiteral("Not Active"));
}

// Opens A, B, then A again, verifying each pass's script before the next is queued. Reopening A
// moves it to the front instead of adding it twice, so the list reads A, B and then empty slots.
// Only HIS1 and HIS2 show.
void TstProjectCommands::openSameProjectTwice()
{
    ProgramFixture fx;
    const QString a = fx.copyFixture(QStringLiteral("fan_defaults.KVD"), QStringLiteral("A.KVD"));
    const QString b = fx.copyFixture(QStringLiteral("pump_custom_curve.KVD"), QStringLiteral("B.KVD"));
    for (const QString &file : {a, b, a}) {
        fx.ui.expectOpenFile(file);
        fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));
        fx.main().chooseAndOpenProject();
        verifyScriptDone(fx.ui);
    }

    QCOMPARE(fx.state.project.RecentProjects[0], a);
    QCOMPARE(fx.state.project.RecentProjects[1], b);
    QVERIFY(fx.state.project.RecentProjects[2].isEmpty());
    QVERIFY(action(fx, "HIS1")->isVisible());
    QCOMPARE(action(fx, "HIS1")->text(), a);
    QVERIFY(action(fx, "HIS2")->isVisible());
    QCOMPARE(action(fx, "HIS2")->text(), b);
    QVERIFY(!action(fx, "HIS3")->isVisible());
    QVERIFY(!action(fx, "HIS4")->isVisible());
    // The store still holds the older duplicate until the list is next stored.
    QCOMPARE(fx.stored(QStringLiteral("FHIS"), QStringLiteral("H3")), a);
}

// The recent list is set directly and UpdateRecentMenu rebuilds the HIS actions from it.
void TstProjectCommands::recentItemUsesLoadPassOnly()
{
    ProgramFixture fx;
    const QString a = fx.copyFixture(QStringLiteral("fan_defaults.KVD"), QStringLiteral("A.KVD"));
    const QString b = fx.copyFixture(QStringLiteral("malformed_value.KVD"), QStringLiteral("B & C.KVD"));
    fx.state.project.RecentProjects = {a, b, QString(), QString()};
    fx.main().UpdateRecentMenu();
    // arg makes a fresh string, so replace does not touch the const b. A literal '&' is doubled in
    // the action text because Qt would otherwise read it as a mnemonic marker.
    QCOMPARE(action(fx, "HIS2")->text(), QStringLiteral("%1").arg(b).replace(u'&', QStringLiteral("&&")));

    // The malformed line is reported once: the recent list reads without the check pass.
    fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Error in line : "));
    fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));
    action(fx, "HIS2")->trigger();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.ui.messages.size(), 1);
    // Loading from a recent entry leaves the list order as it was; the open command below moves b
    // to the front.
    QCOMPARE(fx.state.project.ProjectFileName, b);
    QVERIFY(fx.state.project.ProjectActive);
    // The list keeps its order.
    QCOMPARE(fx.state.project.RecentProjects[0], a);
    QCOMPARE(fx.state.project.RecentProjects[1], b);

    // The open command reads the same file twice, so the same line is reported in each pass.
    fx.ui.expectOpenFile(b);
    fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Error in line : "));
    fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Error in line : "));
    fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));
    fx.main().chooseAndOpenProject();
    verifyScriptDone(fx.ui);
    QCOMPARE(fx.state.project.RecentProjects[0], b);
}

// HIS2 and HIS3 are hidden: one holds a "*"-prefixed path and the other names a file that was
// never created. Slots keep their positions, so d appears as HIS4, not HIS2, and the hidden
// entries stay in the list.
void TstProjectCommands::recentMenuShowsExistingFilesOnly()
{
    ProgramFixture fx;
    const QString a = fx.copyFixture(QStringLiteral("fan_defaults.KVD"), QStringLiteral("A.KVD"));
    const QString d = fx.copyFixture(QStringLiteral("fan_defaults.KVD"), QStringLiteral("D.KVD"));
    fx.state.project.RecentProjects = {a, QStringLiteral("*") + a, fx.dir.filePath(QStringLiteral("gone.KVD")), d};

    fx.main().UpdateRecentMenu();

    QVERIFY(action(fx, "HIS1")->isVisible());
    QVERIFY(!action(fx, "HIS2")->isVisible());
    QVERIFY(!action(fx, "HIS3")->isVisible());
    QVERIFY(action(fx, "HIS4")->isVisible());
    QCOMPARE(action(fx, "HIS4")->text(), d);
    // A missing file keeps its place in the list.
    QCOMPARE(fx.state.project.RecentProjects[2], fx.dir.filePath(QStringLiteral("gone.KVD")));
}

// Opening a path that does not exist shows an Error message and starts no project.
void TstProjectCommands::openProjectFileMissing()
{
    ProgramFixture fx;
    fx.ui.expect(MsgAnswer::Ok, QStringLiteral("File does not exist!"));

    fx.main().OpenProjectFile(fx.dir.filePath(QStringLiteral("gone.KVD")));

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.ui.messages[0].icon, MsgIcon::Error);
    QVERIFY(!fx.state.project.ProjectActive);
}

// Two passes on the same modified project. Cancel keeps it active; No then closes it without
// saving. Closing clears the file name, resets the caption and the status panel, and Hall.KVD is
// never written.
void TstProjectCommands::closeProject()
{
    ProgramFixture fx;
    makeActiveProject(fx, fx.dir.filePath(QStringLiteral("Hall.KVD")), true);
    fx.main().setWindowTitle(QStringLiteral("Hall.KVD"));
    fx.ui.expectSavePrompt(MsgAnswer::Cancel, SavePrompt);
    fx.main().closeProject();
    verifyScriptDone(fx.ui);
    QVERIFY(fx.state.project.ProjectActive);

    fx.ui.expectSavePrompt(MsgAnswer::No, SavePrompt);
    fx.main().closeProject();
    verifyScriptDone(fx.ui);
    QVERIFY(!fx.state.project.ProjectActive);
    QVERIFY(fx.state.project.ProjectFileName.isEmpty());
    QCOMPARE(fx.main().windowTitle(), QStringLiteral("Marvolt Kelvadra"));
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel3"))->text(), QStringLiteral("Not Active"));
    QVERIFY(!QFile::exists(fx.dir.filePath(QStringLiteral("Hall.KVD"))));
}

// An unmodified, never-saved active project reopens its analysis window through the Active command
// and stays active when that window closes.
void TstProjectCommands::activeProjectShowsAnalysis()
{
    ProgramFixture fx;
    makeActiveProject(fx, QString(), false);
    fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));

    action(fx, "ActiveLargeButton1")->trigger();

    verifyScriptDone(fx.ui);
    QVERIFY(fx.state.project.ProjectActive);
}

// Properties opens the setup window (TMULTIP). With no project name set, the first status panel
// shows the "<No Name>" placeholder.
void TstProjectCommands::propertiesShowsSetup()
{
    ProgramFixture fx;
    fx.ui.expectModal(CloseWindow, QStringLiteral("TMULTIP"));

    action(fx, "Properties")->trigger();

    verifyScriptDone(fx.ui);
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel1"))->text(),
             QStringLiteral("Project Name: <No Name>"));
}

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstProjectCommands)
#include "tst_projectcommands.moc"
