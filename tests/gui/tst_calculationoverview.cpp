/*
 * Tests the dialog that shows the estimated power, hours and costs for a fan or a pump under one
 * control method. Each test builds a fresh Overview fixture, which fills the estimate for both
 * applications. It then calls show with an application code, a method code, a power unit label and
 * share texts, and reads label texts back by object name. Data rows pair codes with expected
 * formatted strings. Other tests change figures, currency or share texts before show, or check the
 * fixed texts, the layout and the ways the dialog closes.
 */
#include "ControlNames.h"
#include "ScriptedUi.h"
#include "WidgetActions.h"
#include "core/AppState.h"
#include "core/engine/ComputeEstimate.h"
#include "gui/analysis/CalculationOverview.h"
#include "gui/look/ProgramLook.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Ten share texts, one per flow row: entry n-1 appears in label Ap(n*10), so "24" lands in Ap50
// and "0" in Ap100; they add up to the "100" the tests expect in Label23.
const DutyTexts DefaultDutyTexts = {"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"};

// The overview after the defaults have been computed for a fan and a pump, as the analysis window leaves it.
struct Overview
{
    Overview()
    {
        // Parameters must be defined before FromParameters reads them into the inputs.
        state.params.DefineAllParameters();
        const EstimateInputs in = EstimateInputs::FromParameters(state.params, state.project.Seps);
        // Both applications are computed so any test can show either one without further setup.
        for (Application app : {Application::Fan, Application::Pump})
            ComputeEstimate(state.estimate, app, in, state.curves, 0.7457, state.project.Seps);
    }

    // Shows the window for an application and method code, as a method button does.
    void show(int application, int method, const QString &powerLabel = QStringLiteral("HP"),
              const DutyTexts &duty = DefaultDutyTexts)
    {
        // Only code 2 selects the pump; 1, 0 or any other value shows the fan.
        window.setOverview(application == 2 ? Application::Pump : Application::Fan, method);
        window.setAnalysisTexts(powerLabel, duty);
        window.show();
    }
    QString text(const QString &name) const
    {
        const QLabel *label = window.findChild<QLabel *>(name);
        // A missing label yields a text naming it, so QCOMPARE fails with the bad name instead of
        // dereferencing null.
        return label ? label->text() : QStringLiteral("<no label %1>").arg(name);
    }

    // Declaration order is initialisation order: ui must exist before state takes it, and state
    // before the window takes both.
    ScriptedUi ui;
    AppState state{ui};
    CalculationOverview window{state, ui};
};

} // namespace

// Each slot builds its own fixture, so no figures carry over between tests or data rows.
class TstCalculationOverview : public QObject
{
    Q_OBJECT

private slots:
    // A fixed style makes widget metrics independent of the platform's default style.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }

    void methodColumns_data();
    void methodColumns();
    void vfdOfTheFan();
    void codeWithoutMethodKeepsColumns_data();
    void codeWithoutMethodKeepsColumns();
    void numberTexts();
    void sharesAreTheCheckedTexts();
    void powerHeading_data();
    void powerHeading();
    void fixedTexts();
    void closing_data();
    void closing();
};

// The 100 % shaft power is 150.00 in every row. Custom curves 4 and 5 give identical figures, and
// the pump's valve (3) matches the fan's outlet damper (2).
void TstCalculationOverview::methodColumns_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("power90");   // shaft power at 90 % flow
    QTest::addColumn<QString>("rate100");   // cost per hour at 100 % flow
    QTest::addColumn<QString>("rate90");    // cost per hour at 90 % flow
    QTest::addColumn<QString>("totalCost"); // annual cost
    QTest::newRow("fan, drive") << 1 << 1 << "AIR"
                                << "109.35"
                                << "$  12.14"
                                << "$  8.85"
                                << "$  22,736";
    QTest::newRow("fan, outlet damper") << 1 << 2 << "AIR"
                                        << "142.38"
                                        << "$  11.77"
                                        << "$  11.18"
                                        << "$  75,015";
    QTest::newRow("fan, inlet vane") << 1 << 3 << "AIR"
                                     << "135.00"
                                     << "$  11.77"
                                     << "$  10.60"
                                     << "$  56,162";
    QTest::newRow("fan, custom curve 1") << 1 << 4 << "AIR"
                                         << "109.35"
                                         << "$  11.77"
                                         << "$  8.58"
                                         << "$  22,044";
    QTest::newRow("fan, custom curve 2") << 1 << 5 << "AIR"
                                         << "109.35"
                                         << "$  11.77"
                                         << "$  8.58"
                                         << "$  22,044";
    QTest::newRow("pump, drive") << 2 << 1 << "LIQUID"
                                 << "109.35"
                                 << "$  12.14"
                                 << "$  8.85"
                                 << "$  22,736";
    QTest::newRow("pump, throttling valve") << 2 << 3 << "LIQUID"
                                            << "142.38"
                                            << "$  11.77"
                                            << "$  11.18"
                                            << "$  75,015";
}

