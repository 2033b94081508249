/*
 * Drives the analysis window page by page through its buttons, tabs and keys, and checks what it
 * shows, stores and sends out. Most tests build an Analysis bundle: a ScriptedUi that records
 * messages and beeps and answers modal windows from a script, a StartedState holding the default
 * parameters, and a SetupStandIn in place of the program setup dialog. From these the window
 * computes the fan or pump estimate. Each test calls show() before driving the window, because the
 * window reads its fields from the state when it is shown. The last test uses ProgramFixture to
 * run the same window beside the real setup dialog.
 */
#include "ControlNames.h"
#include "ProgramFixture.h"
#include "ScriptedUi.h"
#include "WidgetActions.h"
#include "core/AppState.h"
#include "core/params/ParameterControls.h"
#include "core/session/ProjectSession.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/analysis/SetupDialogLink.h"
#include "gui/look/ProgramLook.h"
#include "gui/setup/ProgramSetupDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The setup dialog as far as the analysis window sees it: the bound fields of parameters 20–78 (the
// binding looks for them on both windows) and the carbon footprint answers, set by the test.
class SetupStandIn : public QDialog, public SetupDialogLink
{
public:
    // Builds one named control for each parameter tag the binding may look up on the setup side.
    // Tags with no control name and tags that belong to the analysis window are skipped, so no
    // name exists on both windows.
    SetupStandIn()
    {
        setObjectName(QStringLiteral("SetupStandIn"));
        for (int tag = 20; tag <= 78; ++tag) {
            const QString name = ParameterControlName(tag);
            // An analysis parameter's field is found on the form itself. A second control with the
            // same name here could be bound in its place.
            if (name.isEmpty() || IsAnalysisParameter(tag))
                continue;
            // Tags 71 and 72 are bound as two-item lists (index 0 Disabled, 1 Enabled); every
            // other tag is bound as a plain text field.
            if (tag == 71 || tag == 72) {
                auto *list = new QComboBox(this);
                list->addItems({QStringLiteral("Disabled"), QStringLiteral("Enabled")});
                list->setObjectName(name);
            } else {
                auto *field = new QLineEdit(this);
                field->setObjectName(name);
            }
        }
    }
    // The analysis window opens the setup through this reference. The script in ScriptedUi then
    // meets it under the object name "SetupStandIn".
    QDialog &dialog() override { return *this; }
    // Only records the page. customerNote expects 4 and carbonFootprintSettings expects 3, which
    // shows which page each caller asks for.
    void selectPage(int index) override { page = index; }
    // An empty optional stands for "no fuel button checked". carbonFootprintSettings shows that
    // the window then leaves its carbon texts as they were.
    std::optional<CarbonFuel> checkedFuel() const override { return fuel; }
    // The window puts this text in the sentence for a user-defined fuel, as in "Hydro at 0.100 Kg
    // of CO2/kWh".
    QString fuelDescription() const override { return description; }
    // Must match the start of the sentence the tests expect in CO2LABELMAIN. The window appends "
    // <fuel> at <factor> <unit> of CO2/kWh" to it.
    QString co2LabelCaption() const override
    {
        return QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity produced from");
    }
    QString companyInfo() const override { return company; }
    QString preparedBy() const override { return preparer; }

    // -1 until selectPage is called, so a test can tell that no page was asked for.
    int page = -1;
    // Starting with coal gives the default sentence "Coal at 0.705 Lbs of CO2/kWh". Tests change
    // these public fields inside a modal script before accepting or rejecting.
    std::optional<CarbonFuel> fuel = CarbonFuel::Coal;
    QString description = QStringLiteral("Hydro");
    QString company;
    QString preparer;
};

// The program's state as start-up leaves it with the default settings.
struct StartedState : AppState
{
    // Reproduces what start-up sets before any window opens. Without DefineAllParameters, the
    // parameters the window reads would have no limits or values.
    explicit StartedState(Prompter &door)
        : AppState(door)
    {
        params.DefineAllParameters();
        // The coal and natural gas factors the sentences later quote are 0.705 and 0.419.
        // WorkedExampleOfTheFan's 566,865 is 804,064 kWh × 0.705.
        project.Carbon = CarbonFactors{1.0, 0.705, 0.419, 0.55};
        project.CustomTitle1 = QStringLiteral("Custom Control 1");
        project.CustomTitle2 = QStringLiteral("Custom Control 2");
    }
};

// The analysis window with what it talks to.
struct Analysis
{
    // Members are built in the order they are declared. ui must come first, then state, setup and
    // overview, because each later member takes references to the earlier ones; reordering them
    // would hand over unbuilt objects.
    ScriptedUi ui;
    StartedState state{ui};
    SetupStandIn setup;
    // The overview dialog is shared with the window. Method buttons on the results page open it,
    // and methodButtons reads it back through a modal script.
    CalculationOverview overview{state, ui};
    AnalysisWindow form{state, ui, setup, overview};

    // Making the form the active window lets key clicks and focus checks, such as the focus on
    // PROJECTNAME and Return on the focus widget, reach it the way a user's keys would.
    void show()
    {
        form.show();
        QApplication::setActiveWindow(&form);
    }
    // The page index is the tab index: 0 customer, 1 system data, 2 results, 3 graphs, 4 report,
    // as helpTopics_data lays them out.
    QTabWidget &tabs() { return *form.findChild<QTabWidget *>(QStringLiteral("PageControl1")); }
    int page() { return tabs().currentIndex(); }
    void clickTab(int index)
    {
        QTabBar *bar = tabs().tabBar();
        // Clicks the centre of the tab's rectangle rather than calling setCurrentIndex, so the
        // window's own check on leaving a page runs, as in
        // tabClickWithBadTotalReturnsToSystemPageOnce.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // findChild searches the whole form, including pages not on screen, so controls on hidden
    // pages can be read too.
    template<class T = QWidget> T &get(const QString &name)
    {
        T *w = form.findChild<T *>(name);
        // Stops the run at once on a misspelt or renamed control, instead of dereferencing null.
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return *w;
    }
    // Reads the visible text of a label, field or any button, in that order. "<no text>" marks a
    // control of another kind, so a comparison against it fails instead of passing by chance.
    QString text(const QString &name)
    {
        QWidget &w = get(name);
        if (auto *label = qobject_cast<QLabel *>(&w))
            return label->text();
        if (auto *field = qobject_cast<QLineEdit *>(&w))
            return field->text();
        if (auto *button = qobject_cast<QAbstractButton *>(&w))
            return button->text();
        return QStringLiteral("<no text>");
    }
    // The control's own visible flag (its page may be behind another one).
    bool shown(const QString &name) { return !get(name).isHidden(); }
    // The colour the window sets for a control's text. The tests compare it with BlackText() and
    // RedText() for totals and savings.
    QColor colour(const QString &name) { return get(name).palette().color(QPalette::WindowText); }
    // Continue from page 0 to the page asked for.
    void continueTo(int page)
    {
        // The button name for page p is Continue[p]. Starting from the current page makes the call
        // a no-op when the window is already on or past the page asked for.
        const auto &buttons = AnalysisButtons::Continue;
        for (int p = this->page(); p < page; ++p)
            clickButton(form, QLatin1String(buttons[p]));
    }
};

// The tests pass this as an expectation where the full message goes on with "\rPercentages entered
// currently equal: N%", so an expectation is written as part of the message text.
const QString DutyMessage = QStringLiteral("Total Duty Cycle Percentages should equal 100%");

} // namespace

