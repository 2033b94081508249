/*
 * Drives the program setup dialog through a scripted UI and checks what it shows, what it copies
 * into the application's parameters and project, and what it writes to an INI store. Each test
 * builds a Program on a store file of its own under one temporary directory and usually calls
 * Load_OPT2 first. It then opens the dialog with open(), whose action runs while the dialog is
 * modal and has to close it. After the dialog returns, the tests read the store file back through
 * QSettings and compare it, the parameters and project fields, and the beeps, messages and pending
 * script the scripted UI kept. Data rows cover the ways of closing, units and currency, decimal
 * separators, length limits, logo choices and German captions.
 */
#include "ControlNames.h"
#include "GermanTable.h"
#include "LayoutFaults.h"
#include "ScriptedUi.h"
#include "WidgetActions.h"
#include "core/AppState.h"
#include "core/setup/SettingsStore.h"
#include "gui/setup/CompanyLogoDialog.h"
#include "gui/setup/ProgramSetupDialog.h"
#include "gui/setup/SetupFieldWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Store = QMap<QString, QString>;

// Reads the whole INI file back as a map from "GROUP/KEY" to its text, for example "EFF/DE50" to
// "0.177", so a test can compare a store before and after or look up single values; a file with
// nothing in it gives an empty map.
Store storeContent(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    Store m;
    for (const QString &key : s.allKeys())
        m[key] = s.value(key).toString();
    return m;
}

// Writes starting values through the program's own SettingsStore rather than QSettings. Each key
// is split at its first slash into section and name, so "EFF/DE90" goes to section "EFF", name
// "DE90", and anything after a second slash stays in the name.
void seed(const QString &path, const Store &values)
{
    SettingsStore reg(path);
    for (auto it = values.begin(); it != values.end(); ++it)
        reg.WriteString(it.key().section(u'/', 0, 0), it.key().section(u'/', 1), it.value());
}

// Builds the full path of a logo fixture under the directory given by KELVADRA_FIXTURES; the path
// is built whether or not the file exists, which the "missing file" row of logoButton relies on.
QString logoFixture(const QString &name)
{
    return QDir(QStringLiteral(KELVADRA_FIXTURES "/logo")).filePath(name);
}

// Damper curve fields from 100 down to 10, which are also their keys under EFF in the store; index
// k pairs with DamperShown[k], so index 5 is DE50.
const QStringList DamperPoints = {"DE100", "DE90", "DE80", "DE70", "DE60", "DE50", "DE40", "DE30", "DE20", "DE10"};
// Default damper values as both the fields and the store hold them, with three decimals. Index 5,
// the DE50 point, is 0.177: the value that DE50's parameter, store entry and working curve keep
// whenever a change to that field is not stored.
const QStringList DamperShown = {"1.000", "0.768", "0.573", "0.410", "0.279",
                                 "0.177", "0.101", "0.049", "0.018", "0.003"};
// The nine unit and currency controls, which the dialog enables only while no project is active.
const char *const UnitControls[] = {"Units",  "Currency", "CUR001", "CUR002",    "CUR003",
                                    "CUR004", "KW",       "HP",     "CURRCUSTOM"};
constexpr int DamperAt50 = 26; // parameter of DE50

// The program as the setup dialog sees it: parameters defined, a store in the test's own file, the
// dialog and its logo window.
struct Program
{
    // The separators go into the project and the parameters are defined before the dialog is
    // built, so the dialog works with both from the start. Members are built in declaration order,
    // ui first, and the dialog is made last in the body because it takes references to state, ui,
    // reg and logo.
    explicit Program(const QString &storePath, Separators seps = {})
        : reg(storePath)
    {
        state.project.Seps = seps;
        state.params.DefineAllParameters();
        dialog = std::make_unique<ProgramSetupDialog>(state, ui, reg, logo);
    }

    // Declared first, so it is built before, and destroyed after, the members that take it. Tests
    // queue modal actions, file choices and message answers on it and afterwards read its beep
    // count and messages.
    ScriptedUi ui;
    // Takes ui, which is why ui has to be declared above it.
    AppState state{ui};
    // The store on the test's own file; the dialog reads and writes its settings through it.
    SettingsStore reg;
    // The logo window, which the dialog shows modally under the name "TCLG" when VIEWLOGO is
    // clicked.
    CompanyLogoDialog logo{state, ui};
    // Made in the constructor body once the separators and parameters are set. Declared last, it
    // is destroyed first, before the objects it refers to.
    std::unique_ptr<ProgramSetupDialog> dialog;

    // Finds a child of the dialog by object name and type T. When there is none, qFatal ends the
    // whole run, so a renamed control fails at once instead of through a null pointer.
    template<class T = QWidget> T *control(const QString &name) const
    {
        T *w = dialog->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Only for QLineEdit fields; control() ends the run for a name of another type.
    QString text(const QString &name) const { return control<QLineEdit>(name)->text(); }
    // Goes through QAbstractButton, so it serves check boxes and radio buttons alike.
    bool checked(const QString &name) const { return control<QAbstractButton>(name)->isChecked(); }

    // As the main window opens it: Load_OPT, then shown modally; action runs while it is open.
    int open(const ScriptedUi::ModalAction &action)
    {
        // Load_OPT runs before every showing, so each open starts from what it sets up rather than
        // from the controls as the last showing left them.
        dialog->Load_OPT();
        // The action is queued for the modal window "TMULTIP" before showModal is called. The
        // action has to close the dialog, and the result it returns, Accepted or Rejected, is what
        // open() returns.
        ui.expectModal(action, QStringLiteral("TMULTIP"));
        return ui.showModal(*dialog);
    }
};

// Types into a field without leaving it, key by key through the key filter.
void typeKeys(Program &p, const QString &name, const QString &keys)
{
    // Focuses the field and selects its text, so the keys replace it. Nothing leaves the field
    // afterwards, unlike typeInto, so only the key filter and the way the dialog is then closed
    // act on it. A failed QVERIFY here returns from this helper only, and the calling test goes
    // on.
    QVERIFY(focusField(*p.dialog, name));
    auto *field = p.control<QLineEdit>(name);
    field->selectAll();
    QTest::keyClicks(field, keys);
}

} // namespace

