/*
 * Tests ScriptedUi, which queues expected messages, prompts, file and printer dialogs and modal
 * windows, answers each call from that queue, and records what happened. Calls that do not fit the
 * script add an entry to ui.failures and fail the running test. The EXPECT_DOOR_FAILURE macro
 * turns that failure into an expected one and checks that exactly one failure was added. Form and
 * Controls are local widgets that the named-control helpers (clickButton, typeInto, checkButton,
 * chooseItem) act on. Expectations are queued before the code that uses them, and scriptDone and
 * pendingScript report any that were left unused.
 */
#include "ScriptedUi.h"
#include "WidgetActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

// The failure that the door must report is expected; if the door stays silent, the QVERIFY after it
// passes "unexpectedly" and fails the test.
#define EXPECT_DOOR_FAILURE(ui, statement, textPart)                                                                   \
    do {                                                                                                               \
        const qsizetype failuresBefore = (ui).failures.size();                                                         \
        QEXPECT_FAIL("", "the scripted door fails the test here", Continue);                                           \
        statement;                                                                                                     \
        QVERIFY2(true, "the door did not fail the test");                                                              \
        QCOMPARE((ui).failures.size(), failuresBefore + 1);                                                            \
        QVERIFY2((ui).failures.last().contains(textPart), qPrintable((ui).failures.last()));                           \
    } while (false)

namespace {

// A small dialog of ours: a field and a button that closes it with a chosen code.
struct Form : QDialog
{
    // Sets the object name that scripted modal expectations match on. code is the result that exec
    // or showModal returns once Go is clicked.
    explicit Form(const QString &name, int code = 5)
    {
        setObjectName(name);
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("Field"));
        auto *button = new QPushButton(QStringLiteral("Go"), this);
        button->setObjectName(QStringLiteral("Go"));
        // There is no layout, so without this move the button and the field would both sit at the
        // origin, one covering the other.
        button->move(0, 40);
        // done(code) closes the dialog and makes code its result, so a test can tell a click on Go
        // apart from a rejection.
        connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
    }
    // Kept so that a test can read back what typeInto put into the field.
    QLineEdit *field;
};

// A window with one control of each kind the actions reach.
struct Controls : QWidget
{
    // Holds one control of each kind, each named by its object name, so the helpers can find it by
    // that name.
    Controls()
    {
        setObjectName(QStringLiteral("TMULTIP"));
        auto *layout = new QVBoxLayout(this);
        // Names each widget and stacks it in the layout, and the layout reparents it to this
        // window.
        auto add = [&](QWidget *w, const char *name) {
            w->setObjectName(QLatin1String(name));
            layout->addWidget(w);
        };
        add(field = new QLineEdit, "CustomTitle1");
        add(lbs = new QRadioButton(QStringLiteral("Lbs")), "LBS");
        add(kg = new QRadioButton(QStringLiteral("Kg")), "KG");
        add(option = new QCheckBox(QStringLiteral("Option")), "OPTION");
        add(combo = new QComboBox, "CURRENCY");
        combo->addItems({QStringLiteral("Euro"), QStringLiteral("Dollar"), QStringLiteral("Pound")});
        add(list = new QListWidget, "FUELS");
        list->addItems({QStringLiteral("Coal"), QStringLiteral("Oil")});
        add(hidden = new QPushButton, "HIDDEN");
        add(disabled = new QPushButton, "DISABLED");
        disabled->setEnabled(false);
        // Lbs starts checked, so checking KG must uncheck it through the radio buttons' shared
        // parent.
        lbs->setChecked(true);
        // The window is shown so that its children count as visible. HIDDEN is then hidden on its
        // own, which makes it the one control that fails only for visibility.
        show();
        hidden->hide();
    }
    QLineEdit *field;
    QRadioButton *lbs, *kg;
    QCheckBox *option;
    QComboBox *combo;
    QListWidget *list;
    QPushButton *hidden, *disabled;
};

} // namespace

