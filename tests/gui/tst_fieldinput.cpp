// What a user can type, paste or leave in the entry fields of the analysis window and the setup dialog,
// and what the program sets into them: nothing cut, nothing but numbers, nothing out of range stored.
#include "ControlNames.h"
#include "ProgramFixture.h"
#include "WidgetActions.h"
#include "core/params/ParameterControls.h"
#include "core/params/ProjectFile.h"
#include "gui/params/ParameterFields.h"
#include "gui/setup/ProgramSetupDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(Separators)

namespace {

const Separators PointComma{u'.', u','};
const Separators CommaPoint{u',', u'.'};

// The largest value of a parameter that carries every digit its field shows: 999,999 for 0 … 1,000,000.
double mostDigits(const ParameterRecord &r)
{
    return r.Max - std::pow(10.0, -r.decimals());
}

// Brings the tab page that holds w to the front, as the user's click on its tab does.
void reveal(QWidget &w)
{
    for (QWidget *parent = w.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(&w))
                    tabs->setCurrentIndex(i);
            }
        }
    }
}

// Focuses the field name under window, on whatever page it is.
QLineEdit *focusOn(QWidget &window, const QString &name)
{
    auto *field = window.findChild<QLineEdit *>(name);
    if (!field)
        return nullptr;
    reveal(*field);
    return focusField(window, name) ? field : nullptr;
}

} // namespace

class TstFieldInput : public QObject
{
    Q_OBJECT

private slots:
    void programTextsAreNeverCut_data();
    void programTextsAreNeverCut();
    void typingStopsAtTheLimit_data();
    void typingStopsAtTheLimit();
    void pastedTextIsFiltered_data();
    void pastedTextIsFiltered();
    void closingChecksTheFocusedField();
    void browsingChangesNothing();
    void anEditSurvivesAVisitToAnotherProgram();
};

void TstFieldInput::programTextsAreNeverCut_data()
{
    QTest::addColumn<Separators>("seps");
    QTest::newRow("1,000,000.5") << PointComma;
    QTest::newRow("1.000.000,5") << CommaPoint;
}

void TstFieldInput::programTextsAreNeverCut()
{
    QFETCH(Separators, seps);
    ProgramFixture fx;
    fx.state.project.Seps = seps;
    AnalysisWindow &analysis = fx.analysis();
    QDialog &setup = *fx.windows->setup;
    analysis.show();
    int checked = 0;
    for (int p = 1; p <= fx.state.params.ParameterCount(); ++p) {
        const ParameterRecord &r = fx.state.params[p];
        QWidget &window = IsAnalysisParameter(p) ? static_cast<QWidget &>(analysis) : setup;
        auto *field = window.findChild<QLineEdit *>(ParameterControlName(r.Tag));
        if (!field || !field->isEnabled())
            continue;
        for (double value : {double(r.Max), mostDigits(r)}) {
            const QString expected = FormatGrouped(r.decimals(), value, seps);
            fx.state.params.setValue(p, value);
            INITIALIZE_EDIT(fx.state, *field, TransferDirection::ToFields);
            QCOMPARE(field->text(), expected);
            // Leaving the field, as a user moving through the window does, keeps it whole too.
            if (window.isVisible())
                reveal(*field);
            if (field->isVisible()) {
                QVERIFY(focusOn(window, field->objectName()));
                field->clearFocus();
            }
            INITIALIZE_EDIT(fx.state, *field, TransferDirection::FromFields);
            QVERIFY2(std::fabs(fx.state.params.value(p) - value) <= 1e-6 * std::max(1.0, value),
                     qPrintable(QStringLiteral("%1 became %2").arg(expected).arg(fx.state.params.value(p))));
            ++checked;
        }
    }
    QVERIFY(checked >= 2 * 70);
    QCOMPARE(fx.ui.beeps, 0);
}

void TstFieldInput::typingStopsAtTheLimit_data()
{
    QTest::addColumn<bool>("inSetup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("VFD cost") << false << "A109"
                              << "12345678"
                              << "123456";
    // Thousands separators take no room: six digits are six digits, grouped or not.
    QTest::newRow("VFD cost grouped") << false << "A109"
                                      << "150,000"
                                      << "150,000";
    QTest::newRow("VFD cost grouped, one digit too many") << false << "A109"
                                                          << "1,000,000"
                                                          << "1,000,00";
    QTest::newRow("motor power") << false << "A105"
                                 << "1234567890"
                                 << "12345678";
    QTest::newRow("company") << false << "Companyfor" << QString(70, u'c') << QString(60, u'c');
    QTest::newRow("fuel description") << true << "CFPDES"
                                      << "abcdefghijklmnopqrstuvwxyz"
                                      << "abcdefghijkl";
    QTest::newRow("custom currency") << true << "CURRCUSTOM"
                                     << "CHF1234"
                                     << "CHF";
    QTest::newRow("custom title") << true << "CustomTitle1" << QString(40, u't') << QString(25, u't');
}

void TstFieldInput::typingStopsAtTheLimit()
{
    QFETCH(bool, inSetup);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ProgramFixture fx;
    QWidget &window = inSetup ? static_cast<QWidget &>(*fx.windows->setup) : fx.analysis();
    window.show();
    QLineEdit *field = focusOn(window, name);
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), shown);
    // Deleting one character makes room for exactly one.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("12"));
    QCOMPARE(field->text().size(), shown.size());
}

