// A project gives the same figures and texts in the analysis window as in kelvadra-cli, and opening then
// saving it keeps what it holds.
#include "ProgramFixture.h"
#include "core/params/ProjectFile.h"
#include "core/session/ProjectSession.h"
#include "core/setup/PreferenceDefaults.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <cmath>

namespace {

// The results page's texts in the order the CLI lists them.
QStringList windowTexts(QDialog &analysis)
{
    // Each name is read from a label when the dialog has one by that name, else from a button of
    // that name, so one lambda serves both kinds of widget on the page.
    auto text = [&](const QString &name) {
        if (auto *label = analysis.findChild<QLabel *>(name))
            return label->text();
        return analysis.findChild<QAbstractButton *>(name)->text();
    };
    QStringList texts;
    // names[p] and values[p] form one cost line. A line is taken only when its name button is not
    // hidden, and its two texts then go in as a pair, matching the name and text the CLI gives for
    // each costList entry.
    const QStringList names = {QStringLiteral("LINE1"), QStringLiteral("LINE2"),       QStringLiteral("LINE3"),
                               QStringLiteral("LINE4"), QStringLiteral("LINECUSTOM1"), QStringLiteral("LINECUSTOM2")};
    const QStringList values = {QStringLiteral("VAL1"), QStringLiteral("VAL2"),       QStringLiteral("VAL3"),
                                QStringLiteral("VAL4"), QStringLiteral("VALCUSTOM1"), QStringLiteral("VALCUSTOM2")};
    for (int p = 0; p < names.size(); ++p) {
        if (!analysis.findChild<QAbstractButton *>(names[p])->isHidden())
            texts << text(names[p]) << text(values[p]);
    }
    // Up to five savings rows. A row is skipped whole when its CONTROL label is hidden; otherwise
    // it adds five texts in the order of the CLI's name, costText, energyText, carbonText and
    // paybackText keys.
    for (int r = 1; r <= 5; ++r) {
        const QString n = QString::number(r);
        if (analysis.findChild<QLabel *>(QStringLiteral("CONTROL") + n)->isHidden())
            continue;
        texts << text(QStringLiteral("CONTROL") + n) << text(QStringLiteral("VALUE") + n)
              << text(QStringLiteral("VALUE%1_KWH").arg(n)) << text(QStringLiteral("VALUE%1_CFP").arg(n))
              << text(QStringLiteral("PAYBACKVALUE") + n);
    }
    // The two closing texts match the CLI's weightLabel and carbonSentence, which cliTexts also
    // appends last.
    texts << text(QStringLiteral("WeightLabel")) << text(QStringLiteral("CO2LABELMAIN"));
    return texts;
}

// Runs the CLI's estimate on the same file with JSON output and flattens costList, savingsRows,
// weightLabel and carbonSentence into one list, in the order windowTexts reads the page, so the
// two lists can be compared entry by entry.
QStringList cliTexts(const QString &file)
{
    QProcess cli;
    cli.start(QStringLiteral(KELVADRA_CLI), {QStringLiteral("estimate"), file, QStringLiteral("--json")});
    // A failed start, a timeout after 30 seconds or a non-zero exit returns a one-entry list that
    // carries the CLI's error output, so the comparison prints it.
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0)
        return {QStringLiteral("kelvadra-cli failed: ") + QString::fromUtf8(cli.readAllStandardError())};
    // Output that is not a JSON object yields an empty object: both arrays are then empty and the
    // list ends up as just two empty strings.
    const QJsonObject o = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QStringList texts;
    for (const QJsonValue &line : o[QStringLiteral("costList")].toArray())
        texts << line[QStringLiteral("name")].toString() << line[QStringLiteral("text")].toString();
    for (const QJsonValue &row : o[QStringLiteral("savingsRows")].toArray()) {
        for (const char *key : {"name", "costText", "energyText", "carbonText", "paybackText"})
            texts << row[QLatin1String(key)].toString();
    }
    texts << o[QStringLiteral("weightLabel")].toString() << o[QStringLiteral("carbonSentence")].toString();
    return texts;
}

} // namespace

// Each slot runs once per fixture row from windowAndCliAgree_data, each time with its own
// ProgramFixture whose stored preferences differ from the file, so a preference that leaks into
// the opened project shows up as a mismatch.
class TstOnePath : public QObject
{
    Q_OBJECT

private slots:
    void windowAndCliAgree_data();
    void windowAndCliAgree();
    // The other two tests reuse the same fixture rows.
    void openThenSaveKeepsTheProject_data() { windowAndCliAgree_data(); }
    void openThenSaveKeepsTheProject();
    void windowOpensAsTheCliOpens_data() { windowAndCliAgree_data(); }
    void windowOpensAsTheCliOpens();
};