class TestScriptedUi : public QObject
{
    Q_OBJECT

private slots:
    // Expectations are taken in the order they were queued. A text argument only needs to be part
    // of the shown text, so "replace" matches the longer warning, and an expectation with no text
    // matches any text.
    void messagesAreAnsweredInOrderAndRecorded()
    {
        ScriptedUi ui;
        ui.expect(MsgAnswer::No, QStringLiteral("replace"));
        ui.expectSavePrompt(MsgAnswer::Cancel, QStringLiteral("Save active"));
        ui.expect(MsgAnswer::Ok);
        QCOMPARE(ui.message(MsgIcon::Warning, QStringLiteral("a.KVD already exists!\nDo you want to replace it"),
                            MsgButtons::YesNo),
                 MsgAnswer::No);
        QCOMPARE(ui.saveDialog(QStringLiteral("Save active project?")), MsgAnswer::Cancel);
        QCOMPARE(ui.message(MsgIcon::Information, QStringLiteral("done"), MsgButtons::Ok), MsgAnswer::Ok);
        // Beeps are never scripted; they are only counted.
        ui.beep();
        ui.beep();

        // All three expectations were used, so nothing is pending.
        QVERIFY(ui.scriptDone());
        QCOMPARE(ui.messages.size(), 3);
        QCOMPARE(ui.messages[0].icon, MsgIcon::Warning);
        QCOMPARE(ui.messages[0].buttons, MsgButtons::YesNo);
        QCOMPARE(ui.messages[0].answer, MsgAnswer::No);
        // The flag tells a plain message apart from a save prompt in the same record list.
        QVERIFY(!ui.messages[0].savePrompt);
        QVERIFY(ui.messages[1].savePrompt);
        QCOMPARE(ui.messages[1].text, QStringLiteral("Save active project?"));
        QCOMPARE(ui.texts().last(), QStringLiteral("done"));
        QCOMPARE(ui.beeps, 2);
        QVERIFY(ui.failures.isEmpty());
    }

    // Each row misuses the script in one way and gives a piece of the failure text that must be
    // reported.
    void scriptMisfitsFailTheTest_data()
    {
        QTest::addColumn<std::function<void(ScriptedUi &)>>("run");
        QTest::addColumn<QString>("reported");
        using Run = std::function<void(ScriptedUi &)>;

        QTest::newRow("unexpected message") << Run([](ScriptedUi &ui) {
            ui.message(MsgIcon::Error, QStringLiteral("File does not exist!"), MsgButtons::Ok);
        }) << QStringLiteral("File does not exist!");
        QTest::newRow("unexpected save prompt")
            << Run([](ScriptedUi &ui) { ui.saveDialog(QStringLiteral("Save active project?")); })
            << QStringLiteral("Save active project?");
        // A text mismatch reports the text that was shown, not the text that was expected.
        QTest::newRow("other text") << Run([](ScriptedUi &ui) {
            ui.expect(MsgAnswer::Ok, QStringLiteral("no active project"));
            ui.message(MsgIcon::Information, QStringLiteral("File does not exist!"), MsgButtons::Ok);
        }) << QStringLiteral("File does not exist!");
        // Cancel is not among the OK-only buttons, so the scripted answer cannot be given.
        QTest::newRow("answer is no button") << Run([](ScriptedUi &ui) {
            ui.expect(MsgAnswer::Cancel);
            ui.message(MsgIcon::Information, QStringLiteral("only OK here"), MsgButtons::Ok);
        }) << QStringLiteral("only OK here");
        // A save prompt met by a plain message expectation is a kind mismatch, and so is the
        // reverse in the next row.
        QTest::newRow("save prompt where a message was scripted") << Run([](ScriptedUi &ui) {
            ui.expect(MsgAnswer::Yes);
            ui.saveDialog(QStringLiteral("Save active project?"));
        }) << QStringLiteral("expected a message");
        QTest::newRow("message where the save prompt was scripted") << Run([](ScriptedUi &ui) {
            ui.expectSavePrompt(MsgAnswer::Yes);
            ui.message(MsgIcon::Warning, QStringLiteral("replace it"), MsgButtons::YesNo);
        }) << QStringLiteral("expected a save prompt");
        // An unscripted open dialog fails the test and returns an empty file name.
        QTest::newRow("unexpected open dialog") << Run([](ScriptedUi &ui) {
            QCOMPARE(ui.openFileName(nullptr, QStringLiteral("Open Marvolt Kelvadra File"), QString(), QString()),
                     QString());
        }) << QStringLiteral("Open Marvolt Kelvadra File");
        // The queued open-file answer does not satisfy a save dialog, and the save call returns an
        // empty name.
        QTest::newRow("save dialog where an open dialog was scripted") << Run([](ScriptedUi &ui) {
            ui.expectOpenFile(QStringLiteral("/tmp/a.KVD"));
            QCOMPARE(ui.saveFileName(nullptr, QStringLiteral("Save it"), QString(), QString()), QString());
        }) << QStringLiteral("Save it");
        QTest::newRow("unexpected printer dialog") << Run([](ScriptedUi &ui) {
            QPrinter printer;
            QVERIFY(!ui.printDialog(nullptr, printer));
        }) << QStringLiteral("printer dialog");
        // An unscripted modal window is not left on screen and reports Rejected.
        QTest::newRow("unexpected modal window") << Run([](ScriptedUi &ui) {
            Form form(QStringLiteral("TGuideIt"));
            QCOMPARE(ui.showModal(form), int(QDialog::Rejected));
            QVERIFY(!form.isVisible());
        }) << QStringLiteral("TGuideIt");
        // When the window name differs from the expected TMULTIP, the scripted action is not run.
        QTest::newRow("other modal window") << Run([](ScriptedUi &ui) {
            bool ran = false;
            ui.expectModal([&ran](QDialog &) { ran = true; }, QStringLiteral("TMULTIP"));
            Form form(QStringLiteral("TGuideIt"));
            QCOMPARE(ui.showModal(form), int(QDialog::Rejected));
            QVERIFY(!ran);
        }) << QStringLiteral("expected modal window TMULTIP");
        // An action that leaves the window open makes showModal close it, return Rejected and
        // report it as left open.
        QTest::newRow("modal window left open") << Run([](ScriptedUi &ui) {
            ui.expectModal([](QDialog &) {});
            Form form(QStringLiteral("TGuideIt"));
            QCOMPARE(ui.showModal(form), int(QDialog::Rejected));
            QVERIFY(!form.isVisible());
        }) << QStringLiteral("left open");
    }

