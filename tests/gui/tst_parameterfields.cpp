/*
 * Tests how parameter controls are tied to the program's parameter table and kept within their
 * limits. Windows builds two top-level widgets that hold one control per parameter, named by
 * ParameterControlName and placed by IsAnalysisParameter, and by default binds them with
 * BindParameters so each control carries the parameter number that ControlTag reads.
 * TransferParameterFields then copies values from table to fields or from fields to table for one
 * window at a time. BoundFieldGuard, attached to each window separately, filters keystrokes and
 * pulls a field into its limits when focus moves within the window. Binding and transfer failures
 * come out as a thrown FatalError after exactly one message box on the ScriptedUi.
 */
#include "ScriptedUi.h"
#include "WidgetActions.h"
#include "core/AppState.h"
#include "core/params/ParameterControls.h"
#include "gui/params/BoundFieldGuard.h"
#include "gui/params/FieldRules.h"
#include "gui/params/ParameterFields.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

// Registers Separators with the meta-type system so it can serve as a QTest data column and be
// read by QFETCH.
Q_DECLARE_METATYPE(Separators)

namespace {

// The first character is the decimal mark and the second the grouping mark, as the rows below
// show: 12000 appears as 12,000 with PointComma and as 12.000 with CommaPoint.
const Separators PointComma{u'.', u','};
const Separators CommaPoint{u',', u'.'};

// The two windows with a control for every parameter, as the analysis window and the setup dialog
// carry them, and the program's parameter table behind them.
struct Windows
{
    // With bind false the controls exist untagged, and leaveOut drops the control of one parameter
    // name, so tests can call BindParameters themselves and watch it fail.
    explicit Windows(bool bind = true, const QString &leaveOut = QString())
    {
        // The table must be defined first, because the loop below makes one control per parameter
        // up to ParameterCount.
        app.params.DefineAllParameters();
        analysis.setObjectName(QStringLiteral("TFANFORM"));
        setup.setObjectName(QStringLiteral("TMULTIP"));
        auto *analysisLayout = new QVBoxLayout(&analysis);
        auto *setupLayout = new QVBoxLayout(&setup);
        // The first control of each window, which takes the focus when the window is activated.
        for (QVBoxLayout *layout : {analysisLayout, setupLayout}) {
            auto *first = new QLineEdit;
            first->setObjectName(layout == analysisLayout ? QStringLiteral("PROJECTNAME")
                                                          : QStringLiteral("CustomTitle1"));
            layout->addWidget(first);
        }
        for (int tag = 1; tag <= app.params.ParameterCount(); ++tag) {
            const QString name = ParameterControlName(tag);
            if (name == leaveOut)
                continue;
            QWidget *control;
            // Parameters 71 and 72 are lists, so they get combo boxes whose index 0 is Disabled
            // and index 1 is Enabled; the table stores that item index.
            if (tag == 71 || tag == 72) {
                auto *list = new QComboBox;
                list->addItems({QStringLiteral("Disabled"), QStringLiteral("Enabled")});
                control = list;
            } else {
                control = new QLineEdit;
            }
            // Each control takes the name ParameterControlName gives its parameter, and binding
            // looks for the control under that name.
            control->setObjectName(name);
            (IsAnalysisParameter(tag) ? analysisLayout : setupLayout)->addWidget(control);
        }
        // Shown, but no parameter's field.
        auto *unbound = new QLineEdit;
        // VFDE90 exists in the setup window but no parameter is bound to it, so its tag reads 0.
        unbound->setObjectName(QStringLiteral("VFDE90"));
        setupLayout->addWidget(unbound);
        if (bind)
            BindParameters(app, {&analysis, &setup});
    }

    // Both lookups try the analysis window first and fall back to the setup window, so a name is
    // found wherever IsAnalysisParameter placed its control.
    QLineEdit &field(const QString &name) { return *window(name).findChild<QLineEdit *>(name); }
    QWidget &window(const QString &name) { return analysis.findChild<QWidget *>(name) ? analysis : setup; }