class TstAnalysisWindow : public QObject
{
    Q_OBJECT

private slots:
    // A fixed style keeps sizes and positions the same on every platform. resultsShape compares
    // exact pixel heights and tops, and fullLengthCustomTitlesShowWhole measures text widths.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void continueOnFirstPageWithBadTotalDoesNothing();
    void continueOnSystemPageWithBadTotalShowsMessage();
    void tabClickWithBadTotalReturnsToSystemPageOnce();
    void pageChangeRecalculates();
    void goBack_data();
    void goBack();
    void enterContinuesButNotOnReportPage();
    void messageOverWindowStoresFields();
    void saveEstimationStoresFieldsFirst();
    void helpTopics_data();
    void helpTopics();

    void dutyDisplayAtDefaults();
    void dutyFieldLeft_data();
    void dutyFieldLeft();
    void dutyTotalBack100Recalculates();
    void dutyReset();

    void workedExampleOfTheFan();
    void resultsShape_data();
    void resultsShape();
    void methodButtons_data();
    void methodButtons();
    void fullLengthCustomTitlesShowWhole();
    void dutyResetStaysPut();
    void vfdOverviewOfTheFan();
    void carbonFootprintSettings();
    void negativeSavingsInRed();

    void captions_data();
    void captions();
    void windowCaption();
    void customerNote();
    void setDefaultValues();
    void resetCustomerFields_data();
    void resetCustomerFields();
    void customerTexts();
    void incentiveKindSurvivesReopening();
    void carbonFootprintFlag();
    void showStartsOnFirstPage();
    void hiddenControls();
    void overTheProgramSetupDialog();
};

// Page 0 holds no duty fields, so Continue there moves on without checking the total: no message,
// no page change, while Label50 already shows the bad sum.
void TstAnalysisWindow::continueOnFirstPageWithBadTotalDoesNothing()
{
    Analysis a;
    // The default duty fields are 1, 2, 9, 17, 24, 17, 13, 11, 6 and 0, summing to 100. Raising
    // parameter 10 (the first field) from 1 to 51 adds 50, giving 150.
    a.state.params.setValue(10, 51); // total 150
    a.show();
    QVERIFY(clickButton(a.form, AnalysisButtons::Continue[0]));
    QCOMPARE(a.page(), 0);
    QVERIFY(a.ui.messages.isEmpty());
    QCOMPARE(a.text(QStringLiteral("Label50")), QStringLiteral("150%"));
}

void TstAnalysisWindow::continueOnSystemPageWithBadTotalShowsMessage()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    QCOMPARE(a.page(), 1);
    // In these tests field A1nn shows parameter nn: A110 is parameter 10, A101 parameter 1, A173
    // parameter 73.
    QVERIFY(typeInto(a.form, QStringLiteral("A110"), QStringLiteral("51")));
    a.ui.expect(MsgAnswer::Ok, DutyMessage);
    QVERIFY(clickButton(a.form, AnalysisButtons::Continue[1]));
    QCOMPARE(a.page(), 1);
    QCOMPARE(a.ui.messages.size(), 1);
    QCOMPARE(a.ui.messages[0].icon, MsgIcon::Error);
    QCOMPARE(
        a.ui.messages[0].text,
        QStringLiteral("Total Duty Cycle Percentages should equal 100%\rPercentages entered currently equal: 150%"));
}

// Leaving page 1 by a tab with a bad total sends the window back to page 1 with exactly one error
// message. The size check and scriptDone show that no second message or leftover expectation
// remains.
void TstAnalysisWindow::tabClickWithBadTotalReturnsToSystemPageOnce()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    // 50 replaces the default 1 in A110, so the total is 100 − 1 + 50 = 149.
    QVERIFY(typeInto(a.form, QStringLiteral("A110"), QStringLiteral("50"))); // total 149
    a.ui.expect(MsgAnswer::Ok, QStringLiteral("currently equal: 149%"));
    a.clickTab(3);
    QCOMPARE(a.page(), 1);
    QCOMPARE(a.ui.messages.size(), 1);
    QVERIFY(a.ui.scriptDone());
}

// Leaving page 1 by any route stores the fields and recomputes, so the results page reflects the
// new power without a Continue click.
void TstAnalysisWindow::pageChangeRecalculates()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    // Half the motor power halves the cost without speed control: 103,142.08 / 2.
    QVERIFY(typeInto(a.form, QStringLiteral("A105"), QStringLiteral("75")));
    a.clickTab(2);
    QCOMPARE(a.page(), 2);
    QCOMPARE(a.text(QStringLiteral("LINE4")), QStringLiteral("No Speed Control"));
    // The default motor power is 150.0 (see setDefaultValues), so typing 75 halves the
    // no-speed-control cost.
    QCOMPARE(a.text(QStringLiteral("VAL4")), QStringLiteral("$ 51,571"));
}

void TstAnalysisWindow::goBack_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("after"); // -1: the window closed
    // Each page is tried with both the GoBack button and Esc, which the window treats the same:
    // one page back, or closing from page 0.
    for (bool escape : {false, true}) {
        const char *how = escape ? "Esc" : "button";
        QTest::addRow("page 0, %s", how) << 0 << escape << -1;
        QTest::addRow("page 1, %s", how) << 1 << escape << 0;
        QTest::addRow("page 2, %s", how) << 2 << escape << 1;
        QTest::addRow("page 3, %s", how) << 3 << escape << 2;
        QTest::addRow("page 4, %s", how) << 4 << escape << 3;
    }
}

void TstAnalysisWindow::goBack()
{
    QFETCH(int, page);
    QFETCH(bool, escape);
    QFETCH(int, after);
    const auto &buttons = AnalysisButtons::GoBack;
    Analysis a;
    a.show();
    a.continueTo(page);
    QCOMPARE(a.page(), page);
    if (escape)
        QTest::keyClick(&a.form, Qt::Key_Escape);
    else
        QVERIFY(clickButton(a.form, QLatin1String(buttons[page])));
    // Closing from page 0 must end the dialog as rejected, the way QDialog::reject does, and not
    // as accepted.
    if (after < 0) {
        QVERIFY(!a.form.isVisible());
        QCOMPARE(a.form.result(), int(QDialog::Rejected));
    } else {
        QVERIFY(a.form.isVisible());
        QCOMPARE(a.page(), after);
    }
}

