// The main window: menus and toolbar, the status line, help, the tools, the about box, the link label,
// closing with the save prompt, and the recent-list rules.
#include "ControlNames.h"
#include "LayoutFaults.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"

#include "gui/app/AboutDialog.h"
#include "gui/app/HelpWindow.h"
#include "gui/app/LinkLabel.h"
#include "gui/app/MakerSite.h"
#include "gui/app/RecentProjects.h"

#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

namespace {

// A menu as "text" entries and "-" for separators, hidden items included.
QStringList menuEntries(const QMenu &menu)
{
    // Each entry is "objectName=text" with its accelerator ampersand kept, such as "Quit=E&xit".
    // actions() returns hidden actions as well.
    QStringList entries;
    for (const QAction *a : menu.actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
    return entries;
}

void makeExecutable(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("#!/bin/sh\n");
    f.close();
    // Owner read, write and execute are set after the file is closed, so a PATH search finds it as
    // a program.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// Every test builds its own ProgramFixture, so no window or project state carries over between
// slots.
class TstMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void menus();
    void toolbar();
    void frame();
    void statusLine();
    void statusFollowsProjectName();
    void help_data();
    void help();
    void helpOutlivesATemporaryModalWindow();
    void helpOpensAtTheTop();
    void smallestSizeCutsNothing();
    void helpMissingTopicShowsNothing();
    void helpOverModalWindow();
    void calculator_data();
    void calculator();
    void homePage();
    void aboutBox();
    void linkLabel();
    void closeQuery_data();
    void closeQuery();
    void recentPush();
    void recentDuplicates_data();
    void recentDuplicates();
};

void TstMainWindow::menus()
{
    ProgramFixture fx;
    const QMenuBar *bar = fx.main().findChild<QMenuBar *>(QStringLiteral("BarManagerBar2"));
    QVERIFY(bar);
    QStringList titles;
    for (const QAction *a : bar->actions())
        titles << a->text();
    // The top-level titles are compared in menu bar order, ampersands included.
    QCOMPARE(titles, (QStringList{"&File", "&Energy Estimation", "&Tools", "&Help"}));

    const auto menu = [&](const char *name) {
        return menuEntries(*fx.main().findChild<QMenu *>(QLatin1String(name)));
    };
    QCOMPARE(menu("FileMenu"),
             (QStringList{"NewProject=&New Project", "-", "Openfilebutton=Open Project", "Savefilebutton=Save Project",
                          "SaveAsLargeButton1=Save &As...", "-", "CloseProject=Close Project", "-",
                          "Properties=Program Setup", "-", "SiteSummary=Site &Summary...", "-", "HIS1=Report 1",
                          "HIS2=Report 2", "HIS3=Report 3", "HIS4=Report 4", "-", "Quit=E&xit"}));
    QCOMPARE(menu("EstimationMenu"), (QStringList{"FAN_ANALYSIS=Fan Application", "PUMP_ANALYSIS=Pump Application"}));
    QCOMPARE(menu("ToolsMenu"), (QStringList{"BtnCalc=Calculator", "-", "Formular=Formulas (English Units)",
                                             "formulas2=Formulas (Metric Units)"}));
    QCOMPARE(menu("HelpMenu"), (QStringList{"HelpLargeButton1=Help Contents", "-", "btnHomePage=Visit us on the web",
                                            "-", "About1=About"}));

    // No recent project yet.
    for (const char *name : {"HIS1", "HIS2", "HIS3", "HIS4"})
        QVERIFY(!fx.main().findChild<QAction *>(QLatin1String(name))->isVisible());
}

void TstMainWindow::toolbar()
{
    ProgramFixture fx;
    const QToolBar *bar = fx.main().findChild<QToolBar *>(QStringLiteral("BarManagerBar1"));
    QVERIFY(bar);
    QStringList buttons;
    for (const QAction *a : bar->actions()) {
        buttons << a->text();
        // Every toolbar action must have an icon. The message names the action that lacks one.
        QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
    }
    QCOMPARE(buttons,
             (QStringList{"&New Project", "Open Project", "Save Project", "Active Project", "Site &Summary..."}));
}

void TstMainWindow::frame()
{
    ProgramFixture fx;
    QCOMPARE(fx.main().windowTitle(), QStringLiteral("Marvolt Kelvadra"));
    const LinkLabel *link = fx.main().findChild<LinkLabel *>(QStringLiteral("URL"));
    QVERIFY(link);
    QCOMPARE(link->text(), QStringLiteral("Click here to visit our website"));
    QVERIFY(link->font().underline());
    // Creating the main window defines the parameters.
    QCOMPARE(fx.state.params.ParameterCount(), 78);
}

void TstMainWindow::statusLine()
{
    ProgramFixture fx;
    const QLabel *panel1 = fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel1"));
    const QLabel *panel3 = fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel3"));
    QVERIFY(panel1 && panel3);
    // The text before the first UpdateStatus differs from the "Project Name:" form it writes
    // afterwards.
    QCOMPARE(panel1->text(), QStringLiteral(" Project: Drive System 0001"));
    // The panel widths are exact pixel values.
    QCOMPARE(panel1->width(), 369);
    QCOMPARE(panel3->width(), 95);

    fx.main().UpdateStatus();
    QCOMPARE(panel1->text(), QStringLiteral("Project Name: <No Name>"));
    QCOMPARE(panel3->text(), QStringLiteral("Not Active"));

    fx.state.project.ProjectActive = true;
    // Nine empty entries followed by the name place "Pump Hall 3" at index 9, the entry the status
    // line shows.
    fx.analysis().setCustomerTexts(QStringList(9, QString()) << QStringLiteral("Pump Hall 3"));
    fx.main().UpdateStatus();
    QCOMPARE(panel1->text(), QStringLiteral("Project Name: Pump Hall 3"));
    QCOMPARE(panel3->text(), QStringLiteral("Active"));
}

void TstMainWindow::statusFollowsProjectName()
{
    // Typing the project name in the analysis window refreshes the status line at once.
    ProgramFixture fx;
    fx.state.project.ProjectActive = true;
    // The callback runs when the dialog with object name TFANFORM comes up modal. It types the
    // name and closes the dialog.
    fx.ui.expectModal(
        [](QDialog &d) {
            typeInto(d, QStringLiteral("PROJECTNAME"), QStringLiteral("Cooling loop"));
            CloseWindow(d);
        },
        QStringLiteral("TFANFORM"));
    fx.main().showActiveProject();
    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel1"))->text(),
             QStringLiteral("Project Name: Cooling loop"));
    // Typing the name also marks the project as modified.
    QVERIFY(fx.state.project.ProjectModified);
}

void TstMainWindow::help_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    // Each of the seven topics maps to qrc:/help/<topic>.htm.
    for (const char *topic : {"HLP_CONTENTS", "STEP1", "STEP2", "STEP4", "STEP5", "STEP6", "FORMULAS"})
        QTest::newRow(topic) << QString::fromLatin1(topic) << QStringLiteral("qrc:/help/%1.htm").arg(topic);
    // A topic given as a file name with its extension reaches the same page.
    QTest::newRow("page name") << "STEP4.htm"
                               << "qrc:/help/STEP4.htm";
}