// Only the method columns vary by row; the total of 8,760 hours is the same for every method.
void TstCalculationOverview::methodColumns()
{
    QFETCH(int, application);
    QFETCH(int, method);
    QFETCH(QString, flow);
    QFETCH(QString, power90);
    QFETCH(QString, rate100);
    QFETCH(QString, rate90);
    QFETCH(QString, totalCost);
    Overview o;
    o.show(application, method);
    QCOMPARE(o.text(QStringLiteral("FLOWM")), flow);
    QCOMPARE(o.text(QStringLiteral("SHP10")), QStringLiteral("150.00"));
    QCOMPARE(o.text(QStringLiteral("SHP20")), power90);
    QCOMPARE(o.text(QStringLiteral("CPH10")), rate100);
    QCOMPARE(o.text(QStringLiteral("CPH20")), rate90);
    QCOMPARE(o.text(QStringLiteral("TOTALCOST")), totalCost);
    QCOMPARE(o.text(QStringLiteral("TOTHOUR")), QStringLiteral("8,760.00"));
}

// Row 1 has 1 % of 8,760 h = 87.60 h, and row 5 has 24 % = 2,102.40 h. The 100 % row has zero
// hours, so its cost shows $  0.00 even though its rate is $  0.01.
void TstCalculationOverview::vfdOfTheFan()
{
    Overview o;
    o.show(1, 1);
    QCOMPARE(o.text(QStringLiteral("Ap10")), QStringLiteral("1"));
    QCOMPARE(o.text(QStringLiteral("HRY10")), QStringLiteral("87.60"));
    QCOMPARE(o.text(QStringLiteral("OC10")), QStringLiteral("$  1,063.46")); // 12.14 × 87.6
    QCOMPARE(o.text(QStringLiteral("Ap50")), QStringLiteral("24"));
    QCOMPARE(o.text(QStringLiteral("HRY50")), QStringLiteral("2,102.40"));
    QCOMPARE(o.text(QStringLiteral("Ap100")), QStringLiteral("0"));
    QCOMPARE(o.text(QStringLiteral("HRY100")), QStringLiteral("0.00"));
    QCOMPARE(o.text(QStringLiteral("SHP100")), QStringLiteral("0.15"));
    QCOMPARE(o.text(QStringLiteral("CPH100")), QStringLiteral("$  0.01"));
    QCOMPARE(o.text(QStringLiteral("OC100")), QStringLiteral("$  0.00"));
}

void TstCalculationOverview::codeWithoutMethodKeepsColumns_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<int>("method");
    QTest::newRow("pump, code 2") << 2 << 2;
    QTest::newRow("fan, code 0") << 1 << 0;
    QTest::newRow("pump, code 6") << 2 << 6;
}

// The inlet vane is shown first so that later checks can tell whether its columns survive. Codes
// that name no method leave the method columns as they were (135.00, $  10.60, $  56,162), while
// the flow label and hours still follow the new application.
void TstCalculationOverview::codeWithoutMethodKeepsColumns()
{
    QFETCH(int, application);
    QFETCH(int, method);
    Overview o;
    o.show(1, 3); // the fan's inlet vane first
    o.window.reject();
    // Hours are changed for both applications, so HRY10 must read 50.00 whichever application the
    // row shows; this proves the hour column is refreshed.
    o.state.estimate.of(Application::Pump).HoursAtPoint[0] = 50;
    o.state.estimate.of(Application::Fan).HoursAtPoint[0] = 50;
    o.show(application, method);
    QCOMPARE(o.text(QStringLiteral("FLOWM")), application == 1 ? QStringLiteral("AIR") : QStringLiteral("LIQUID"));
    QCOMPARE(o.text(QStringLiteral("HRY10")), QStringLiteral("50.00"));
    QCOMPARE(o.text(QStringLiteral("SHP20")), QStringLiteral("135.00"));
    QCOMPARE(o.text(QStringLiteral("CPH20")), QStringLiteral("$  10.60"));
    QCOMPARE(o.text(QStringLiteral("TOTALCOST")), QStringLiteral("$  56,162"));
}