// Return and keypad Enter both act as Continue, and each new page puts the focus on its first
// field. On the report page (4) Return neither changes page nor closes the window.
void TstAnalysisWindow::enterContinuesButNotOnReportPage()
{
    Analysis a;
    a.show();
    QVERIFY(a.get(QStringLiteral("PROJECTNAME")).hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(a.page(), 1);
    QVERIFY(a.get(QStringLiteral("A101")).hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(a.page(), 2);
    a.continueTo(4);
    QCOMPARE(a.page(), 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(a.page(), 4);
    QVERIFY(a.form.isVisible());
}

void TstAnalysisWindow::messageOverWindowStoresFields()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    QVERIFY(typeInto(a.form, QStringLiteral("A101"), QStringLiteral("12")));
    QVERIFY(typeInto(a.form, QStringLiteral("A110"), QStringLiteral("50")));
    QCOMPARE(a.state.params.value(1), 24.0f); // a field reaches its parameter only when stored
    a.ui.expect(MsgAnswer::Ok, DutyMessage);
    // Continue fails here, because 12 + ... with A110 at 50 makes the total 149, but the fields
    // are stored before the message is shown, so both parameters change anyway.
    QVERIFY(clickButton(a.form, AnalysisButtons::Continue[1]));
    QCOMPARE(a.state.params.value(1), 12.0f);
    QCOMPARE(a.state.params.value(10), 50.0f);
}

// The save signal is sent only after the typed fields are stored, and the window stays open after
// saving.
void TstAnalysisWindow::saveEstimationStoresFieldsFirst()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    QVERIFY(typeInto(a.form, QStringLiteral("A102"), QStringLiteral("5")));
    a.continueTo(4);
    float daysWhenSaved = 0;
    // The lambda reads parameter 2 at the moment the signal is sent. Reading it after the click
    // could not tell "stored before" from "stored after".
    QObject::connect(&a.form, &AnalysisWindow::saveProjectRequested, &a.form,
                     [&] { daysWhenSaved = a.state.params.value(2); });
    QSignalSpy saves(&a.form, &AnalysisWindow::saveProjectRequested);
    QVERIFY(clickButton(a.form, AnalysisButtons::SaveEstimation));
    QCOMPARE(saves.size(), 1);
    QCOMPARE(daysWhenSaved, 5.0f);
    QVERIFY(a.form.isVisible());
}

void TstAnalysisWindow::helpTopics_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("topic");
    QTest::newRow("customer") << 0 << "HelpStep1"
                              << "STEP1";
    QTest::newRow("system data") << 1 << "Help"
                                 << "STEP2";
    QTest::newRow("results") << 2 << QString(AnalysisButtons::ResultsHelp) << "STEP4";
    QTest::newRow("graphs") << 3 << QString(AnalysisButtons::GraphsHelp) << "STEP5";
    QTest::newRow("report") << 4 << QString(AnalysisButtons::ReportHelp) << "STEP6";
}

// The window sends one help request carrying its topic as the first argument. The Help button name
// differs per page.
void TstAnalysisWindow::helpTopics()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, topic);
    Analysis a;
    a.show();
    a.continueTo(page);
    QSignalSpy help(&a.form, &AnalysisWindow::helpRequested);
    QVERIFY(clickButton(a.form, button));
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0][0].toString(), topic);
}

// At the default total of 100 the duty sum is black, the warning label is hidden and the duty bar
// is blue.
void TstAnalysisWindow::dutyDisplayAtDefaults()
{
    Analysis a;
    a.show();
    QCOMPARE(a.text(QStringLiteral("Label50")), QStringLiteral("100%"));
    QCOMPARE(a.colour(QStringLiteral("Label50")), BlackText());
    QVERIFY(!a.shown(QStringLiteral("LabelMustEqual100")));
    QVERIFY(a.form.dutyTotalValid());
    QCOMPARE(a.form.dutyBarColour(), QColor(Qt::blue));
}

// Each row edits A114 (default 24). The total is 100 − 24 plus the value kept: 19 gives 95%, 150
// is pulled to 100 with one beep giving 176%, empty counts as 0 giving 76%.
void TstAnalysisWindow::dutyFieldLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("beeps");
    QTest::newRow("19 instead of 24") << "19"
                                      << "19"
                                      << "95%" << 0;
    QTest::newRow("150 is pulled to 100") << "150"
                                          << "100"
                                          << "176%" << 1;
    QTest::newRow("empty counts as 0") << ""
                                       << "0"
                                       << "76%" << 0;
}

// Leaving a duty field with a total other than 100 turns the total and bar red, shows "Must equal
// 100%!" and raises no message. No estimate is computed: DutyCycle and VAL1 keep their values.
void TstAnalysisWindow::dutyFieldLeft()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, total);
    QFETCH(int, beeps);
    Analysis a;
    a.show();
    a.continueTo(1);
    const QString vfdBefore = a.text(QStringLiteral("VAL1"));
    // DutyCycle[k] holds field A11k, so A114 is DutyCycle[4].
    QVERIFY(typeInto(a.form, QStringLiteral("A114"), typed));
    QCOMPARE(a.text(QStringLiteral("A114")), shown);
    QCOMPARE(a.ui.beeps, beeps);
    QCOMPARE(a.text(QStringLiteral("Label50")), total);
    QCOMPARE(a.colour(QStringLiteral("Label50")), RedText());
    QVERIFY(a.shown(QStringLiteral("LabelMustEqual100")));
    QCOMPARE(a.text(QStringLiteral("LabelMustEqual100")), QStringLiteral("Must equal 100%!"));
    QCOMPARE(a.form.dutyBarColour(), QColor(Qt::red));
    // Nothing was computed: the estimate still holds the default share at 60 % flow.
    QCOMPARE(a.state.estimate.of(Application::Fan).DutyCycle[4], 24);
    QCOMPARE(a.text(QStringLiteral("VAL1")), vfdBefore);
    QVERIFY(a.ui.messages.isEmpty());
}

// The estimate is recomputed only when the duty total is back at 100, not while it is off.
void TstAnalysisWindow::dutyTotalBack100Recalculates()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    QVERIFY(typeInto(a.form, QStringLiteral("A110"), QStringLiteral("2"))); // 101
    // Still the default 1: with the total at 101 the typed 2 has not reached the estimate.
    QCOMPARE(a.state.estimate.of(Application::Fan).DutyCycle[0], 1);
    QVERIFY(typeInto(a.form, QStringLiteral("A111"), QStringLiteral("1"))); // 100 again
    QCOMPARE(a.text(QStringLiteral("Label50")), QStringLiteral("100%"));
    // A111 dropped from 2 to 1, so the total is 100 again and both typed values reach the estimate
    // together.
    QCOMPARE(a.state.estimate.of(Application::Fan).DutyCycle[0], 2);
    QCOMPARE(a.state.estimate.of(Application::Fan).DutyCycle[1], 1);
}