void TstMainWindow::help()
{
    QFETCH(QString, topic);
    QFETCH(QString, page);
    ProgramFixture fx;

    fx.main().GetHelp(topic);

    HelpWindow *help = fx.main().helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->page(), QUrl(page));
    const QTextBrowser *text = help->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    // More than 300 characters of text rules out an empty or stub page.
    QVERIFY(text->toPlainText().size() > 300);
    QVERIFY(!text->documentTitle().isEmpty());
    help->close();
}

void TstMainWindow::smallestSizeCutsNothing()
{
    ProgramFixture fx;
    fx.main().show();
    fx.main().resize(320, 240); // as small as the window lets itself be made
    QCoreApplication::processEvents();
    QVERIFY2(fx.main().width() > 320 && fx.main().height() > 240, "the window keeps a minimum size");
    const QStringList faults = LayoutFaults(fx.main());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // An 800 x 600 screen still holds it with room to spare.
    QVERIFY(fx.main().minimumSize().width() <= 640 && fx.main().minimumSize().height() <= 560);
}

void TstMainWindow::helpOpensAtTheTop()
{
    ProgramFixture fx;
    fx.main().GetHelp(QStringLiteral("STEP2"));
    HelpWindow *help = fx.main().helpWindow();
    // The window is made small enough that the page scrolls. The next line checks this
    // precondition.
    help->resize(400, 200);
    auto *text = help->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
    QScrollBar *bar = text->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    // Asking again for the page already shown must return the view to the top.
    fx.main().GetHelp(QStringLiteral("STEP2"));
    QCOMPARE(bar->value(), bar->minimum());
    help->close();
}