void TstOnePath::windowAndCliAgree_data()
{
    // The fixture name serves both as the row's tag and as the value handed to the test.
    QTest::addColumn<QString>("fixture");
    // Every fixture that a fan or pump estimate opens without a question.
    for (const char *name : {"fan_defaults.KVD", "pump_custom_curve.KVD", "yearly_incentive.KVD", "handwritten.KVD",
                             "utf8_names.KVD", "kw_euro.KVD", "carbon_titles.KVD"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TstOnePath::windowAndCliAgree()
{
    QFETCH(QString, fixture);
    // The stored preferences differ from every fixture: a user who works in kW and euro with peat.
    ProgramFixture fx({}, [](SettingsStore &reg) {
        WriteStringPref(reg, Pref::CarbonTitle, QStringLiteral("Peat"));
        WriteStringPref(reg, Pref::CarbonMode, QStringLiteral("2"));
        WriteStringPref(reg, Pref::CarbonUser, QStringLiteral("2.5"));
        WriteStringPref(reg, Pref::Custom1Title, QStringLiteral("Stored One"));
    });
    // FormShow brings up the main window first. Timer1 is stopped right after, so its ticks cannot
    // run between the scripted steps.
    fx.main().FormShow();
    fx.main().Timer1().stop();
    // The program opens the returned path, and the CLI later reads that same path.
    const QString file = fx.copyFixture(fixture, fixture);
    QStringList shown;
    // The handler must be registered before OpenProjectFile, which shows the TFANFORM analysis
    // window modally. It records the page's texts and closes the window so that the open call
    // returns.
    fx.ui.expectModal(
        [&](QDialog &d) {
            shown = windowTexts(d);
            CloseWindow(d);
        },
        QStringLiteral("TFANFORM"));
    fx.main().OpenProjectFile(file);
    // scriptDone confirms that the expected modal actually appeared and was handled.
    QVERIFY(fx.ui.scriptDone());
    QCOMPARE(shown, cliTexts(file));
}

void TstOnePath::openThenSaveKeepsTheProject()
{
    QFETCH(QString, fixture);
    // Here the stored carbon figure is the coal one and both custom titles are set.
    ProgramFixture fx({}, [](SettingsStore &reg) {
        WriteStringPref(reg, Pref::CarbonTitle, QStringLiteral("Peat"));
        WriteStringPref(reg, Pref::CarbonMode, QStringLiteral("2"));
        WriteStringPref(reg, Pref::CarbonCoal, QStringLiteral("0.9"));
        WriteStringPref(reg, Pref::Custom1Title, QStringLiteral("Stored One"));
        WriteStringPref(reg, Pref::Custom2Title, QStringLiteral("Stored Two"));
    });
    fx.main().FormShow();
    fx.main().Timer1().stop();
    // These are two copies of one fixture in separate folders: the a/ copy is opened and saved
    // over, while the b/ copy stays as the file was.
    const QString file = fx.copyFixture(fixture, QStringLiteral("a/") + fixture);
    const QString copy = fx.copyFixture(fixture, QStringLiteral("b/") + fixture);
    // The analysis window shown by the open is closed at once; its texts are not checked in this
    // test.
    fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));
    fx.main().OpenProjectFile(file);
    // Saved without a visit to Program Setup.
    fx.ui.expect(MsgAnswer::Ok, QStringLiteral("Estimation Saved!"));
    // saveEstimation writes back to the opened a/ copy, which is read again below into again.
    fx.main().saveEstimation();
    QVERIFY(fx.ui.scriptDone());

    // What the saved file holds equals what the program writes for the original.
    ScriptedUi quiet;
    // Each read uses a fresh AppState on a silent ScriptedUi, so neither the fixture's preferences
    // nor its script can affect what is read. DefineAllParameters has to run first so the table
    // has every parameter the file may fill.
    AppState fresh(quiet);
    fresh.params.DefineAllParameters();
    QVERIFY(ReadProjectFile(copy, ReadPass::Load, fresh.params, fresh.project, quiet));
    AppState again(quiet);
    again.params.DefineAllParameters();
    QVERIFY(ReadProjectFile(file, ReadPass::Load, again.params, again.project, quiet));
    // These project settings must match the untouched copy, not the Peat, coal and Stored titles
    // held in the preferences.
    QCOMPARE(again.project.CarbonFootprintMode, fresh.project.CarbonFootprintMode);
    QCOMPARE(again.project.CarbonWeightUnit, fresh.project.CarbonWeightUnit);
    QCOMPARE(again.project.CarbonFootprintTitle, fresh.project.CarbonFootprintTitle);
    QCOMPARE(again.project.CustomTitle1, fresh.project.CustomTitle1);
    QCOMPARE(again.project.CustomTitle2, fresh.project.CustomTitle2);
    // Values are written with the decimals their fields show (a hand-written 0.7683 is saved as 0.768).
    for (int p = 1; p <= fresh.params.ParameterCount(); ++p) {
        const ParameterRecord &r = fresh.params[p];
        QVERIFY2(
            std::fabs(again.params.value(p) - r.Value) <= 0.5001 * std::pow(10.0, -r.decimals()),
            qPrintable(QStringLiteral("parameter %1: %2 became %3").arg(p).arg(r.Value).arg(again.params.value(p))));
    }
}

// The window's open command, with the user's settings and its windows around it, leaves the project in the
// state the CLI's plain open leaves it: every parameter, the curves, and what the file says of the project.
void TstOnePath::windowOpensAsTheCliOpens()
{
    QFETCH(QString, fixture);
    // Power and currency preferences are set as well, so the project fields compared below each
    // have a stored preference behind them.
    ProgramFixture fx({}, [](SettingsStore &reg) {
        WriteStringPref(reg, Pref::CarbonTitle, QStringLiteral("Peat"));
        WriteStringPref(reg, Pref::CarbonMode, QStringLiteral("3"));
        WriteStringPref(reg, Pref::CarbonCoal, QStringLiteral("0.9"));
        WriteStringPref(reg, Pref::Custom1Title, QStringLiteral("Stored One"));
        WriteStringPref(reg, Pref::PowerInKW, QStringLiteral("1"));
        WriteStringPref(reg, Pref::CurrencyMode, QStringLiteral("0"));
    });
    fx.main().FormShow();
    fx.main().Timer1().stop();
    const QString file = fx.copyFixture(fixture, fixture);
    fx.ui.expectModal(CloseWindow, QStringLiteral("TFANFORM"));
    fx.main().OpenProjectFile(file);
    QVERIFY(fx.ui.scriptDone());

    ScriptedUi quiet;
    AppState cli(quiet);
    cli.params.DefineAllParameters();
    // The CLI-style state takes the window's separators and then the startup defaults before
    // opening, so the only difference left between the two states is the window's open path with
    // its preferences and dialogs.
    cli.project.Seps = fx.state.project.Seps;
    ApplyStartupDefaults(cli);
    QVERIFY(OpenProject(cli, file, quiet));

    const AppState &win = fx.state;
    // Parameters must be exactly equal here, unlike the rounded check made after saving.
    for (int p = 1; p <= cli.params.ParameterCount(); ++p)
        QVERIFY2(win.params.value(p) == cli.params.value(p),
                 qPrintable(QStringLiteral("parameter %1: window %2, CLI %3")
                                .arg(p)
                                .arg(win.params.value(p))
                                .arg(cli.params.value(p))));
    // Every curve from 0 to CurveCount - 1 is compared whole.
    for (int c = 0; c < CurveCount; ++c)
        QCOMPARE(win.curves.curves[c], cli.curves.curves[c]);
    const ProjectState &w = win.project;
    const ProjectState &c = cli.project;
    QCOMPARE(w.ApplicationType, c.ApplicationType);
    QCOMPARE(w.ApplicationName, c.ApplicationName);
    QCOMPARE(w.PowerInKW, c.PowerInKW);
    QCOMPARE(w.CurrencyMode, c.CurrencyMode);
    QCOMPARE(w.CurrencySymbol, c.CurrencySymbol);
    QCOMPARE(w.CustomCurrency, c.CustomCurrency);
    QCOMPARE(w.CarbonFootprintMode, c.CarbonFootprintMode);
    QCOMPARE(w.CarbonWeightUnit, c.CarbonWeightUnit);
    QCOMPARE(w.CarbonFootprintTitle, c.CarbonFootprintTitle);
    QCOMPARE(w.CustomTitle1, c.CustomTitle1);
    QCOMPARE(w.CustomTitle2, c.CustomTitle2);
    QCOMPARE(w.Selection.custom1, c.Selection.custom1);
    QCOMPARE(w.Selection.custom2, c.Selection.custom2);
    // The carbon factor of each of the four fuels must match too.
    for (const CarbonFuel fuel : {CarbonFuel::Coal, CarbonFuel::NaturalGas, CarbonFuel::Oil, CarbonFuel::UserDefined})
        QCOMPARE(w.Carbon.forFuel(fuel), c.Carbon.forFuel(fuel));
}

// QTEST_MAIN builds the application and runs every private slot; the moc include is needed because
// Q_OBJECT sits in this .cpp file.
QTEST_MAIN(TstOnePath)
#include "tst_onepath.moc"
