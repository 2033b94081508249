// Start-up: the start file from the command line, the settings written at every start, the welcome
// screen's rules and choices, and the report of errors that no code handles.
#include "ControlNames.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"

#include "gui/app/AboutDialog.h"
#include "gui/app/KelvadraApplication.h"
#include "gui/app/WelcomeScreen.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>
#include <stdexcept>

namespace {

// An object whose event handler fails the way a fault in any handler would.
class FailingObject : public QObject
{
public:
    bool event(QEvent *e) override
    {
        // Only a QEvent::User event throws, so a single sendEvent raises an exception from inside
        // Qt's event delivery; every other event takes the base class path.
        if (e->type() == QEvent::User)
            throw std::runtime_error("Access violation at address 0000");
        return QObject::event(e);
    }
};

// Presets the two welcome keys before the program starts. A null QString skips its key, so a case
// can model a first start where neither is stored, as welcomeRules' "first start" row does.
void presetWelcome(SettingsStore &reg, const QString &rs, const QString &l6)
{
    if (!rs.isNull())
        reg.WriteString(QStringLiteral("PRG"), QStringLiteral("RS"), rs);
    if (!l6.isNull())
        reg.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("L6"), l6);
}

} // namespace

// Each private slot is one test, and a slot named X_data supplies the table rows that QTest runs X
// with.
class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    void startFileFromArguments_data();
    void startFileFromArguments();
    void splashTakesStartFile();
    void startFileOpensProject();
    void missingStartFileFallsBackToWelcome();
    void startWritesProgramValues();
    void startReadsRecentList();
    void welcomeRules_data();
    void welcomeRules();
    void welcomeUncheckStoresL6();
    void welcomeChoice_data();
    void welcomeChoice();
    void exceptionsReachHandler();
    void exceptionMessage();
};

// The expected values show each argument joined with single spaces: {"/data/Pump", "Hall.KVD"}
// gives "/data/Pump Hall.KVD", three parts give two spaces, and no arguments give no start file.
void TstStartup::startFileFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startFile");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one") << QStringList{"/data/Hall.KVD"} << "/data/Hall.KVD";
    QTest::newRow("path with a space, unquoted") << QStringList{"/data/Pump", "Hall.KVD"} << "/data/Pump Hall.KVD";
    QTest::newRow("three parts") << QStringList{"C:\\My", "Projects\\Fan", "1.KVD"} << "C:\\My Projects\\Fan 1.KVD";
}

void TstStartup::startFileFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, startFile);
    QCOMPARE(StartFileFromArguments(arguments), startFile);
}

// For each case the splash screen joins the arguments into ProjectState's StartFile and records
// whether it exists. The first case rejoins "My" and "Projects/Hall.KVD" into the created file.
// The missing Gone.KVD and the existing folder "My Projects" both give false, so only an existing
// file counts. An empty list gives no start file.
void TstStartup::splashTakesStartFile()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("My Projects"))));
    const QString file = dir.filePath(QStringLiteral("My Projects/Hall.KVD"));
    // An empty file is enough, since only its existence is checked.
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    struct Case
    {
        QStringList arguments;
        QString startFile;
        bool exists;
    };
    const QList<Case> cases = {
        {{dir.filePath(QStringLiteral("My")), QStringLiteral("Projects/Hall.KVD")}, file, true},
        {{dir.filePath(QStringLiteral("My Projects/Gone.KVD"))},
         dir.filePath(QStringLiteral("My Projects/Gone.KVD")),
         false},
        {{dir.filePath(QStringLiteral("My")), QStringLiteral("Projects")},
         dir.filePath(QStringLiteral("My Projects")),
         false},
        {{}, QString(), false},
    };
    for (const Case &c : cases) {
        ProjectState project;
        SplashScreen splash(project, c.arguments);
        QCOMPARE(project.StartFile, c.startFile);
        QCOMPARE(project.StartFileExists, c.exists);
        // The width is checked in every case, whether or not a start file was found.
        QCOMPARE(splash.width(), 650);
    }
}