void TstMainWindow::helpOutlivesATemporaryModalWindow()
{
    ProgramFixture fx;
    auto *temporary = new QDialog(&fx.main());
    temporary->setWindowModality(Qt::ApplicationModal);
    temporary->show();
    // The help window is opened while the modal dialog is up, and becomes that dialog's child.
    fx.main().GetHelp(QStringLiteral("HLP_CONTENTS"));
    QVERIFY(fx.main().helpWindow());
    // The help window was the temporary window's child and goes with it; nothing dangles.
    delete temporary;
    // Once its parent is deleted, helpWindow must report null rather than a deleted window.
    QVERIFY(!fx.main().helpWindow());
    fx.main().GetHelp(QStringLiteral("HLP_CONTENTS"));
    // The next request builds a new, visible help window.
    QVERIFY(fx.main().helpWindow() && fx.main().helpWindow()->isVisible());
    fx.main().helpWindow()->close();
}

void TstMainWindow::helpMissingTopicShowsNothing()
{
    ProgramFixture fx;
    fx.main().GetHelp(QStringLiteral("STEP3"));
    // Neither an unknown topic nor a path opens a window, and neither shows a message.
    fx.main().GetHelp(QStringLiteral("../help/STEP1"));
    QVERIFY(!fx.main().helpWindow());
    QVERIFY(fx.ui.messages.isEmpty());

    // The Help Contents action still works after the rejected requests.
    fx.main().findChild<QAction *>(QStringLiteral("HelpLargeButton1"))->trigger();
    QCOMPARE(fx.main().helpWindow()->page(), QUrl(QStringLiteral("qrc:/help/HLP_CONTENTS.htm")));
    fx.main().helpWindow()->close();
}

void TstMainWindow::helpOverModalWindow()
{
    // Help from the analysis window, which is modal, must come up usable over it.
    ProgramFixture fx;
    fx.state.project.ProjectActive = true;
    bool modalOverAnalysis = false;
    fx.ui.expectModal(
        [&](QDialog &d) {
            // As a real modal showing has it.
            d.hide();
            d.setWindowModality(Qt::ApplicationModal);
            d.show();
            clickButton(d, QStringLiteral("HelpStep1"));
            HelpWindow *help = fx.main().helpWindow();
            // The help window must be visible, application-modal, parented to the analysis dialog
            // and showing STEP1.htm. A plain child of the main window would be blocked by the
            // modal dialog.
            modalOverAnalysis = help && help->isVisible() && help->windowModality() == Qt::ApplicationModal &&
                                help->parentWidget() == &d && help->page().fileName() == QLatin1String("STEP1.htm");
            // Help is closed before the dialog, which also closes it and ends the modal run.
            if (help)
                help->close();
            CloseWindow(d);
        },
        QStringLiteral("TFANFORM"));
    fx.main().showActiveProject();
    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    QVERIFY(modalOverAnalysis);
}

void TstMainWindow::calculator_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("message");
    QTest::newRow("kcalc") << QStringList{"kcalc"} << true << "kcalc" << QString();
    // With xcalc and galculator both installed, galculator must be the one started.
    QTest::newRow("first in order") << QStringList{"xcalc", "galculator"} << true << "galculator" << QString();
    // With nothing installed, only the message is expected, so the starts flag has no effect.
    QTest::newRow("none") << QStringList{} << true << QString() << "No calculator program was found on this computer.";
    // The program is found but fails to start, so it is still recorded as started, and the message
    // must contain this text.
    QTest::newRow("does not start") << QStringList{"xcalc"} << false << "xcalc"
                                    << "could not be started";
}

