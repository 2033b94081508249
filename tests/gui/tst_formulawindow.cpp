/*
 * Exercises the English-unit and metric-unit formula windows under Qt Test by driving their
 * widgets through a scripted user interface instead of a person. Each test builds both windows
 * with `Formulas` and opens one modally with `Formulas::open`. That call registers a callback
 * which runs while the dialog is shown and then closes it. Inside the callback, the small helpers
 * find controls by object name and type into a field after switching to the tab page that holds
 * it. Some tests reach the windows through the program's menu in `ProgramFixture`, and the German
 * ones load the translation table before any window is built so that the constructed texts come
 * out translated.
 */
#include "ControlNames.h"
#include "GermanTable.h"
#include "LayoutFaults.h"
#include "ProgramFixture.h"
#include "ScriptedUi.h"
#include "WidgetActions.h"
#include "core/AppState.h"
#include "core/formulas/FormulaFields.h"
#include "core/formulas/FormulaUnits.h"
#include "gui/app/HelpWindow.h"
#include "gui/formulas/FormulaWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include <functional>
#include <memory>

namespace {

// Both formula windows over a scripted door, as the program creates them.
struct Formulas
{
    explicit Formulas(Separators seps = {})
    {
        // The separators are stored in the shared state before either window is constructed, so
        // both windows format and read numbers with them from their first display.
        state.project.Seps = seps;
        english = std::make_unique<FormulaWindow>(state, ui, EnglishFormulaUnits());
        metric = std::make_unique<FormulaWindow>(state, ui, MetricFormulaUnits());
    }

    // `ui` must be declared before `state`, because `state` is initialised from it and members are
    // initialised in declaration order; swapping the two would hand `AppState` an unconstructed
    // object.
    ScriptedUi ui;
    AppState state{ui};
    std::unique_ptr<FormulaWindow> english;
    std::unique_ptr<FormulaWindow> metric;

    // Any name other than "TFM2" yields the English window, so a misspelt name silently tests the
    // English one.
    FormulaWindow &window(const QString &name) const { return name == u"TFM2" ? *metric : *english; }

    // Opens the window on its first page as the menu does; action runs while it is shown. Closed with
    // "&Close" when the action left it open.
    void open(FormulaWindow &w, const std::function<void()> &action)
    {
        // Resetting to the first page mimics the menu, so every test callback starts on page 0
        // whatever page the window was closed on before.
        w.selectPage(0);
        // The callback is queued before `showModal` blocks; it runs while the dialog is on screen
        // and is keyed to the window's object name.
        ui.expectModal(
            [&](QDialog &d) {
                action();
                // Tests that close the window themselves, for example with Esc, leave nothing to
                // click; clicking only while visible avoids looking up a button on a hidden
                // dialog.
                if (d.isVisible())
                    clickButton(d, QStringLiteral("close_button"));
            },
            w.objectName());
        ui.showModal(w);
        // Fails the calling test with the unconsumed script when the queued callback, or any
        // expectation it set, was never used.
        QVERIFY2(ui.scriptDone(), qPrintable(ui.pendingScript()));
    }
};

// Looks up a child widget by object name and type; the default type `QWidget` serves checks of
// visibility, focus and enabled state.
template<class T = QWidget> T *control(QWidget &w, const QString &name)
{
    T *c = w.findChild<T *>(name);
    // A missing control aborts the whole test run with `qFatal` rather than returning null, so
    // every caller dereferences the result unchecked.
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

QString text(QWidget &w, const QString &name)
{
    return control<QLineEdit>(w, name)->text();
}

QString result(QWidget &w, const QString &name)
{
    return control<QLabel>(w, name)->text();
}

// Every field name of a formula window.
QStringList fieldNames()
{
    QStringList names;
    // The names come out in `FormulaField` order, which is the order of the `fields` column in
    // `firstOpening_data`, so index i pairs each field with its expected start value.
    for (int i = 0; i < FormulaFieldCount; ++i)
        names << QLatin1String(FieldName(static_cast<FormulaField>(i)));
    return names;
}

void showPageOf(FormulaWindow &w, const QString &control)
{
    // `FMBOOK` is the tab widget holding the window's pages.
    auto *book = ::control<QTabWidget>(w, QStringLiteral("FMBOOK"));
    // Selects the first page whose widget contains the control; if no page contains it the current
    // page stays as it was.
    for (int page = 0; page < book->count(); ++page) {
        if (book->widget(page)->isAncestorOf(::control(w, control))) {
            w.selectPage(page);
            return;
        }
    }
}

// Types into a field on its page and leaves it.
void enter(FormulaWindow &w, const QString &field, const QString &value)
{
    // Switching page first puts the field on screen, so the typing helper acts on a visible field
    // as a user would.
    showPageOf(w, field);
    typeInto(w, field, value);
}

} // namespace

class TestFormulaWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt's test mode points the standard locations at test-specific directories, so nothing the
    // program saves touches the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void openedFromTheMenu_data()
    {
        // Each row names the menu action, the window's object name, its expected title and the
        // caption of its first tab.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstPage");
        QTest::newRow("English") << "Formular"
                                 << "TFM"
                                 << "Useful Formulas (English Units)"
                                 << "Horse Power";
        QTest::newRow("metric") << "formulas2"
                                << "TFM2"
                                << "Useful Formulas (Metric Units)"
                                << "Power (kW)";
    }

