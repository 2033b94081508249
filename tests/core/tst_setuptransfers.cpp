/*
 * Follows setup preferences between three places: the SettingsStore file; SetupFields, which holds
 * the setup dialog's controls as members reachable by control name; and AppState, with its
 * parameter table, curves, project and preferences. Load_OPT2 is the start-up load and also writes
 * back what its fields show, while Load_OPT refills the state from the store and the parameters
 * without touching the option check boxes. FillSetupFields fills the fields from the state,
 * Set_Fields copies between fields and parameters in the direction given, SET_DEFAULT puts
 * defaults in the fields, and Save_Opt stores the fields and applies them. Each test seeds its own
 * store file, runs one such sequence on a Program, then reads the file back with QSettings and
 * compares it with an expected map through difference.
 */
#include "ScriptedPrompter.h"
#include "core/AppState.h"
#include "core/params/ParameterControls.h"
#include "core/setup/LocaleUnits.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"
#include "core/setup/SettingsTransfers.h"
#include "core/setup/SetupFieldTransfer.h"
#include "core/setup/SetupFields.h"
#include "core/setup/SetupShow.h"

#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Store = QMap<QString, QString>;

// The program as the settings see it: parameters defined, a store in a file of the test's own.
struct Program
{
    // The separators go into the project before DefineAllParameters, and the store is bound to the
    // caller's file rather than the default location.
    explicit Program(const QString &storePath, Separators seps = {})
        : reg(storePath)
    {
        state.project.Seps = seps;
        state.params.DefineAllParameters();
    }
    // prompter is declared before state, so it is constructed first; swapping the two members
    // would hand state a prompter not yet constructed.
    ScriptedPrompter prompter;
    AppState state{prompter};
    SetupFields fields;
    SettingsStore reg;
};

// Reads the file with QSettings, independently of SettingsStore, and keys each value as
// "SECTION/NAME", the form that seed and firstStartStore use.
Store storeContent(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    Store m;
    for (const QString &key : s.allKeys())
        m[key] = s.value(key).toString();
    return m;
}

// Each key is split at its first slash into section and name. The Batch is declared after reg, so
// it is destroyed first and closes while the store still exists.
void seed(const QString &path, const Store &values)
{
    SettingsStore reg(path);
    const SettingsStore::Batch batch(reg);
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString section = it.key().section(u'/', 0, 0);
        reg.WriteString(section, it.key().section(u'/', 1), it.value());
    }
}

// Differences between two stores, one line each, for a readable failure.
QString difference(const Store &actual, const Store &expected)
{
    QStringList lines;
    // Keys are visited in map order, so the output is stable; an empty result means both stores
    // hold the same keys with the same texts.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (!actual.contains(it.key()))
            lines << QStringLiteral("missing %1").arg(it.key());
        else if (actual[it.key()] != it.value())
            lines << QStringLiteral("%1 = \"%2\", expected \"%3\"").arg(it.key(), actual[it.key()], it.value());
    }
    // The second pass lists keys only the actual store has, such as values a load should not have
    // created.
    for (auto it = actual.begin(); it != actual.end(); ++it) {
        if (!expected.contains(it.key()))
            lines << QStringLiteral("unexpected %1 = \"%2\"").arg(it.key(), it.value());
    }
    return lines.join(u'\n');
}

// Writes ten keys, the prefix followed by 100, 90 and so on down to 10; texts[k] goes to 100 -
// 10k, so for "DE" texts[1] becomes EFF/DE90. texts needs at least ten entries.
void addCurve(Store &store, const char *prefix, const QStringList &texts)
{
    for (int k = 0; k < 10; ++k)
        store[QStringLiteral("EFF/%1%2").arg(QLatin1String(prefix)).arg(100 - 10 * k)] = texts[k];
}

// The damper curve as its fields show it, with three decimals each; firstStartStore uses the same
// texts for the valve curve.
const QStringList DamperShown = {"1.000", "0.768", "0.573", "0.410", "0.279",
                                 "0.177", "0.101", "0.049", "0.018", "0.003"};

// What the store holds after the first start.
Store firstStartStore()
{
    // Every key the first start must write and no other, so firstStartCreatesEveryValue fails on
    // any extra or missing key. Curve texts and factors carry three decimals; the variable speed
    // curve is flat at 0.970 and both custom curves at 1.000.
    Store s;
    addCurve(s, "VFDE", QStringList(10, QStringLiteral("0.970")));
    addCurve(s, "DE", DamperShown);
    addCurve(s, "IVE", {"1.000", "0.810", "0.640", "0.490", "0.360", "0.250", "0.160", "0.091", "0.040", "0.010"});
    addCurve(s, "VAE", DamperShown);
    addCurve(s, "C1E", QStringList(10, QStringLiteral("1.000")));
    addCurve(s, "C2E", QStringList(10, QStringLiteral("1.000")));
    // The three fixed methods are rewritten from check boxes that nothing checks.
    s["EFF/DAMPER"] = "0";
    s["EFF/INLETVANE"] = "0";
    s["EFF/VALVE"] = "0";
    s["EFF/CUSTOM1"] = "0";
    s["EFF/CUSTOM2"] = "0";
    s["EFF/CUSTOM1TITLE"] = "Custom Control 1";
    s["EFF/CUSTOM2TITLE"] = "Custom Control 2";
    s["CARBONFP/CBFPCONV"] = "1.000";
    s["CARBONFP/CBFPCONV1"] = "0.705";
    s["CARBONFP/CBFPCONV2"] = "0.419";
    s["CARBONFP/CBFPCONV3"] = "0.550";
    s["CARBONFP/CFP"] = "0";
    s["CARBONFP/CFPW"] = "0";
    s["CARBONFP/CFPDES"] = "";
    s["CUSTOMREP/LOGOFN"] = "";
    s["CUSTOMREP/CL1"] = "";
    s["CUSTOMREP/CL2"] = "";
    s["USER/PREP"] = "";
    s["USER/CPINFO"] = "";
    // L1, L2 and L6 are stored as ticked; PS 0 and CS 1 are horsepower and the dollar, as
    // firstStartState confirms.
    s["PROGRAM/L1"] = "1";
    s["PROGRAM/L2"] = "1";
    s["PROGRAM/L3"] = "0";
    s["PROGRAM/L4"] = "0";
    s["PROGRAM/L5"] = "0";
    s["PROGRAM/L6"] = "1";
    s["PROGRAM/L7"] = "0";
    s["PROGRAM/PS"] = "0";
    s["PROGRAM/CS"] = "1";
    s["PROGRAM/CC"] = "-";
    return s;
}