void TstStartup::startFileOpensProject()
{
    // A start file given as two halves of a path with a space opens directly, whatever the welcome settings.
    QTemporaryDir source;
    const QString folder = source.filePath(QStringLiteral("Pump Station"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Booster.KVD");
    QVERIFY(QFile::copy(QStringLiteral(KELVADRA_FIXTURES "/pump_custom_curve.KVD"), file));

    // The fixture takes the split command line plus a callback run on the settings store before
    // start. Both welcome keys are on, so the test shows the start file taking precedence over the
    // welcome screen.
    ProgramFixture fx({source.filePath(QStringLiteral("Pump")), QStringLiteral("Station/Booster.KVD")},
                      [](SettingsStore &reg) { presetWelcome(reg, QStringLiteral("1"), QStringLiteral("1")); });
    // Scripts the one modal window expected, TFANFORM, answered with CloseWindow; scriptDone fails
    // later if it never appears.
    fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));

    fx.main().FormShow();

    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    // With a project opened at start, the welcome timer is never armed.
    QVERIFY(!fx.main().Timer1().isActive());
    QVERIFY(fx.state.project.ProjectActive);
    QCOMPARE(fx.state.project.ProjectFileName, file);
    QCOMPARE(fx.state.project.ApplicationType, Application::Pump);
    QCOMPARE(fx.main().windowTitle(), QStringLiteral("Booster.KVD"));
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel1"))->text(),
             QStringLiteral("Project Name: Booster pump 3"));
    // The start file does not enter the recent list.
    QVERIFY(fx.state.project.RecentProjects[0].isEmpty());
}

void TstStartup::missingStartFileFallsBackToWelcome()
{
    // A start file that does not exist shows no message and falls through to the welcome path:
    // Timer1 is armed single-shot for 10 ms.
    ProgramFixture fx({QStringLiteral("/no/such/Project.KVD")});
    fx.main().FormShow();
    QVERIFY(fx.ui.messages.isEmpty());
    QVERIFY(fx.main().Timer1().isActive());
    QCOMPARE(fx.main().Timer1().interval(), 10);
    QVERIFY(fx.main().Timer1().isSingleShot());
    // Stopped so the welcome step never runs in this test, since no modal script waits for it.
    fx.main().Timer1().stop();
}

void TstStartup::startWritesProgramValues()
{
    // The old path and version are preset so the checks below prove start-up overwrites them;
    // welcome off keeps the timer out of the way.
    ProgramFixture fx({}, [](SettingsStore &reg) {
        reg.WriteString(QStringLiteral("PRG"), QStringLiteral("PROGRAMPATH"), QStringLiteral("C:\\Old\\Kelvadra"));
        reg.WriteString(QStringLiteral("PRG"), QStringLiteral("PROGRAMVERSION"), QStringLiteral("0.9.1.0"));
        presetWelcome(reg, QStringLiteral("0"), QStringLiteral("0"));
    });
    fx.main().FormShow();
    QCOMPARE(fx.stored(QStringLiteral("PRG"), QStringLiteral("PROGRAMPATH")), fx.state.project.ProgramFolder);
    QCOMPARE(fx.stored(QStringLiteral("PRG"), QStringLiteral("PROGRAMVERSION")), QStringLiteral("1.0.4.0"));
    // The start-up load creates the missing preferences.
    QCOMPARE(fx.stored(QStringLiteral("EFF"), QStringLiteral("DE90")), QStringLiteral("0.768"));
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel3"))->text(), QStringLiteral("Not Active"));
    QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel1"))->text(),
             QStringLiteral("Project Name: <No Name>"));

    // Once only, however often the window is shown.
    fx.reg->WriteString(QStringLiteral("PRG"), QStringLiteral("PROGRAMVERSION"), QStringLiteral("x"));
    // A second FormShow must not write again, so the planted "x" survives.
    fx.main().FormShow();
    QCOMPARE(fx.stored(QStringLiteral("PRG"), QStringLiteral("PROGRAMVERSION")), QStringLiteral("x"));
}