    // Each row must add exactly one failure that contains its text, as EXPECT_DOOR_FAILURE checks.
    void scriptMisfitsFailTheTest()
    {
        QFETCH(std::function<void(ScriptedUi &)>, run);
        QFETCH(QString, reported);
        ScriptedUi ui;
        EXPECT_DOOR_FAILURE(ui, run(ui), reported);
    }

    // fatal must throw FatalError carrying the message instead of returning, so the QFAIL line is
    // reached only if it returns.
    void fatalThrowsInsteadOfEnding()
    {
        ScriptedUi ui;
        try {
            ui.fatal(MsgIcon::Warning, QStringLiteral("LIST TAG NUMBER = 0"), MsgButtons::Yes);
            QFAIL("fatal returned");
        } catch (const FatalError &e) {
            QCOMPARE(e.message, QStringLiteral("LIST TAG NUMBER = 0"));
        }
        // The fatal message is still recorded, marked fatal, with the buttons it was given.
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(ui.messages[0].fatal);
        QCOMPARE(ui.messages[0].buttons, MsgButtons::Yes);
    }

    void fileAndPrinterDialogsAnswerFromTheirQueue()
    {
        ScriptedUi ui;
        ui.expectOpenFile(QStringLiteral("/data/pump.KVD"));
        ui.expectSaveFile(QString());
        // The print action edits the printer before printDialog returns true, so the caller sees
        // the chosen output file.
        ui.expectPrintDialog(true, [](QPrinter &p) { p.setOutputFileName(QStringLiteral("/tmp/out.pdf")); });
        QCOMPARE(ui.openFileName(nullptr, QStringLiteral("Open"), QStringLiteral("Files (*.KVD)|*.KVD"),
                                 QStringLiteral("/data")),
                 QStringLiteral("/data/pump.KVD"));
        // A scripted empty name is returned as it is.
        QCOMPARE(ui.saveFileName(nullptr, QStringLiteral("Save"), QString(), QStringLiteral("Brisel_Project")),
                 QString());
        QPrinter printer;
        QVERIFY(ui.printDialog(nullptr, printer));
        QCOMPARE(printer.outputFileName(), QStringLiteral("/tmp/out.pdf"));

        QVERIFY(ui.scriptDone());
        // Open and save dialogs share one record list. The save entry is marked save and keeps the
        // suggested name in the same field as the open dialog's start folder.
        QCOMPARE(ui.fileDialogs.size(), 2);
        QCOMPARE(ui.fileDialogs[0].filter, QStringLiteral("Files (*.KVD)|*.KVD"));
        QCOMPARE(ui.fileDialogs[0].startFolderOrName, QStringLiteral("/data"));
        QVERIFY(ui.fileDialogs[1].save);
        QCOMPARE(ui.fileDialogs[1].startFolderOrName, QStringLiteral("Brisel_Project"));
        QCOMPARE(ui.printDialogs, 1);
    }