    // Declared before app because app is built with a reference to ui, and members are initialised
    // in declaration order. ui also collects the messages and beeps that the tests check.
    ScriptedUi ui;
    AppState app{ui};
    // These widgets have no parent, so each acts as its own window, and each owns the controls
    // added through its layout.
    QWidget analysis;
    QWidget setup;
};

// Runs what, which must end in a fatal message with text (warning or error icon as given).
void verifyFatal(Windows &w, const std::function<void()> &what, const QString &text, MsgIcon icon, MsgButtons buttons)
{
    // Fails unless what throws FatalError with exactly text and the ScriptedUi saw exactly one
    // message, with the given icon and buttons.
    bool thrown = false;
    try {
        what();
    } catch (const FatalError &e) {
        thrown = true;
        QCOMPARE(e.message, text);
    }
    QVERIFY2(thrown, qPrintable(QStringLiteral("no fatal message: ") + text));
    QCOMPARE(w.ui.messages.size(), 1);
    QCOMPARE(w.ui.messages[0].icon, icon);
    QCOMPARE(w.ui.messages[0].buttons, buttons);
}

} // namespace

class TestParameterFields : public QObject
{
    Q_OBJECT

private slots:
    // Each control name maps to its parameter number, for example A101 to 1, VFDE100 to 20, CST01
    // to 71 and CFPLBS3 to 78, while the unbound VFDE90 reads 0.
    void bindingTagsTheControlOfEveryParameter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tag");
        QTest::newRow("hours") << "A101" << 1;
        QTest::newRow("hidden drive efficiency") << "A107" << 7;
        QTest::newRow("last duty") << "A119" << 19;
        QTest::newRow("inverter 100 %") << "VFDE100" << 20;
        QTest::newRow("damper 100 %") << "DE100" << 21;
        QTest::newRow("damper 90 %") << "DE90" << 22;
        QTest::newRow("vane 10 %") << "IVE10" << 40;
        QTest::newRow("valve 50 %") << "VAE50" << 46;
        QTest::newRow("custom 2 10 %") << "C2E10" << 70;
        QTest::newRow("custom 1 list") << "CST01" << 71;
        QTest::newRow("custom 2 list") << "CST02" << 72;
        QTest::newRow("incentive kind") << "A173" << 73;
        QTest::newRow("user fuel") << "CFPLBS" << 74;
        QTest::newRow("carbon footprint") << "A175" << 75;
        QTest::newRow("oil") << "CFPLBS3" << 78;
        QTest::newRow("hidden inverter 90 % is not bound") << "VFDE90" << 0;
    }

    void bindingTagsTheControlOfEveryParameter()
    {
        QFETCH(QString, name);
        QFETCH(int, tag);
        Windows w;
        QWidget *control = w.window(name).findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(ControlTag(*control), tag);
        // Binding a full set of controls shows no message.
        QVERIFY(w.ui.messages.isEmpty());
    }

    // BindParameters runs a second time on windows already bound by the constructor; the tags,
    // such as 9 on A109 and 77 on CFPLBS2, stay as they were.
    void bindingAgainGivesTheSameTags()
    {
        Windows w;
        BindParameters(w.app, {&w.analysis, &w.setup});
        QCOMPARE(ControlTag(w.field(QStringLiteral("A109"))), 9);
        QCOMPARE(ControlTag(w.field(QStringLiteral("CFPLBS2"))), 77);
    }

    void parameterWithoutControlEndsTheProgram()
    {
        // The DE50 control is never created and the constructor does not bind, so the bind here
        // finds a parameter with no control, shows one error box with Ok and throws.
        Windows w(false, QStringLiteral("DE50"));
        verifyFatal(
            w,
            [&] {
                BindParameters(w.app, {&w.analysis, &w.setup});
            },
            QStringLiteral("TAG NUMBER A1 NOT FOUND!"), MsgIcon::Error, MsgButtons::Ok);
    }

    // Only "A1" parameters are looked up: one of another prefix needs no control.
    void otherPrefixesAreSkipped()
    {
        Windows w(false);
        // A 79th parameter with prefix B and 2 and no control still lets binding pass silently.
        // The same parameter with prefix A and 1 in v must be found, and so it ends the program.
        w.app.params.DefineParameter(79, 'B', '2', 79, QString(), QString(), 1, 0, 2, 1, 0);
        BindParameters(w.app, {&w.analysis, &w.setup});
        QVERIFY(w.ui.messages.isEmpty());

        Windows v(false);
        v.app.params.DefineParameter(79, 'A', '1', 79, QString(), QString(), 1, 0, 2, 1, 0);
        verifyFatal(
            v,
            [&] {
                BindParameters(v.app, {&v.analysis, &v.setup});
            },
            QStringLiteral("TAG NUMBER A1 NOT FOUND!"), MsgIcon::Error, MsgButtons::Ok);
    }

    // Each parameter shows its own number of decimals: parameter 9 none, 4 two, 5 one, 20 three
    // and 78 two. Grouping and decimal marks follow Seps, and parameter 1 shows 30 unclamped,
    // although leaving that field clamps it to 24.
    void tableToFieldUsesTheDecimalsAndSeparators_data()
    {
        QTest::addColumn<Separators>("seps");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("VFD cost") << PointComma << 9 << 12000.0 << "12,000";
        QTest::newRow("VFD cost, German") << CommaPoint << 9 << 12000.0 << "12.000";
        QTest::newRow("cost per kWh") << PointComma << 4 << 10.0 << "10.00";
        QTest::newRow("cost per kWh, German") << CommaPoint << 4 << 10.0 << "10,00";
        QTest::newRow("motor power") << PointComma << 5 << 150.0 << "150.0";
        QTest::newRow("inverter efficiency") << CommaPoint << 20 << 0.97 << "0,970";
        QTest::newRow("oil has 2 decimals") << PointComma << 78 << 0.55 << "0.55";
        QTest::newRow("out of range is shown as it is") << PointComma << 1 << 30.0 << "30";
    }

    void tableToFieldUsesTheDecimalsAndSeparators()
    {
        QFETCH(Separators, seps);
        QFETCH(int, parameter);
        QFETCH(double, value);
        QFETCH(QString, shown);
        Windows w;
        w.app.project.Seps = seps;
        w.app.params.setValue(parameter, value);
        const QString name = ParameterControlName(parameter);
        QLineEdit &field = w.field(name);
        // The field is disabled first to show that the transfer to fields enables each control as
        // it fills it.
        field.setEnabled(false);
        TransferParameterFields(w.app, w.window(name), TransferDirection::ToFields);
        QCOMPARE(field.text(), shown);
        QVERIFY(field.isEnabled());
    }

    // Reading fields keeps whatever number the text starts with and applies no limits: 30 hours
    // stays 30, "12abc" gives 12, an empty field gives 0, and the German grouped 1.500,5 reads as
    // 1500.5.
    void fieldToTableReadsWithoutRangeCheck_data()
    {
        QTest::addColumn<Separators>("seps");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("stored");
        QTest::newRow("grouped") << PointComma << 9 << "12,000" << 12000.0;
        QTest::newRow("German grouped decimal") << CommaPoint << 9 << "1.500,5" << 1500.5;
        QTest::newRow("empty gives 0") << PointComma << 21 << "" << 0.0;
        QTest::newRow("no range check here") << PointComma << 1 << "30" << 30.0;
        QTest::newRow("pasted letters") << PointComma << 5 << "12abc" << 12.0;
    }

    void fieldToTableReadsWithoutRangeCheck()
    {
        QFETCH(Separators, seps);
        QFETCH(int, parameter);
        QFETCH(QString, text);
        QFETCH(double, stored);
        Windows w;
        w.app.project.Seps = seps;
        const QString name = ParameterControlName(parameter);
        w.field(name).setText(text);
        TransferParameterFields(w.app, w.window(name), TransferDirection::FromFields);
        // The table holds floats, so the expected value is narrowed the same way before comparing.
        QCOMPARE(w.app.params.value(parameter), float(stored));
        // Fields of the other window are not read.
        QCOMPARE(w.app.params.value(IsAnalysisParameter(parameter) ? 20 : 1),
                 IsAnalysisParameter(parameter) ? 0.97f : 24.0f);
    }

    void listsCarryTheItemIndex()
    {
        Windows w;
        auto *list = w.setup.findChild<QComboBox *>(QStringLiteral("CST02"));
        // Value 1 selects Enabled and enables the list; setting index 0 and reading back stores 0.
        list->setEnabled(false);
        w.app.params.setValue(72, 1);
        TransferParameterFields(w.app, w.setup, TransferDirection::ToFields);
        QCOMPARE(list->currentText(), QStringLiteral("Enabled"));
        QVERIFY(list->isEnabled());
        list->setCurrentIndex(0);
        TransferParameterFields(w.app, w.setup, TransferDirection::FromFields);
        QCOMPARE(w.app.params.value(72), 0.0f);
    }

    // There are three ways a transfer ends the program, each with one warning box offering Yes: an
    // unbound window, an unbound list read on its own, and a list tagged with parameter 5, which
    // is not a list parameter.
    void unboundOrMismatchedControlsEndTheProgram()
    {
        {
            Windows w(false);
            verifyFatal(
                w, [&] { TransferParameterFields(w.app, w.analysis, TransferDirection::ToFields); },
                QStringLiteral("LIST TAG NUMBER = 0"), MsgIcon::Warning, MsgButtons::Yes);
        }
        {
            Windows w(false);
            auto *list = w.setup.findChild<QComboBox *>(QStringLiteral("CST01"));
            verifyFatal(
                w, [&] { INITIALIZE_COMBO(w.app, *list, TransferDirection::FromFields); },
                QStringLiteral("TAG NUMBER = 0"), MsgIcon::Warning, MsgButtons::Yes);
        }
        {
            Windows w;
            QComboBox list;
            list.setProperty(ParameterTagProperty, 5);
            verifyFatal(
                w, [&] { INITIALIZE_COMBO(w.app, list, TransferDirection::ToFields); },
                QStringLiteral("Parameter not of List Type ! = NO : 5 TAG NO : 5"), MsgIcon::Warning, MsgButtons::Yes);
        }
    }

    // In these cases, 1,234,567 is over the cost maximum and becomes 1,000,000 with a beep, "1e60"
    // loses the e and becomes 160, "-5" loses its sign, and "abc" leaves nothing and lands on 0.2
    // with a beep. An emptied A101 becomes 1 with a beep, while an emptied A104 becomes 0.00
    // without one.
    void leavingAFieldPullsItIntoItsLimits_data()
    {
        QTest::addColumn<Separators>("seps");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("beep");
        QTest::newRow("hours above 24") << PointComma << "A101"
                                        << "30"
                                        << "24" << true;
        QTest::newRow("days 0") << PointComma << "A102"
                                << "0"
                                << "1" << true;
        QTest::newRow("VFD cost grouped") << PointComma << "A109"
                                          << "12000"
                                          << "12,000" << false;
        QTest::newRow("VFD cost above the maximum") << PointComma << "A109"
                                                    << "1,234,567"
                                                    << "1,000,000" << true;
        QTest::newRow("German cost per kWh") << CommaPoint << "A104"
                                             << "7,5"
                                             << "7,50" << false;
        QTest::newRow("German thousands") << CommaPoint << "A105"
                                          << "1.234,56"
                                          << "1.234,6" << false;
        QTest::newRow("limit itself") << PointComma << "A106"
                                      << "50"
                                      << "50.0" << false;
        QTest::newRow("analysis field emptied") << PointComma << "A101"
                                                << ""
                                                << "1" << true;
        QTest::newRow("emptied, minimum 0") << PointComma << "A104"
                                            << ""
                                            << "0.00" << false;
        QTest::newRow("pasted trailing letters") << PointComma << "A101"
                                                 << "12abc"
                                                 << "12" << false;
        QTest::newRow("pasted two points") << PointComma << "A105"
                                           << "1.2.3"
                                           << "1.2" << false;
        QTest::newRow("pasted letters only") << PointComma << "A105"
                                             << "abc"
                                             << "0.2" << true;
        // Pasted text is filtered as typed text is: the sign and the exponent's letter do not get in.
        QTest::newRow("pasted minus") << PointComma << "A104"
                                      << "-5"
                                      << "5.00" << false;
        QTest::newRow("pasted huge exponent") << PointComma << "A109"
                                              << "1e60"
                                              << "160" << false;
        QTest::newRow("duty percentage") << PointComma << "A110"
                                         << "101"
                                         << "100" << true;
        QTest::newRow("setup curve above 1") << PointComma << "DE50"
                                             << "2"
                                             << "1.000" << true;
        QTest::newRow("setup oil, 2 decimals") << PointComma << "CFPLBS3"
                                               << "0.5"
                                               << "0.50" << false;
        QTest::newRow("setup field emptied stays empty") << PointComma << "DE50"
                                                         << ""
                                                         << "" << false;
    }

    void leavingAFieldPullsItIntoItsLimits()
    {
        QFETCH(Separators, seps);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, beep);
        Windows w;
        w.app.project.Seps = seps;
        // The analysis window checks emptied fields while the setup window keeps them empty. Both
        // windows are shown below so typeInto can give a field focus and move it on.
        BoundFieldGuard analysisGuard(w.app, EmptyField::Check);
        BoundFieldGuard setupGuard(w.app, EmptyField::Keep);
        analysisGuard.guardWindow(w.analysis);
        setupGuard.guardWindow(w.setup);
        w.analysis.show();
        w.setup.show();
        // The parameter is found by the control's tag so its table value can be checked after the
        // leave. The guard corrects only the text and marks the project modified; it never changes
        // the table.
        const int parameter = ControlTag(w.field(name));
        const float before = w.app.params.value(parameter);

        QVERIFY(typeInto(w.window(name), name, typed));
        QCOMPARE(w.field(name).text(), shown);
        // A beep is counted only when the typed value had to be pulled into range or replaced.
        QCOMPARE(w.ui.beeps, beep ? 1 : 0);
        // An emptied setup field is left as it is, and so is the project.
        QCOMPARE(w.app.project.ProjectModified, !shown.isEmpty());
        QCOMPARE(w.app.params.value(parameter), before);
        QVERIFY(w.ui.messages.isEmpty());
    }

    void emptiedSetupFieldStoresZeroAtTheNextTransfer()
    {
        // The setup guard keeps an emptied field empty; only the next transfer from fields turns
        // it into 0 in the table.
        Windows w;
        BoundFieldGuard guard(w.app, EmptyField::Keep);
        guard.guardWindow(w.setup);
        w.setup.show();
        TransferParameterFields(w.app, w.setup, TransferDirection::ToFields);
        QCOMPARE(w.field(QStringLiteral("IVE20")).text(), QStringLiteral("0.040"));
        QVERIFY(typeInto(w.setup, QStringLiteral("IVE20"), QString()));
        QCOMPARE(w.field(QStringLiteral("IVE20")).text(), QString());
        TransferParameterFields(w.app, w.setup, TransferDirection::FromFields);
        // Parameter 39 now reads 0 while parameter 38 keeps its 0.091.
        QCOMPARE(w.app.params.value(39), 0.0f);
        QCOMPARE(w.app.params.value(38), 0.091f);
    }

    // The analysis window hangs its duty-cycle refresh on the leave: it sees the corrected text.
    void leaveHookRunsAfterTheCheck()
    {
        Windows w;
        BoundFieldGuard guard(w.app, EmptyField::Check);
        guard.guardWindow(w.analysis);
        w.analysis.show();
        QStringList seen;
        // fieldLeft is emitted after the correction, so 250 typed into A112 is seen as 100.
        connect(&guard, &BoundFieldGuard::fieldLeft, this,
                [&seen](QLineEdit *field) { seen << field->objectName() + u'=' + field->text(); });
        QVERIFY(typeInto(w.analysis, QStringLiteral("A112"), QStringLiteral("250")));
        QCOMPARE(seen, QStringList{QStringLiteral("A112=100")});
    }

    // Leaving the window or opening the field's menu (to paste) is no leaving of the field.
    void onlyMovingWithinTheWindowChecks_data()
    {
        // Tab and mouse moves clamp 30 hours to 24, while a loss of focus to another window or to
        // a popup leaves 30.
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << "24";
        QTest::newRow("click") << int(Qt::MouseFocusReason) << "24";
        QTest::newRow("other window") << int(Qt::ActiveWindowFocusReason) << "30";
        QTest::newRow("context menu") << int(Qt::PopupFocusReason) << "30";
    }

    void onlyMovingWithinTheWindowChecks()
    {
        QFETCH(int, reason);
        QFETCH(QString, shown);
        Windows w;
        BoundFieldGuard guard(w.app, EmptyField::Check);
        guard.guardWindow(w.analysis);
        QLineEdit &field = w.field(QStringLiteral("A101"));
        field.setText(QStringLiteral("30"));
        // The focus-out event is sent straight to the field, so the window need not be shown or
        // active.
        QFocusEvent leave(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(&field, &leave);
        QCOMPARE(field.text(), shown);
    }

    void onlyDigitsAndSeparatorsCanBeTyped_data()
    {
        QTest::addColumn<Separators>("seps");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // With . and , as marks, letters, minus, plus and space are dropped, so "a-1x2.5,B+ 3"
        // keeps 12.5,3. With ' and space as marks, the comma is dropped instead and the space is
        // kept.
        QTest::newRow("letters and minus") << PointComma << "a-1x2.5,B+ 3"
                                           << "12.5,3";
        QTest::newRow("German separators") << CommaPoint << "-1.234,5e"
                                           << "1.234,5";
        QTest::newRow("other separators are letters here") << Separators{u'\'', u' '} << "1,2'5 0"
                                                           << "12'5 0";
    }

    void onlyDigitsAndSeparatorsCanBeTyped()
    {
        QFETCH(Separators, seps);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        Windows w;
        w.app.project.Seps = seps;
        BoundFieldGuard guard(w.app, EmptyField::Keep);
        guard.guardWindow(w.setup);
        // The keys go to a setup field guarded with EmptyField::Keep; the filter applies while
        // typing, before any leave.
        QLineEdit &field = w.field(QStringLiteral("CFPLBS"));
        QTest::keyClicks(&field, keys);
        QCOMPARE(field.text(), text);
    }

    void editingKeysStillWork()
    {
        Windows w;
        BoundFieldGuard guard(w.app, EmptyField::Check);
        guard.guardWindow(w.analysis);
        w.analysis.show();
        QVERIFY(focusField(w.analysis, QStringLiteral("A109")));
        QLineEdit &field = w.field(QStringLiteral("A109"));
        field.clear();
        QTest::keyClicks(&field, QStringLiteral("1234"));
        // Typing 1234 and pressing Backspace gives 123; Home followed by Delete then gives 23.
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&field, Qt::Key_Home);
        QTest::keyClick(&field, Qt::Key_Delete);
        QCOMPARE(field.text(), QStringLiteral("23"));

        // Ctrl+A and Ctrl+C are let through by the filter and copy the whole text.
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23"));

        // Pasted text keeps only what could be typed.
        QApplication::clipboard()->setText(QStringLiteral("7x9"));
        // Pasted at the end, "7x9" loses the x, giving 2379.
        QTest::keyClick(&field, Qt::Key_End);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), QStringLiteral("2379"));
        // clearFocus counts as a leave: 2379 is within the cost limits, so it comes back grouped
        // as 2,379 without a beep.
        field.clearFocus();
        QCOMPARE(field.text(), QStringLiteral("2,379"));
        QCOMPARE(w.ui.beeps, 0);
    }

    // The number of decimals shown follows RangeStep as a power of ten: 1 gives none, so 1.5
    // rounds to 2; 10 gives one, 100 two, 1000 three and 10000 four. 5000 is not a power of ten
    // and also gives none.
    void rangeCheckDecimalsFollowTheRangeStep_data()
    {
        QTest::addColumn<float>("step");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << 1.0f << "2";
        QTest::newRow("10") << 10.0f << "1.5";
        QTest::newRow("100") << 100.0f << "1.50";
        QTest::newRow("1000") << 1000.0f << "1.500";
        QTest::newRow("10000") << 10000.0f << "1.5000";
        QTest::newRow("other steps show none") << 5000.0f << "2";
    }

    void rangeCheckDecimalsFollowTheRangeStep()
    {
        QFETCH(float, step);
        QFETCH(QString, shown);
        // A bare record with limits 0 to 10 keeps 1.5 in range, so no row beeps and only the
        // decimals change.
        ParameterRecord record;
        record.Min = 0;
        record.Max = 10;
        record.RangeStep = step;
        const RangeCheck check = CheckRangeText(QStringLiteral("1.5"), record, PointComma);
        QCOMPARE(check.text, shown);
        QVERIFY(!check.beep);
    }
};

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// Q_OBJECT sits in this .cpp file.
QTEST_MAIN(TestParameterFields)
#include "tst_parameterfields.moc"