class TstProgramSetupDialog : public QObject
{
    Q_OBJECT

private:
    // One directory holds every store of the run and is removed together with the test object.
    QTemporaryDir m_dir;
    // Counts the stores handed out so far.
    int m_stores = 0;
    // Each call gives a new name, store1.ini, store2.ini and so on, so no test and no data row
    // starts from another one's store.
    QString freshStore() { return m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_stores)); }

private slots:
    void initTestCase()
    {
        // Never the user's own settings, whatever the store is asked for.
        QStandardPaths::setTestModeEnabled(true);
        // Every store path lies inside this directory, so the run stops here if it could not be
        // made.
        QVERIFY(m_dir.isValid());
    }

    // Every field of the struct the transfers work on has its control, and the copies keep each value.
    void everyFieldHasItsControl()
    {
        Program p(freshStore());
        // Binds each field of SetupFields to its control in the dialog; missing() lists the names
        // that have no control and goes into the failure message.
        SetupFieldWidgets widgets(*p.dialog);
        QVERIFY2(widgets.missing().isEmpty(), qPrintable(widgets.missing().join(u' ')));

        // Values are written to controls and read back; only a field whose control keeps its value
        // matches after the round trip.
        SetupFields written;
        // A running counter gives every field a different value, so a value that lands in the
        // wrong control shows up as a mismatch.
        int n = 0;
        for (const QString &name : SetupFields::textNames())
            *written.text(name) = QString::number(++n, 36); // short enough for every length limit
        for (const QString &name : SetupFields::checkNames())
            *written.check(name) = ++n % 3 != 0; // also two checked in one radio group, and none
        *written.listIndex(QStringLiteral("CST01")) = 1;
        *written.listIndex(QStringLiteral("CST02")) = 0;
        // Leaves no currency button checked, which firstChecked reports as -1 after the round
        // trip.
        SetupFields::checkOnly(written.CUR, -1);
        widgets.write(written);

        // Read from the controls, not from the struct that was written.
        const SetupFields read = widgets.read();
        for (const QString &name : SetupFields::textNames())
            QCOMPARE(*read.text(name), *written.text(name));
        for (const QString &name : SetupFields::checkNames())
            QVERIFY2(*read.check(name) == *written.check(name), qPrintable(name));
        QCOMPARE(read.CST01, 1);
        QCOMPARE(read.CST02, 0);
        QCOMPARE(SetupFields::firstChecked(read.CUR), -1);
    }

    void firstStart()
    {
        const QString path = freshStore();
        Program p(path);
        // On an empty store, Load_OPT2 writes the defaults into it before any showing.
        p.dialog->Load_OPT2();

        // The store is read before the dialog has been shown, so these values come from Load_OPT2
        // alone.
        const Store store = storeContent(path);
        for (int k = 0; k < DamperPoints.size(); ++k)
            QCOMPARE(store.value(QStringLiteral("EFF/") + DamperPoints[k]), DamperShown[k]);
        // Currency mode 1 is shown as CUR002 below; unitsApplyOnOk pairs CUR001 with 0, CUR003
        // with 2 and CUR004 with 3.
        QCOMPARE(store.value(QStringLiteral("PROGRAM/CS")), QStringLiteral("1"));
        // PS "0" is shown as HP checked, and unitsApplyOnOk stores "1" for kW.
        QCOMPARE(store.value(QStringLiteral("PROGRAM/PS")), QStringLiteral("0"));
        // "-" in CC is what the dialog shows in CURRCUSTOM when no own currency text is in use.
        QCOMPARE(store.value(QStringLiteral("PROGRAM/CC")), QStringLiteral("-"));
        QCOMPARE(store.value(QStringLiteral("EFF/CUSTOM1TITLE")), QStringLiteral("Custom Control 1"));
        QCOMPARE(store.value(QStringLiteral("CARBONFP/CBFPCONV1")), QStringLiteral("0.705"));

        p.open([&](QDialog &) {
            for (int k = 0; k < DamperPoints.size(); ++k)
                QCOMPARE(p.text(DamperPoints[k]), DamperShown[k]);
            QCOMPARE(p.text(QStringLiteral("VFDE100")), QStringLiteral("0.970"));
            QCOMPARE(p.text(QStringLiteral("CustomTitle1")), QStringLiteral("Custom Control 1"));
            QVERIFY(p.checked(QStringLiteral("CUR002")));
            QVERIFY(p.checked(QStringLiteral("HP")));
            QVERIFY(!p.checked(QStringLiteral("KW")));
            QVERIFY(p.checked(QStringLiteral("L1")));
            QVERIFY(p.checked(QStringLiteral("L6")));
            QVERIFY(p.checked(QStringLiteral("CFP01")));
            QVERIFY(p.checked(QStringLiteral("W01")));
            QCOMPARE(p.text(QStringLiteral("CFPLBS1")), QStringLiteral("0.705"));
            QCOMPARE(p.text(QStringLiteral("CURRCUSTOM")), QStringLiteral("-"));
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
        // scriptDone confirms that every queued modal action ran; pendingScript names what did
        // not, for the failure message.
        QVERIFY2(p.ui.scriptDone(), qPrintable(p.ui.pendingScript()));
    }

    // Values the store cannot use are replaced at start, and the dialog shows the replacements.
    void repairsAtStart()
    {
        const QString path = freshStore();
        // "abc" is no number and 7 is none of the mode codes 0 to 3 that the unit tests use, so
        // both must be replaced.
        seed(path, {{"EFF/DE90", "abc"}, {"PROGRAM/CS", "7"}});
        Program p(path);
        p.dialog->Load_OPT2();
        const Store store = storeContent(path);
        // The bad point takes its default from DamperShown.
        QCOMPARE(store.value(QStringLiteral("EFF/DE90")), QStringLiteral("0.768"));
        // The bad mode falls back to 1, which is CUR002.
        QCOMPARE(store.value(QStringLiteral("PROGRAM/CS")), QStringLiteral("1"));
        p.open([&](QDialog &) {
            QCOMPARE(p.text(QStringLiteral("DE90")), QStringLiteral("0.768"));
            QVERIFY(p.checked(QStringLiteral("CUR002")));
            for (const char *other : {"CUR001", "CUR003", "CUR004"})
                QVERIFY2(!p.checked(QLatin1String(other)), other);
            // Ok applies the repaired choices to the project.
            clickButton(*p.dialog, QStringLiteral("SelectBtn"));
        });
        // Mode 1, CUR002, gives the symbol "$".
        QCOMPARE(p.state.project.CurrencySymbol, QStringLiteral("$"));
        // After Ok, parameter 23 holds 0.573, one of the default curve values.
        QCOMPARE(p.state.params.value(23), 0.573f);
    }

    // A project's values are what the dialog shows, not the store's.
    void showsTheProjectsValues()
    {
        Program p(freshStore());
        // Load_OPT2 runs before the parameters change, so the values shown below can only come
        // from the parameters, not from the store.
        p.dialog->Load_OPT2();
        // 0.5 is shown as "0.500": the fields use three decimals.
        p.state.params.setValue(DamperAt50, 0.5);
        // With parameter 71 at 1, CUST1SELECT is checked and CUST2SELECT is not.
        p.state.params.setValue(71, 1);
        // Parameter 76 is shown in CFPLBS1.
        p.state.params.setValue(76, 0.9);
        p.open([&](QDialog &) {
            QCOMPARE(p.text(QStringLiteral("DE50")), QStringLiteral("0.500"));
            QCOMPARE(p.text(QStringLiteral("CFPLBS1")), QStringLiteral("0.900"));
            QVERIFY(p.checked(QStringLiteral("CUST1SELECT")));
            QVERIFY(!p.checked(QStringLiteral("CUST2SELECT")));
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
    }

    void reset_data()
    {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("Ok") << "SelectBtn";
        QTest::newRow("Cancel") << "cancel_button";
    }

    // "&Reset" shows the default curves and clears the custom choices; only "&Ok" stores them.
    void reset()
    {
        QFETCH(QString, closeBy);
        const QString path = freshStore();
        // "0.5" is written without the three decimals that the dialog uses, and both custom curves
        // are selected and have titles.
        seed(path, {{"EFF/DE50", "0.5"},
                    {"EFF/C1E50", "0.6"},
                    {"EFF/CUSTOM1", "1"},
                    {"EFF/CUSTOM2", "1"},
                    {"EFF/CUSTOM1TITLE", "Fan curve A"},
                    {"EFF/CUSTOM2TITLE", "Fan curve B"}});
        Program p(path);
        p.dialog->Load_OPT2();
        // Taken after Load_OPT2, which has already rewritten DE50 as "0.500", so the Cancel row
        // compares against the store as the dialog left it.
        const Store before = storeContent(path);
        QCOMPARE(before.value(QStringLiteral("EFF/DE50")), QStringLiteral("0.500"));

        p.open([&](QDialog &) {
            // Page 1 is shown before the reset button is clicked.
            p.dialog->selectPage(1);
            clickButton(*p.dialog, SetupButtons::ResetCurves);
            for (int k = 0; k < DamperPoints.size(); ++k)
                QCOMPARE(p.text(DamperPoints[k]), DamperShown[k]);
            // A custom curve point resets to 1.000.
            QCOMPARE(p.text(QStringLiteral("C1E50")), QStringLiteral("1.000"));
            QCOMPARE(p.text(QStringLiteral("CustomTitle1")), QString());
            QCOMPARE(p.text(QStringLiteral("CustomTitle2")), QString());
            QVERIFY(!p.checked(QStringLiteral("CUST1SELECT")));
            QVERIFY(!p.checked(QStringLiteral("CUST2SELECT")));
            // Both rows close only after the reset, so any difference between them comes from how
            // the dialog closes.
            clickButton(*p.dialog, closeBy);
        });

        const Store after = storeContent(path);
        // After Cancel the store is unchanged, key for key.
        if (closeBy == u"cancel_button") {
            QCOMPARE(after, before);
            return;
        }
        // After Ok, the default curve, the cleared choices and the empty titles are stored.
        for (int k = 0; k < DamperPoints.size(); ++k)
            QCOMPARE(after.value(QStringLiteral("EFF/") + DamperPoints[k]), DamperShown[k]);
        QCOMPARE(after.value(QStringLiteral("EFF/C1E50")), QStringLiteral("1.000"));
        QCOMPARE(after.value(QStringLiteral("EFF/CUSTOM1")), QStringLiteral("0"));
        QCOMPARE(after.value(QStringLiteral("EFF/CUSTOM2")), QStringLiteral("0"));
        QCOMPARE(after.value(QStringLiteral("EFF/CUSTOM1TITLE")), QString());
        QCOMPARE(after.value(QStringLiteral("EFF/CUSTOM2TITLE")), QString());
        // Parameters 71 and 72 drop to 0; in showsTheProjectsValues, parameter 71 at 1 is what
        // checks CUST1SELECT.
        QCOMPARE(p.state.params.value(71), 0.0f);
        QCOMPARE(p.state.params.value(72), 0.0f);
        // The project's selection and title follow the reset only after Ok.
        QVERIFY(!p.state.project.Selection.custom1);
        QVERIFY(p.state.project.CustomTitle1.isEmpty());
    }

    void closingCopiesFieldsIntoParameters_data()
    {
        QTest::addColumn<QString>("keys");    // typed into DE50
        QTest::addColumn<bool>("leave");      // the field is left before closing
        QTest::addColumn<QString>("closeBy"); // a button, "Escape", "Enter" or "window"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("parameter");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("stored");

        // Cancel still copies the changed field into its parameter, but the store keeps the
        // default.
        QTest::newRow("Cancel after leaving") << "0.5" << true << "cancel_button"
                                              << "0.500" << 0.5f << 0 << false;
        // Closing the window behaves like Cancel, and the dialog returns Rejected.
        QTest::newRow("window closed") << "0.25" << true << "window"
                                       << "0.250" << 0.25f << 0 << false;
        QTest::newRow("Escape in the field") << "0.5" << false << "Escape"
                                             << "0.500" << 0.5f << 0 << false;
        // 5 is out of range, so the field and parameter are set back to 1.000 and one beep is
        // given.
        QTest::newRow("Escape, out of range") << "5" << false << "Escape"
                                              << "1.000" << 1.0f << 1 << false;
        // Same correction as with Escape, but Enter accepts the dialog, so the corrected 1.000 is
        // stored.
        QTest::newRow("Enter, out of range") << "5" << false << "Enter"
                                             << "1.000" << 1.0f << 1 << true;
        // ".4" without a leading zero is accepted and shown as "0.400".
        QTest::newRow("Enter in range") << ".4" << false << "Enter"
                                        << "0.400" << 0.4f << 0 << true;
        // The key filter drops "x", "-" and "e", leaving "0.5".
        QTest::newRow("letters and minus dropped") << "x-0.5e" << false << "Escape"
                                                   << "0.500" << 0.5f << 0 << false;
        // An emptied field stays empty and its parameter becomes 0.
        QTest::newRow("emptied, Cancel") << "" << true << "cancel_button"
                                         << "" << 0.0f << 0 << false;
    }

    // However the dialog closes, a changed field reaches its parameter, checked against its limits;
    // only "&Ok" (the Enter key) stores it.
    void closingCopiesFieldsIntoParameters()
    {
        QFETCH(QString, keys);
        QFETCH(bool, leave);
        QFETCH(QString, closeBy);
        QFETCH(QString, shown);
        QFETCH(float, parameter);
        QFETCH(int, beeps);
        QFETCH(bool, stored);
        const QString path = freshStore();
        Program p(path);
        p.dialog->Load_OPT2();
        const QString field = QStringLiteral("DE50");

        // The action only types and closes; every check runs after showModal has returned.
        const int result = p.open([&](QDialog &) {
            p.dialog->selectPage(1);
            // typeInto leaves the field afterwards, while typeKeys stays in it, so the two rows
            // test the copy on leaving against the copy on closing.
            if (leave)
                typeInto(*p.dialog, field, keys);
            else
                typeKeys(p, field, keys);
            // The keys go to the field itself, so the dialog's handling of Escape and Return is
            // reached through the focused field.
            if (closeBy == u"Escape")
                QTest::keyClick(p.control(field), Qt::Key_Escape);
            else if (closeBy == u"Enter")
                QTest::keyClick(p.control(field), Qt::Key_Return);
            else if (closeBy == u"window")
                p.dialog->close();
            else
                clickButton(*p.dialog, closeBy);
        });
        // Only Enter, the Ok path, gives Accepted.
        QCOMPARE(result, stored ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // Read after the dialog has closed, so this is the text as correction and closing left it.
        QCOMPARE(p.text(field), shown);
        QCOMPARE(p.state.params.value(DamperAt50), parameter);
        // Each correction of an out-of-range value costs one beep.
        QCOMPARE(p.ui.beeps, beeps);
        const QString inStore = storeContent(path).value(QStringLiteral("EFF/DE50"));
        // When not stored, the store keeps the default 0.177 of DamperShown[5].
        QCOMPARE(inStore, stored ? shown : QStringLiteral("0.177"));
        // The working curve follows the store, not the parameter.
        QCOMPARE(float(p.state.curves[CurveId::Damper][5]), stored ? parameter : 0.177f);
    }

    void unitsOnlyWithoutProject_data()
    {
        QTest::addColumn<bool>("projectActive");
        QTest::newRow("no project") << false;
        QTest::newRow("project active") << true;
    }

    void unitsOnlyWithoutProject()
    {
        QFETCH(bool, projectActive);
        Program p(freshStore());
        p.dialog->Load_OPT2();
        // Set after Load_OPT2 and before the showing, so enabling is decided when the dialog
        // opens.
        p.state.project.ProjectActive = projectActive;
        p.open([&](QDialog &) {
            // Each of the nine controls is enabled exactly when no project is active.
            for (const char *name : UnitControls)
                QVERIFY2(p.control(QLatin1String(name))->isEnabled() == !projectActive, name);
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
        // The next showing follows the project's state again.
        p.state.project.ProjectActive = !projectActive;
        p.open([&](QDialog &) {
            for (const char *name : UnitControls)
                QVERIFY2(p.control(QLatin1String(name))->isEnabled() == projectActive, name);
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
    }

    void unitsApplyOnOk_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("typed"); // into CURRCUSTOM
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("subUnit");
        QTest::addColumn<QString>("storedMode");
        QTest::addColumn<QString>("storedCustom");

        // Euro stores mode "0" with the sub-unit "Cents", and the custom text stays "-".
        QTest::newRow("euro") << "CUR001"
                              << ""
                              << "€"
                              << "Cents"
                              << "0"
                              << "-";
        QTest::newRow("pound") << "CUR003"
                               << ""
                               << "£"
                               << "Pence"
                               << "2"
                               << "-";
        // "SEKX" is typed key by key and the fourth letter does not go in, so the own currency is
        // "SEK", its sub-unit "SEK/100" and the mode "3".
        QTest::newRow("own, cut to 3") << "CUR004"
                                       << "SEKX"
                                       << "SEK"
                                       << "SEK/100"
                                       << "3"
                                       << "SEK";
    }

    void unitsApplyOnOk()
    {
        QFETCH(QString, currency);
        QFETCH(QString, typed);
        QFETCH(QString, symbol);
        QFETCH(QString, subUnit);
        QFETCH(QString, storedMode);
        QFETCH(QString, storedCustom);
        const QString path = freshStore();
        Program p(path);
        p.dialog->Load_OPT2();
        p.open([&](QDialog &) {
            checkButton(*p.dialog, currency);
            // Choosing kW should reach the project and store PS as "1".
            checkButton(*p.dialog, QStringLiteral("KW"));
            // Only the own-currency row types into CURRCUSTOM.
            if (!typed.isEmpty())
                typeInto(*p.dialog, QStringLiteral("CURRCUSTOM"), typed);
            clickButton(*p.dialog, QStringLiteral("SelectBtn"));
        });
        QCOMPARE(p.state.project.CurrencySymbol, symbol);
        QCOMPARE(p.state.project.CurrencySubUnit, subUnit);
        QVERIFY(p.state.project.PowerInKW);
        const Store store = storeContent(path);
        QCOMPARE(store.value(QStringLiteral("PROGRAM/CS")), storedMode);
        QCOMPARE(store.value(QStringLiteral("PROGRAM/CC")), storedCustom);
        QCOMPARE(store.value(QStringLiteral("PROGRAM/PS")), QStringLiteral("1"));
    }

    void projectUnitsShown_data()
    {
        QTest::addColumn<bool>("kw");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("checkedCurrency"); // empty: none
        QTest::addColumn<QString>("custom");

        QTest::newRow("kW, euro") << true << 0 << "CUR001"
                                  << "-";
        QTest::newRow("HP, pound") << false << 2 << "CUR003"
                                   << "-";
        QTest::newRow("kW, own") << true << 3 << "CUR004"
                                 << "CHF";
    }

    void projectUnitsShown()
    {
        QFETCH(bool, kw);
        QFETCH(int, mode);
        QFETCH(QString, checkedCurrency);
        QFETCH(QString, custom);
        Program p(freshStore());
        p.dialog->Load_OPT2();
        // For the "-" rows "CHF" is passed even so, and the field still has to show "-": the own
        // text is only shown with CUR004. The mode codes are the same ones stored as CS.
        p.dialog->showProjectUnits(kw, UnitFromCode<Currency>(mode).value(),
                                   custom == u"-" ? QStringLiteral("CHF") : custom);
        // HP and KW must be the exact opposite of each other.
        QCOMPARE(p.checked(QStringLiteral("KW")), kw);
        QCOMPARE(p.checked(QStringLiteral("HP")), !kw);
        // Exactly one currency button matches the row, and the others are clear.
        for (const char *name : {"CUR001", "CUR002", "CUR003", "CUR004"})
            QVERIFY2(p.checked(QLatin1String(name)) == (checkedCurrency == QLatin1String(name)), name);
        QCOMPARE(p.text(QStringLiteral("CURRCUSTOM")), custom);
    }

    // The length limits hold for typing; longer texts from the store are shown and stored unchanged.
    void lengthLimitsForTypingOnly()
    {
        const QString path = freshStore();
        const QString longTitle = QStringLiteral("Inlet cone with bypass damper"); // 29 characters
        // "EURO" has four characters, one past the limit that cut "SEKX" to "SEK" in
        // unitsApplyOnOk.
        seed(path, {{"PROGRAM/CC", "EURO"}, {"EFF/CUSTOM1TITLE", longTitle}});
        Program p(path);
        p.dialog->Load_OPT2();
        p.open([&](QDialog &) {
            QCOMPARE(p.text(QStringLiteral("CURRCUSTOM")), QStringLiteral("EURO"));
            QCOMPARE(p.text(QStringLiteral("CustomTitle1")), longTitle);

            // Nothing more goes into a field that is already past its limit ...
            QVERIFY(focusField(*p.dialog, QStringLiteral("CURRCUSTOM")));
            // Moves the cursor to the end without selecting, so the key is added rather than
            // replacing the text.
            p.control<QLineEdit>(QStringLiteral("CURRCUSTOM"))->end(false);
            QTest::keyClicks(p.control(QStringLiteral("CURRCUSTOM")), QStringLiteral("S"));
            QCOMPARE(p.text(QStringLiteral("CURRCUSTOM")), QStringLiteral("EURO"));
            // ... and a paste is cut to what fits, wherever it goes in.
            p.dialog->selectPage(3);
            // "Biomass" has 7 characters, which leaves room for 5 more.
            typeInto(*p.dialog, QStringLiteral("CFPDES"), QStringLiteral("Biomass"));
            auto *description = p.control<QLineEdit>(QStringLiteral("CFPDES"));
            description->setFocus();
            // Inserting "-fired steam " (13 characters) after "Bio" keeps only its first 5,
            // "-fire", which gives "Bio" + "-fire" + "mass".
            description->setCursorPosition(3);
            description->insert(QStringLiteral("-fired steam "));
            QCOMPARE(description->text(), QStringLiteral("Bio-firemass"));
            QCOMPARE(description->text().size(), 12);
            clickButton(*p.dialog, QStringLiteral("SelectBtn"));
        });
        const Store store = storeContent(path);
        QCOMPARE(store.value(QStringLiteral("PROGRAM/CC")), QStringLiteral("EURO"));
        QCOMPARE(store.value(QStringLiteral("EFF/CUSTOM1TITLE")), longTitle);
        // Text cut while typing is stored as cut, while the long texts seeded into the store come
        // back unchanged.
        QCOMPARE(store.value(QStringLiteral("CARBONFP/CFPDES")), QStringLiteral("Bio-firemass"));
    }

    void pageButtons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("goBack");
        QTest::addColumn<bool>("next");
        QTest::newRow("Preferences") << 0 << false << true;
        QTest::newRow("Efficiency Setup") << 1 << true << true;
        QTest::newRow("Custom Efficiency") << 2 << true << true;
        QTest::newRow("Carbon Footprint") << 3 << true << true;
        QTest::newRow("Report Layout") << 4 << true << false;
    }

    void pageButtons()
    {
        QFETCH(int, page);
        QFETCH(bool, goBack);
        QFETCH(bool, next);
        Program p(freshStore());
        p.dialog->Load_OPT2();
        // The page chosen before showing is not where the walk starts; the action resets it.
        p.dialog->selectPage(3);
        p.open([&](QDialog &) {
            auto *pages = p.control<QTabWidget>(QStringLiteral("PageControl1"));
            // The dialog keeps its page between showings; walk from the first with the buttons.
            pages->setCurrentIndex(0);
            for (int i = 0; i < page; ++i)
                clickButton(*p.dialog, QStringLiteral("NextButton"));
            QCOMPARE(pages->currentIndex(), page);
            // GoBack is hidden on the first page and Next on the last, page 4.
            QCOMPARE(p.control(QStringLiteral("GoBack_button"))->isVisible(), goBack);
            QCOMPARE(p.control(QStringLiteral("NextButton"))->isVisible(), next);
            // After one step back from any later page, Next is visible again.
            if (goBack) {
                clickButton(*p.dialog, QStringLiteral("GoBack_button"));
                QCOMPARE(pages->currentIndex(), page - 1);
                QVERIFY(p.control(QStringLiteral("NextButton"))->isVisible());
            }
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
    }

    void commaLocale_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("readBack");
        // A value with two decimals gets a third one once Ok is clicked, in the comma form.
        QTest::newRow("0,85") << "0,85"
                              << "0,850"
                              << "0.850" << 0.85;
        // Three decimals are kept as typed.
        QTest::newRow("0,855") << "0,855"
                               << "0,855"
                               << "0.855" << 0.855;
        // The field keeps "1.000" as typed until Ok, then shows "1,000" and stores "1.000", which
        // reads back as 1.
        QTest::newRow("thousands separator") << "1.000"
                                             << "1,000"
                                             << "1.000" << 1.0;
    }

    // With a decimal comma, the store still holds "." and reads back the same number on the next start.
    void commaLocale()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(double, readBack);
        // The same separators are given to both Program objects, so the second start reads the
        // store as the first wrote it.
        const Separators comma{u',', u'.'};
        const QString path = freshStore();
        {
            Program p(path, comma);
            p.dialog->Load_OPT2();
            p.open([&](QDialog &) {
                // Defaults are shown with the comma even though the store holds ".".
                QCOMPARE(p.text(QStringLiteral("DE60")), QStringLiteral("0,279"));
                p.dialog->selectPage(1);
                typeKeys(p, QStringLiteral("DE50"), typed);
                // The key filter lets the comma and the typed text through unchanged before Ok.
                QCOMPARE(p.text(QStringLiteral("DE50")), typed);
                clickButton(*p.dialog, QStringLiteral("SelectBtn"));
            });
            QCOMPARE(p.text(QStringLiteral("DE50")), shown);
        }
        QCOMPARE(storeContent(path).value(QStringLiteral("EFF/DE50")), stored);

        Program next(path, comma);
        next.dialog->Load_OPT2();
        // DE50 is index 5 of the damper curve, read back from the store by the second start.
        QCOMPARE(next.state.curves[CurveId::Damper][5], readBack);
        QCOMPARE(next.text(QStringLiteral("DE50")), shown);
    }

    // The memos take at most 240 characters from the user; a longer stored text is kept whole.
    void memoLengths()
    {
        const QString path = freshStore();
        // 300 characters, past the memos' 240.
        const QString longText(300, u'p');
        seed(path, {{"USER/PREP", longText}});
        Program p(path);
        p.dialog->Load_OPT2();
        p.open([&](QDialog &) {
            p.dialog->selectPage(4);
            auto *company = p.control<QPlainTextEdit>(QStringLiteral("CompanyInfo"));
            auto *preparedBy = p.control<QPlainTextEdit>(QStringLiteral("PRBY"));
            // The stored text is shown whole, not cut to the limit.
            QCOMPARE(preparedBy->toPlainText(), longText);

            company->setFocus();
            // 200 characters, then Return, which counts as one more, leave room for only 39 of the
            // 60 d's: 200 + 1 + 39 = 240.
            QTest::keyClicks(company, QString(200, u'c'));
            QTest::keyClick(company, Qt::Key_Return);
            QTest::keyClicks(company, QString(60, u'd'));
            QCOMPARE(company->toPlainText(), QString(200, u'c') + u'\n' + QString(39, u'd'));

            // Pasting over a selection: what fits of the pasted text replaces it.
            preparedBy->setPlainText(QString(100, u'a'));
            // 100 a's with 10 to 20 selected: removing the 10 selected leaves 90, so only 150 of
            // the 300 pasted b's fit, giving 10 + 150 + 80 = 240.
            QTextCursor cursor = preparedBy->textCursor();
            cursor.setPosition(10);
            cursor.setPosition(20, QTextCursor::KeepAnchor);
            preparedBy->setTextCursor(cursor);
            QApplication::clipboard()->setText(QString(300, u'b'));
            preparedBy->paste();
            QCOMPARE(preparedBy->toPlainText(), QString(10, u'a') + QString(150, u'b') + QString(80, u'a'));
            clickButton(*p.dialog, QStringLiteral("SelectBtn"));
        });
        // PRBY was overwritten above, so it is stored at 240 like CompanyInfo.
        QCOMPARE(storeContent(path).value(QStringLiteral("USER/PREP")).size(), 240);
        QCOMPARE(storeContent(path).value(QStringLiteral("USER/CPINFO")).size(), 240);
    }

    void logoButton_data()
    {
        QTest::addColumn<QString>("start");     // LOGOFN in the store
        // An empty value means no file is chosen and the logo window just closes.
        QTest::addColumn<QString>("chosen");    // in the logo window's open dialog; empty: not opened
        QTest::addColumn<bool>("readable");     // the chosen file, or the start file when nothing is chosen
        QTest::addColumn<QString>("logoClose"); // SpeedButton1 (Ok) or SpeedButton2 (Cancel)
        QTest::addColumn<QString>("field");     // LOGOFILEN afterwards

        QTest::newRow("picture chosen, Ok") << "logo.png"
                                            << "logo.gif" << true << "SpeedButton1"
                                            << "logo.gif";
        QTest::newRow("picture chosen, Cancel") << "logo.png"
                                                << "logo.gif" << true << "SpeedButton2"
                                                << "logo.png";
        // A file that is no picture draws "Invalid graphic format", and the field keeps the start
        // file even though Ok was clicked.
        QTest::newRow("text file, Ok") << "logo.png"
                                       << "not-a-picture.png" << false << "SpeedButton1"
                                       << "logo.png";
        // An emf file is treated like a file that cannot be read.
        QTest::newRow("emf, Ok") << "logo.png"
                                 << "drawing.emf" << false << "SpeedButton1"
                                 << "logo.png";
        // The start file does not exist and nothing is chosen: no message, and the name stays as
        // it was.
        QTest::newRow("missing file, Ok") << "gone.png"
                                          << "" << false << "SpeedButton1"
                                          << "gone.png";
    }

    // The logo window's outcome reaches the field, its hint and LogoFileName; a file it could not read
    // does not stay behind in LogoFileName.
    void logoButton()
    {
        QFETCH(QString, start);
        QFETCH(QString, chosen);
        QFETCH(bool, readable);
        QFETCH(QString, logoClose);
        QFETCH(QString, field);
        const QString path = freshStore();
        seed(path, {{"CUSTOMREP/LOGOFN", logoFixture(start)}});
        Program p(path);
        p.dialog->Load_OPT2();
        // Queued before open, so the scripted UI answers the logo window's open-file dialog with
        // this fixture.
        if (!chosen.isEmpty())
            p.ui.expectOpenFile(logoFixture(chosen));
        // Only a chosen file that cannot be read draws a message, which the script answers with
        // Ok.
        if (!chosen.isEmpty() && !readable)
            p.ui.expect(MsgAnswer::Ok, QStringLiteral("Invalid graphic format"));
        p.open([&](QDialog &) {
            p.dialog->selectPage(4);
            QCOMPARE(p.text(QStringLiteral("LOGOFILEN")), logoFixture(start));
            // Queued while the setup dialog is already open and before VIEWLOGO is clicked,
            // because that click shows the logo window modally.
            p.ui.expectModal(
                [&](QDialog &) {
                    if (!chosen.isEmpty())
                        clickButton(p.logo, QStringLiteral("SpeedButton3"));
                    clickButton(p.logo, logoClose);
                },
                QStringLiteral("TCLG"));
            clickButton(*p.dialog, QStringLiteral("VIEWLOGO"));
            QCOMPARE(p.text(QStringLiteral("LOGOFILEN")), logoFixture(field));
            // The tooltip carries the full path as well.
            QCOMPARE(p.control(QStringLiteral("LOGOFILEN"))->toolTip(), logoFixture(field));
            QCOMPARE(p.state.prefs.LogoFileName, logoFixture(field));
            clickButton(*p.dialog, QStringLiteral("SelectBtn"));
        });
        QVERIFY2(p.ui.scriptDone(), qPrintable(p.ui.pendingScript()));
        // Exactly one message, and only for a chosen file that cannot be read.
        QVERIFY(p.ui.messages.size() == (chosen.isEmpty() || readable ? 0 : 1));
        // Ok stores the outcome of the logo window.
        QCOMPARE(storeContent(path).value(QStringLiteral("CUSTOMREP/LOGOFN")), logoFixture(field));
    }

    // Another window of the program taking the focus copies the fields into their parameters as well.
    void deactivationCopiesFields()
    {
        Program p(freshStore());
        p.dialog->Load_OPT2();
        p.open([&](QDialog &) {
            p.dialog->selectPage(1);
            // typeInto leaves DE50, and the page changes as well.
            typeInto(*p.dialog, QStringLiteral("DE50"), QStringLiteral("0.5"));
            p.dialog->selectPage(4);
            p.ui.expectModal(
                [&](QDialog &) {
                    // By the time the logo window is open, the value has reached its parameter.
                    QCOMPARE(p.state.params.value(DamperAt50), 0.5f);
                    clickButton(p.logo, QStringLiteral("SpeedButton2"));
                },
                QStringLiteral("TCLG"));
            // Before VIEWLOGO, leaving the field and changing pages have not yet copied it: the
            // parameter still holds the default 0.177.
            QCOMPARE(p.state.params.value(DamperAt50), 0.177f);
            clickButton(*p.dialog, QStringLiteral("VIEWLOGO"));
            // The dialog is only closed here, so the copy above came from the logo window taking
            // the focus and not from closing.
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
        QVERIFY2(p.ui.scriptDone(), qPrintable(p.ui.pendingScript()));
    }

    // A logo chosen and then dropped with the dialog's "&Cancel" is not used by the report either.
    void cancelKeepsTheLogoFile()
    {
        const QString path = freshStore();
        const QString before = logoFixture(QStringLiteral("logo.png"));
        seed(path, {{"CUSTOMREP/LOGOFN", before}});
        Program p(path);
        p.dialog->Load_OPT2();
        // The logo window's file dialog is answered with an svg fixture.
        p.ui.expectOpenFile(logoFixture(QStringLiteral("logo.svg")));
        p.open([&](QDialog &) {
            p.dialog->selectPage(4);
            p.ui.expectModal(
                [&](QDialog &) {
                    clickButton(p.logo, QStringLiteral("SpeedButton3"));
                    clickButton(p.logo, QStringLiteral("SpeedButton1"));
                },
                QStringLiteral("TCLG"));
            clickButton(*p.dialog, QStringLiteral("VIEWLOGO"));
            // The logo window's Ok sets LogoFileName at once, while the setup dialog is still
            // open.
            QCOMPARE(p.state.prefs.LogoFileName, logoFixture(QStringLiteral("logo.svg")));
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
        // The setup dialog's Cancel sets the name back, and the store never received the new one.
        QCOMPARE(p.state.prefs.LogoFileName, before);
        QCOMPARE(storeContent(path).value(QStringLiteral("CUSTOMREP/LOGOFN")), before);
    }

    // The results page reads the fuel choice as the user left it, also after "&Cancel".
    void fuelChoiceForTheResults()
    {
        Program p(freshStore());
        p.dialog->Load_OPT2();
        // A fresh start checks coal, and the CO2 caption is worded for electricity produced from a
        // fuel.
        QVERIFY(p.dialog->checkedFuel() == CarbonFuel::Coal);
        QCOMPARE(p.dialog->co2LabelCaption(),
                 QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity produced from"));
        p.open([&](QDialog &) {
            p.dialog->selectPage(3);
            checkButton(*p.dialog, QStringLiteral("CFP04"));
            typeInto(*p.dialog, QStringLiteral("CFPDES"), QStringLiteral("Biogas plant"));
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
        // After Cancel, checkedFuel and fuelDescription report the controls as the user left them,
        // CFP04 being the user-defined fuel.
        QVERIFY(p.dialog->checkedFuel() == CarbonFuel::UserDefined);
        QCOMPARE(p.dialog->fuelDescription(), QStringLiteral("Biogas plant"));
        // The next load shows the stored choice again.
        p.dialog->Load_OPT();
        // Load_OPT brings back the stored coal.
        QVERIFY(p.dialog->checkedFuel() == CarbonFuel::Coal);
    }

    // Tab runs down one curve, then on to the next.
    void tabOrderFollowsTheCurves()
    {
        Program p(freshStore());
        p.dialog->Load_OPT2();
        p.open([&](QDialog &) {
            p.dialog->selectPage(1);
            // The order starts at VFDE100, passes the ten damper points in the order of
            // DamperPoints and ends at IVE100.
            const QStringList order = {"VFDE100", "DE100", "DE90", "DE80", "DE70", "DE60",
                                       "DE50",    "DE40",  "DE30", "DE20", "DE10", "IVE100"};
            QVERIFY(focusField(*p.dialog, order.first()));
            for (int i = 1; i < order.size(); ++i) {
                // Each Tab is sent to whichever widget has the focus now, so one wrong step fails
                // at the field where it happened.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
            }
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
    }

    void controlsOnTheirPages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
    }

    // Every page at the dialog's size: the hidden controls hidden, nothing cut off, nothing overlapping.
    // The usual size holds in English; German may grow it.
    void controlsOnTheirPages()
    {
        QFETCH(QString, language);
        // Only loaded for German; for English the object is created but nothing is loaded.
        ScopedTranslator german;
        if (language == u"de")
            QVERIFY2(german.load(GermanTable()), qPrintable(GermanTable()));
        Program p(freshStore());
        // A German title that still reads "Program Setup" means the table lacks the dialog's
        // texts, so the layout check would prove nothing for German.
        if (language == u"de")
            QVERIFY2(p.dialog->windowTitle() != u"Program Setup",
                     "the German table lacks the setup dialog's texts (lang/incoming/setup.tsv)");
        else
            QCOMPARE(p.dialog->size(), QSize(690, 472));
        // In either language the dialog is at least its usual size.
        QVERIFY(p.dialog->width() >= 690 && p.dialog->height() >= 472);
        p.dialog->Load_OPT2();
        p.open([&](QDialog &) {
            // These controls exist but are hidden.
            for (const char *name : {"L7", "L5", "L4", "VFDE90", "VFDE10", "CST01", "CST02", "DAMPERSELECT",
                                     "INLETVANESELECT", "VALVESELECT", "CO2LABEL", "Closing_Line1", "Closing_Line2"})
                QVERIFY2(p.control(QLatin1String(name))->isHidden(), name);
            // All five pages, 0 to 4; LayoutFaults lists what is cut off or overlaps on the page
            // shown.
            for (int page = 0; page < 5; ++page) {
                p.dialog->selectPage(page);
                const QStringList faults = LayoutFaults(*p.dialog);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page + 1) + faults.join(u"; ")));
            }
            clickButton(*p.dialog, QStringLiteral("cancel_button"));
        });
        // The logo window is checked on its own, shown directly rather than from the setup dialog.
        p.ui.expectModal([&](QDialog &) {
            const QStringList faults = LayoutFaults(p.logo);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
            clickButton(p.logo, QStringLiteral("SpeedButton2"));
        });
        p.ui.showModal(p.logo);
    }

    void germanCaptions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control"); // empty: the window's caption
        QTest::addColumn<QString>("german");

        QTest::newRow("setup caption") << "TMULTIP"
                                       << ""
                                       << "Programmeinstellungen";
        QTest::newRow("first page heading") << "TMULTIP"
                                            << "Label1"
                                            << "Programmoptionen:";
        // The unit of the computation is the mechanical horsepower (0.7457 kW), so German keeps "HP".
        QTest::newRow("HP") << "TMULTIP"
                            << "HP"
                            << "HP";
        QTest::newRow("gas") << "TMULTIP"
                             << "CFP02"
                             << "Erdgas";
        // The reset button is named by the SetupButtons constant rather than a literal.
        QTest::newRow("reset") << "TMULTIP" << QString(SetupButtons::ResetCurves) << "Zurück&setzen";
        QTest::newRow("coal") << "TMULTIP"
                              << "CFP01"
                              << "Kohle";
        QTest::newRow("hidden label") << "TMULTIP"
                                      << "CO2LABEL"
                                      << "Geschätzte CO2-Einsparung für Strom aus";
        QTest::newRow("Ok") << "TMULTIP"
                            << "SelectBtn"
                            << "&OK";
        QTest::newRow("Cancel") << "TMULTIP"
                                << "cancel_button"
                                << "&Abbrechen";
        QTest::newRow("logo caption") << "TCLG"
                                      << ""
                                      << "Firmenlogo";
        QTest::newRow("select file") << "TCLG"
                                     << "SpeedButton3"
                                     << "&Datei auswählen";
    }

    void germanCaptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, german);
        // Loaded before the Program is built, so texts set while the dialogs are made come out in
        // German.
        ScopedTranslator translator;
        QVERIFY2(translator.load(GermanTable()), qPrintable(GermanTable()));
        Program p(freshStore());
        // "TCLG" picks the logo window; any other window name picks the setup dialog.
        QWidget *root = window == u"TCLG" ? static_cast<QWidget *>(&p.logo) : p.dialog.get();
        QString shown;
        // With no control named, the caption is the window title; otherwise a label of that name
        // is tried first, then a button.
        if (control.isEmpty())
            shown = root->windowTitle();
        else if (auto *label = root->findChild<QLabel *>(control))
            shown = label->text();
        else
            shown = root->findChild<QAbstractButton *>(control)->text();
        QCOMPARE(shown, german);
    }
};

// QTEST_MAIN provides main and creates the application object before the test object, which the
// dialogs need.
QTEST_MAIN(TstProgramSetupDialog)
#include "tst_programsetupdialog.moc"
