// A typical estimation from the first start to reopening the saved project, as a user goes through it.

#include "ControlNames.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Gives a readable "<no NAME>" text when the label is missing, so the QCOMPARE fails with a
// message naming it instead of dereferencing null.
QString label(QWidget &root, const char *name)
{
    auto *l = root.findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QString button(QWidget &root, const char *name)
{
    auto *b = root.findChild<QPushButton *>(QLatin1String(name));
    return b ? b->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The index of the analysis window's current tab; the window must contain PageControl1.
int page(QWidget &root)
{
    return root.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex();
}

// The results page as the worked example of a fan with every default shows it.
void checkWorkedExample(QWidget &w)
{
    // The four buttons list the methods from cheapest to dearest yearly cost: 22,736 < 56,162 <
    // 75,015 < 103,142.
    QCOMPARE(button(w, "LINE1"), QStringLiteral("Variable Speed Drive"));
    QCOMPARE(label(w, "VAL1"), QStringLiteral("$ 22,736"));
    QCOMPARE(button(w, "LINE2"), QStringLiteral("Inlet Vane Control"));
    QCOMPARE(label(w, "VAL2"), QStringLiteral("$ 56,162"));
    QCOMPARE(button(w, "LINE3"), QStringLiteral("Outlet Damper Control"));
    QCOMPARE(label(w, "VAL3"), QStringLiteral("$ 75,015"));
    QCOMPARE(button(w, "LINE4"), QStringLiteral("No Speed Control"));
    QCOMPARE(label(w, "VAL4"), QStringLiteral("$ 103,142"));
    // Each row compares a method with the drive. For example, No Speed Control saves 103,142 −
    // 22,736 = 80,406. In these rows the _CFP column is the kWh times 0.705: 804,064 × 0.705 ≈
    // 566,865. The rows run from the largest saving down.
    const QStringList rows[] = {
        {"No Speed Control", "$ 80,406", "804,064", "566,865", "0.149 Years"},
        {"Outlet Damper Control", "$ 52,279", "522,788", "368,566", "0.230 Years"},
        {"Inlet Vane Control", "$ 33,426", "334,264", "235,656", "0.359 Years"},
    };
    for (int r = 0; r < 3; ++r) {
        const QByteArray n = QByteArray::number(r + 1);
        // Widget names are built from the row number, e.g. CONTROL1, VALUE1_KWH, PAYBACKVALUE1.
        const QStringList shown{label(w, "CONTROL" + n), label(w, "VALUE" + n), label(w, "VALUE" + n + "_KWH"),
                                label(w, "VALUE" + n + "_CFP"), label(w, "PAYBACKVALUE" + n)};
        QCOMPARE(shown, rows[r]);
    }
    // Only three methods are compared with the drive, so the fourth row stays hidden.
    // isVisibleTo(&w) judges visibility relative to w, so the check holds whether or not w itself
    // is on screen.
    QVERIFY(!w.findChild<QLabel *>(QStringLiteral("CONTROL4"))->isVisibleTo(&w));
}

} // namespace

class TstTypicalEstimation : public QObject
{
    Q_OBJECT

private slots:
    // Each expectModal queues a script that runs when the dialog of the given class opens modally.
    // Opening a modal dialog blocks the caller, so every script must be queued before the action
    // that opens its dialog. The scripts are consumed in order once FormShow starts the program.
    void fromWelcomeToReopenedProject()
    {
        ProgramFixture fx;
        const QString saved = fx.dir.filePath(QStringLiteral("Cooling tower.KVD"));

        // First start: the welcome screen offers its introduction, then New Project.
        fx.ui.expectModal(
            [](QDialog &d) {
                QVERIFY(clickButton(d, WelcomeButtons::Continue));
                QVERIFY(clickButton(d, QStringLiteral("NewQuote_Navigation")));
            },
            QStringLiteral("TWelc"));
        // Choosing this application leads to the fan window, as its title in the next script
        // confirms.
        fx.ui.expectModal([](QDialog &d) { QVERIFY(clickButton(d, QStringLiteral("SpeedButton1"))); },
                          QStringLiteral("TAPPSEL2"));
        fx.ui.expectModal([](QDialog &d) { QVERIFY(clickButton(d, QStringLiteral("NextButton"))); },
                          QStringLiteral("TGuideIt"));
        // Captures by reference, since the nested script and the save expectations use fx and
        // saved.
        fx.ui.expectModal(
            [&](QDialog &w) {
                QCOMPARE(w.windowTitle(), QStringLiteral("Active Project: Fan Application"));
                QCOMPARE(page(w), 0);
                QVERIFY(typeInto(w, QStringLiteral("PROJECTNAME"), QStringLiteral("Cooling tower fan 3")));
                QVERIFY(typeInto(w, QStringLiteral("PREPFOR"), QStringLiteral("Jürgen Weiß")));
                QVERIFY(typeInto(w, QStringLiteral("Companyfor"), QStringLiteral("Acme Cooling")));
                // Continue[0] advances from the customer page (0) to page 1, and Continue[1]
                // advances from page 1 to the results (2).
                QVERIFY(clickButton(w, AnalysisButtons::Continue[0]));
                QCOMPARE(page(w), 1);
                QCOMPARE(label(w, "Label50"), QStringLiteral("100%"));
                QVERIFY(clickButton(w, AnalysisButtons::Continue[1]));
                QCOMPARE(page(w), 2);
                checkWorkedExample(w);

                // The cheapest method's button opens the drive's calculation.
                fx.ui.expectModal(
                    [](QDialog &o) {
                        QCOMPARE(label(o, "Ap10"), QStringLiteral("1"));
                        QCOMPARE(label(o, "HRY10"), QStringLiteral("87.60"));
                        QCOMPARE(label(o, "SHP10"), QStringLiteral("150.00"));
                        QCOMPARE(label(o, "TOTHOUR"), QStringLiteral("8,760.00"));
                        // The same 22,736 as VAL1 on the results page, here written with two
                        // spaces after the sign.
                        QCOMPARE(label(o, "TOTALCOST"), QStringLiteral("$  22,736"));
                        QVERIFY(clickButton(o, OverviewButtons::Close));
                    },
                    QStringLiteral("TCALCREP"));
                QVERIFY(clickButton(w, QStringLiteral("LINE1")));

                // Save Estimation on the report page asks for a name: the project was never saved.
                w.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(4);
                QCOMPARE(page(w), 4);
                // The file-dialog answer and the confirmation message are queued before the click,
                // since saving opens both while the click is still running.
                fx.ui.expectSaveFile(saved);
                fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Estimation Saved!"));
                QVERIFY(clickButton(w, AnalysisButtons::SaveEstimation));
                // Closing the analysis window ends its modal run and returns control to the main
                // window's start-up.
                QVERIFY(clickButton(w, AnalysisButtons::Close));
            },
            QStringLiteral("TFANFORM"));

        // The start-up is driven by Timer1. The run is complete once the timer stops, and only
        // then can the whole queued script have been used up.
        fx.main().FormShow();
        QTRY_VERIFY(!fx.main().Timer1().isActive());
        // pendingScript lists any expectations no dialog consumed.
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
        // A project never saved is proposed under the name typed on its customer page.
        QCOMPARE(fx.ui.fileDialogs.first().startFolderOrName.section(u'/', -1), QStringLiteral("Cooling tower fan 3"));
        QVERIFY(QFile::exists(saved));
        QCOMPARE(fx.state.project.ProjectFileName, saved);
        QVERIFY(!fx.state.project.ProjectModified);

        // Close the project, then take it up again from the recent list.
        fx.main().findChild<QAction *>(QStringLiteral("CloseProject"))->trigger();
        QVERIFY(!fx.state.project.ProjectActive);
        // HIS1 is the first entry of the recent-projects list and shows the full path.
        QAction *recent = fx.main().findChild<QAction *>(QStringLiteral("HIS1"));
        QVERIFY(recent->isVisible());
        QCOMPARE(recent->text(), saved);

        // Clearing the customer fields makes the checks below prove that the texts were read back
        // from the file, not left over in the widgets.
        fx.windows->analysis->setCustomerTexts({});
        fx.ui.expectModal(
            [](QDialog &w) {
                QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("PROJECTNAME"))->text(),
                         QStringLiteral("Cooling tower fan 3"));
                QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("PREPFOR"))->text(), QStringLiteral("Jürgen Weiß"));
                QCOMPARE(w.findChild<QLineEdit *>(QStringLiteral("Companyfor"))->text(),
                         QStringLiteral("Acme Cooling"));
                QVERIFY(clickButton(w, AnalysisButtons::Continue[0]));
                QVERIFY(clickButton(w, AnalysisButtons::Continue[1]));
                checkWorkedExample(w);
                CloseWindow(w);
            },
            QStringLiteral("TFANFORM"));
        // Reopening runs the queued fan-window script synchronously, so the checks after it see
        // the finished state.
        recent->trigger();
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
        QVERIFY(fx.state.project.ProjectActive);
        // The main window is titled with the file name, while the status panel shows the project
        // name typed on the customer page.
        QCOMPARE(fx.main().windowTitle(), QStringLiteral("Cooling tower.KVD"));
        QCOMPARE(fx.main().findChild<QLabel *>(QStringLiteral("StatusPanel1"))->text(),
                 QStringLiteral("Project Name: Cooling tower fan 3"));
    }
};

QTEST_MAIN(TstTypicalEstimation)
#include "tst_typicalestimation.moc"