using Load = std::function<void(AppState &, SettingsStore &, SetupFields &)>;
// Any other name, not only "Load_OPT", gives Load_OPT.
Load loadRoutine(const QString &name)
{
    if (name == QLatin1String("Load_OPT2"))
        return Load_OPT2;
    return Load_OPT;
}

} // namespace

class TstSetupTransfers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;
    // The same per-test file scheme as the store tests: store1.ini, store2.ini and so on in one
    // temporary folder.
    QString freshPath() { return m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_files)); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    // An empty file plus Load_OPT2 must produce exactly firstStartStore, and the scripted prompter
    // must have shown no message.
    void firstStartCreatesEveryValue()
    {
        const QString path = freshPath();
        Program p(path);
        Load_OPT2(p.state, p.reg, p.fields);
        const QString diff = difference(storeContent(path), firstStartStore());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QVERIFY(p.prompter.messages.isEmpty());
    }

    // Each damper point k appears three ways: the field text, the curve value parsed from it, and
    // parameter 21 + k as a float. For example, k = 0 is the 100 % point, tag 21.
    void firstStartState()
    {
        Program p(freshPath());
        Load_OPT2(p.state, p.reg, p.fields);
        const SetupFields &f = p.fields;
        const AppState &s = p.state;
        for (int k = 0; k < FlowPointCount; ++k) {
            QCOMPARE(f.curve(CurveId::Damper, k), DamperShown[k]);
            QCOMPARE(s.curves[CurveId::Damper][k], DamperShown[k].toDouble());
            QCOMPARE(s.params.value(21 + k), DamperShown[k].toFloat());
        }
        // Oil's factor is parameter 78 and Carbon.oil; its field shows the stored text.
        QCOMPARE(f.CFPLBS3, QStringLiteral("0.550"));
        QCOMPARE(s.params.value(78), 0.55f);
        QCOMPARE(s.project.Carbon.user, 1.0);
        QCOMPARE(s.project.Carbon.coal, 0.705);
        QCOMPARE(s.project.Carbon.naturalGas, 0.419);
        QCOMPARE(s.project.Carbon.oil, 0.55);
        QVERIFY(!s.project.PowerInKW);
        QVERIFY(f.HP && !f.KW);
        QCOMPARE(s.project.CurrencyMode, Currency::Dollar);
        QCOMPARE(s.project.CurrencySymbol, QStringLiteral("$"));
        QCOMPARE(s.project.CurrencySubUnit, QStringLiteral("Cents"));
        QCOMPARE(s.project.CustomCurrency, QStringLiteral("-"));
        // The currency boxes run euro, dollar, pound, user, so index 1 is the dollar; the stored
        // CS codes 0 to 3 follow the same order.
        QCOMPARE(f.CUR, (std::array<bool, 4>{false, true, false, false}));
        QCOMPARE(s.project.CustomTitle1, QStringLiteral("Custom Control 1"));
        QCOMPARE(f.CustomTitle2, QStringLiteral("Custom Control 2"));
        QCOMPARE(s.project.CarbonFootprintTitle, QString());
        QVERIFY(!s.project.Selection.damper && !s.project.Selection.custom1 && !s.project.Selection.custom2);
        // CST01 is the first custom control's list index, mirrored in parameter 71; 0 means not
        // selected.
        QCOMPARE(f.CST01, 0);
        QCOMPARE(s.params.value(71), 0.0f);
        QVERIFY(s.prefs.ShowCustomerInfo && s.prefs.ShowReportTitle && s.prefs.ShowWelcome);
        QVERIFY(!s.prefs.UseCustomLogo && !s.prefs.RoundPrices && !s.prefs.QuoteFollowUp && !s.prefs.LetterheadPaper);
    }

    // A first start takes its units from the desktop's locale; a store that holds units keeps them.
    void firstStartUnitsFromTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("kw");
        QTest::addColumn<QString>("symbol");
        // Euro countries and Britain get kW with their own currency; the United States and the C
        // locale keep horsepower and the dollar; Canada gets kW but keeps the dollar; Switzerland
        // gets the symbol CHF.
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << false << true << "€";
        QTest::newRow("Austria") << QLocale(QLocale::German, QLocale::Austria) << false << true << "€";
        QTest::newRow("France") << QLocale(QLocale::French, QLocale::France) << false << true << "€";
        QTest::newRow("Britain") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false << true << "£";
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << false << false << "$";
        QTest::newRow("Canada") << QLocale(QLocale::English, QLocale::Canada) << false << true << "$";
        QTest::newRow("Switzerland: its own currency")
            << QLocale(QLocale::German, QLocale::Switzerland) << false << true << "CHF";
        QTest::newRow("C: the program's defaults") << QLocale::c() << false << false << "$";
        // A store that already has PS and CS is not seeded, so Germany still ends with horsepower
        // and the dollar.
        QTest::newRow("stored units win") << QLocale(QLocale::German, QLocale::Germany) << true << false << "$";
    }

    void firstStartUnitsFromTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, stored);
        QFETCH(bool, kw);
        QFETCH(QString, symbol);
        const QString path = freshPath();
        if (stored)
            seed(path, {{QStringLiteral("PROGRAM/PS"), QStringLiteral("0")},
                        {QStringLiteral("PROGRAM/CS"), QStringLiteral("1")}});
        Program p(path);
        // SeedUnitsFromLocale returns whether it wrote units, which it does only for a store
        // without them. It runs before Load_OPT2, so the load reads the seeded values.
        QCOMPARE(SeedUnitsFromLocale(p.reg, locale), !stored);
        Load_OPT2(p.state, p.reg, p.fields);
        QCOMPARE(p.state.project.PowerInKW, kw);
        QCOMPARE(p.state.project.CurrencySymbol, symbol);
        // What was chosen is stored: the next start finds it and the locale no longer counts.
        QVERIFY(!SeedUnitsFromLocale(p.reg, QLocale(QLocale::English, QLocale::UnitedStates)));
        // PS is stored as 1 for kW and as 0 for horsepower.
        QCOMPARE(storeContent(path).value(QStringLiteral("PROGRAM/PS")),
                 kw ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // A store written by an earlier run: every value reaches its variable and field.
    void storedPreferencesLoad()
    {
        const QString path = freshPath();
        // Both texts exceed what the state keeps: the custom title is cut to 30 characters and the
        // closing line to 80, while the fields keep them whole.
        const QString longTitle = QStringLiteral("Return fan with variable pitch blades");
        const QString longLine = QString(100, u'x');
        // CUSTOMREP/PREP is seeded beside USER/PREP; the prepared-by field takes the USER one, and
        // the other stays in the store untouched.
        seed(path, {{"EFF/DE50", "0.3"},
                    {"EFF/CUSTOM1", "1"},
                    {"EFF/CUSTOM1TITLE", longTitle},
                    {"CUSTOMREP/PREP", "older prepared-by"},
                    {"CUSTOMREP/LOGOFN", "/logos/marvolt.png"},
                    {"CUSTOMREP/CL1", longLine},
                    {"USER/PREP", "Jane Roe\nSales"},
                    {"USER/CPINFO", "Marvolt Ltd, Harbour Road"},
                    {"PROGRAM/L1", "0"},
                    {"PROGRAM/L3", "1"},
                    {"PROGRAM/L6", "0"},
                    {"PROGRAM/PS", "1"},
                    {"PROGRAM/CS", "3"},
                    {"PROGRAM/CC", "CHF"},
                    {"CARBONFP/CFP", "2"},
                    {"CARBONFP/CFPW", "1"},
                    {"CARBONFP/CFPDES", "Peat"},
                    {"CARBONFP/CBFPCONV3", "0.6"}});
        Program p(path);
        Load_OPT2(p.state, p.reg, p.fields);
        const SetupFields &f = p.fields;
        const AppState &s = p.state;

        // DE50 is damper point 5, tag 26; the stored "0.3" is shown with three decimals and
        // written back that way.
        QCOMPARE(f.curve(CurveId::Damper, 5), QStringLiteral("0.300"));
        QCOMPARE(s.curves[CurveId::Damper][5], 0.3);
        QCOMPARE(s.params.value(26), 0.3f);
        QVERIFY(f.CUST1SELECT && s.project.Selection.custom1);
        QCOMPARE(f.CST01, 1);
        QCOMPARE(s.params.value(71), 1.0f);
        QCOMPARE(f.CustomTitle1, longTitle);
        QCOMPARE(s.project.CustomTitle1, longTitle.left(30));
        QCOMPARE(f.LOGOFILEN, QStringLiteral("/logos/marvolt.png"));
        QCOMPARE(s.prefs.LogoFileName, QStringLiteral("/logos/marvolt.png"));
        QCOMPARE(f.Closing_Line1, longLine);
        QCOMPARE(s.prefs.ClosingLine1, longLine.left(80));
        QCOMPARE(f.PRBY, QStringLiteral("Jane Roe\nSales"));
        QCOMPARE(f.CompanyInfo, QStringLiteral("Marvolt Ltd, Harbour Road"));
        // L1=0 and L3=1 come from the store, L2, which is not in the store, reads as ticked, and
        // L6=0 clears index 5.
        QCOMPARE(f.L, (std::array<bool, 7>{false, true, true, false, false, false, false}));
        QVERIFY(!s.prefs.ShowCustomerInfo && s.prefs.UseCustomLogo && !s.prefs.ShowWelcome);
        QVERIFY(f.KW && !f.HP && s.project.PowerInKW);
        // CS 3 checks the fourth box, the user currency; its sub unit is the custom text followed
        // by "/100".
        QCOMPARE(f.CUR, (std::array<bool, 4>{false, false, false, true}));
        QCOMPARE(s.project.CurrencyMode, Currency::UserDefined);
        QCOMPARE(s.project.CurrencySymbol, QStringLiteral("CHF"));
        QCOMPARE(s.project.CurrencySubUnit, QStringLiteral("CHF/100"));
        // CFP 2 checks the third fuel box, oil, and CFPW 1 checks the second weight box,
        // kilograms.
        QCOMPARE(f.CFP, (std::array<bool, 4>{false, false, true, false}));
        QCOMPARE(s.project.CarbonFootprintMode, CarbonFuel::Oil);
        QCOMPARE(f.W, (std::array<bool, 2>{false, true}));
        QCOMPARE(s.project.CarbonWeightUnit, WeightUnit::Kilograms);
        QCOMPARE(s.project.CarbonFootprintTitle, QStringLiteral("Peat"));
        QCOMPARE(f.CFPLBS3, QStringLiteral("0.600"));
        QCOMPARE(s.project.Carbon.oil, 0.6);
        QCOMPARE(s.params.value(78), 0.6f);

        // Load_OPT2 wrote the curve back in its shown form, while CS and the CUSTOMREP prepared-by
        // text keep their stored texts.
        const Store after = storeContent(path);
        QCOMPARE(after["EFF/DE50"], QStringLiteral("0.300"));
        QCOMPARE(after["EFF/CUSTOM1"], QStringLiteral("1"));
        QCOMPARE(after["PROGRAM/CS"], QStringLiteral("3"));
        QCOMPARE(after["CUSTOMREP/PREP"], QStringLiteral("older prepared-by"));
    }

    void currencyFromStore_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("cs");
        QTest::addColumn<QString>("cc");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("subUnit");
        QTest::addColumn<QString>("csAfter");

        // Both loads share these rows: CS 0 to 3 pick the euro, dollar, pound and user currency.
        // Any other integer, here 7, 4 or -1, checks the dollar and is rewritten as 1. A user
        // currency's sub unit is its symbol plus "/100".
        for (const char *routine : {"Load_OPT2", "Load_OPT"}) {
            const QString r = QLatin1String(routine);
            // A lambda with a deduced return type would return by value, so it returns the row's
            // address, and each use dereferences it before streaming the columns in.
            auto row = [&](const char *name) {
                return &QTest::addRow("%s %s", routine, name);
            };
            *row("euro") << r << "0"
                         << "-" << 0 << "€"
                         << "Cents"
                         << "0";
            *row("pound") << r << "2"
                          << "-" << 2 << "£"
                          << "Pence"
                          << "2";
            *row("user") << r << "3"
                         << "kr" << 3 << "kr"
                         << "kr/100"
                         << "3";
            *row("seven") << r << "7"
                          << "-" << 1 << "$"
                          << "Cents"
                          << "1";
            *row("four") << r << "4"
                         << "-" << 1 << "$"
                         << "Cents"
                         << "1";
            *row("minus one") << r << "-1"
                              << "-" << 1 << "$"
                              << "Cents"
                              << "1";
        }
        // Not a number reads as the dollar, but is only rewritten by the store-back of the start-up load.
        QTest::newRow("Load_OPT2 letters") << "Load_OPT2"
                                           << "abc"
                                           << "-" << 1 << "$"
                                           << "Cents"
                                           << "1";
        QTest::newRow("Load_OPT letters") << "Load_OPT"
                                          << "abc"
                                          << "-" << 1 << "$"
                                          << "Cents"
                                          << "abc";
        // The user's currency is cut to 5 characters for the symbol when read.
        QTest::newRow("Load_OPT long user currency") << "Load_OPT"
                                                     << "3"
                                                     << "ABCDEFG" << 3 << "ABCDE"
                                                     << "ABCDE/100"
                                                     << "3";
    }

    void currencyFromStore()
    {
        QFETCH(QString, routine);
        QFETCH(QString, cs);
        QFETCH(QString, cc);
        QFETCH(int, checked);
        QFETCH(QString, symbol);
        QFETCH(QString, subUnit);
        QFETCH(QString, csAfter);
        const QString path = freshPath();
        seed(path, {{"PROGRAM/CS", cs}, {"PROGRAM/CC", cc}});
        Program p(path);
        p.state.project.CurrencyMode = Currency::Pound; // something else than what the store says
        // Each column is checked against the fields, the state and the file, so a load that left
        // any of them at the Pound preset fails.
        loadRoutine(routine)(p.state, p.reg, p.fields);

        QCOMPARE(SetupFields::firstChecked(p.fields.CUR), checked);
        QCOMPARE(p.fields.CUR[checked], true);
        // The four booleans add as integers, so exactly one currency box may be checked.
        QCOMPARE(p.fields.CUR[0] + p.fields.CUR[1] + p.fields.CUR[2] + p.fields.CUR[3], 1);
        QCOMPARE(UnitCode(p.state.project.CurrencyMode), checked);
        QCOMPARE(p.state.project.CurrencySymbol, symbol);
        QCOMPARE(p.state.project.CurrencySubUnit, subUnit);
        // The custom-currency field keeps the stored CC text whole, even when the symbol is cut to
        // five characters.
        QCOMPARE(p.fields.CURRCUSTOM, cc);
        QCOMPARE(storeContent(path)["PROGRAM/CS"], csAfter);
    }

    void invalidCurveTextIsRepaired_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("storedAfter");
        // The repair writes the default text; the start-up load then stores what its field shows.
        QTest::newRow("Load_OPT2") << "Load_OPT2"
                                   << "0.768";
        QTest::newRow("Load_OPT") << "Load_OPT"
                                  << "0.7683";
    }

    void invalidCurveTextIsRepaired()
    {
        QFETCH(QString, routine);
        QFETCH(QString, storedAfter);
        const QString path = freshPath();
        // Two unreadable texts, one curve point and one carbon factor; either routine must repair
        // both in the file.
        seed(path, {{"EFF/DE90", "abc"}, {"CARBONFP/CBFPCONV2", "n/a"}});
        Program p(path);
        loadRoutine(routine)(p.state, p.reg, p.fields);
        const Store after = storeContent(path);
        QCOMPARE(after["EFF/DE90"], storedAfter);
        // Only the start of the factor text is compared, so either routine's number of decimals
        // passes.
        QVERIFY(after["CARBONFP/CBFPCONV2"].startsWith(QStringLiteral("0.419")));
        // Load_OPT2 also shows the repaired value in its field and applies it; DE90 is damper
        // point 1.
        if (routine == QLatin1String("Load_OPT2")) {
            QCOMPARE(p.fields.curve(CurveId::Damper, 1), QStringLiteral("0.768"));
            QCOMPARE(p.state.project.Carbon.naturalGas, 0.419);
        }
    }

    // A number outside its parameter's limits is repaired like a text that is no number, so that no project
    // saved afterwards carries it.
    void outOfRangeNumberIsRepaired_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("control");
        // The curve rows fall outside the points' limits on either side, the factor rows by
        // magnitude; each control is the field bound to the seeded key.
        QTest::newRow("curve point 2.0") << "EFF/DE50"
                                         << "2.0"
                                         << "DE50";
        QTest::newRow("curve point -0.5") << "EFF/C1E40"
                                          << "-0.5"
                                          << "C1E40";
        QTest::newRow("factor 1e38") << "CARBONFP/CBFPCONV"
                                     << "1e38"
                                     << "CFPLBS";
        QTest::newRow("factor 1e308") << "CARBONFP/CBFPCONV1"
                                      << "1e308"
                                      << "CFPLBS1";
    }

    void outOfRangeNumberIsRepaired()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, control);
        const QString path = freshPath();
        seed(path, {{key, stored}});
        Program p(path);
        Load_OPT2(p.state, p.reg, p.fields);
        int parameter = 0;
        // Finds the parameter bound to the control by comparing each tag's control name; tags run
        // from 1 to ParameterCount.
        for (int k = 1; k <= p.state.params.ParameterCount(); ++k) {
            if (ParameterControlName(p.state.params[k].Tag) == control)
                parameter = k;
        }
        const ParameterRecord &r = p.state.params[parameter];
        // The default as the field shows it, with its decimals.
        QCOMPARE(r.Value, float(RoundHalfAway(r.Default, r.decimals())));
        // The repaired text in the file, parsed with default separators, equals the same rounded
        // default. For DE50 this is 0.177, the damper's 50 % text at first start.
        QCOMPARE(ParseNumber(storeContent(path)[key], {}), double(RoundHalfAway(r.Default, r.decimals())));
    }

    // A choice out of range checks the first button and leaves the variable alone.
    void carbonChoiceFromStore_data()
    {
        // The preset natural gas and kilograms are code 1 each, which is why rows that leave the
        // mode and unit alone expect 1. A row whose code is out of range checks box 0 but keeps
        // those codes.
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("cfp");
        QTest::addColumn<QString>("cfpw");
        QTest::addColumn<int>("fuelChecked");
        QTest::addColumn<int>("fuelMode");
        QTest::addColumn<int>("weightChecked");
        QTest::addColumn<int>("weightUnit");

        // The program had natural gas and kg before.
        QTest::newRow("in range") << "Load_OPT"
                                  << "3"
                                  << "1" << 3 << 3 << 1 << 1;
        QTest::newRow("zero") << "Load_OPT"
                              << "0"
                              << "0" << 0 << 0 << 0 << 0;
        QTest::newRow("too large") << "Load_OPT"
                                   << "4"
                                   << "2" << 0 << 1 << 0 << 1;
        QTest::newRow("negative") << "Load_OPT"
                                  << "-1"
                                  << "-1" << 0 << 1 << 0 << 1;
        // "x" and "kg" read as 0, which is in range, so this row selects the first boxes and code
        // 0, like the zero row.
        QTest::newRow("not a number reads as 0") << "Load_OPT"
                                                 << "x"
                                                 << "kg" << 0 << 0 << 0 << 0;
        // The start-up load stores the checked buttons back, and takes them.
        QTest::newRow("start-up, too large") << "Load_OPT2"
                                             << "9"
                                             << "5" << 0 << 0 << 0 << 0;
    }

    void carbonChoiceFromStore()
    {
        QFETCH(QString, routine);
        QFETCH(QString, cfp);
        QFETCH(QString, cfpw);
        QFETCH(int, fuelChecked);
        QFETCH(int, fuelMode);
        QFETCH(int, weightChecked);
        QFETCH(int, weightUnit);
        const QString path = freshPath();
        seed(path, {{"CARBONFP/CFP", cfp}, {"CARBONFP/CFPW", cfpw}});
        Program p(path);
        p.state.project.CarbonFootprintMode = CarbonFuel::NaturalGas;
        p.state.project.CarbonWeightUnit = WeightUnit::Kilograms;
        // The fields are preset to the natural gas and kilogram boxes as well, so a load that did
        // not touch them would leave box 1 checked.
        p.fields.CFP = {false, true, false, false};
        p.fields.W = {false, true};
        loadRoutine(routine)(p.state, p.reg, p.fields);

        // Each expected array has exactly one box checked, the given one.
        std::array<bool, 4> fuel{};
        fuel[fuelChecked] = true;
        std::array<bool, 2> weight{};
        weight[weightChecked] = true;
        QCOMPARE(p.fields.CFP, fuel);
        QCOMPARE(p.fields.W, weight);
        QCOMPARE(UnitCode(p.state.project.CarbonFootprintMode), fuelMode);
        QCOMPARE(UnitCode(p.state.project.CarbonWeightUnit), weightUnit);
    }

    // "&Reset" then "&Cancel": the dialog's fields reach the parameters, the store keeps the old curves.
    void resetThenCancelKeepsTheStore()
    {
        const QString path = freshPath();
        // The seed makes the store differ from the defaults in a damper point, a custom-1 point
        // and the custom-1 selection, so a reset that reached the file would show in the
        // difference.
        seed(path, {{"EFF/DE50", "0.3"}, {"EFF/C1E50", "0.4"}, {"EFF/CUSTOM1", "1"}, {"EFF/CUSTOM1TITLE", "Fan A"}});
        Program p(path);
        Load_OPT2(p.state, p.reg, p.fields);
        const Store before = storeContent(path);
        QCOMPARE(before["EFF/DE50"], QStringLiteral("0.300"));

        // Neither SET_DEFAULT nor the FromFields transfer may write the store; the transfer is
        // what brings the reset fields into the parameters, as closing the dialog does.
        SET_DEFAULT(p.state, p.fields);
        Set_Fields(p.state, p.fields, TransferDirection::FromFields); // the dialog closes

        const QString diff = difference(storeContent(path), before);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Damper point 5 is back at its default in the field and in parameter 26. Parameter 55,
        // custom-1 point 4 (the 60 % key), is back at 1.0, and parameter 71 deselects custom 1.
        QCOMPARE(p.fields.curve(CurveId::Damper, 5), QStringLiteral("0.177"));
        QCOMPARE(p.state.params.value(26), 0.177f);
        QCOMPARE(p.state.params.value(55), 1.0f);
        QCOMPARE(p.state.params.value(71), 0.0f);
    }

    void resetThenOkStoresDefaults()
    {
        const QString path = freshPath();
        // Every curve, both custom selections and titles, and the user fuel factor are seeded away
        // from the first-start values.
        seed(path, {{"EFF/DE50", "0.3"},
                    {"EFF/IVE10", "0.5"},
                    {"EFF/C1E50", "0.4"},
                    {"EFF/C2E100", "0.9"},
                    {"EFF/CUSTOM1", "1"},
                    {"EFF/CUSTOM2", "1"},
                    {"EFF/CUSTOM1TITLE", "Fan A"},
                    {"EFF/CUSTOM2TITLE", "Fan B"},
                    {"CARBONFP/CBFPCONV", "2.125"}});
        Program p(path);
        Load_OPT2(p.state, p.reg, p.fields);
        QCOMPARE(p.state.project.CustomTitle2, QStringLiteral("Fan B"));

        // SET_DEFAULT followed by Save_Opt is the dialog's reset then OK: the fields are
        // defaulted, stored and applied.
        SET_DEFAULT(p.state, p.fields);
        Save_Opt(p.state, p.reg, p.fields);

        Store expected = firstStartStore();
        // A reset leaves the custom titles empty instead of restoring the first-start titles.
        expected["EFF/CUSTOM1TITLE"] = "";
        expected["EFF/CUSTOM2TITLE"] = "";
        // The carbon factors are not part of the reset and keep all their decimals.
        expected["CARBONFP/CBFPCONV"] = "2.125";
        const QString diff = difference(storeContent(path), expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        QCOMPARE(p.state.project.CustomTitle1, QString());
        QCOMPARE(p.state.project.CustomTitle2, QString());
        QVERIFY(!p.state.project.Selection.custom1 && !p.state.project.Selection.custom2);
        QCOMPARE(p.fields.CST01, 0);
        QCOMPARE(p.fields.CST02, 0);
        QCOMPARE(p.state.params.value(71), 0.0f);
        QCOMPARE(p.state.params.value(72), 0.0f);
        // The vane curve's last point is IVE10, seeded as 0.5 and now back at its first-start
        // 0.010.
        QCOMPARE(p.state.curves[CurveId::Vane][9], 0.01);
        QCOMPARE(p.state.project.Carbon.user, 2.125);
        QCOMPARE(p.state.project.Carbon.coal, 0.705);
    }

    // A number typed with the locale's separators is stored with "." and read back on the next start.
    void numbersTravelThroughTheStore_data()
    {
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousand");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownNextStart");

        // Typed text is read with the locale's separators and stored with a point and no grouping,
        // then shown at the next start with three decimals and grouping. In the comma locale,
        // "1.000" is a grouped thousand, stored as 1000 and shown as "1.000,000".
        QTest::newRow("comma curve") << QChar(u',') << QChar(u'.') << "DE90"
                                     << "0,85"
                                     << "0.85"
                                     << "0,850";
        QTest::newRow("point curve") << QChar(u'.') << QChar(u',') << "DE90"
                                     << "0.85"
                                     << "0.85"
                                     << "0.850";
        QTest::newRow("comma grouped factor") << QChar(u',') << QChar(u'.') << "CFPLBS3"
                                              << "1.000"
                                              << "1000"
                                              << "1.000,000";
        QTest::newRow("point grouped factor") << QChar(u'.') << QChar(u',') << "CFPLBS3"
                                              << "1,000"
                                              << "1000"
                                              << "1,000.000";
        QTest::newRow("blank thousands") << QChar(u',') << QChar(u' ') << "CFPLBS"
                                         << "2,5"
                                         << "2.5"
                                         << "2,500";
    }

    void numbersTravelThroughTheStore()
    {
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousand);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shownNextStart);
        const Separators seps{decimal, thousand};
        const QString path = freshPath();
        {
            // The first Program is scoped so its store is destroyed before the next start opens
            // the same file.
            Program first(path, seps);
            // The first start loads; the typed text is then written through the pointer that text
            // returns, and Save_Opt stores it.
            Load_OPT2(first.state, first.reg, first.fields);
            *first.fields.text(control) = typed;
            Save_Opt(first.state, first.reg, first.fields);
        }
        // The two carbon controls are stored under other names; curve controls keep their own name
        // in EFF.
        const QString section =
            control.startsWith(QLatin1String("CFP")) ? QStringLiteral("CARBONFP") : QStringLiteral("EFF");
        const QString name = control == QLatin1String("CFPLBS3")  ? QStringLiteral("CBFPCONV3")
                             : control == QLatin1String("CFPLBS") ? QStringLiteral("CBFPCONV")
                                                                  : control;
        QCOMPARE(storeContent(path)[section + u'/' + name], stored);

        // A second Program with the same separators is the next start; its field must show the
        // stored number and parse back to the same value.
        Program next(path, seps);
        Load_OPT2(next.state, next.reg, next.fields);
        QCOMPARE(*next.fields.text(control), shownNextStart);
        QCOMPARE(ParseNumber(*next.fields.text(control), seps), stored.toDouble());
    }

    // Opening the setup after a project was loaded shows the project's values, not the store's.
    void setupShowsTheProjectsValues()
    {
        const QString path = freshPath();
        Program p(path);
        Load_OPT2(p.state, p.reg, p.fields);
        const Store before = storeContent(path);

        // Parameters as a loaded project would leave them: 20 is the variable speed point shared
        // by all ten VFD fields, and 21 to 30 the damper curve from 1.0 down to 0.1. 55 is a
        // custom-1 point, 71 selects custom 1, and 74, 76, 77 and 78 are the user, coal, natural
        // gas and oil factors.
        ParameterTable &params = p.state.params;
        params.setValue(20, 0.95);
        for (int k = 0; k < 10; ++k)
            params.setValue(21 + k, 1.0 - 0.1 * k);
        params.setValue(55, 0.5);
        params.setValue(71, 1);
        params.setValue(74, 2.5);
        params.setValue(76, 0.8);
        params.setValue(77, 0.45);
        params.setValue(78, 12.34);
        p.fields.L[0] = false; // unticked but never confirmed

        // Load_OPT takes the curves, the carbon factors and the custom selection from these
        // parameters, not from the store; the expected values are the float parameters widened to
        // double.
        Load_OPT(p.state, p.reg, p.fields);
        QVERIFY2(!p.fields.L[0], "Load_OPT leaves the option check boxes alone");
        QVERIFY(p.state.prefs.ShowCustomerInfo);
        QVERIFY(p.fields.CUST1SELECT && p.state.project.Selection.custom1);
        QVERIFY(!p.state.project.Selection.custom2);
        QCOMPARE(p.state.curves[CurveId::Vfd][9], double(0.95f));
        QCOMPARE(p.state.project.Carbon.user, double(2.5f));
        QCOMPARE(p.state.project.Carbon.oil, double(12.34f));

        // FillSetupFields rebuilds the fields from the state, so the untick of L[0], never
        // confirmed, is undone by ShowCustomerInfo.
        FillSetupFields(p.state, p.reg, p.fields);
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(p.fields.curve(CurveId::Vfd, k), QStringLiteral("0.950"));
            // The damper values are computed in double, so the expected text is formatted the same
            // way instead of being written out.
            QCOMPARE(p.fields.curve(CurveId::Damper, k), FormatGrouped(3, 1.0 - 0.1 * k, Separators{}));
        }
        QCOMPARE(p.fields.curve(CurveId::Custom1, 4), QStringLiteral("0.500"));
        QCOMPARE(p.fields.CFPLBS, QStringLiteral("2.500"));
        QCOMPARE(p.fields.CFPLBS1, QStringLiteral("0.800"));
        QCOMPARE(p.fields.CFPLBS2, QStringLiteral("0.450"));
        QCOMPARE(p.fields.CFPLBS3, QStringLiteral("12.340"));
        QVERIFY(p.fields.L[0]);

        // Nothing went back to the store.
        const QString diff = difference(storeContent(path), before);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void fillShowsTheProgramState()
    {
        const QString path = freshPath();
        // Only the prepared-by and company texts are seeded; the other fields checked below must
        // come from the state set next.
        seed(path, {{"USER/PREP", "J. Roe"}, {"USER/CPINFO", "Marvolt"}});
        Program p(path);
        p.state.project.PowerInKW = true;
        p.state.project.CurrencyMode = Currency::Pound;
        p.state.project.CustomTitle1 = QStringLiteral("Fan A");
        // Selection lists damper, inlet vane, valve, custom 1 and custom 2 in that order, as the
        // checks below show.
        p.state.project.Selection = {true, false, true, false, true};
        p.state.prefs.ClosingLine2 = QStringLiteral("Regards");
        p.state.prefs.LogoFileName = QStringLiteral("/logo.png");
        // Letterhead paper is the seventh option box, L[6].
        p.state.prefs.LetterheadPaper = true;
        FillSetupFields(p.state, p.reg, p.fields);

        QVERIFY(p.fields.KW && !p.fields.HP);
        QCOMPARE(p.fields.CUR, (std::array<bool, 4>{false, false, true, false}));
        QCOMPARE(p.fields.CustomTitle1, QStringLiteral("Fan A"));
        QVERIFY(p.fields.DAMPERSELECT && !p.fields.INLETVANESELECT && p.fields.VALVESELECT);
        QVERIFY(!p.fields.CUST1SELECT && p.fields.CUST2SELECT);
        QCOMPARE(p.fields.Closing_Line2, QStringLiteral("Regards"));
        QCOMPARE(p.fields.LOGOFILEN, QStringLiteral("/logo.png"));
        QVERIFY(p.fields.L[6]);
        QCOMPARE(p.fields.PRBY, QStringLiteral("J. Roe"));
        QCOMPARE(p.fields.CompanyInfo, QStringLiteral("Marvolt"));

        // Unchecking kW leaves HP as it was.
        p.fields.HP = false;
        p.state.project.PowerInKW = false;
        FillSetupFields(p.state, p.reg, p.fields);
        QVERIFY(!p.fields.KW && !p.fields.HP);
    }

    void saveStoresTheChoices()
    {
        const QString path = freshPath();
        Program p(path);
        Load_OPT2(p.state, p.reg, p.fields);
        SetupFields &f = p.fields;
        // Each change moves a field away from its first-start value, so every stored key and state
        // member below can only match if Save_Opt wrote and applied it.
        f.checkPowerUnit(true);
        SetupFields::checkOnly(f.CUR, 0);
        SetupFields::checkOnly(f.CFP, 3);
        SetupFields::checkOnly(f.W, 1);
        f.L[2] = true;
        f.L[5] = false;
        f.CUST2SELECT = true;
        f.CFPDES = QStringLiteral("Peat");
        f.LOGOFILEN = QStringLiteral("/logos/new.png");
        // Ninety characters: the store keeps them all, while the state keeps the first 80.
        f.Closing_Line1 = QString(90, u'y');
        f.PRBY = QStringLiteral("A. Smith\nEngineer");
        f.CompanyInfo = QStringLiteral("Marvolt\nHarbour Road 4");
        f.CFPLBS = QStringLiteral("1.234");
        Save_Opt(p.state, p.reg, f);

        const Store s = storeContent(path);
        QCOMPARE(s["PROGRAM/PS"], QStringLiteral("1"));
        QCOMPARE(s["PROGRAM/CS"], QStringLiteral("0"));
        QCOMPARE(s["CARBONFP/CFP"], QStringLiteral("3"));
        QCOMPARE(s["CARBONFP/CFPW"], QStringLiteral("1"));
        QCOMPARE(s["CARBONFP/CFPDES"], QStringLiteral("Peat"));
        QCOMPARE(s["CARBONFP/CBFPCONV"], QStringLiteral("1.234"));
        // L[2] is stored as L3 and L[5] as L6, because the option boxes are numbered from 1 in the
        // store.
        QCOMPARE(s["PROGRAM/L3"], QStringLiteral("1"));
        QCOMPARE(s["PROGRAM/L6"], QStringLiteral("0"));
        QCOMPARE(s["EFF/CUSTOM2"], QStringLiteral("1"));
        QCOMPARE(s["CUSTOMREP/LOGOFN"], QStringLiteral("/logos/new.png"));
        QCOMPARE(s["CUSTOMREP/CL1"], QString(90, u'y'));
        QCOMPARE(s["USER/PREP"], QStringLiteral("A. Smith\nEngineer"));
        QCOMPARE(s["USER/CPINFO"], QStringLiteral("Marvolt\nHarbour Road 4"));

        const AppState &st = p.state;
        QVERIFY(st.project.PowerInKW);
        QCOMPARE(st.project.CurrencyMode, Currency::Euro);
        QCOMPARE(st.project.CurrencySymbol, QStringLiteral("€"));
        QCOMPARE(st.project.CarbonFootprintMode, CarbonFuel::UserDefined);
        QCOMPARE(st.project.CarbonWeightUnit, WeightUnit::Kilograms);
        // The user fuel's description takes effect at once, so the next save writes what the results show.
        QCOMPARE(st.project.CarbonFootprintTitle, QStringLiteral("Peat"));
        QCOMPARE(st.project.Carbon.user, 1.234);
        // UseCustomLogo follows L3 and ShowWelcome follows L6.
        QVERIFY(st.prefs.UseCustomLogo && !st.prefs.ShowWelcome);
        QCOMPARE(st.prefs.LogoFileName, QStringLiteral("/logos/new.png"));
        QCOMPARE(st.prefs.ClosingLine1, QString(80, u'y'));
        QVERIFY(st.project.Selection.custom2);
        // Checking CUST2SELECT sets the list index CST02 and parameter 72 to 1.
        QCOMPARE(f.CST02, 1);
        QCOMPARE(st.params.value(72), 1.0f);

        Load_OPT(p.state, p.reg, p.fields);
        QCOMPARE(p.state.project.CarbonFootprintTitle, QStringLiteral("Peat"));
    }

    void saveCurrency_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("cs");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("subUnit");
        QTest::addColumn<QString>("customCurrency");

        QTest::newRow("euro") << 0 << "-"
                              << "0" << 0 << "€"
                              << "Cents"
                              << "-";
        QTest::newRow("dollar") << 1 << "-"
                                << "1" << 1 << "$"
                                << "Cents"
                                << "-";
        QTest::newRow("pound") << 2 << "-"
                               << "2" << 2 << "£"
                               << "Pence"
                               << "-";
        // For a user currency, the stored CC is the whole typed text. The symbol keeps up to ten
        // characters, and both the custom currency and the sub unit's base keep up to five.
        QTest::newRow("user") << 3 << "SEK"
                              << "3" << 3 << "SEK"
                              << "SEK/100"
                              << "SEK";
        QTest::newRow("user, long") << 3 << "ABCDEFGHIJKL"
                                    << "3" << 3 << "ABCDEFGHIJ"
                                    << "ABCDE/100"
                                    << "ABCDE";
        // checkOnly with -1 leaves no box checked; Save_Opt then stores the dollar, code 1, and
        // the custom currency stays "-" although CC keeps "SEK".
        QTest::newRow("none checked") << -1 << "SEK"
                                      << "1" << 1 << "$"
                                      << "Cents"
                                      << "-";
    }

    void saveCurrency()
    {
        QFETCH(int, checked);
        QFETCH(QString, custom);
        QFETCH(QString, cs);
        QFETCH(int, mode);
        QFETCH(QString, symbol);
        QFETCH(QString, subUnit);
        QFETCH(QString, customCurrency);
        const QString path = freshPath();
        Program p(path);
        Load_OPT2(p.state, p.reg, p.fields);
        SetupFields::checkOnly(p.fields.CUR, checked);
        p.fields.CURRCUSTOM = custom;
        Save_Opt(p.state, p.reg, p.fields);

        const Store s = storeContent(path);
        QCOMPARE(s["PROGRAM/CS"], cs);
        QCOMPARE(s["PROGRAM/CC"], custom);
        QCOMPARE(UnitCode(p.state.project.CurrencyMode), mode);
        QCOMPARE(p.state.project.CurrencySymbol, symbol);
        QCOMPARE(p.state.project.CurrencySubUnit, subUnit);
        QCOMPARE(p.state.project.CustomCurrency, customCurrency);
    }

    void fieldsFromParameters_data()
    {
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousand");
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("readBack");

        const QChar p(u'.'), c(u',');
        // Most fields show three decimals and oil shows two, rounded (0.7683 to 0.768, 999.456 to
        // 999.46); readBack is the rounded value because FromFields parses the shown text.
        QTest::newRow("vfd") << p << c << 20 << 0.97 << "VFDE100"
                             << "0.970" << 0.97;
        QTest::newRow("damper 90 %") << p << c << 22 << 0.7683 << "DE90"
                                     << "0.768" << 0.768;
        QTest::newRow("custom 2 at 10 %") << p << c << 70 << 0.25 << "C2E10"
                                          << "0.250" << 0.25;
        QTest::newRow("user fuel") << p << c << 74 << 1.0 << "CFPLBS"
                                   << "1.000" << 1.0;
        QTest::newRow("oil has 2 decimals") << p << c << 78 << 999.456 << "CFPLBS3"
                                            << "999.46" << 999.46;
        // With comma decimals and point grouping, 1000 for oil shows as "1.000,00" and still reads
        // back as 1000.
        QTest::newRow("oil, comma locale") << c << p << 78 << 1000.0 << "CFPLBS3"
                                           << "1.000,00" << 1000.0;
        QTest::newRow("coal, comma locale") << c << p << 76 << 0.705 << "CFPLBS1"
                                            << "0,705" << 0.705;
    }

    void fieldsFromParameters()
    {
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousand);
        QFETCH(int, tag);
        QFETCH(double, value);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(double, readBack);
        Program p(freshPath(), Separators{decimal, thousand});
        p.state.params.setValue(tag, value);
        Set_Fields(p.state, p.fields, TransferDirection::ToFields);
        QCOMPARE(*p.fields.text(control), text);

        // Zeroing the parameter makes the read-back come from the field text alone.
        p.state.params.setValue(tag, 0);
        Set_Fields(p.state, p.fields, TransferDirection::FromFields);
        QCOMPARE(p.state.params.value(tag), float(readBack));
    }

    // The custom lists carry the parameter's value, 0 or 1, as their index in both directions.
    void listsCarryTheirIndex()
    {
        Program p(freshPath());
        p.state.params.setValue(71, 1);
        p.state.params.setValue(72, 0);
        Set_Fields(p.state, p.fields, TransferDirection::ToFields);
        QCOMPARE(p.fields.CST01, 1);
        QCOMPARE(p.fields.CST02, 0);
        p.fields.CST01 = 0;
        p.fields.CST02 = 1;
        Set_Fields(p.state, p.fields, TransferDirection::FromFields);
        QCOMPARE(p.state.params.value(71), 0.0f);
        QCOMPARE(p.state.params.value(72), 1.0f);
    }

    // Field to parameter: no range check, an empty field gives 0, the analysis window's parameters stay.
    void fieldsToParameters_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tag");
        QTest::addColumn<float>("value");

        QTest::newRow("empty") << "DE50"
                               << "" << 26 << 0.0f;
        QTest::newRow("above the maximum") << "VFDE100"
                                           << "5" << 20 << 5.0f;
        // Default separators, so "1,500.25" is a grouped thousand with a decimal point.
        QTest::newRow("grouped") << "CFPLBS3"
                                 << "1,500.25" << 78 << 1500.25f;
        QTest::newRow("more decimals than shown") << "IVE20"
                                                  << "0.04449" << 39 << 0.04449f;
        // VFDE50 is not bound, so parameter 20 keeps 0.97 from VFDE100, which the ToFields
        // transfer filled with "0.970".
        QTest::newRow("hidden vfd fields are not bound") << "VFDE50"
                                                         << "0.5" << 20 << 0.97f;
    }

    void fieldsToParameters()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, tag);
        QFETCH(float, value);
        Program p(freshPath());
        // ToFields runs first, so every field holds its parameter's text and only the changed one
        // differs.
        Set_Fields(p.state, p.fields, TransferDirection::ToFields);
        // Index 0 is unused; tags 1 to 19 are the analysis window's parameters, recorded together
        // with 73 and 75 so the test can show the transfer leaves them.
        std::array<float, 20> analysis{};
        for (int k = 1; k <= 19; ++k)
            analysis[k] = p.state.params.value(k);
        const float incentiveKind = p.state.params.value(73);
        const float carbonShown = p.state.params.value(75);

        *p.fields.text(control) = text;
        Set_Fields(p.state, p.fields, TransferDirection::FromFields);
        QCOMPARE(p.state.params.value(tag), value);
        for (int k = 1; k <= 19; ++k)
            QCOMPARE(p.state.params.value(k), analysis[k]);
        QCOMPARE(p.state.params.value(73), incentiveKind);
        QCOMPARE(p.state.params.value(75), carbonShown);
    }

    // A default-constructed SetupFields holds the dialog's design-time states: L1 and L6 ticked,
    // horsepower, the dollar, the first fuel and weight boxes, and a user fuel factor text of
    // "1.000".
    void designTimeStates()
    {
        const SetupFields f;
        QCOMPARE(f.L, (std::array<bool, 7>{true, false, false, false, false, true, false}));
        QVERIFY(f.HP && !f.KW);
        QCOMPARE(f.CUR, (std::array<bool, 4>{false, true, false, false}));
        QCOMPARE(f.CURRCUSTOM, QStringLiteral("-"));
        QCOMPARE(f.CFP, (std::array<bool, 4>{true, false, false, false}));
        QCOMPARE(f.CFPLBS, QStringLiteral("1.000"));
        QCOMPARE(f.W, (std::array<bool, 2>{true, false}));
    }

    // The dialog copies the struct by control name: every name finds its own member.
    void controlsByName()
    {
        SetupFields f;
        const QStringList texts = SetupFields::textNames();
        const QStringList checks = SetupFields::checkNames();
        // There are 73 text fields, 24 check boxes and 2 lists; collecting every address in one
        // set proves no two names share a member.
        QCOMPARE(texts.size(), 73);
        QCOMPARE(checks.size(), 24);
        QSet<const void *> members;
        for (const QString &n : texts) {
            QVERIFY2(f.text(n), qPrintable(n));
            // A text name must not also resolve as a check box or a list.
            QVERIFY(!f.check(n) && !f.listIndex(n));
            members.insert(f.text(n));
        }
        for (const QString &n : checks) {
            QVERIFY2(f.check(n), qPrintable(n));
            members.insert(f.check(n));
        }
        for (const QString &n : SetupFields::listNames())
            members.insert(f.listIndex(n));
        QCOMPARE(members.size(), 73 + 24 + 2);
        // Curve names count down from 100, so C2E30 is custom-2 point 7; check box names count
        // from 1, so CUR003 is CUR[2] and W02 is W[1].
        QCOMPARE(f.text(QStringLiteral("C2E30")), &f.curve(CurveId::Custom2, 7));
        QCOMPARE(f.check(QStringLiteral("CUR003")), &f.CUR[2]);
        QCOMPARE(f.check(QStringLiteral("W02")), &f.W[1]);
        // Curve points exist only at multiples of ten, so DE95 names no field.
        QVERIFY(!f.text(QStringLiteral("DE95")));
    }
};

QTEST_GUILESS_MAIN(TstSetupTransfers)
#include "tst_setuptransfers.moc"