// ResetDutyCycle refills the ten fields with the default shares and clears the red state. It
// neither marks the project modified nor writes the parameters; parameter 10 keeps 1, the value
// from before typing.
void TstAnalysisWindow::dutyReset()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    QVERIFY(typeInto(a.form, QStringLiteral("A110"), QStringLiteral("40")));
    QVERIFY(typeInto(a.form, QStringLiteral("A119"), QStringLiteral("7")));
    a.state.project.ProjectModified = false;
    QVERIFY(clickButton(a.form, AnalysisButtons::ResetDutyCycle));
    // These defaults sum to 100, which is why the total turns black again.
    const QStringList expected = {"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"};
    const DutyTexts texts = a.form.dutyTexts();
    QCOMPARE(QStringList(texts.begin(), texts.end()), expected);
    QCOMPARE(a.text(QStringLiteral("Label50")), QStringLiteral("100%"));
    QCOMPARE(a.colour(QStringLiteral("Label50")), BlackText());
    QVERIFY(!a.shown(QStringLiteral("LabelMustEqual100")));
    QVERIFY(!a.state.project.ProjectModified);
    QCOMPARE(a.state.params.value(10), 1.0f); // unchanged: the fields are stored later
}

// Checks the default fan estimate end to end. Savings rows are measured against the drive: 103,142
// − 22,736 = 80,406, 75,015 − 22,736 = 52,279, 56,162 − 22,736 = 33,426, sorted from largest.
void TstAnalysisWindow::workedExampleOfTheFan()
{
    Analysis a;
    a.show();
    // kWh values are savings divided by the default 10.00 cents, so $80,406 gives 804,064.
    // Paybacks are the 12,000 in A109 divided by each saving: 12,000 / 80,406 = 0.149.
    const QList<std::pair<const char *, const char *>> expected = {
        {"FLOWM", "Payback Estimation: Fan Application "},
        {"LINE1", "Variable Speed Drive"},
        {"VAL1", "$ 22,736"},
        {"LINE2", "Inlet Vane Control"},
        {"VAL2", "$ 56,162"},
        {"LINE3", "Outlet Damper Control"},
        {"VAL3", "$ 75,015"},
        {"LINE4", "No Speed Control"},
        {"VAL4", "$ 103,142"},
        {"VALCUSTOM1", ""},
        {"VALCUSTOM2", ""},
        {"CONTROL1", "No Speed Control"},
        {"PAYBACK1", "No Speed Control"},
        {"VALUE1", "$ 80,406"},
        {"VALUE1_KWH", "804,064"},
        {"VALUE1_CFP", "566,865"},
        {"PAYBACKVALUE1", "0.149 Years"},
        {"CONTROL2", "Outlet Damper Control"},
        {"VALUE2", "$ 52,279"},
        {"VALUE2_KWH", "522,788"},
        {"VALUE2_CFP", "368,566"},
        {"PAYBACKVALUE2", "0.230 Years"},
        {"CONTROL3", "Inlet Vane Control"},
        {"VALUE3", "$ 33,426"},
        {"VALUE3_KWH", "334,264"},
        {"VALUE3_CFP", "235,656"},
        {"PAYBACKVALUE3", "0.359 Years"},
        {"CONTROL4", ""},
        {"VALUE4", ""},
        {"VALUE4_KWH", "-"},
        {"WeightLabel", "(Lbs)"},
        {"CO2LABELMAIN",
         "Carbon Dioxide (CO2) savings estimation based on electricity produced from Coal at 0.705 Lbs of CO2/kWh"},
    };
    // Structured bindings over std::pair give name and expected text. The texts are UTF-8
    // literals.
    for (const auto &[name, text] : expected)
        QCOMPARE(a.text(QLatin1String(name)), QString::fromUtf8(text));
    // Positive savings and paybacks stay black; negativeSavingsInRed shows the red case.
    for (const char *black : {"PAYBACKVALUE1", "PAYBACKVALUE3", "VALUE1_KWH", "VALUE3_CFP"})
        QCOMPARE(a.colour(QLatin1String(black)), BlackText());
    QVERIFY(a.shown(QStringLiteral("PAYBACK3")));
    QVERIFY(!a.shown(QStringLiteral("PAYBACK4")));
    QVERIFY(!a.shown(QStringLiteral("Panel15")));
    for (const char *hidden : {"HDR08A", "Label4", "Label61", "HDR03A", "PAGELBL01A"})
        QVERIFY2(!a.shown(QLatin1String(hidden)), hidden);
    QCOMPARE(a.text(QStringLiteral("HDR03A")), QStringLiteral("Annual Energy Savings VFD Versus:"));
}

// A fan has four method buttons and a pump three, plus one per selected custom curve. There is one
// results row fewer than buttons, since no speed control is the baseline. Each extra row adds 25
// pixels to the panel: 55, 80, 105, 130.
void TstAnalysisWindow::resultsShape_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<bool>("custom1");
    QTest::addColumn<bool>("custom2");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<int>("sentenceTop");
    QTest::newRow("fan") << 1 << false << false << 4 << 3 << 80 << 431;
    QTest::newRow("fan, both custom curves") << 1 << true << true << 6 << 5 << 130 << 481;
    QTest::newRow("pump") << 2 << false << false << 3 << 2 << 55 << 405;
    QTest::newRow("pump, custom curve 2") << 2 << false << true << 4 << 3 << 80 << 431;
    QTest::newRow("pump, both custom curves") << 2 << true << true << 5 << 4 << 105 << 456;
}

void TstAnalysisWindow::resultsShape()
{
    QFETCH(int, application);
    QFETCH(bool, custom1);
    QFETCH(bool, custom2);
    QFETCH(int, buttons);
    QFETCH(int, rows);
    QFETCH(int, panelHeight);
    QFETCH(int, sentenceTop);
    Analysis a;
    // Application values 1 and 2 are converted to the enum here; FLOWM later names 1 as Fan and 2
    // as Pump.
    a.state.project.ApplicationType = Application(application);
    a.state.project.Selection.custom1 = custom1;
    a.state.project.Selection.custom2 = custom2;
    a.show();
    const QStringList lines = {"LINE1", "LINE2", "LINE3", "LINE4", "LINECUSTOM1", "LINECUSTOM2"};
    const QStringList values = {"VAL1", "VAL2", "VAL3", "VAL4", "VALCUSTOM1", "VALCUSTOM2"};
    // Buttons past the count are hidden and their value text is empty, so the check runs over all
    // six slots, not only the used ones.
    for (int p = 0; p < lines.size(); ++p) {
        QCOMPARE(a.shown(lines[p]), p < buttons);
        QCOMPARE(a.text(values[p]).isEmpty(), p >= buttons);
    }
    // All five row slots are checked so that surplus rows are proven hidden.
    for (int r = 1; r <= 5; ++r) {
        const QString n = QString::number(r);
        for (const char *prefix : {"CONTROL", "VALUE", "PAYBACKVALUE", "PAYBACK"})
            QCOMPARE(a.shown(QLatin1String(prefix) + n), r <= rows);
        QCOMPARE(a.shown("VALUE" + n + "_KWH"), r <= rows);
        QCOMPARE(a.shown("VALUE" + n + "_CFP"), r <= rows);
    }
    // Where the panel and the sentence stand is seen with the page.
    a.continueTo(2);
    // Sizes are checked only after the results page is current, because layout runs for the page
    // that is on screen.
    QCOMPARE(a.get(QStringLiteral("ResultPanel")).height(), panelHeight);
    QCOMPARE(a.get(QStringLiteral("CO2LABELMAIN")).y(), sentenceTop);
    QCOMPARE(a.text(QStringLiteral("FLOWM")), application == 1
                                                  ? QStringLiteral("Payback Estimation: Fan Application ")
                                                  : QStringLiteral("Payback Estimation: Pump Application "));
}