// Index 3 is the 40 % row. Costs and rates keep two decimals with thousands separators, and the
// currency symbol is followed by two spaces. The annual cost is rounded to a whole number, so
// 5123.6 shows as 5,124. Label23 stays 100 because it comes from the share texts, not from
// TotalHours.
void TstCalculationOverview::numberTexts()
{
    Overview o;
    EstimateFigures &e = o.state.estimate.of(Application::Fan);
    const int vfd = static_cast<int>(ControlMethod::VariableSpeedDrive);
    e.CostAtPoint[vfd][3] = 12345.678;
    e.CostRate[vfd][3] = 1234.5;
    e.PowerAtPoint[vfd][3] = 2500;
    e.AnnualCost[vfd] = 5123.6;
    e.TotalHours = 4368;
    o.state.project.CurrencySymbol = QStringLiteral("€");
    o.show(1, 1);
    QCOMPARE(o.text(QStringLiteral("OC40")), QStringLiteral("€  12,345.68"));
    QCOMPARE(o.text(QStringLiteral("CPH40")), QStringLiteral("€  1,234.50"));
    QCOMPARE(o.text(QStringLiteral("SHP40")), QStringLiteral("2,500.00"));
    QCOMPARE(o.text(QStringLiteral("TOTALCOST")), QStringLiteral("€  5,124"));
    QCOMPARE(o.text(QStringLiteral("TOTHOUR")), QStringLiteral("4,368.00"));
    QCOMPARE(o.text(QStringLiteral("Label23")), QStringLiteral("100"));
}

// The share texts are shown as given, not as parsed numbers: an empty entry stays empty, and "09"
// keeps its leading zero.
void TstCalculationOverview::sharesAreTheCheckedTexts()
{
    Overview o;
    const DutyTexts duty = {"1", "", "09", "17", "24", "17", "13", "11", "6", "1000000"};
    o.show(1, 1, QStringLiteral("HP"), duty);
    QCOMPARE(o.text(QStringLiteral("Ap20")), QString());
    QCOMPARE(o.text(QStringLiteral("Ap30")), QStringLiteral("09"));
    QCOMPARE(o.text(QStringLiteral("Ap100")), QStringLiteral("10000")); // the first five characters
}

// The heading is "Shaft " followed by the power label passed to show.
void TstCalculationOverview::powerHeading_data()
{
    QTest::addColumn<QString>("powerLabel");
    QTest::addColumn<QString>("heading");
    QTest::newRow("HP") << "HP"
                        << "Shaft HP";
    QTest::newRow("kW") << "kW"
                        << "Shaft kW";
}

void TstCalculationOverview::powerHeading()
{
    QFETCH(QString, powerLabel);
    QFETCH(QString, heading);
    Overview o;
    o.show(1, 1, powerLabel);
    QCOMPARE(o.text(QStringLiteral("POWER_LABEL")), heading);
}

// A pump with code 3 is shown; the checks cover the title, the width, the method name, the x1
// multipliers, the share total and the red flow text. Every cost label from OC10 to OC100 must be
// right-aligned.
void TstCalculationOverview::fixedTexts()
{
    Overview o;
    o.show(2, 3);
    QCOMPARE(o.window.windowTitle(), QStringLiteral("Kelvadra Calculation Overview"));
    // Above the table, the method whose figures it shows (a pump's method 3 is its valve).
    QCOMPARE(o.window.width(), 665);
    QCOMPARE(o.text(QStringLiteral("MethodName")), QStringLiteral("Control method: Throttling Valve Control"));
    QCOMPARE(o.text(QStringLiteral("MULT1")), QStringLiteral("x1"));
    QCOMPARE(o.text(QStringLiteral("MULT2")), QStringLiteral("x1"));
    QCOMPARE(o.text(QStringLiteral("Label23")), QStringLiteral("100"));
    QCOMPARE(o.window.findChild<QLabel *>(QStringLiteral("FLOWM"))->palette().color(QPalette::WindowText), RedText());
    for (int row = 1; row <= 10; ++row) {
        const QLabel *cost = o.window.findChild<QLabel *>(QStringLiteral("OC%1").arg(row * 10));
        QVERIFY(cost->alignment() & Qt::AlignRight);
    }
}

// An empty how means pressing Escape instead of clicking a button. Only Help emits helpRequested,
// and every way of closing hides the dialog.
void TstCalculationOverview::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("helpRequests");
    QTest::newRow("Help") << "Help" << 1;
    QTest::newRow("Close") << QString(OverviewButtons::Close) << 0;
    QTest::newRow("Esc") << QString() << 0;
}

void TstCalculationOverview::closing()
{
    QFETCH(QString, how);
    QFETCH(int, helpRequests);
    Overview o;
    o.show(1, 1);
    // The dialog is made active so the Escape key press in the last row is handled as it would be
    // for a user.
    QApplication::setActiveWindow(&o.window);
    // The spy must exist before the click or key press, or the emission would not be counted.
    QSignalSpy help(&o.window, &CalculationOverview::helpRequested);
    if (how.isEmpty())
        QTest::keyClick(&o.window, Qt::Key_Escape);
    else
        QVERIFY(clickButton(o.window, how));
    QVERIFY(!o.window.isVisible());
    QCOMPARE(o.window.result(), int(QDialog::Rejected));
    QCOMPARE(help.size(), helpRequests);
    // Help must pass "STEP4" as the signal's first argument.
    if (helpRequests)
        QCOMPARE(help[0][0].toString(), QStringLiteral("STEP4"));
}

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstCalculationOverview)
#include "tst_calculationoverview.moc"