void TstMainWindow::calculator()
{
#ifdef Q_OS_WIN
    QSKIP("Windows uses calc.exe from the system folder");
#endif
    QFETCH(QStringList, installed);
    QFETCH(bool, starts);
    QFETCH(QString, started);
    QFETCH(QString, message);
    ProgramFixture fx;
    const QString bin = fx.dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    for (const QString &name : installed)
        makeExecutable(QDir(bin).filePath(name));
    const QByteArray path = qgetenv("PATH");
    // PATH is replaced so that only the programs created in bin can be found.
    qputenv("PATH", bin.toLocal8Bit());
    // Decides whether ScriptedUi reports a started program as running.
    fx.ui.programsStart = starts;
    if (!message.isEmpty())
        fx.ui.expect(MsgAnswer::Ok, message);

    fx.main().findChild<QAction *>(QStringLiteral("BtnCalc"))->trigger();
    // PATH is restored right after the trigger, before any check can end the test early.
    qputenv("PATH", path);

    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    if (started.isEmpty()) {
        QVERIFY(fx.ui.startedPrograms.isEmpty());
    } else {
        QCOMPARE(fx.ui.startedPrograms.size(), 1);
        // The program is started by its absolute path in bin, with no arguments.
        QCOMPARE(fx.ui.startedPrograms[0].program, QDir(bin).filePath(started));
        QVERIFY(fx.ui.startedPrograms[0].arguments.isEmpty());
    }
    if (!message.isEmpty())
        QCOMPARE(fx.ui.messages[0].icon, MsgIcon::Information);
}

void TstMainWindow::homePage()
{
    ProgramFixture fx;
    fx.main().findChild<QAction *>(QStringLiteral("btnHomePage"))->trigger();
    QCOMPARE(fx.ui.openedUrls, QList<QUrl>{QUrl(QLatin1String(MakerWebSite))});

    // A desktop that cannot open the address says so.
    fx.ui.urlsOpen = false;
    fx.ui.expect(MsgAnswer::Ok, QLatin1String(MakerWebSite));
    fx.main().openHomePage();
    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
}

void TstMainWindow::aboutBox()
{
    ProgramFixture fx;
    QString version;
    QString caption;
    fx.ui.expectModal(
        [&](QDialog &d) {
            version = d.findChild<QLabel *>(QStringLiteral("Version"))->text();
            caption = d.windowTitle();
            // Clicking the link inside the about box opens the web site through the same ui.
            QTest::mouseClick(d.findChild<LinkLabel *>(QStringLiteral("URL")), Qt::LeftButton);
            clickButton(d, AnalysisButtons::Close);
        },
        QStringLiteral("TAboutBox"));

    fx.main().findChild<QAction *>(QStringLiteral("About1"))->trigger();

    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    QCOMPARE(version, QStringLiteral("Version: 1.0.4.0"));
    QCOMPARE(caption, QStringLiteral("About Marvolt Kelvadra"));
    QCOMPARE(fx.ui.openedUrls, QList<QUrl>{QUrl(QLatin1String(MakerWebSite))});
}

void TstMainWindow::linkLabel()
{
    ScriptedUi ui;
    QWidget window;
    auto *link = new LinkLabel(QStringLiteral("Visit"), &window);
    // With the ui set, opened addresses are recorded in ui.openedUrls instead of reaching the
    // desktop.
    link->setUi(&ui);
    link->setHoverColor(Qt::red);
    window.show();
    QVERIFY(link->font().underline());
    const QColor normal = link->palette().color(QPalette::WindowText);
    QCOMPARE(normal, QColor(0x1F, 0x5F, 0xB8));
    // A custom cursor is set so the test can show that leaving the label restores it.
    link->setCursor(Qt::IBeamCursor);

    // The enter event is sent directly, so no real mouse movement is needed.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QCOMPARE(link->palette().color(QPalette::WindowText), normal);
    QCOMPARE(link->cursor().shape(), Qt::IBeamCursor);

    // Without a URL the click is a plain label click.
    QSignalSpy clicks(link, &LinkLabel::clicked);
    QTest::mouseClick(link, Qt::LeftButton);
    // Without a URL, a click emits clicked once and opens nothing.
    QCOMPARE(clicks.size(), 1);
    QVERIFY(ui.openedUrls.isEmpty());

    link->setUrl(QStringLiteral("https://www.example.org/a"));
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(ui.openedUrls, (QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/a")),
                                         QUrl(QStringLiteral("https://www.example.org/a"))}));
    // With a URL, both the click and the Return key open it, giving two entries, and clicked is
    // not emitted again.
    QCOMPARE(clicks.size(), 1);
}