// overviewMethod is the code the calculation overview reports: 1 drive, 2 outlet damper, 3 inlet
// vane or throttling valve, 4 and 5 the custom curves. The last button always means no speed
// control.
void TstAnalysisWindow::methodButtons_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<bool>("customCurves");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("overviewApplication");
    QTest::addColumn<int>("overviewMethod"); // 0: the no-speed-control message instead of an overview
    QTest::newRow("fan LINE1") << 1 << false << "LINE1"
                               << "Variable Speed Drive" << 1 << 1;
    QTest::newRow("fan LINE2") << 1 << false << "LINE2"
                               << "Inlet Vane Control" << 1 << 3;
    QTest::newRow("fan LINE3") << 1 << false << "LINE3"
                               << "Outlet Damper Control" << 1 << 2;
    QTest::newRow("fan LINE4") << 1 << false << "LINE4"
                               << "No Speed Control" << 0 << 0;
    // With custom curves on, the custom titles take LINE1 and LINE2.
    QTest::newRow("fan custom LINE1") << 1 << true << "LINE1"
                                      << "Custom Control 1" << 1 << 4;
    QTest::newRow("fan custom LINE2") << 1 << true << "LINE2"
                                      << "Custom Control 2" << 1 << 5;
    QTest::newRow("fan custom LINECUSTOM2") << 1 << true << "LINECUSTOM2"
                                            << "No Speed Control" << 0 << 0;
    QTest::newRow("pump LINE1") << 2 << false << "LINE1"
                                << "Variable Speed Drive" << 2 << 1;
    QTest::newRow("pump LINE2") << 2 << false << "LINE2"
                                << "Throttling Valve Control" << 2 << 3;
    QTest::newRow("pump LINE3") << 2 << false << "LINE3"
                                << "No Speed Control" << 0 << 0;
}

// Showing the "Must equal 100%" label must not shift the reset button within the form.
void TstAnalysisWindow::dutyResetStaysPut()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    const auto &reset = a.get<QPushButton>(AnalysisButtons::ResetDutyCycle);
    // The position is taken relative to the form, so moving the window itself would not count.
    const QPoint before = reset.mapTo(&a.form, QPoint(0, 0));
    QVERIFY(typeInto(a.form, QStringLiteral("A110"), QStringLiteral("5")));
    QVERIFY(a.get<QLabel>(QStringLiteral("LabelMustEqual100")).isVisible());
    // Lets pending layout requests run before comparing, otherwise a shift would not yet be
    // applied.
    QCoreApplication::processEvents();
    QCOMPARE(reset.mapTo(&a.form, QPoint(0, 0)), before);
}

// Long custom titles on result buttons and row labels must show whole, or be elided with the full
// title as tooltip.
void TstAnalysisWindow::fullLengthCustomTitlesShowWhole()
{
    // A custom title as long as the setup takes (25 characters), in wide letters.
    const QString one = QStringLiteral("WWWWWWW Magnetic Coupling");
    const QString two = QStringLiteral("MMMMMMMM Variable Pitch X");
    QCOMPARE(one.size(), 25);
    Analysis a;
    a.state.project.Selection.custom1 = a.state.project.Selection.custom2 = true;
    a.state.project.CustomTitle1 = one;
    a.state.project.CustomTitle2 = two;
    a.show();
    a.continueTo(2);
    // Whole, or elided with the whole title as its tooltip.
    auto shownWhole = [](const QWidget &w, const QString &text, const QString &title) {
        // Allows 12 pixels for a push button's own margins; a label's whole width is usable.
        const int room = qobject_cast<const QPushButton *>(&w) ? w.width() - 12 : w.width();
        return (text == title && w.fontMetrics().horizontalAdvance(text) <= room) ||
               (text != title && w.toolTip() == title);
    };
    int buttons = 0;
    for (const char *name : {"LINE1", "LINE2", "LINE3", "LINE4", "LINECUSTOM1", "LINECUSTOM2"}) {
        const auto &button = a.get<QPushButton>(QLatin1String(name));
        // Only the buttons whose text holds one of the custom titles are checked. An elided text
        // still contains "Magnetic" or "Pitch" from the title's start or end.
        if (button.isHidden() || (!button.text().contains(u"Magnetic") && !button.text().contains(u"Pitch")))
            continue;
        const QString title = button.text().contains(u"Magnetic") ? one : two;
        QVERIFY2(shownWhole(button, button.text(), title), qPrintable(button.text()));
        ++buttons;
    }
    // Exactly one button per custom title must be found, so a hidden or missing button fails the
    // test.
    QCOMPARE(buttons, 2);
    int rows = 0;
    for (int r = 1; r <= 5; ++r) {
        const auto &label = a.get<QLabel>(QStringLiteral("CONTROL%1").arg(r));
        if (label.text() == one || label.text() == two) {
            QVERIFY2(shownWhole(label, label.text(), label.text()), qPrintable(label.text()));
            ++rows;
        }
    }
    QCOMPARE(rows, 2);
}

// Clicking a method button opens the calculation overview for that method, or, for no speed
// control, only an information message. The script must be fully used.
void TstAnalysisWindow::methodButtons()
{
    QFETCH(int, application);
    QFETCH(bool, customCurves);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, overviewApplication);
    QFETCH(int, overviewMethod);
    Analysis a;
    a.state.project.ApplicationType = Application(application);
    a.state.project.Selection.custom1 = a.state.project.Selection.custom2 = customCurves;
    a.show();
    a.continueTo(2);
    QCOMPARE(a.text(button), caption);
    if (overviewMethod == 0) {
        a.ui.expect(MsgAnswer::Ok,
                    QStringLiteral("No Speed Control: Energy Cost when the motor is running across the line."));
    } else {
        // The overview is found by its object name "TCALCREP". Rejecting it inside the script lets
        // the modal call return so the click completes.
        a.ui.expectModal(
            [&](QDialog &overview) {
                auto &shown = static_cast<CalculationOverview &>(overview);
                QCOMPARE(int(shown.application()), overviewApplication);
                QCOMPARE(shown.methodCode(), overviewMethod);
                overview.reject();
            },
            QStringLiteral("TCALCREP"));
    }
    QVERIFY(clickButton(a.form, button));
    QVERIFY2(a.ui.scriptDone(), qPrintable(a.ui.pendingScript()));
    if (overviewMethod == 0)
        QCOMPARE(a.ui.messages[0].icon, MsgIcon::Information);
}