    void urlsAndProgramsAreRecorded()
    {
        ScriptedUi ui;
        // With no setting changed, openUrl reports success.
        QVERIFY(ui.openUrl(QUrl(QStringLiteral("https://example.org/"))));
        // With programsStart off, startProgram returns false, yet the attempt is still recorded.
        ui.programsStart = false;
        QVERIFY(!ui.startProgram(QStringLiteral("xdg-email"), {QStringLiteral("--attach"), QStringLiteral("a b.pdf")}));
        QCOMPARE(ui.openedUrls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
        QCOMPARE(ui.startedPrograms.size(), 1);
        // Arguments are kept as a list, so "a b.pdf" stays one argument rather than being split at
        // the space.
        QCOMPARE(ui.startedPrograms[0].arguments.last(), QStringLiteral("a b.pdf"));
    }

    // The action sees the window while it is visible. Text typed there reaches the field, and
    // clicking Go closes it with code 7, which showModal returns.
    void modalActionRunsWhileTheWindowIsShown()
    {
        ScriptedUi ui;
        Form form(QStringLiteral("TGuideIt"), 7);
        QString seen;
        ui.expectModal(
            [&](QDialog &d) {
                QVERIFY(d.isVisible());
                QVERIFY(typeInto(d, QStringLiteral("Field"), QStringLiteral("abc")));
                seen = form.field->text();
                QVERIFY(clickButton(d, QStringLiteral("Go")));
            },
            QStringLiteral("TGuideIt"));
        QCOMPARE(ui.showModal(form), 7);
        QCOMPARE(seen, QStringLiteral("abc"));
        QVERIFY(!form.isVisible());
        // The names of the windows shown are recorded in the order they were shown.
        QCOMPARE(ui.modalWindows, QStringList{QStringLiteral("TGuideIt")});
        QVERIFY(ui.scriptDone());
    }

    // The window shown again after it was closed starts with no result of its own.
    void resultDoesNotCarryOverBetweenShowings()
    {
        ScriptedUi ui;
        Form form(QStringLiteral("TAPPSEL2"), 3);
        ui.expectModal([](QDialog &d) { clickButton(d, QStringLiteral("Go")); });
        ui.expectModal([](QDialog &d) { d.reject(); });
        // The first showing ends with 3 from Go. The second is rejected and must return Rejected
        // rather than the 3 left from before.
        QCOMPARE(ui.showModal(form), 3);
        QCOMPARE(ui.showModal(form), int(QDialog::Rejected));
    }

    // The outer action queues a save prompt and opens the inner window. The queue then holds the
    // inner modal expectation followed by the prompt, so the inner window takes the second modal
    // action and the prompt is answered after it.
    void nestedModalWindowsTakeTheirActionsInOrder()
    {
        ScriptedUi ui;
        Form outer(QStringLiteral("TFANFORM"), 1);
        Form inner(QStringLiteral("GraphSel"), 4);
        QStringList order;
        int innerResult = -1;
        ui.expectModal([&](QDialog &d) {
            order << QStringLiteral("outer");
            ui.expectSavePrompt(MsgAnswer::No);
            innerResult = ui.showModal(inner);
            QCOMPARE(ui.saveDialog(QStringLiteral("Save active project?")), MsgAnswer::No);
            clickButton(d, QStringLiteral("Go"));
        });
        ui.expectModal([&](QDialog &d) {
            order << QStringLiteral("inner");
            // The outer window stays open while the inner one runs.
            QVERIFY(outer.isVisible());
            clickButton(d, QStringLiteral("Go"));
        });
        QCOMPARE(ui.showModal(outer), 1);
        QCOMPARE(innerResult, 4);
        QCOMPARE(order, (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));
        QVERIFY(ui.scriptDone());
    }

    // A FatalError thrown inside a modal action passes out of showModal, but the window is still
    // closed.
    void fatalInsideAModalWindowLeavesItClosed()
    {
        ScriptedUi ui;
        Form form(QStringLiteral("TMULTIP"));
        ui.expectModal([&ui](QDialog &) { ui.fatal(MsgIcon::Error, QStringLiteral("end"), MsgButtons::Ok); });
        bool thrown = false;
        try {
            ui.showModal(form);
        } catch (const FatalError &) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(!form.isVisible());
    }

    void actionsReachTheControlsByName()
    {
        Controls w;
        // The spies are made before the actions, so they count only signals that the actions
        // cause.
        QSignalSpy activated(w.combo, &QComboBox::activated);
        QSignalSpy edited(w.field, &QLineEdit::textEdited);
        QVERIFY(checkButton(w, QStringLiteral("KG")));
        QVERIFY(w.kg->isChecked() && !w.lbs->isChecked());
        QVERIFY(checkButton(w, QStringLiteral("OPTION")));
        // Checking OPTION a second time leaves it checked, so checkButton sets the check rather
        // than toggling it.
        QVERIFY(checkButton(w, QStringLiteral("OPTION")));
        QVERIFY(w.option->isChecked());
        QVERIFY(chooseItem(w, QStringLiteral("CURRENCY"), QStringLiteral("Pound")));
        QCOMPARE(w.combo->currentIndex(), 2);
        // chooseItem emits activated once, with the chosen index, as a user's pick would.
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated[0][0].toInt(), 2);
        QVERIFY(chooseItem(w, QStringLiteral("FUELS"), QStringLiteral("Oil")));
        QCOMPARE(w.list->currentRow(), 1);
        QVERIFY(typeInto(w, QStringLiteral("CustomTitle1"), QStringLiteral("Fan 2")));
        QCOMPARE(w.field->text(), QStringLiteral("Fan 2"));
        // The whole text arrives as one edit, and afterwards the field is left without focus.
        QCOMPARE(edited.size(), 1);
        QVERIFY(!w.field->hasFocus());
    }