void TstFieldInput::pastedTextIsFiltered_data()
{
    QTest::addColumn<Separators>("seps");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("left");
    QTest::newRow("letters, exponent and words") << PointComma << "12abc,5.7e9 hours"
                                                 << "12,5.79"
                                                 << "125.8";
    QTest::newRow("German") << CommaPoint << "12abc,5.7e9 hours"
                            << "12,5.79"
                            << "12,6";
    QTest::newRow("a second decimal point") << PointComma << "1.5.7"
                                            << "1.57"
                                            << "1.6";
    QTest::newRow("huge exponent") << PointComma << "1e99"
                                   << "199"
                                   << "199.0";
    QTest::newRow("grouped number longer than the field") << PointComma << "4,999.95"
                                                          << "4,999.95"
                                                          << "5,000.0";
}

void TstFieldInput::pastedTextIsFiltered()
{
    QFETCH(Separators, seps);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    ProgramFixture fx;
    fx.state.project.Seps = seps;
    fx.analysis().show();
    QLineEdit *field = focusOn(fx.analysis(), QStringLiteral("A105"));
    QVERIFY(field);
    field->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), shown.left(8));
    bool isNumber = false;
    ParseNumber(field->text(), seps, &isNumber);
    QVERIFY(isNumber);
    field->clearFocus();
    QCOMPARE(field->text(), left);
    // A paste with nothing a number field takes leaves the field as it was.
    QVERIFY(focusOn(fx.analysis(), QStringLiteral("A105")));
    field->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("hours"));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), left);
}

void TstFieldInput::closingChecksTheFocusedField()
{
    // The title-bar close with a value above the limit still in the focused field.
    ProgramFixture fx;
    fx.state.project.ProjectActive = true;
    AnalysisWindow &analysis = fx.analysis();
    analysis.show();
    QLineEdit *field = focusOn(analysis, QStringLiteral("A105"));
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("999999"));
    analysis.close();
    QCOMPARE(fx.state.params.value(5), 5000.0f);
    QCOMPARE(fx.ui.beeps, 1);
    QVERIFY(fx.state.project.ProjectModified);

    // The file written from there reads back without a word.
    const QString path = fx.dir.filePath(QStringLiteral("closed.KVD"));
    fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Estimation Saved!"));
    QVERIFY(WriteProjectFile(path, fx.state.params, fx.state.project, {}, fx.ui));
    QVERIFY(ReadProjectFile(path, ReadPass::Check, fx.state.params, fx.state.project, fx.ui));
    QCOMPARE(fx.ui.messages.size(), 1);
}

void TstFieldInput::browsingChangesNothing()
{
    ProgramFixture fx;
    const QString file = fx.copyFixture(QStringLiteral("pump_custom_curve.KVD"), QStringLiteral("p.KVD"));
    bool modifiedWhileShown = true;
    fx.ui.expectModal(
        [&](QDialog &d) {
            // Through every page with Continue, then back to the first with Esc.
            for (const QLatin1String button : AnalysisButtons::Continue)
                QVERIFY(clickButton(d, QLatin1String(button)));
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(&d, Qt::Key_Escape);
            modifiedWhileShown = fx.state.project.ProjectModified;
            CloseWindow(d);
        },
        QStringLiteral("TFANFORM"));
    fx.main().OpenProjectFile(file);
    QVERIFY(!modifiedWhileShown);
    QVERIFY(!fx.state.project.ProjectModified);

    // Esc in the setup dialog with the focus in a curve field changes nothing either.
    fx.ui.expectModal(
        [&](QDialog &d) {
            QVERIFY(focusOn(d, QStringLiteral("DE50")));
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        QStringLiteral("TMULTIP"));
    fx.ui.showModal(*fx.windows->setup);
    QVERIFY(!fx.state.project.ProjectModified);
}

void TstFieldInput::anEditSurvivesAVisitToAnotherProgram()
{
    ProgramFixture fx;
    fx.analysis().show();
    QLineEdit *field = focusOn(fx.analysis(), QStringLiteral("A105"));
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("77.0")); // already as the field shows it: leaving changes no text
    fx.state.project.ProjectModified = false;
    // Another program takes the focus and gives it back; only then is the field left.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(field, &away);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(field, &back);
    field->clearFocus();
    QCOMPARE(field->text(), QStringLiteral("77.0"));
    QVERIFY(fx.state.project.ProjectModified);
}

QTEST_MAIN(TstFieldInput)
#include "tst_fieldinput.moc"