void TstMainWindow::closeQuery_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("modified");
    // The values come from MsgAnswer, stored as int so the data table can hold them.
    QTest::addColumn<int>("answer"); // 0: no prompt expected
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("named"); // the project has a file name
    QTest::newRow("no project") << false << true << 0 << true << true;
    QTest::newRow("unchanged project") << true << false << 0 << true << true;
    QTest::newRow("Cancel") << true << true << int(MsgAnswer::Cancel) << false << true;
    QTest::newRow("No") << true << true << int(MsgAnswer::No) << true << true;
    QTest::newRow("Yes") << true << true << int(MsgAnswer::Yes) << true << true;
    // Yes for a never-saved project opens Save As; cancelling it keeps the program and the changes.
    QTest::newRow("Yes, Save As cancelled") << true << true << int(MsgAnswer::Yes) << false << false;
}

void TstMainWindow::closeQuery()
{
    QFETCH(bool, active);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, named);
    ProgramFixture fx;
    const QString file = fx.dir.filePath(QStringLiteral("Hall.KVD"));
    fx.state.project.ProjectActive = active;
    fx.state.project.ProjectModified = modified;
    fx.state.project.ProjectFileName = named ? file : QString();
    fx.main().show();
    // The save prompt is expected only in rows with a nonzero answer.
    if (answer)
        fx.ui.expectSavePrompt(MsgAnswer(answer), QStringLiteral("Save active project?"));
    // A named project saves straight to its file and confirms with an OK message.
    if (answer == int(MsgAnswer::Yes) && named)
        fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Estimation Saved!"));
    if (answer == int(MsgAnswer::Yes) && !named)
        fx.ui.expectSaveFile(QString());

    // close() returns whether the window accepted the close.
    const bool closed = fx.main().close();

    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    QCOMPARE(closed, closes);
    QCOMPARE(fx.main().isVisible(), !closes);
    // A close that goes through deactivates the project. A refused close leaves it active.
    QCOMPARE(fx.state.project.ProjectActive, active && !closes);
    // The file exists only when it was actually saved, which happens only for Yes with a file
    // name.
    QCOMPARE(QFile::exists(file), answer == int(MsgAnswer::Yes) && named);
    // Only an actual save clears the modified flag. No or a cancelled Save As leaves it set.
    QCOMPARE(fx.state.project.ProjectModified, modified && !(answer == int(MsgAnswer::Yes) && named));
}

void TstMainWindow::recentPush()
{
    RecentList list = {"a", "b", "c", "d"};
    PushRecentProject(list, "e");
    // The new entry goes to the front and everything shifts down one. With four slots, the oldest
    // entry "d" is dropped.
    QCOMPARE(list, (RecentList{"e", "a", "b", "c"}));
}

void TstMainWindow::recentDuplicates_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("none") << QStringList{"a", "b", "c", "d"} << QStringList{"a", "b", "c", "d"};
    QTest::newRow("later copy") << QStringList{"a", "b", "a", "c"} << QStringList{"a", "b", "", "c"};
    // Later copies are blanked in place, not shifted up, and the first occurrence keeps its slot.
    QTest::newRow("three copies") << QStringList{"a", "a", "b", "a"} << QStringList{"a", "", "b", ""};
    QTest::newRow("two pairs") << QStringList{"a", "b", "b", "a"} << QStringList{"a", "b", "", ""};
    // Entries are compared case-sensitively, so two names differing only in case are both kept.
    QTest::newRow("case differs") << QStringList{"/p/A.KVD", "/p/a.KVD", "", ""}
                                  << QStringList{"/p/A.KVD", "/p/a.KVD", "", ""};
}

void TstMainWindow::recentDuplicates()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, kept);
    RecentList list;
    // RecentList has four fixed slots, filled here by index.
    for (int i = 0; i < 4; ++i)
        list[i] = entries[i];
    RemoveRecentDuplicates(list);
    // The list is converted to a QStringList so QCOMPARE can print both sides on a mismatch.
    QCOMPARE(QStringList(list.begin(), list.end()), kept);
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