// The drive overview for the default fan lists per-flow values. 87.60 hours is 1% of the 8,760
// total, matching the 1 in Ap10.
void TstAnalysisWindow::vfdOverviewOfTheFan()
{
    Analysis a;
    a.show();
    a.continueTo(2);
    QMap<QString, QString> seen;
    // The labels must be read while the modal overview is open; they are not kept after the script
    // ends.
    a.ui.expectModal([&](QDialog &overview) {
        for (const char *name : {"Ap10", "HRY10", "SHP10", "CPH10", "Ap100", "HRY100", "SHP100", "OC100", "TOTHOUR",
                                 "POWER_LABEL", "FLOWM"})
            seen[QLatin1String(name)] = overview.findChild<QLabel *>(QLatin1String(name))->text();
        clickButton(overview, QStringLiteral("Help"));
    });
    QSignalSpy help(&a.form, &AnalysisWindow::helpRequested);
    QVERIFY(clickButton(a.form, QStringLiteral("LINE1")));
    QCOMPARE(seen.value("Ap10"), QStringLiteral("1"));
    QCOMPARE(seen.value("HRY10"), QStringLiteral("87.60"));
    QCOMPARE(seen.value("SHP10"), QStringLiteral("150.00"));
    QCOMPARE(seen.value("CPH10"), QStringLiteral("$  12.14"));
    QCOMPARE(seen.value("Ap100"), QStringLiteral("0"));
    QCOMPARE(seen.value("HRY100"), QStringLiteral("0.00"));
    QCOMPARE(seen.value("SHP100"), QStringLiteral("0.15"));
    QCOMPARE(seen.value("OC100"), QStringLiteral("$  0.00"));
    QCOMPARE(seen.value("TOTHOUR"), QStringLiteral("8,760.00"));
    QCOMPARE(seen.value("POWER_LABEL"), QStringLiteral("Shaft HP"));
    QCOMPARE(seen.value("FLOWM"), QStringLiteral("AIR"));
    // The overview's Help reaches the program through this window.
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0][0].toString(), QStringLiteral("STEP4"));
}

// The CFP button opens the setup on page 3 and rereads the fuel, unit and factor when it closes.
// Accepting or rejecting makes no difference; only an unchecked fuel leaves the texts alone.
void TstAnalysisWindow::carbonFootprintSettings()
{
    Analysis a;
    a.show();
    a.continueTo(2);
    const QString sentenceStart =
        QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity produced from ");

    // Natural gas in kilograms.
    a.ui.expectModal(
        [&](QDialog &setup) {
            // These assignments stand in for the user picking a fuel and unit in the setup before
            // it closes.
            a.setup.fuel = CarbonFuel::NaturalGas;
            a.state.project.CarbonWeightUnit = WeightUnit::Kilograms;
            setup.accept();
        },
        QStringLiteral("SetupStandIn"));
    QVERIFY(clickButton(a.form, QStringLiteral("CFPButton")));
    QCOMPARE(a.setup.page, 3);
    QCOMPARE(a.text(QStringLiteral("CO2LABELMAIN")),
             sentenceStart + QStringLiteral("Natural Gas at 0.419 Kg of CO2/kWh"));
    QCOMPARE(a.text(QStringLiteral("WeightLabel")), QStringLiteral("(Kg)"));
    QCOMPARE(a.text(QStringLiteral("VALUE1_CFP")), QStringLiteral("336,903")); // 804,063.8 kWh × 0.419

    // No fuel button checked: the carbon texts stay as they were.
    a.ui.expectModal([&](QDialog &setup) {
        // Rejected with no fuel checked: the Natural Gas texts from the step before remain.
        a.setup.fuel = std::nullopt;
        setup.reject();
    });
    QVERIFY(clickButton(a.form, QStringLiteral("CFPButton")));
    QCOMPARE(a.text(QStringLiteral("CO2LABELMAIN")),
             sentenceStart + QStringLiteral("Natural Gas at 0.419 Kg of CO2/kWh"));
    QCOMPARE(a.text(QStringLiteral("VALUE1_CFP")), QStringLiteral("336,903"));

    // The user's own fuel.
    a.ui.expectModal([&](QDialog &setup) {
        // UserDefined takes its name from fuelDescription ("Hydro") and its factor from
        // Carbon.user. 804,064 kWh × 0.1 gives 80,406.
        a.setup.fuel = CarbonFuel::UserDefined;
        a.state.project.Carbon.user = 0.1;
        setup.accept();
    });
    QVERIFY(clickButton(a.form, QStringLiteral("CFPButton")));
    QCOMPARE(a.text(QStringLiteral("CO2LABELMAIN")), sentenceStart + QStringLiteral("Hydro at 0.100 Kg of CO2/kWh"));
    QCOMPARE(a.text(QStringLiteral("VALUE1_CFP")), QStringLiteral("80,406"));
}

// Puts all operating time in the first duty field.
void TstAnalysisWindow::negativeSavingsInRed()
{
    // All the time at full flow: every throttling method costs what no speed control costs, the drive more.
    Analysis a;
    // Parameters 10 to 19 are the ten duty fields; 100 plus nine zeros keeps the total valid so
    // the estimate is computed.
    a.state.params.setValue(10, 100);
    for (int k = 11; k <= 19; ++k)
        a.state.params.setValue(k, 0);
    a.show();
    for (int r = 1; r <= 3; ++r) {
        const QString n = QString::number(r);
        // Negative savings are shown with the currency and a minus sign, while kWh and CO2 show
        // "None" and payback "Never", all in red.
        QVERIFY2(a.text("VALUE" + n).startsWith(QStringLiteral("$ -")), qPrintable(a.text("VALUE" + n)));
        for (const QString &name : {"VALUE" + n + "_KWH", "VALUE" + n + "_CFP"}) {
            QCOMPARE(a.text(name), QStringLiteral("None"));
            QCOMPARE(a.colour(name), RedText());
        }
        QCOMPARE(a.text("PAYBACKVALUE" + n), QStringLiteral("Never"));
        QCOMPARE(a.colour("PAYBACKVALUE" + n), RedText());
    }
}

void TstAnalysisWindow::captions_data()
{
    QTest::addColumn<bool>("kw");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("subUnit");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("incentiveUnit");
    QTest::addColumn<double>("powerFactor");
    // 0.7457 is the kW in one horsepower. With power in kW the factor is 1.0.
    QTest::newRow("HP, dollar") << false << "$"
                                << "Cents"
                                << "HP"
                                << "$/HP" << 0.7457;
    QTest::newRow("kW, dollar") << true << "$"
                                << "Cents"
                                << "kW"
                                << "$/kW" << 1.0;
    QTest::newRow("kW, pound") << true << "£"
                               << "Pence"
                               << "kW"
                               << "£/kW" << 1.0;
}

// The unit and currency settings flow into the captions, the incentive unit, both currency labels
// and the money values, which begin with the symbol and a space.
void TstAnalysisWindow::captions()
{
    QFETCH(bool, kw);
    QFETCH(QString, symbol);
    QFETCH(QString, subUnit);
    QFETCH(QString, power);
    QFETCH(QString, incentiveUnit);
    QFETCH(double, powerFactor);
    Analysis a;
    a.state.project.PowerInKW = kw;
    a.state.project.CurrencySymbol = symbol;
    a.state.project.CurrencySubUnit = subUnit;
    a.show();
    QCOMPARE(a.text(QStringLiteral("Power_Label")), power);
    QCOMPARE(a.form.powerLabelText(), power);
    QCOMPARE(a.text(QStringLiteral("CompanyIncentiveLabel")), incentiveUnit);
    QCOMPARE(a.text(QStringLiteral("Currency_label")), symbol);
    QCOMPARE(a.text(QStringLiteral("Currency_label2")), subUnit);
    QCOMPARE(PowerFactorFor(a.state.project.PowerInKW), powerFactor);
    QVERIFY(a.text(QStringLiteral("VAL1")).startsWith(symbol + u' '));
}