void TstStartup::startReadsRecentList()
{
    QTemporaryDir projects;
    const QString a = projects.filePath(QStringLiteral("A.KVD"));
    QVERIFY(QFile::copy(QStringLiteral(KELVADRA_FIXTURES "/fan_defaults.KVD"), a));
    // H1 and H2 name the same existing file and H3 a missing one. Only HIS1 ends up visible, so
    // both the duplicate and the missing entry are dropped.
    ProgramFixture fx({}, [&](SettingsStore &reg) {
        reg.WriteString(QStringLiteral("FHIS"), QStringLiteral("H1"), a);
        reg.WriteString(QStringLiteral("FHIS"), QStringLiteral("H2"), a);
        reg.WriteString(QStringLiteral("FHIS"), QStringLiteral("H3"), projects.filePath(QStringLiteral("gone.KVD")));
        presetWelcome(reg, QStringLiteral("0"), QStringLiteral("0"));
    });
    fx.main().FormShow();
    QAction *his1 = fx.main().findChild<QAction *>(QStringLiteral("HIS1"));
    QVERIFY(his1->isVisible());
    QCOMPARE(his1->text(), a);
    for (const char *hidden : {"HIS2", "HIS3", "HIS4"})
        QVERIFY2(!fx.main().findChild<QAction *>(QLatin1String(hidden))->isVisible(), hidden);
}

// rs and l6 are the preset keys, where null means not stored. offered says whether Timer1 starts,
// and panel is the first page the welcome dialog shows. RS "1" brings the dialog back even with L6
// "0", and unparsable values behave like unset ones.
void TstStartup::welcomeRules_data()
{
    QTest::addColumn<QString>("rs");
    QTest::addColumn<QString>("l6");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("panel");
    QTest::newRow("first start") << QString() << QString() << true << "Panel4";
    QTest::newRow("second start") << "0"
                                  << "1" << true << "Panel5";
    QTest::newRow("welcome off") << "0"
                                 << "0" << false << QString();
    QTest::newRow("welcome off, introduction pending") << "1"
                                                       << "0" << true << "Panel4";
    QTest::newRow("unreadable values count as defaults") << "yes"
                                                         << "no" << true << "Panel4";
}

void TstStartup::welcomeRules()
{
    QFETCH(QString, rs);
    QFETCH(QString, l6);
    QFETCH(bool, offered);
    QFETCH(QString, panel);
    ProgramFixture fx({}, [&](SettingsStore &reg) { presetWelcome(reg, rs, l6); });

    fx.main().FormShow();

    QCOMPARE(fx.main().Timer1().isActive(), offered);
    if (!offered)
        return;
    QString shownPanel;
    bool checked = false;
    // Inspects the dialog before acting. From Panel4, Continue must lead to Panel5; Close then
    // ends the dialog in every row.
    fx.ui.expectModal(
        [&](QDialog &d) {
            shownPanel = d.findChild<QStackedWidget *>(QStringLiteral("Panels"))->currentWidget()->objectName();
            checked = d.findChild<QCheckBox *>(QStringLiteral("WelcBox"))->isChecked();
            if (shownPanel == QLatin1String("Panel4")) {
                clickButton(d, WelcomeButtons::Continue);
                QCOMPARE(d.findChild<QStackedWidget *>(QStringLiteral("Panels"))->currentWidget()->objectName(),
                         QStringLiteral("Panel5"));
            }
            clickButton(d, WelcomeButtons::Close);
        },
        QStringLiteral("TWelc"));
    // Spins the event loop until the single-shot timer has fired and its handler has run the modal
    // dialog.
    QTRY_VERIFY(!fx.main().Timer1().isActive());
    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    QCOMPARE(shownPanel, panel);
    QVERIFY(checked);
    // The introduction is shown once; closing keeps the welcome screen on.
    QCOMPARE(fx.stored(QStringLiteral("PRG"), QStringLiteral("RS")), QStringLiteral("0"));
    QCOMPARE(fx.stored(QStringLiteral("PROGRAM"), QStringLiteral("L6")), QStringLiteral("1"));
    // A choice of 0 is what Close leaves, matching welcomeChoice's "close" row.
    QCOMPARE(fx.windows->welcome->choice(), 0);
    QVERIFY(fx.ui.modalWindows == QStringList{QStringLiteral("TWelc")});
}

void TstStartup::welcomeUncheckStoresL6()
{
    ProgramFixture fx({}, [](SettingsStore &reg) { presetWelcome(reg, QStringLiteral("0"), QStringLiteral("1")); });
    fx.main().FormShow();
    // Stopping the timer and calling Timer1Timer directly runs the welcome dialog synchronously,
    // with no event-loop wait.
    fx.main().Timer1().stop();
    fx.ui.expectModal(
        [](QDialog &d) {
            d.findChild<QCheckBox *>(QStringLiteral("WelcBox"))->click();
            // Closed by the window's own close box rather than a button.
            d.close();
        },
        QStringLiteral("TWelc"));

    fx.main().Timer1Timer();

    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    // Unchecking WelcBox and then leaving by the close box still stores L6 "0" and turns
    // ShowWelcome off.
    QCOMPARE(fx.stored(QStringLiteral("PROGRAM"), QStringLiteral("L6")), QStringLiteral("0"));
    QVERIFY(!fx.state.prefs.ShowWelcome);
}