    // Each row attempts something a user could not do on Controls: a missing, hidden or disabled
    // control, the wrong kind of control, or an item that does not exist.
    void actionsFailOnWhatAUserCannotReach_data()
    {
        QTest::addColumn<std::function<bool(QWidget &)>>("act");
        using Act = std::function<bool(QWidget &)>;
        QTest::newRow("no such control") << Act([](QWidget &w) { return clickButton(w, QStringLiteral("BitBtn9")); });
        QTest::newRow("hidden") << Act([](QWidget &w) { return clickButton(w, QStringLiteral("HIDDEN")); });
        QTest::newRow("disabled") << Act([](QWidget &w) { return clickButton(w, QStringLiteral("DISABLED")); });
        QTest::newRow("not a field") << Act([](QWidget &w) { return typeInto(w, QStringLiteral("KG"), "1"); });
        // DISABLED is a plain push button and is also disabled.
        QTest::newRow("not checkable") << Act([](QWidget &w) { return checkButton(w, QStringLiteral("DISABLED")); });
        QTest::newRow("no such item") << Act(
            [](QWidget &w) { return chooseItem(w, QStringLiteral("CURRENCY"), QStringLiteral("Yen")); });
        QTest::newRow("not a list") << Act(
            [](QWidget &w) { return chooseItem(w, QStringLiteral("CustomTitle1"), QStringLiteral("x")); });
    }

    // Each action must both fail the test, which QEXPECT_FAIL turns into an expected failure, and
    // return false. If the action does not fail, QVERIFY2(true) passes unexpectedly and fails the
    // test.
    void actionsFailOnWhatAUserCannotReach()
    {
        QFETCH(std::function<bool(QWidget &)>, act);
        Controls w;
        QEXPECT_FAIL("", "the action fails the test here", Continue);
        const bool done = act(w);
        QVERIFY2(true, "the action did not fail the test");
        QVERIFY(!done);
    }

    // Unused expectations are listed by their message text or window name.
    void pendingScriptNamesWhatWasNotUsed()
    {
        ScriptedUi ui;
        ui.expectSavePrompt(MsgAnswer::Yes, QStringLiteral("Save active"));
        ui.expectModal([](QDialog &) {}, QStringLiteral("TAPPSEL2"));
        QVERIFY(!ui.scriptDone());
        QVERIFY(ui.pendingScript().contains(QStringLiteral("Save active")));
        QVERIFY(ui.pendingScript().contains(QStringLiteral("TAPPSEL2")));
    }
};

QTEST_MAIN(TestScriptedUi)
#include "tst_scriptedui.moc"