// The caption changes only on a show whose duty total is valid. A bad total keeps whatever caption
// was there before, even from another application.
void TstAnalysisWindow::windowCaption()
{
    Analysis a;
    const QString initial = QStringLiteral("Fan & Pump Analysis using a Variable Frequency Drive");
    QCOMPARE(a.form.windowTitle(), initial);

    // A failing duty cycle on show keeps the caption.
    a.state.params.setValue(10, 50);
    // Total 149 here, so the caption stays the initial one.
    a.show();
    QCOMPARE(a.form.windowTitle(), initial);
    a.form.reject();

    // Each reject closes the dialog so the next show starts afresh on page 0.
    a.state.params.setValue(10, 1);
    a.state.project.ApplicationType = Application::Pump;
    a.show();
    QCOMPARE(a.form.windowTitle(), QStringLiteral("Active Project: Pump Application"));
    a.form.reject();

    // Fan with a bad total: the caption keeps "Pump" from the previous valid show.
    a.state.params.setValue(10, 50);
    a.state.project.ApplicationType = Application::Fan;
    a.show();
    QCOMPARE(a.form.windowTitle(), QStringLiteral("Active Project: Pump Application"));
    a.form.reject();

    a.state.params.setValue(10, 1);
    a.show();
    QCOMPARE(a.form.windowTitle(), QStringLiteral("Active Project: Fan Application"));
}

// The notes are shown while ShowCustomerInfo is off. Clicking NOTE3 or Report Layout opens the
// setup on page 4, and on return the notes follow the option, whether the setup was accepted or
// rejected.
void TstAnalysisWindow::customerNote()
{
    Analysis a;
    a.state.prefs.ShowCustomerInfo = false;
    a.show();
    for (const char *note : {"NOTE1", "NOTE2", "NOTE3"})
        QVERIFY2(a.shown(QLatin1String(note)), note);
    a.ui.expectModal(
        [&](QDialog &setup) {
            QCOMPARE(a.setup.page, 4);
            a.state.prefs.ShowCustomerInfo = true;
            setup.accept();
        },
        QStringLiteral("SetupStandIn"));
    // A label is clicked with the mouse directly, since clickButton targets buttons.
    QTest::mouseClick(&a.get(QStringLiteral("NOTE3")), Qt::LeftButton);
    QVERIFY(a.ui.scriptDone());
    for (const char *note : {"NOTE1", "NOTE2", "NOTE3"})
        QVERIFY2(!a.shown(QLatin1String(note)), note);

    // The Report Layout button goes the same way; turning the option off shows the note again.
    a.ui.expectModal([&](QDialog &setup) {
        a.state.prefs.ShowCustomerInfo = false;
        setup.reject();
    });
    QVERIFY(clickButton(a.form, QStringLiteral("ReportLayoutStep1")));
    QVERIFY(a.shown(QStringLiteral("NOTE1")));
}

// Resets parameters 1 to 19 to their defaults, clears the customer texts with one change signal
// per field that held text, and marks the project modified. It works without the window being
// shown.
void TstAnalysisWindow::setDefaultValues()
{
    Analysis a;
    a.form.setCustomerTexts({QStringLiteral("Jane"), QString(), QStringLiteral("Northwind")});
    // Setting every parameter to its minimum first makes sure each reset value really comes from
    // the defaults.
    for (int k = 1; k <= 19; ++k)
        a.state.params.setValue(k, a.state.params[k].Min);
    a.state.project.ProjectModified = false;
    QSignalSpy changes(&a.form, &AnalysisWindow::customerTextChanged);
    a.form.set_default_values();
    QCOMPARE(changes.size(), 2); // the two fields that held text
    QVERIFY(a.state.project.ProjectModified);
    for (int k = 1; k <= 19; ++k)
        QCOMPARE(a.state.params.value(k), float(ProjectParameterDefaults[k - 1]));
    for (const QString &text : a.form.customerTexts())
        QVERIFY(text.isEmpty());

    a.show();
    // The fields show per-field formats: whole numbers, two or one decimals, and thousands
    // separators.
    QCOMPARE(a.text(QStringLiteral("A101")), QStringLiteral("24"));
    QCOMPARE(a.text(QStringLiteral("A104")), QStringLiteral("10.00"));
    QCOMPARE(a.text(QStringLiteral("A105")), QStringLiteral("150.0"));
    QCOMPARE(a.text(QStringLiteral("A109")), QStringLiteral("12,000"));
    QCOMPARE(a.text(QStringLiteral("A114")), QStringLiteral("24"));
    QCOMPARE(a.text(QStringLiteral("A107")), QStringLiteral("97.0"));
}

// ResetStep1 clears the customer fields. The project counts as modified, with one change signal,
// only when a field held text.
void TstAnalysisWindow::resetCustomerFields_data()
{
    QTest::addColumn<QString>("filled");
    QTest::addColumn<bool>("modified");
    QTest::newRow("all empty") << QString() << false;
    QTest::newRow("e-mail filled") << "EmailFor" << true;
    QTest::newRow("project name filled") << "PROJECTNAME" << true;
}

void TstAnalysisWindow::resetCustomerFields()
{
    QFETCH(QString, filled);
    QFETCH(bool, modified);
    Analysis a;
    a.show();
    if (!filled.isEmpty())
        a.get<QLineEdit>(filled).setText(QStringLiteral("something"));
    a.state.project.ProjectModified = false;
    QSignalSpy changes(&a.form, &AnalysisWindow::customerTextChanged);
    QVERIFY(clickButton(a.form, QStringLiteral("ResetStep1")));
    QCOMPARE(a.state.project.ProjectModified, modified);
    QCOMPARE(changes.size(), modified ? 1 : 0);
    for (const QString &text : a.form.customerTexts())
        QVERIFY(text.isEmpty());
}