void TstStartup::welcomeChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("next"); // the window that follows, or "open dialog"
    // Each button maps to a choice number: 1 new project, 2 open, 3 program setup, 0 close.
    QTest::newRow("new project") << "NewQuote_Navigation" << 1 << "TAPPSEL2";
    QTest::newRow("open project") << "Open_Quote_Navigation" << 2 << "open dialog";
    QTest::newRow("program setup") << "Program_Setup_Navigation" << 3 << "TMULTIP";
    QTest::newRow("close") << QString(WelcomeButtons::Close) << 0 << QString();
}

void TstStartup::welcomeChoice()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    QFETCH(QString, next);
    ProgramFixture fx({}, [](SettingsStore &reg) { presetWelcome(reg, QStringLiteral("0"), QStringLiteral("1")); });
    fx.main().FormShow();
    fx.main().Timer1().stop();
    bool nothingYet = false;
    // nothingYet is read inside the dialog right after the click. It holds only if no file dialog
    // has opened and TWelc is still the only modal window seen.
    fx.ui.expectModal(
        [&](QDialog &d) {
            clickButton(d, button);
            // The chosen command runs only after the welcome screen has closed.
            nothingYet = fx.ui.fileDialogs.isEmpty() && fx.ui.modalWindows.size() == 1;
        },
        QStringLiteral("TWelc"));
    if (next == QLatin1String("open dialog"))
        fx.ui.expectOpenFile(QString());
    else if (!next.isEmpty())
        fx.ui.expectModal(CloseWindow, next);

    // The scripts must be queued before this call, because it runs the welcome dialog and the
    // chosen command in turn.
    fx.main().Timer1Timer();

    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    QVERIFY(nothingYet);
    QCOMPARE(fx.windows->welcome->choice(), choice);
    if (next == QLatin1String("open dialog"))
        QCOMPARE(fx.ui.fileDialogs.size(), 1);
}

void TstStartup::exceptionsReachHandler()
{
    KelvadraApplication *app = KelvadraApplication::instance();
    QVERIFY(app);
    QStringList reported;
    // The application object's handler is replaced by a lambda that collects messages. sendEvent
    // delivers synchronously, so the throw in FailingObject reaches the handler before the next
    // line.
    app->setExceptionHandler([&](const QString &message) { reported << message; });
    FailingObject failing;
    QEvent event(QEvent::User);

    QCoreApplication::sendEvent(&failing, &event);

    QCOMPARE(reported, QStringList{QStringLiteral("Access violation at address 0000")});
    // Cleared so that no later failure writes into reported, a local that ends with this test.
    app->setExceptionHandler({});
}

void TstStartup::exceptionMessage()
{
    // Building the fixture creates the windows, including the about box.
    ProgramFixture fx;
    // Creating the about box installs the program's handler.
    QVERIFY(KelvadraApplication::instance()->hasExceptionHandler());

    // ApplicationException first shows the message, then throws FatalError; the checks below read
    // the message it left in fx.ui.messages.
    QVERIFY_THROWS_EXCEPTION(FatalError, fx.windows->about->ApplicationException(QStringLiteral("Division by zero")));

    QCOMPARE(fx.ui.messages.size(), 1);
    const ShownMessage &shown = fx.ui.messages[0];
    QVERIFY(shown.fatal);
    QCOMPARE(shown.icon, MsgIcon::Error);
    QCOMPARE(shown.buttons, MsgButtons::Ok);
    // The text is the fixed prefix, the exception message, then "Program Aborted!".
    QCOMPARE(shown.text, QStringLiteral("EXCEPTION ERROR : Division by zero Program Aborted!"));
}

// The program's own application object, so that its handling of escaped exceptions is what is tested.
int main(int argc, char **argv)
{
    // Built before qExec so that KelvadraApplication::instance() returns this object in every
    // test.
    KelvadraApplication app(argc, argv);
    TstStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