    // The menu opens the window modally on its first page, wherever it was closed, and "&Help" shows
    // the formulas' help page over it.
    void openedFromTheMenu()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, firstPage);
        ProgramFixture fx;
        QAction *item = fx.main().findChild<QAction *>(action);
        QVERIFY(item && item->isEnabled());
        // Two openings: the first leaves the window on its third page (two "Next" clicks), so the
        // second checks that the menu still opens it on page 0.
        for (int opening = 0; opening < 2; ++opening) {
            fx.ui.expectModal(
                [&](QDialog &d) {
                    auto *book = control<QTabWidget>(d, QStringLiteral("FMBOOK"));
                    QCOMPARE(book->currentIndex(), 0);
                    QCOMPARE(book->tabText(0), firstPage);
                    QCOMPARE(d.windowTitle(), title);
                    QVERIFY(d.isModal());
                    // The help window must be shown over the modal dialog and pointed at the
                    // formulas' help page before the script goes on.
                    clickButton(d, FormulaButtons::Help);
                    QVERIFY(fx.main().helpWindow() && fx.main().helpWindow()->isVisible());
                    QCOMPARE(fx.main().helpWindow()->page(), QUrl(QStringLiteral("qrc:/help/FORMULAS.htm")));
                    // The help window is closed before paging on so that it does not stay open
                    // into the second opening.
                    fx.main().helpWindow()->close();
                    clickButton(d, QStringLiteral("NextButton"));
                    clickButton(d, QStringLiteral("NextButton"));
                    clickButton(d, QStringLiteral("close_button"));
                },
                window);
            item->trigger();
        }
        QVERIFY2(fx.ui.scriptDone(), qPrintable(fx.ui.pendingScript()));
        // Both openings must have gone through a modal window with this object name, once each.
        QCOMPARE(fx.ui.modalWindows, (QStringList{window, window}));
    }

    void firstOpening_data()
    {
        QTest::addColumn<QString>("window");
        // 33 values, one per field: the English row uses 60 Hz, 1800 and 1750 rpm, and the metric
        // row uses 50 Hz, 1500 and 1458 rpm.
        QTest::addColumn<QList<double>>("fields"); // in the order of FormulaField
        // Each entry is "result control=prefix"; `firstOpening` splits it at the first "=" and
        // checks that the label begins with the prefix, so units after the figure are ignored.
        QTest::addColumn<QStringList>("results");  // hand-worked: sections and what their result starts with
        // F1 … EFF5: a typical case of every formula (60 Hz and 460 V in the English window, 50 Hz and 400 V in
        // the metric one).
        QTest::newRow("TFM")
            << "TFM"
            << QList<double>{1000, 50, 0.95, 1000, 10,   1,  0.95, 10, 1750, 100, 1000, 100, 1750, 100, 10,  100, 50,
                             10,   60, 4,    1800, 1750, 24, 10,   24, 2.4,  10,  2.4,  460, 150,  100, 0.8, 0.85}
            // 100 HP × 5252 / 1750 rpm; 60 Hz × 120 / 4 poles; (1800 − 1750) / 1800;
            // 24 V / 10 A; 24 V / 2.4 Ω; 10 A × 2.4 Ω; 100 HP × 746 / (0.8 × 460 V × 1.732 × 0.85) = 74,600 / 541.77
            << QStringList{"TRQ1CALC=300.11", "SPD=1,800.00", "SLIP=2.78", "O1=2.40",
                           "O2=10.00",        "O3=24.00",     "ACC=137.70"};
        // The metric row lists no torque result.
        QTest::newRow("TFM2") << "TFM2"
                              << QList<double>{1000, 50,   0.95, 1000, 10,  1,   0.95, 10,  1500, 100,  1000,
                                               100,  1500, 100,  10,   100, 50,  10,   50,  4,    1500, 1458,
                                               24,   10,   24,   2.4,  10,  2.4, 400,  150, 90,   0.8,  0.85}
                              // 50 Hz × 120 / 4 poles; (1500 − 1458) / 1500; 90 HP × 746 / (0.8 × 400 V × 1.732 × 0.85)
                              << QStringList{"SPD=1,500.00", "SLIP=2.80", "O1=2.40",
                                             "O2=10.00",     "O3=24.00",  "ACC=142.52"};
    }

    // The window opens with a typical case of every formula: every field shows its start value and every
    // result a figure, with no "Error!" before anything was typed.
    void firstOpening()
    {
        QFETCH(QString, window);
        QFETCH(QList<double>, fields);
        QFETCH(QStringList, results);
        Formulas f;
        FormulaWindow &w = f.window(window);
        f.open(w, [&] {
            const QStringList names = fieldNames();
            for (int i = 0; i < names.size(); ++i) {
                const double shown = QString(text(w, names[i])).remove(u',').toDouble();
                QVERIFY2(std::abs(shown - fields[i]) < 1e-9, qPrintable(names[i] + u' ' + text(w, names[i])));
            }
            // Every section's result label is checked, not just the listed ones, so any formula
            // that fails on its start values shows up here.
            for (int s = 0; s < FormulaSectionCount; ++s) {
                const QString shown = result(w, QLatin1String(ResultName(static_cast<FormulaSection>(s))));
                QVERIFY2(!shown.trimmed().startsWith(QLatin1String("Error")), qPrintable(shown));
            }
            for (const QString &expected : results) {
                const QString name = expected.section(u'=', 0, 0);
                QVERIFY2(result(w, name).startsWith(expected.section(u'=', 1)), qPrintable(result(w, name)));
            }
            // Both unit lists start on their first entry.
            QCOMPARE(control<QComboBox>(w, QStringLiteral("SELAC"))->currentIndex(), 0);
            QCOMPARE(control<QComboBox>(w, QStringLiteral("PRESSURE1"))->currentIndex(), 0);
        });
        // A silent opening: no message box and no beep was raised by the start values.
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(f.ui.beeps, 0);
    }

    // Leaving a field runs its section; so do "Calculate" and the section's unit list.
    void sectionsCalculate()
    {
        Formulas f;
        FormulaWindow &w = *f.english;
        f.open(w, [&] {
            // Choosing the pressure unit first fixes the unit the fan result is computed in.
            // Switching to PSFt later turns 4.84 HP into 0.93 HP; the ratio, about 5.2, matches
            // one inch of water gauge being about 5.2 pounds per square foot.
            chooseItem(w, QStringLiteral("PRESSURE1"), QStringLiteral("in. wg."));
            enter(w, QStringLiteral("F1"), QStringLiteral("10000"));
            enter(w, QStringLiteral("FANPRESS"), QStringLiteral("2"));
            enter(w, QStringLiteral("FANEFF1"), QStringLiteral("0.65"));
            QCOMPARE(result(w, QStringLiteral("FANHP")), QStringLiteral("4.84  HP"));
            // Leaving F1 reformats the typed 10000 with a thousands separator and two decimals.
            QCOMPARE(text(w, QStringLiteral("F1")), QStringLiteral("10,000.00"));
            chooseItem(w, QStringLiteral("PRESSURE1"), QStringLiteral("PSFt"));
            QCOMPARE(result(w, QStringLiteral("FANHP")), QStringLiteral("0.93  HP"));

            // With the start unit, 500 × 100 × 1 / (3960 × 0.75) = 16.84 HP, the usual
            // water-horsepower form for feet of head. Choosing PSI multiplies by about 2.31, the
            // feet of water per PSI, giving 38.92 HP.
            enter(w, QStringLiteral("GPM"), QStringLiteral("500"));
            enter(w, QStringLiteral("PUMPPRES"), QStringLiteral("100"));
            enter(w, QStringLiteral("GRAVITY1"), QStringLiteral("1"));
            enter(w, QStringLiteral("PUMPEFF1"), QStringLiteral("0.75"));
            QCOMPARE(result(w, QStringLiteral("PUMPHP")), QStringLiteral("16.84  HP"));
            chooseItem(w, QStringLiteral("PRESSURE2"), QStringLiteral("PSI"));
            QCOMPARE(result(w, QStringLiteral("PUMPHP")), QStringLiteral("38.92  HP"));

            // A value typed without leaving the field counts when "Calculate" is pressed.
            w.selectPage(2);
            // `setText` changes the text without the field losing focus, so nothing is calculated
            // until the button is pressed.
            QVERIFY(focusField(w, QStringLiteral("FREQ")));
            control<QLineEdit>(w, QStringLiteral("FREQ"))->setText(QStringLiteral("60"));
            QVERIFY(focusField(w, QStringLiteral("POLES")));
            control<QLineEdit>(w, QStringLiteral("POLES"))->setText(QStringLiteral("3"));
            clickButton(w, FormulaButtons::CalculateSpeed);
            // 1,800 = 60 × 120 / 4, so the calculation used 4 poles, not the typed 3 (which would
            // give 2,400), and the field shows that 4 afterwards.
            QCOMPARE(result(w, QStringLiteral("SPD")), QStringLiteral("1,800.00  RPM"));
            QCOMPARE(text(w, QStringLiteral("POLES")), QStringLiteral("4"));

            // Enter in a field calculates where it stands.
            enter(w, QStringLiteral("VOLTS"), QStringLiteral("24"));
            QCOMPARE(result(w, QStringLiteral("O1")), QStringLiteral("2.40  Ohm(s)")); // over the start value, 10 A
            QVERIFY(focusField(w, QStringLiteral("AMPS")));
            control<QLineEdit>(w, QStringLiteral("AMPS"))->setText(QStringLiteral("4"));
            // `setText` alone does not recalculate; Return in the field does, giving 24 V / 4 A =
            // 6.00 Ω.
            QTest::keyClick(control(w, QStringLiteral("AMPS")), Qt::Key_Return);
            QCOMPARE(result(w, QStringLiteral("O1")), QStringLiteral("6.00  Ohm(s)"));
            control<QLineEdit>(w, QStringLiteral("AMPS"))->setText(QStringLiteral("3"));
            // The keypad Enter key acts the same way, 24 / 3 = 8.00 Ω, and leaves the window open
            // with focus still in the field.
            QTest::keyClick(control(w, QStringLiteral("AMPS")), Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(result(w, QStringLiteral("O1")), QStringLiteral("8.00  Ohm(s)"));
            QVERIFY(control(w, QStringLiteral("AMPS"))->hasFocus());
            QVERIFY(w.isVisible());
        });
    }

    // Each field shows its own stored value: the voltage section keeps its resistance whatever the
    // current section does, and the other way round.
    void voltageKeepsItsOwnResistance()
    {
        Formulas f;
        FormulaWindow &w = *f.english;
        f.open(w, [&] {
            enter(w, QStringLiteral("AMPS2"), QStringLiteral("2"));
            enter(w, QStringLiteral("RES2"), QStringLiteral("3"));
            // 2 A × 3 Ω = 6.00 V in the voltage section.
            QCOMPARE(result(w, QStringLiteral("O3")), QStringLiteral("6.00  Volt(s)"));
            enter(w, QStringLiteral("VOLTS2"), QStringLiteral("10"));
            enter(w, QStringLiteral("RES1"), QStringLiteral("5"));
            // 10 V / 5 Ω = 2.00 A from the current section's own resistance, while the voltage
            // section's field still shows 3.00.
            QCOMPARE(result(w, QStringLiteral("O2")), QStringLiteral("2.00  Amp(s)"));
            QCOMPARE(text(w, QStringLiteral("RES2")), QStringLiteral("3.00"));
            clickButton(w, FormulaButtons::CalculateVoltage);
            // Recalculating voltage still gives 2 × 3 = 6.00, so the current section's 5 Ω did not
            // leak into it.
            QCOMPARE(result(w, QStringLiteral("O3")), QStringLiteral("6.00  Volt(s)"));
            QCOMPARE(text(w, QStringLiteral("RES1")), QStringLiteral("5.00"));
        });
    }

    void threePhaseChoice_data()
    {
        QTest::addColumn<QString>("choice");
        // The fields of the three-phase page that must be enabled once the choice is made; the
        // others must be disabled.
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("shown");
        // Worked from 460 V, 150 A, 100 HP, 0.8 and 0.85. Power factor: 74,600 / (119,508 × 0.85)
        // ≈ 0.73. Efficiency: 74,600 / (460 × 150 × 1.732 × 0.8) ≈ 0.78.
        QTest::newRow("Amperes") << "Amperes" << QStringList{"VOLT5", "HP5", "PF5", "EFF5"} << "137.70  A.";
        QTest::newRow("Efficiency") << "Efficiency" << QStringList{"VOLT5", "CURR5", "HP5", "PF5"} << "0.78";
        QTest::newRow("Power Factor") << "Power Factor" << QStringList{"VOLT5", "CURR5", "HP5", "EFF5"} << "0.73";
        QTest::newRow("Horse Power") << "Horse Power" << QStringList{"VOLT5", "CURR5", "PF5", "EFF5"} << "108.93  HP";
        QTest::newRow("kW") << "kW" << QStringList{"VOLT5", "CURR5", "PF5"} << "95.61  kW";
        // 460 V × 150 A × 1.732 / 1000 = 119.51 kVA, and kW is 119.51 × 0.8 = 95.61.
        QTest::newRow("Volt-Amperes") << "Volt-Amperes" << QStringList{"VOLT5", "CURR5"} << "119.51  KVA";
    }

    // The list only enables the inputs of its calculation; the result follows at the next calculation.
    void threePhaseChoice()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, enabled);
        QFETCH(QString, shown);
        Formulas f;
        FormulaWindow &w = *f.english;
        f.open(w, [&] {
            w.selectPage(4);
            enter(w, QStringLiteral("VOLT5"), QStringLiteral("460"));
            enter(w, QStringLiteral("HP5"), QStringLiteral("100"));
            enter(w, QStringLiteral("PF5"), QStringLiteral("0.8"));
            enter(w, QStringLiteral("EFF5"), QStringLiteral("0.85"));
            chooseItem(w, QStringLiteral("SELAC"), QStringLiteral("Volt-Amperes"));
            // The current is typed after choosing volt-amperes so that field is enabled when it is
            // entered.
            enter(w, QStringLiteral("CURR5"), QStringLiteral("150"));
            const QString before = result(w, QStringLiteral("ACC"));
            QCOMPARE(before, QStringLiteral("119.51  KVA"));

            chooseItem(w, QStringLiteral("SELAC"), choice);
            for (const QString &name : QStringList{"VOLT5", "CURR5", "HP5", "PF5", "EFF5"})
                QVERIFY2(control(w, name)->isEnabled() == enabled.contains(name), qPrintable(name));
            // Changing the choice alone leaves the previous result standing.
            QCOMPARE(result(w, QStringLiteral("ACC")), before);
            clickButton(w, FormulaButtons::CalculateThreePhase);
            QCOMPARE(result(w, QStringLiteral("ACC")), shown);
        });
    }

    // Efficiencies and power factors are pulled into 0.1 … 1, the speed of the torque from power above 0,
    // each with a beep, before the section calculates.
    void rangeGuards()
    {
        Formulas f;
        FormulaWindow &w = *f.metric;
        f.open(w, [&] {
            // Out-of-range values are replaced and beeped before calculating: 85 becomes 1.00 and
            // 0.05 becomes 0.10, while an in-range 0.5 raises no beep.
            enter(w, QStringLiteral("FANEFF1"), QStringLiteral("85"));
            QCOMPARE(text(w, QStringLiteral("FANEFF1")), QStringLiteral("1.00"));
            QCOMPARE(f.ui.beeps, 1);
            enter(w, QStringLiteral("EFF5"), QStringLiteral("0.05"));
            QCOMPARE(text(w, QStringLiteral("EFF5")), QStringLiteral("0.10"));
            QCOMPARE(f.ui.beeps, 2);
            enter(w, QStringLiteral("PUMPEFF1"), QStringLiteral("0.5"));
            QCOMPARE(f.ui.beeps, 2);

            enter(w, QStringLiteral("HP1"), QStringLiteral("1"));
            // A speed of 0 becomes 1.00 with a beep, so the torque formula never divides by zero.
            enter(w, QStringLiteral("SPEED2"), QStringLiteral("0"));
            QCOMPARE(text(w, QStringLiteral("SPEED2")), QStringLiteral("1.00"));
            QCOMPARE(f.ui.beeps, 3);
            // 1 kW at 1 RPM: 1 / 0.7457 HP × 5252 lb·ft × 1.3558 (9,549.30 Nm by SI units).
            QCOMPARE(result(w, QStringLiteral("TRQ1CALC")), QStringLiteral("9,549.09  Nm"));
        });
    }

    // The slip rule warns as the section calculates, also while the window opens.
    void slipWarning()
    {
        Formulas f;
        FormulaWindow &w = *f.english;
        f.open(w, [&] {
            // 1800 and 1750 keep the rule (synchronous speed at least full-load speed): (1800 −
            // 1750) / 1800 = 2.78 %.
            enter(w, QStringLiteral("SYNCSPEED"), QStringLiteral("1800"));
            enter(w, QStringLiteral("FULLSPEED"), QStringLiteral("1750"));
            QCOMPARE(result(w, QStringLiteral("SLIP")), QStringLiteral("2.78 %"));
            // The warning is queued before 1700 is entered, since it appears as the field is left
            // and must be answered.
            f.ui.expect(MsgAnswer::Ok, QStringLiteral("Synchronous Speed must be greater or equal to Full Load RPM!"));
            enter(w, QStringLiteral("SYNCSPEED"), QStringLiteral("1700"));
            QCOMPARE(result(w, QStringLiteral("SLIP")), QStringLiteral("Error!"));
        });
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.messages[0].icon, MsgIcon::Warning);
        QCOMPARE(f.ui.messages[0].buttons, MsgButtons::Ok);

        f.ui.expect(MsgAnswer::Ok, QStringLiteral("Full Load RPM"));
        // Opening again recalculates with the stored 1700 and 1750, which still break the rule, so
        // the window warns once more while it opens.
        f.open(w, [&] { QCOMPARE(result(w, QStringLiteral("SLIP")), QStringLiteral("Error!")); });
        QCOMPARE(f.ui.messages.size(), 2);
    }

    void keysAndPastes_data()
    {
        QTest::addColumn<QString>("field");
        // The `shown` column is the raw text before leaving the field, and `leftAs` is the text
        // after leaving it.
        QTest::addColumn<QString>("keys");   // typed key by key
        QTest::addColumn<QString>("pasted"); // then pasted over the whole text
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("leftAs"); // once the field is left
        QTest::newRow("letters and signs dropped") << "F1"
                                                   << "a-1.5e+"
                                                   << ""
                                                   << "1.5"
                                                   << "1.50";
        QTest::newRow("at most six characters") << "F1"
                                                << "1234567"
                                                << ""
                                                << "123456"
                                                << "123,456.00";
        // A pole count is shown whole, without the decimals other fields get.
        QTest::newRow("poles take two") << "POLES"
                                        << "123"
                                        << ""
                                        << "12"
                                        << "12";
        QTest::newRow("frequency takes four") << "FREQ"
                                              << "60000"
                                              << ""
                                              << "6000"
                                              << "6,000.00";
        // The pasted thousands separator is kept in the text but ignored when reading, so "4,60.5"
        // is read as 460.5.
        QTest::newRow("paste filtered") << "VOLTS"
                                        << ""
                                        << "x-4,60.5 V"
                                        << "4,60.5"
                                        << "460.50";
        QTest::newRow("paste cut to the limit") << "PF5"
                                                << ""
                                                << "0.85123"
                                                << "0.85"
                                                << "0.85";
        // A paste with no digit leaves the field empty, and leaving it shows 0.00.
        QTest::newRow("paste of no number") << "RAD"
                                            << ""
                                            << "abc"
                                            << ""
                                            << "0.00";
    }

    // Only digits and the two separators reach a field, by key or by paste, within its length; a left
    // field shows the number it was read as.
    void keysAndPastes()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, leftAs);
        Formulas f;
        FormulaWindow &w = *f.english;
        f.open(w, [&] {
            showPageOf(w, field);
            QVERIFY(focusField(w, field));
            auto *edit = control<QLineEdit>(w, field);
            // Clearing the start value first makes typed keys and pastes the only content.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, keys);
            if (!pasted.isEmpty()) {
                QApplication::clipboard()->setText(pasted);
                edit->selectAll();
                edit->paste();
            }
            QCOMPARE(edit->text(), shown);
            // Dropping focus is what makes the field read and reformat its text.
            edit->clearFocus();
            QCOMPARE(edit->text(), leftAs);
        });
    }

    // The inputs live as long as the program, for each window apart; closing with Esc in a field keeps
    // what was typed there.
    void valuesKeptForTheRun()
    {
        Formulas f;
        f.open(*f.english, [&] {
            enter(*f.english, QStringLiteral("TRQ1"), QStringLiteral("100"));
            enter(*f.english, QStringLiteral("SPEED1"), QStringLiteral("1750"));
            chooseItem(*f.english, QStringLiteral("PRESSURE2"), QStringLiteral("PSI"));
            f.english->selectPage(0);
            QVERIFY(focusField(*f.english, QStringLiteral("TRQ2")));
            control<QLineEdit>(*f.english, QStringLiteral("TRQ2"))->setText(QStringLiteral("1000"));
            // Esc closes the window without leaving the field normally, yet the next opening still
            // shows the 1000 typed there.
            QTest::keyClick(control(*f.english, QStringLiteral("TRQ2")), Qt::Key_Escape);
            QVERIFY(!f.english->isVisible());
        });
        f.open(*f.metric, [&] {
            // The metric window keeps its own start values; nothing typed into the English window
            // reaches it.
            QCOMPARE(text(*f.metric, QStringLiteral("TRQ1")), QStringLiteral("10.00"));
            QCOMPARE(control<QComboBox>(*f.metric, QStringLiteral("PRESSURE2"))->currentIndex(), 0);
        });
        f.open(*f.english, [&] {
            QCOMPARE(text(*f.english, QStringLiteral("TRQ1")), QStringLiteral("100.00"));
            QCOMPARE(text(*f.english, QStringLiteral("SPEED1")), QStringLiteral("1,750.00"));
            // 100 × 1750 / 5252 = 33.32 HP from the values kept since the first opening.
            QCOMPARE(result(*f.english, QStringLiteral("ROTHP")), QStringLiteral("33.32  HP"));
            QCOMPARE(text(*f.english, QStringLiteral("TRQ2")), QStringLiteral("1,000.00"));
            QCOMPARE(control<QComboBox>(*f.english, QStringLiteral("PRESSURE2"))->currentText(), QStringLiteral("PSI"));
        });
    }

    void pageButtons()
    {
        Formulas f;
        FormulaWindow &w = *f.metric;
        f.open(w, [&] {
            auto *book = control<QTabWidget>(w, QStringLiteral("FMBOOK"));
            // The window has five pages (indexes 0 to 4): "Back" is hidden on the first page and
            // "Next" on the last.
            QVERIFY(!control(w, QStringLiteral("GoBack_button"))->isVisible());
            for (int page = 1; page < 5; ++page) {
                clickButton(w, QStringLiteral("NextButton"));
                QCOMPARE(book->currentIndex(), page);
                QVERIFY(control(w, QStringLiteral("GoBack_button"))->isVisible());
            }
            QVERIFY(!control(w, QStringLiteral("NextButton"))->isVisible());
            clickButton(w, QStringLiteral("GoBack_button"));
            // From the last page, "Back" returns to index 3 and shows "Next" again.
            QCOMPARE(book->currentIndex(), 3);
            QVERIFY(control(w, QStringLiteral("NextButton"))->isVisible());
        });
    }

    // With "," for decimals and "." for thousands.
    void commaLocale()
    {
        Formulas f(Separators{u',', u'.'});
        FormulaWindow &w = *f.english;
        f.open(w, [&] {
            // "1.500," reads as 1,500 with "." as the thousands separator, and 1,500 × 0.5 =
            // 750,00 V.
            enter(w, QStringLiteral("AMPS2"), QStringLiteral("1.500,"));
            enter(w, QStringLiteral("RES2"), QStringLiteral("0,5"));
            QCOMPARE(text(w, QStringLiteral("AMPS2")), QStringLiteral("1.500,00"));
            QCOMPARE(result(w, QStringLiteral("O3")), QStringLiteral("750,00  Volt(s)"));
        });
    }

    void everyPageFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const char *language : {"en", "de"}) {
            for (const char *window : {"TFM", "TFM2"})
                QTest::addRow("%s %s", window, language) << language << window;
        }
    }

    // Every page at the window's size and at its smallest: nothing cut off, nothing overlapping.
    void everyPageFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // The translator is created for every row but loaded only for German, before the window is
        // built, so its texts come out translated.
        ScopedTranslator german;
        if (language == u"de")
            QVERIFY2(german.load(GermanTable()), qPrintable(GermanTable()));
        Formulas f;
        FormulaWindow &w = f.window(window);
        if (language == u"de")
            QVERIFY2(!w.windowTitle().startsWith(u"Useful"), "the German table lacks the formula windows' texts");
        f.open(w, [&] {
            // The window is checked at its opened size and at its smallest suggested size.
            for (const QSize size : {w.size(), w.minimumSizeHint()}) {
                w.resize(size);
                for (int page = 0; page < 5; ++page) {
                    w.selectPage(page);
                    // Processing events lets the layout settle after the resize and page change
                    // before it is inspected.
                    QApplication::processEvents();
                    const QStringList faults = LayoutFaults(w);
                    QVERIFY2(faults.isEmpty(),
                             qPrintable(QStringLiteral("page %1: ").arg(page + 1) + faults.join(u"; ")));
                }
            }
        });
    }

    void germanTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::newRow("English title") << "TFM"
                                       << ""
                                       << "Nützliche Formeln (angloamerikanische Einheiten)";
        QTest::newRow("metric title") << "TFM2"
                                      << ""
                                      << "Nützliche Formeln (metrische Einheiten)";
        QTest::newRow("calculate") << "TFM"
                                   << "CALC1"
                                   << "Berechnen";
        QTest::newRow("breakdown torque") << "TFM2"
                                          << "BDTLabel"
                                          << "Kippmoment:";
        QTest::newRow("metric flow") << "TFM2"
                                     << "F1Unit"
                                     << "m³/min";
        // The computation's unit is the mechanical horsepower, so German keeps "HP".
        QTest::newRow("HP") << "TFM"
                            << "HP5Unit"
                            << "HP";
    }

    void germanTexts()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, german);
        ScopedTranslator translator;
        QVERIFY2(translator.load(GermanTable()), qPrintable(GermanTable()));
        Formulas f;
        FormulaWindow &w = f.window(window);
        QString shown;
        // An empty control name checks the window title; otherwise a label is tried before a
        // button with that name.
        if (control.isEmpty())
            shown = w.windowTitle();
        else if (auto *label = w.findChild<QLabel *>(control))
            shown = label->text();
        else
            shown = ::control<QAbstractButton>(w, control)->text();
        QCOMPARE(shown, german);
    }

    // The message table follows the window: the slip warning and the units in German.
    void germanMessages()
    {
        ScopedTranslator translator;
        QVERIFY2(translator.load(GermanTable()), qPrintable(GermanTable()));
        Formulas f;
        FormulaWindow &w = *f.metric;
        f.open(w, [&] {
            // 100 N × 0.5 m = 50.00 Nm with a German unit label.
            enter(w, QStringLiteral("FORCE1"), QStringLiteral("100"));
            enter(w, QStringLiteral("RAD"), QStringLiteral("0.5"));
            QCOMPARE(result(w, QStringLiteral("TRQCALC2")), QStringLiteral("50.00  Nm"));
            // The German warning is queued before the speed that breaks the rule is entered.
            f.ui.expect(MsgAnswer::Ok, QStringLiteral("Synchrondrehzahl"));
            enter(w, QStringLiteral("FULLSPEED"), QStringLiteral("2000")); // above the start value's 1,500 rpm
            QCOMPARE(result(w, QStringLiteral("SLIP")), QStringLiteral("Fehler!"));
        });
    }
};

QTEST_MAIN(TestFormulaWindow)
#include "tst_formulawindow.moc"