// setCustomerTexts accepts fewer than 10 texts and fills the remaining fields with empty ones. It
// marks the project modified and sends one signal per text that changed.
void TstAnalysisWindow::customerTexts()
{
    Analysis a;
    QSignalSpy changes(&a.form, &AnalysisWindow::customerTextChanged);
    const QString longCompany(80, u'C'); // longer than a user may type: kept whole
    a.form.setCustomerTexts({QStringLiteral("Jane Miller"), QStringLiteral("Engineer"), longCompany});
    QCOMPARE(a.text(QStringLiteral("PREPFOR")), QStringLiteral("Jane Miller"));
    QCOMPARE(a.text(QStringLiteral("Titlefor")), QStringLiteral("Engineer"));
    QCOMPARE(a.text(QStringLiteral("Companyfor")), longCompany);
    // The list always has 10 entries: 0 PREPFOR, 1 Titlefor, 2 Companyfor, 8 EmailFor, 9 the
    // project name.
    QCOMPARE(a.form.customerTexts().size(), 10);
    QCOMPARE(a.form.customerTexts()[2], longCompany);
    QVERIFY(a.form.customerTexts()[9].isEmpty());
    QVERIFY(a.state.project.ProjectModified);
    QCOMPARE(changes.size(), 3);

    QStringList all;
    for (int i = 0; i < 10; ++i)
        all << QStringLiteral("text %1").arg(i);
    a.form.setCustomerTexts(all);
    QCOMPARE(a.form.customerTexts(), all);
    QCOMPARE(a.form.projectName(), QStringLiteral("text 9"));
    QCOMPARE(a.text(QStringLiteral("EmailFor")), QStringLiteral("text 8"));
    // Typing limits stay: 60 characters, 35 for the telephone and fax numbers.
    a.show();
    for (const auto &[name, limit] : {std::pair{QStringLiteral("Companyfor"), 60}, {QStringLiteral("Telfor"), 35}}) {
        auto &field = a.get<QLineEdit>(name);
        field.setFocus();
        field.selectAll();
        // selectAll makes the 70 keys replace the text, so the final length equals the field's
        // limit.
        QTest::keyClicks(&field, QString(70, u'x'));
        QCOMPARE(field.text().size(), limit);
    }
}

// The incentive radio buttons write 1 or 0 into the hidden A173. Closing stores the field in
// parameter 73, and the next show restores the radio from the parameter.
void TstAnalysisWindow::incentiveKindSurvivesReopening()
{
    Analysis a;
    a.show();
    QVERIFY(a.get<QRadioButton>(QStringLiteral("Incentive01")).isChecked());
    QCOMPARE(a.text(QStringLiteral("A173")), QStringLiteral("1"));
    a.continueTo(1);
    QVERIFY(checkButton(a.form, QStringLiteral("Incentive02")));
    QCOMPARE(a.text(QStringLiteral("A173")), QStringLiteral("0"));
    // The first Esc goes from page 1 back to page 0.
    QTest::keyClick(&a.form, Qt::Key_Escape);
    QTest::keyClick(&a.form, Qt::Key_Escape); // page 0: closes
    QVERIFY(!a.form.isVisible());
    QCOMPARE(a.state.params.value(73), 0.0f);

    a.show();
    QVERIFY(a.get<QRadioButton>(QStringLiteral("Incentive02")).isChecked());
    QVERIFY(!a.get<QRadioButton>(QStringLiteral("Incentive01")).isChecked());
    QCOMPARE(a.text(QStringLiteral("A173")), QStringLiteral("0"));
}

// The hidden CBFP_SELECT box mirrors parameter 75 through A175. Even a reject stores the field.
void TstAnalysisWindow::carbonFootprintFlag()
{
    Analysis a;
    a.state.params.setValue(75, 1);
    a.show();
    auto &box = a.get<QCheckBox>(QStringLiteral("CBFP_SELECT"));
    QVERIFY(box.isChecked());
    QVERIFY(box.isHidden());
    QCOMPARE(a.text(QStringLiteral("A175")), QStringLiteral("1"));
    box.setChecked(false);
    QCOMPARE(a.text(QStringLiteral("A175")), QStringLiteral("0"));
    a.form.reject();
    QCOMPARE(a.state.params.value(75), 0.0f);
}

// Each show starts on page 0 and rereads the drive curve; its first point 0.955 shows as the
// percentage 95.50.
void TstAnalysisWindow::showStartsOnFirstPage()
{
    Analysis a;
    a.show();
    a.continueTo(3);
    a.form.reject();
    a.state.curves[CurveId::Vfd][0] = 0.955;
    a.show();
    QCOMPARE(a.page(), 0);
    QCOMPARE(a.text(QStringLiteral("DRIVEEFF")), QStringLiteral("95.50"));
}

// isVisibleTo checks against the form and ignores whether the page is current, unlike shown().
// Hidden controls keep their texts, as HDR04A and LBLAH01A show.
void TstAnalysisWindow::hiddenControls()
{
    Analysis a;
    a.show();
    a.continueTo(1);
    QVERIFY(a.get(QStringLiteral("A101")).isVisibleTo(&a.form));
    for (const char *name : {"A107", "A173", "A175", "DRIVEEFF", "LabelDriveEfficiency", "LabelCompanyIncentive",
                             "HDR04A", "HDR01A", "LBLAH01A", "HDR06A"})
        QVERIFY2(!a.get(QLatin1String(name)).isVisibleTo(&a.form), name);
    QCOMPARE(a.text(QStringLiteral("HDR04A")), QStringLiteral("Duty Cycle"));
    QCOMPARE(a.text(QStringLiteral("LBLAH01A")), QStringLiteral("Total Annual Hours of Operation : "));
    a.continueTo(2);
    QVERIFY(a.get(QStringLiteral("CONTROL1")).isVisibleTo(&a.form));
    for (const char *name : {"HDR08A", "Label4", "Label61", "HDR03A", "PAGELBL01A", "PAYBACK1"})
        QVERIFY2(!a.get(QLatin1String(name)).isVisibleTo(&a.form), name);
    a.continueTo(4);
    QVERIFY(!a.get(QStringLiteral("CBFP_SELECT")).isVisibleTo(&a.form));
}

// Runs the window beside the real setup dialog, which opens on page 3 under the name "TMULTIP". A
// fuel clicked there takes effect even after Cancel; the weight unit stays Lbs.
void TstAnalysisWindow::overTheProgramSetupDialog()
{
    ProgramFixture fx;
    fx.windows->setup->Load_OPT2();
    AnalysisWindow &form = fx.analysis();
    form.show();
    QApplication::setActiveWindow(&form);
    auto sentence = [&] {
        return form.findChild<QLabel *>(QStringLiteral("CO2LABELMAIN"))->text();
    };
    QCOMPARE(sentence(), QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity produced from "
                                        "Coal at 0.705 Lbs of CO2/kWh"));
    QVERIFY(clickButton(form, AnalysisButtons::Continue[0]));
    QVERIFY(clickButton(form, AnalysisButtons::Continue[1]));
    // The setup opens on its carbon footprint page; a fuel clicked there counts even after Cancel.
    int setupPage = -1;
    // Within the script, CFP02 is checked and then Cancel pressed. The resulting sentence shows
    // that button selects Natural Gas.
    fx.ui.expectModal(
        [&](QDialog &setup) {
            setupPage = setup.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->currentIndex();
            checkButton(setup, QStringLiteral("CFP02"));
            clickButton(setup, QStringLiteral("cancel_button"));
        },
        QStringLiteral("TMULTIP"));
    QVERIFY(clickButton(form, QStringLiteral("CFPButton")));
    QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
    QCOMPARE(setupPage, 3);
    QVERIFY2(sentence().endsWith(QStringLiteral("from Natural Gas at 0.419 Lbs of CO2/kWh")), qPrintable(sentence()));
}

// QTEST_MAIN builds the QApplication that widgets need and runs every private slot in declaration
// order.
QTEST_MAIN(TstAnalysisWindow)
#include "tst_analysiswindow.moc"
