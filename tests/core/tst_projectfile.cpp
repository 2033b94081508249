// The project file: the writer's layout and encodings, the reader's sections, parameter lines, messages and
// its behaviour on files that are broken, huge or no files at all.
#include "ScriptedPrompter.h"
#include "core/engine/EfficiencyCurves.h"
#include "core/params/NumberText.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectFile.h"
#include "core/params/ProjectState.h"
#include "core/params/Windows1252.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <cstring>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Joins the fixture directory, which the build passes in as KELVADRA_FIXTURES, with a file name.
// Nothing here checks that the file exists; a missing fixture surfaces later as a failed read or
// an empty comparison.
QString fixture(const QString &name)
{
    return QStringLiteral(KELVADRA_FIXTURES "/") + name;
}

// Returns the whole file, or an empty array when it cannot be opened. A missing fixture therefore
// fails as a byte comparison against nothing, not as an exception.
QByteArray contents(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Answers every message with OK and records it; for inputs whose messages are not the point.
struct RecordingPrompter : Prompter
{
    // Every message text, in the order shown. Tests clear it between reads whose messages they
    // want to compare on their own.
    QStringList texts;
    MsgAnswer message(MsgIcon, const QString &text, MsgButtons) override
    {
        texts << text;
        return MsgAnswer::Ok;
    }
    void beep() override {}
    // Never returns: it throws FatalError with the text. A fatal path inside a read therefore ends
    // in an exception that reaches the test.
    [[noreturn]] void fatal(MsgIcon, const QString &text, MsgButtons) override { throw FatalError(text); }
};

// The parameters and project state as the program holds them after its first start: the setup shows the
// curves and carbon factors with 3 decimals and copies them into parameters 20-78.
void startupState(ParameterTable &t, ProjectState &s)
{
    // The curves as they stand after the first start. Parameter 20 takes the drive efficiency.
    // From 21 on, number keeps counting across all five curves, so each curve's points follow
    // straight after the previous curve's in the order Damper, Vane, Valve, Custom1, Custom2.
    const WorkingCurves curves = WorkingCurves::AfterStartup();
    t.setValue(20, curves.driveEfficiency());
    int number = 21;
    for (CurveId id : {CurveId::Damper, CurveId::Vane, CurveId::Valve, CurveId::Custom1, CurveId::Custom2}) {
        for (double v : curves[id])
            t.setValue(number++, v);
    }
    // These state texts must match what the layout fixture holds, because
    // writtenFileMatchesTheLayoutByteForByte compares every byte.
    s.CustomCurrency = QStringLiteral("-");
    s.CarbonFootprintTitle.clear();
    s.CustomTitle1 = QStringLiteral("Custom Control 1");
    s.CustomTitle2 = QStringLiteral("Custom Control 2");
}

ProjectInfoTexts startupInfo()
{
    // Only slots 10 and 11 are filled. The round trip reads those two slots back as CustomTitle1
    // and CustomTitle2; the ten slots before them stay empty.
    ProjectInfoTexts info;
    info[10] = QStringLiteral("Custom Control 1");
    info[11] = QStringLiteral("Custom Control 2");
    return info;
}

// A program's worth of state with a scripted door.
struct Session
{
    // Declared before table on purpose. Members are built in declaration order, and the table is
    // constructed with a reference to the prompter, so the prompter must exist first.
    ScriptedPrompter prompter;
    ParameterTable table{prompter};
    ProjectState state;
    // Gives every parameter its limits and default. Tests below rely on those defaults, for
    // example 150 for parameter 5, 7 for parameter 2 and 1 for parameter 73.
    Session() { table.DefineAllParameters(); }

    // A snapshot of parameters 1 to 78, with parameter k in slot k-1. QCOMPARE can then check a
    // whole table against an earlier copy in one step.
    std::array<float, 78> values() const
    {
        std::array<float, 78> v{};
        for (int k = 1; k <= 78; ++k)
            v[k - 1] = table.value(k);
        return v;
    }
};

// The icon and buttons each of the reader's messages comes with.
MsgIcon iconOf(const QString &text)
{
    // The mapping the tests expect. "Error in line" and "Line/Parameter" texts come as
    // confirmations; every other reader message comes as an error.
    if (text.startsWith(QLatin1String("Error in line")) || text.startsWith(QLatin1String("Line/Parameter")))
        return MsgIcon::Confirmation;
    return MsgIcon::Error;
}

MsgButtons buttonsOf(const QString &text)
{
    // The three "Missing" messages end a file that cannot load, so they offer only OK. The other
    // messages also offer Cancel, which stops the read.
    return text.contains(QLatin1String("Missing")) ? MsgButtons::Ok : MsgButtons::OkCancel;
}

// Exact texts, compared character for character with what the reader shows.
const QString MissingApplication = QStringLiteral("Application Information is Missing! Unable to load this file.");
const QString MissingPower = QStringLiteral("Power Mode Information is Missing! Unable to load this file.");
const QString MissingCurrency = QStringLiteral("Currency Mode Information is Missing! Unable to load this file.");

// The three sections every file needs, then the parameter lines given.
QByteArray withSections(const QByteArray &dataLines)
{
    return "[APPLICATION]\r\nFAN\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n[INCENTIVE]\r\n\r\n"
           "[DATA ENERGY SAVER]\r\n" +
           dataLines;
}

} // namespace

// QTest runs each private slot as a test in declaration order. A slot ending in _data supplies the
// rows for the slot of the same name.
class TestProjectFile : public QObject
{
    Q_OBJECT

private:
    // One temporary directory for the whole test case, removed with the object. Tests reuse file
    // names in it, and each write truncates the old content.
    QTemporaryDir m_dir;

    // Stops the whole run with qFatal if the file cannot be fully written. Every caller needs the
    // file on disk before it reads it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Reads with every message expected in order (answered OK) and checks their icons and buttons.
    ProjectReadResult readExpecting(Session &s, const QString &path, ReadPass pass, const QStringList &expected)
    {
        // Each expected text is queued with an OK answer, in the given order. The scriptDone check
        // below tells whether the reader used them all.
        for (const QString &text : expected)
            s.prompter.expect(MsgAnswer::Ok, text);
        // Earlier reads on the same session have already left messages. Only those from this read
        // are checked, so one session can be read several times.
        const int before = int(s.prompter.messages.size());
        ProjectReadResult r = ReadProjectFile(path, pass, s.table, s.state, s.prompter);
        // The checks run inside a lambda because QVERIFY and QCOMPARE return from the enclosing
        // function on failure, and that only compiles in a void function. On failure the lambda
        // ends, the result is still returned, and QTest records the failure.
        [&] {
            QVERIFY2(s.prompter.scriptDone(), "a message did not appear");
            QStringList shown;
            for (qsizetype i = before; i < s.prompter.messages.size(); ++i) {
                const RecordedMessage &m = s.prompter.messages[i];
                shown << m.text;
                QCOMPARE(m.icon, iconOf(m.text));
                QCOMPARE(m.buttons, buttonsOf(m.text));
            }
            QCOMPARE(shown, expected);
        }();
        return r;
    }

private slots:
    // Every test writes into m_dir, so an unusable temporary directory fails the run at once,
    // before any test starts.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // ---- Writing ----

    void writtenFileMatchesTheLayoutByteForByte()
    {
        Session s;
        startupState(s.table, s.state);
        // A fixed date text instead of today's date keeps the bytes reproducible against the
        // fixture.
        const QByteArray bytes = ProjectFileBytes(s.table, s.state, startupInfo(), QStringLiteral("1/15/25"));
        QCOMPARE(bytes, contents(fixture("fan_defaults.KVD")));
        // The info section holds ten empty customer lines and then the two custom titles from
        // startupInfo, each line ended by CR LF.
        QVERIFY(bytes.endsWith(
            "[INFO]\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nCustom Control 1\r\nCustom Control 2\r\n"));
    }

    void parameterLines_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("line");
        // Builds the padding that follows each parameter line's semicolon.
        auto spaces = [](int n) {
            return QString(n, u' ');
        };
        // Every line is padded to 33 characters. "P001=A1-01=24;" is 14 characters plus 19 spaces;
        // "P020=A1-20=0.970;" is 17 plus 16. The value is printed with the parameter's own number
        // of decimals.
        QTest::newRow("hours 24") << 1 << 24.0 << "P001=A1-01=24;" + spaces(19);
        QTest::newRow("drive efficiency") << 20 << 0.97 << "P020=A1-20=0.970;" + spaces(16);
        QTest::newRow("VFD cost 12000") << 9 << 12000.0 << "P009=A1-09=12000;" + spaces(16);
        // Rounding examples: 0.7683 with three decimals becomes 0.768, and 9.125 with two decimals
        // becomes 9.13, so an exact half rounds away from zero.
        QTest::newRow("curve point rounded") << 22 << 0.7683 << "P022=A1-22=0.768;" + spaces(16);
        QTest::newRow("price, two decimals") << 4 << 9.125 << "P004=A1-04=9.13;" + spaces(17);
        QTest::newRow("oil, two decimals") << 78 << 999.99 << "P078=A1-78=999.99;" + spaces(15);
        QTest::newRow("largest VFD cost") << 9 << 1000000.0 << "P009=A1-09=1000000;" + spaces(14);
    }

    void parameterLines()
    {
        QFETCH(int, number);
        QFETCH(double, value);
        QFETCH(QString, line);
        Session s;
        // Only one value differs from the defaults. The date text "d" plays no part in the
        // parameter lines.
        s.table.setValue(number, value);
        // Latin-1 maps each byte to one character, so the lines searched hold exactly the bytes
        // written.
        const QString text = QString::fromLatin1(ProjectFileBytes(s.table, s.state, {}, QStringLiteral("d")));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // On failure this prints every line for that parameter number, such as "P022=…", joined by
        // '|'.
        QVERIFY2(lines.contains(line),
                 qPrintable(lines.filter(QStringLiteral("P%1=").arg(number, 3, 10, QChar(u'0'))).join(u'|')));
    }

    void savedFileShowsItsMessage()
    {
        Session s;
        const QString path = m_dir.filePath("saved.KVD");
        // Queued before the write because the scripted prompter answers from its queue.
        s.prompter.expect(MsgAnswer::Ok, QStringLiteral("Estimation Saved!"));
        // The message must be an information box with only OK, and it must be the only message
        // shown.
        QVERIFY(WriteProjectFile(path, s.table, s.state, startupInfo(), s.prompter, QStringLiteral("1/15/25")));
        QCOMPARE(s.prompter.messages.size(), 1);
        QCOMPARE(s.prompter.messages[0].text, QStringLiteral("Estimation Saved!"));
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Information);
        QCOMPARE(s.prompter.messages[0].buttons, MsgButtons::Ok);
        // The file on disk equals ProjectFileBytes for the same input, so WriteProjectFile adds no
        // bytes of its own.
        QCOMPARE(contents(path), ProjectFileBytes(s.table, s.state, startupInfo(), QStringLiteral("1/15/25")));
    }

    void dateLineUsesTheShortDateFormat()
    {
        Session s;
        const QByteArray bytes = ProjectFileBytes(s.table, s.state, {}, ProjectFileDateText());
        // Built from the system locale's short format for today. The writer's date text is
        // expected to be that same text, stored with the same encoding as other texts.
        const QString expected = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        QVERIFY(bytes.contains("\r\nDATE       : " + EncodeProjectText(expected) + "\r\n"));
    }

    void lineBreaksInTextsDoNotBreakTheLayout()
    {
        Session s;
        ProjectInfoTexts info;
        // A CR LF inside a text is expected to become two spaces and a lone LF one space. The
        // final count shows that no LF without its CR is left.
        info[0] = QStringLiteral("first\r\nsecond");
        s.state.CarbonFootprintTitle = QStringLiteral("a\nb");
        const QByteArray bytes = ProjectFileBytes(s.table, s.state, info, QStringLiteral("d"));
        QVERIFY(bytes.contains("\r\nfirst  second\r\n"));
        QVERIFY(bytes.contains("\r\na b\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    }

    // ---- Round trips ----

    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("customCurrency");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("ascii") << "John Smith"
                               << "CHF"
                               << "ascii";
        QTest::newRow("windows-1252") << QString::fromUtf8("Jürgen Müller – 5 €") << QString::fromUtf8("€ü")
                                      << "windows-1252";
        QTest::newRow("utf-8 Polish") << QString::fromUtf8("Łódź") << QString::fromUtf8("zł") << "utf-8";
        QTest::newRow("utf-8 Japanese") << QString::fromUtf8("日本 株式会社") << QString::fromUtf8("円") << "utf-8";
        QTest::newRow("utf-8 emoji") << QString::fromUtf8("Fan 🌀 room") << "x"
                                     << "utf-8";
        // Windows-1252 bytes that would read as UTF-8 ("Ã¼" is C3 BC): written as UTF-8 instead.
        QTest::newRow("1252 text that looks like UTF-8") << QString::fromUtf8("MÃ¼ller") << "$"
                                                         << "utf-8";
    }

    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, customCurrency);
        QFETCH(QString, encoding);

        // Session a writes the file; session b, created further down, reads it with its own
        // defaults.
        Session a;
        for (int k = 1; k <= 78; ++k) {
            const ParameterRecord &r = a.table[k];
            // A value inside the limits with more decimals than the parameter keeps.
            const double frac = std::fmod(k * 0.6180339887498949, 1.0);
            a.table.setValue(k, r.Min + (r.Max - r.Min) * frac);
        }
        a.state.ApplicationName = QStringLiteral("PUMP");
        a.state.PowerInKW = true;
        a.state.CurrencyMode = Currency::UserDefined;
        a.state.CustomCurrency = customCurrency;
        a.state.CarbonFootprintMode = CarbonFuel::Oil;
        a.state.CarbonWeightUnit = WeightUnit::Kilograms;
        a.state.CarbonFootprintTitle = name + QStringLiteral(" fuel");
        ProjectInfoTexts info;
        for (int i = 0; i < ProjectInfoTextCount; ++i)
            info[i] = QStringLiteral("%1 %2").arg(name).arg(i + 1);
        const QString path = m_dir.filePath(QStringLiteral("roundtrip-%1.KVD").arg(QTest::currentDataTag()));
        a.prompter.expect(MsgAnswer::Ok, QStringLiteral("Estimation Saved!"));
        QVERIFY(WriteProjectFile(path, a.table, a.state, info, a.prompter, QStringLiteral("1/15/25")));

        const QByteArray bytes = contents(path);
        // Tells the writer's three encodings apart: all bytes below 0x80, or valid UTF-8 with some
        // high byte, or not valid UTF-8 at all.
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
        if (encoding == QLatin1String("ascii"))
            QVERIFY(ascii);
        else if (encoding == QLatin1String("windows-1252"))
            QVERIFY(!IsValidUtf8(bytes));
        else
            QVERIFY(IsValidUtf8(bytes) && !ascii);

        Session b;
        const auto defaults = b.values();
        // The check pass is expected to accept the file without any message.
        const ProjectReadResult check = readExpecting(b, path, ReadPass::Check, {});
        QVERIFY(check.accepted);
        // This compares the parameters only; the check pass is still expected to store project
        // state.
        QCOMPARE(b.values(), defaults); // the check pass stores no parameter
        // Both fields keep their defaults here, because only an accepted load pass applies them.
        QCOMPARE(b.state.CustomTitle1, QString());
        QCOMPARE(b.state.CurrencySymbol, QStringLiteral("$"));
        const ProjectReadResult load = readExpecting(b, path, ReadPass::Load, {});
        QVERIFY(load.accepted);
        // applyUnits is set by the accepted load pass. It stays false after a check pass, and also
        // when a read is cancelled.
        QVERIFY(load.applyUnits);

        for (int k = 1; k <= 78; ++k) {
            const ParameterRecord &r = a.table[k];
            // What b must hold: a's value rounded half away from zero to the parameter's decimals,
            // then narrowed to float as the table stores it. Exact equality is required.
            const float expected = static_cast<float>(RoundHalfAway(r.Value, r.decimals()));
            QVERIFY2(b.table.value(k) == expected,
                     qPrintable(QStringLiteral("parameter %1: %2 != %3").arg(k).arg(b.table.value(k)).arg(expected)));
        }
        for (int i = 0; i < ProjectInfoTextCount; ++i)
            QCOMPARE(load.infoLine(i + 1), info[i]);
        // customerFields holds the first ten info texts, so slots 0 and 9 match info[0] and
        // info[9].
        QCOMPARE(load.customerFields()[0], info[0]);
        QCOMPARE(load.customerFields()[9], info[9]);
        // All twelve texts are counted, the last two being the custom titles.
        QCOMPARE(load.infoLinesRead, 12);
        QCOMPARE(load.LoadedApplication, 2);
        QCOMPARE(b.state.CustomTitle1, info[10]);
        QCOMPARE(b.state.CustomTitle2, info[11]);
        QCOMPARE(b.state.PowerInKW, true);
        QCOMPARE(b.state.CurrencyMode, Currency::UserDefined);
        QCOMPARE(b.state.CustomCurrency, customCurrency);
        QCOMPARE(b.state.CurrencySymbol, customCurrency);
        // A user-defined currency's sub-unit is its symbol followed by "/100", for example
        // "CHF/100".
        QCOMPARE(b.state.CurrencySubUnit, customCurrency + QStringLiteral("/100"));
        QCOMPARE(b.state.CarbonFootprintMode, CarbonFuel::Oil);
        QCOMPARE(b.state.CarbonWeightUnit, WeightUnit::Kilograms);
        QCOMPARE(b.state.CarbonFootprintTitle, name + QStringLiteral(" fuel"));
    }

    void checkPassStoresProjectStateOnly()
    {
        Session s;
        const auto defaults = s.values();
        const ProjectReadResult r = readExpecting(s, fixture("kw_euro.KVD"), ReadPass::Check, {});
        QVERIFY(r.accepted);
        // A check pass never sets applyUnits, even when it accepts the file.
        QVERIFY(!r.applyUnits);
        QCOMPARE(s.values(), defaults);
        QCOMPARE(s.state.PowerInKW, true);
        QCOMPARE(s.state.CurrencyMode, Currency::Euro);
        QCOMPARE(s.state.CarbonFootprintMode, CarbonFuel::NaturalGas);
        QCOMPARE(s.state.CarbonWeightUnit, WeightUnit::Kilograms);
        QCOMPARE(s.state.CustomCurrency, QStringLiteral("-"));
        // What only an accepted load pass applies is left alone.
        QCOMPARE(s.state.CurrencySymbol, QStringLiteral("$"));
        QCOMPARE(s.state.CustomTitle1, QString());
        // Info lines are decoded during the check pass as well.
        QCOMPARE(r.infoLine(1), QString::fromUtf8("Jürgen Müller"));
    }

    void windows1252FixtureReads()
    {
        Session s;
        // The fixture is not valid UTF-8, so its umlauts and euro sign must decode as Windows-1252
        // for the comparisons below to hold.
        QVERIFY(!IsValidUtf8(contents(fixture("kw_euro.KVD"))));
        const ProjectReadResult r = readExpecting(s, fixture("kw_euro.KVD"), ReadPass::Load, {});
        QVERIFY(r.accepted);
        QCOMPARE(r.infoLine(3), QString::fromUtf8("Müller Lüftungstechnik GmbH"));
        QCOMPARE(r.infoLine(4), QString::fromUtf8("Hauptstraße 5"));
        QCOMPARE(r.infoLine(10), QString::fromUtf8("Zuluft Halle 2 – 110 kW €"));
        QCOMPARE(s.state.CurrencySymbol, QString::fromUtf8("€"));
        QCOMPARE(s.state.CurrencySubUnit, QStringLiteral("Cents"));
        // Parameters are compared as floats, so a value of 0.202 must read back as exactly 0.202f.
        QCOMPARE(s.table.value(5), 110.0f);
        QCOMPARE(s.table.value(77), 0.202f);
    }

    void utf8FixtureReads()
    {
        Session s;
        const ProjectReadResult r = readExpecting(s, fixture("utf8_names.KVD"), ReadPass::Load, {});
        QVERIFY(r.accepted);
        QCOMPARE(r.infoLine(1), QString::fromUtf8("Łukasz Żółć"));
        QCOMPARE(r.infoLine(10), QString::fromUtf8("日本 office fan"));
        // In a UTF-8 file the custom currency keeps both characters, and the sub-unit is built
        // from it as "zł/100".
        QCOMPARE(s.state.CustomCurrency, QString::fromUtf8("zł"));
        QCOMPARE(s.state.CurrencySymbol, QString::fromUtf8("zł"));
        QCOMPARE(s.state.CurrencySubUnit, QString::fromUtf8("zł/100"));
    }

    void currencyTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("subUnit");
        // The number in the currency section picks the mode: 0 euro, 1 dollar, 2 pound, 3
        // user-defined, each with its own symbol and sub-unit text.
        QTest::newRow("euro") << 0 << QString::fromUtf8("€") << "Cents";
        QTest::newRow("dollar") << 1 << "$"
                                << "Cents";
        QTest::newRow("pound") << 2 << QString::fromUtf8("£") << "Pence";
        QTest::newRow("custom") << 3 << "kr"
                                << "kr/100";
    }

    void currencyTexts()
    {
        QFETCH(int, mode);
        QFETCH(QString, symbol);
        QFETCH(QString, subUnit);
        Session s;
        // The file has no custom currency section, so mode 3 takes its "kr" from the state set
        // here.
        s.state.CustomCurrency = QStringLiteral("kr");
        const QString path =
            write(QStringLiteral("currency.KVD"),
                  "[APPLICATION]\r\nFAN\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n" + QByteArray::number(mode) + "\r\n");
        QVERIFY(readExpecting(s, path, ReadPass::Load, {}).accepted);
        // UnitCode turns the enum back into the number the file holds, so each row checks the
        // mapping both ways.
        QCOMPARE(UnitCode(s.state.CurrencyMode), mode);
        QCOMPARE(s.state.CurrencySymbol, symbol);
        QCOMPARE(s.state.CurrencySubUnit, subUnit);
    }

    // ---- Sections and lines ----

    void handwrittenFileIsAccepted()
    {
        Session s;
        // Set beforehand to show that a load with only six info lines clears the title rather than
        // keeping it.
        s.state.CustomTitle1 = QStringLiteral("old title");
        QVERIFY(readExpecting(s, fixture("handwritten.KVD"), ReadPass::Check, {}).accepted);
        const ProjectReadResult r = readExpecting(s, fixture("handwritten.KVD"), ReadPass::Load, {});
        QVERIFY(r.accepted);
        QCOMPARE(r.LoadedApplication, 1);
        QCOMPARE(s.state.PowerInKW, true);
        QCOMPARE(s.state.CurrencyMode, Currency::UserDefined);
        QCOMPARE(s.state.CustomCurrency, QStringLiteral("kr"));
        QCOMPARE(s.state.CurrencySymbol, QStringLiteral("kr"));
        QCOMPARE(s.table.value(1), 16.0f);
        QCOMPARE(s.table.value(2), 5.0f);
        QCOMPARE(s.table.value(4), 95.0f);
        QCOMPARE(s.table.value(9), 4500.0f);
        QCOMPARE(s.table.value(6), 95.0f); // no line: keeps its value
        QCOMPARE(s.table.value(73), 0.0f); // no incentive section: yearly
        // Six info lines: the other customer fields and both custom titles are empty.
        QCOMPARE(r.infoLinesRead, 6);
        QCOMPARE(r.infoLine(6), QStringLiteral("Sverige"));
        QCOMPARE(r.infoLine(7), QString());
        QCOMPARE(s.state.CustomTitle1, QString());
        QCOMPARE(s.state.CustomTitle2, QString());
    }

    void incentiveSectionKeepsTheIncentiveKind()
    {
        Session s;
        // Parameter 73 defaults to 1, so only a change to 0 shows the effect of the section.
        QCOMPARE(s.table.value(73), 1.0f);
        QVERIFY(
            readExpecting(s, write("incentive.KVD", withSections("P001=A1-01=12;\r\n")), ReadPass::Load, {}).accepted);
        QCOMPARE(s.table.value(73), 1.0f);
        // No incentive section here, and the data section sets 73 to 1.
        const QByteArray without = "[APPLICATION]\r\nFAN\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n"
                                   "[DATA ENERGY SAVER]\r\nP073=A1-73=1;\r\n";
        QVERIFY(readExpecting(s, write("noincentive.KVD", without), ReadPass::Load, {}).accepted);
        // Still 0: a missing incentive section overrides the P073 line.
        QCOMPARE(s.table.value(73), 0.0f);
        // The header alone is no line of the section: a header right after it leaves it unseen.
        s.table.setValue(73, 1);
        QByteArray headerOnly = withSections("P073=A1-73=1;\r\n");
        // Removes the empty line, so [INCENTIVE] is followed directly by [DATA ENERGY SAVER].
        headerOnly.replace("[INCENTIVE]\r\n\r\n", "[INCENTIVE]\r\n");
        QVERIFY(readExpecting(s, write("noincentive.KVD", headerOnly), ReadPass::Load, {}).accepted);
        QCOMPARE(s.table.value(73), 0.0f);
        // The check pass applies nothing.
        s.table.setValue(73, 1);
        // The same file as the earlier "without" case. Read by the check pass, it leaves 73 at 1.
        QVERIFY(readExpecting(s, write("noincentive.KVD", without), ReadPass::Check, {}).accepted);
        QCOMPARE(s.table.value(73), 1.0f);
    }

    void brokenFixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("check");
        QTest::addColumn<QStringList>("load");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("missing application")
            << "missing_application.KVD" << QStringList{MissingApplication} << QStringList{MissingApplication} << false;
        QTest::newRow("missing power") << "missing_power.KVD" << QStringList{MissingPower} << QStringList{MissingPower}
                                       << false;
        QTest::newRow("missing currency")
            << "missing_currency.KVD" << QStringList{MissingCurrency} << QStringList{MissingCurrency} << false;
        // An empty file produces all three messages, in the order application, power, currency.
        const QStringList all{MissingApplication, MissingPower, MissingCurrency};
        QTest::newRow("empty file") << "empty.KVD" << all << all << false;
        QTest::newRow("space after the equals sign") << "malformed_value.KVD" << QStringList{"Error in line : 11!"}
                                                     << QStringList{"Error in line : 11!"} << true;
        // The check pass shows nothing for a line number past the table or a value past the
        // limits. Only the load pass, which stores values, reports them.
        QTest::newRow("line number beyond the table")
            << "line_number_out_of_range.KVD" << QStringList{} << QStringList{"Line/Parameter # out of range!"} << true;
        QTest::newRow("value beyond the limits")
            << "value_out_of_range.KVD" << QStringList{}
            << QStringList{"Parameter A1-05 out of range!", "Parameter A1-05 does not match!"} << true;
        QTest::newRow("tag of no parameter")
            << "unknown_tag.KVD" << QStringList{} << QStringList{"Parameter A1-99 does not match!"} << true;
    }

    void brokenFixtures()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, check);
        QFETCH(QStringList, load);
        QFETCH(bool, accepted);
        Session s;
        const auto defaults = s.values();
        // The same fixture goes through the check pass and then the load pass on one session, as
        // the program reads it.
        QCOMPARE(readExpecting(s, fixture(file), ReadPass::Check, check).accepted, accepted);
        QCOMPARE(s.values(), defaults); // the check pass never changes the table
        QCOMPARE(readExpecting(s, fixture(file), ReadPass::Load, load).accepted, accepted);
        if (QTest::currentDataTag() == QByteArray("value beyond the limits"))
            QCOMPARE(s.table.value(5), 150.0f); // keeps its value
        // The load pass stores values as it reads them, rejected file or not.
        if (file != QLatin1String("empty.KVD"))
            QCOMPARE(s.table.value(1), 12.0f);
        // Two beeps over the two reads of malformed_value.KVD, each read showing one line error.
        // The other fixtures beep none.
        const int beeps = file == QLatin1String("malformed_value.KVD") ? 2 : 0;
        QCOMPARE(s.prompter.beeps, beeps);
    }

    void errorLineCountsEveryLine_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        // The same file with each of the three line ends must give the same line numbers.
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }

    void errorLineCountsEveryLine()
    {
        QFETCH(QByteArray, lineEnd);
        const QList<QByteArray> lines = {"",
                                         "text before any header",
                                         "",
                                         "[APPLICATION]",
                                         "",
                                         "FAN",
                                         "",
                                         "[DATA ENERGY SAVER]",
                                         "",
                                         "",
                                         "P001=A1-01=5;",
                                         "P002=A1-02=123456.78;",
                                         "",
                                         "P000=A1-03=5;",
                                         "P004=A1-04=1.2.3;"};
        QByteArray bytes;
        for (const QByteArray &l : lines)
            bytes += l + lineEnd;
        Session s;
        const QString path = write("count.KVD", bytes);
        readExpecting(
            s, path, ReadPass::Check,
            {"Error in line : 12!", "Error in line : 14!", "Error in line : 15!", MissingPower, MissingCurrency});
        // The count starts again with each pass.
        const ProjectReadResult r = readExpecting(
            s, path, ReadPass::Load,
            {"Error in line : 12!", "Error in line : 14!", "Error in line : 15!", MissingPower, MissingCurrency});
        QCOMPARE(r.linesRead, 15);
        QCOMPARE(s.table.value(1), 5.0f);
    }

    void parameterLineGrammar_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<int>("number");
        QTest::addColumn<float>("value");
        // Rows that give no message store the value shown; rows marked "ignored" store nothing and
        // leave the default, 150 for parameter 5.
        QTest::newRow("plain") << QByteArray("P005=A1-05=150.0;") << QString() << 5 << 150.0f;
        QTest::newRow("trailing unit and caption")
            << QByteArray("P005=A1-05=42.5;    kW  Motor") << QString() << 5 << 42.5f;
        QTest::newRow("blanks around") << QByteArray("   P005=A1-05=42;   ") << QString() << 5 << 42.0f;
        QTest::newRow("lower case") << QByteArray("p005=a1-05=42;") << QString() << 5 << 42.0f;
        QTest::newRow("colon") << QByteArray("P005:A1-05=42;") << QString() << 5 << 42.0f;
        QTest::newRow("comma") << QByteArray("P005,A1-05=42;") << QString() << 5 << 42.0f;
        QTest::newRow("any character before the value") << QByteArray("P005=A1-05x42;") << QString() << 5 << 42.0f;
        // The A1-05 tag chooses the parameter. The P number only has to be a valid line number:
        // zero is a line error and 99 is out of range.
        QTest::newRow("line number is not the parameter") << QByteArray("P077=A1-05=42;") << QString() << 5 << 42.0f;
        // Eight characters is the widest value accepted; "nine characters" below is rejected and
        // parameter 9 keeps its default of 12000.
        QTest::newRow("eight characters") << QByteArray("P009=A1-09=123456.7;") << QString() << 9 << 123456.7f;
        QTest::newRow("smallest motor power") << QByteArray("P005=A1-05=0.2;") << QString() << 5 << 0.2f;
        QTest::newRow("largest VFD cost") << QByteArray("P009=A1-09=1000000;") << QString() << 9 << 1000000.0f;
        QTest::newRow("short key ignored") << QByteArray("P005=A1-05=") << QString() << 5 << 150.0f;
        QTest::newRow("not P ignored") << QByteArray("Q005=A1-05=42;") << QString() << 5 << 150.0f;
        QTest::newRow("other letters ignored") << QByteArray("P005=B1-05=42;") << QString() << 5 << 150.0f;
        QTest::newRow("tag not digits ignored") << QByteArray("P005=A1-5x=42;") << QString() << 5 << 150.0f;
        QTest::newRow("nine characters") << QByteArray("P009=A1-09=123456.78;") << "Error in line : 2!" << 9
                                         << 12000.0f;
        QTest::newRow("space in the value") << QByteArray("P005=A1-05= 150.0;") << "Error in line : 2!" << 5 << 150.0f;
        QTest::newRow("no semicolon") << QByteArray("P005=A1-05=150.0") << "Error in line : 2!" << 5 << 150.0f;
        QTest::newRow("semicolon first") << QByteArray("P005=A1-05=;150") << "Error in line : 2!" << 5 << 150.0f;
        QTest::newRow("line number zero") << QByteArray("P000=A1-05=42;") << "Error in line : 2!" << 5 << 150.0f;
        QTest::newRow("letter in the line number")
            << QByteArray("P0x5=A1-05=42;") << "Error in line : 2!" << 5 << 150.0f;
        QTest::newRow("two points") << QByteArray("P005=A1-05=1.2.3;") << "Error in line : 2!" << 5 << 150.0f;
        QTest::newRow("trailing minus") << QByteArray("P005=A1-05=5-;") << "Error in line : 2!" << 5 << 150.0f;
        QTest::newRow("minus alone") << QByteArray("P005=A1-05=-;") << "Error in line : 2!" << 5 << 150.0f;
        // A negative number passes the grammar but falls outside the limits, so it gives "out of
        // range" and then "does not match".
        QTest::newRow("negative") << QByteArray("P005=A1-05=-5;") << "Parameter A1-05 out of range!" << 5 << 150.0f;
        QTest::newRow("just above the maximum")
            << QByteArray("P001=A1-01=24.01;") << "Parameter A1-01 out of range!" << 1 << 24.0f;
    }

    void parameterLineGrammar()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, message);
        QFETCH(int, number);
        QFETCH(float, value);
        Session s;
        const QString path = write("grammar.KVD", "[DATA ENERGY SAVER]\r\n" + line +
                                                      "\r\n[APPLICATION]\r\nFAN\r\n"
                                                      "[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n");
        QStringList expected;
        if (!message.isEmpty())
            expected << message;
        // An out-of-range value always brings a second message, "does not match", with the same
        // tag.
        if (message.contains(QLatin1String("out of range")))
            expected << QString(message).replace(QLatin1String("out of range"), QLatin1String("does not match"));
        QVERIFY(readExpecting(s, path, ReadPass::Load, expected).accepted);
        QCOMPARE(s.table.value(number), value);
    }

    void cancelStopsBeforeTheNextLine()
    {
        Session s;
        const QString path = write("cancel.KVD", withSections("P001=A1-01=12;\r\nP005=A1-05= 1;\r\nP002=A1-02=5;\r\n"));
        s.prompter.expect(MsgAnswer::Cancel, QStringLiteral("Error in line : 11!"));
        const ProjectReadResult r = ReadProjectFile(path, ReadPass::Load, s.table, s.state, s.prompter);
        QVERIFY(!r.accepted);
        QVERIFY(r.aborted);
        QCOMPARE(r.linesRead, 11);
        QCOMPARE(s.prompter.messages.size(), 1);
        QCOMPARE(s.table.value(1), 12.0f); // stored before the Cancel: stays
        // Parameter 2 keeps its default of 7 because its line is never reached.
        QCOMPARE(s.table.value(2), 7.0f);  // after it: never read
    }

    void cancelOnOutOfRangeSkipsTheRest()
    {
        Session s;
        // 9000 lies outside parameter 5's limits, so the first data line already raises a message.
        const QString path = write("cancel2.KVD", withSections("P005=A1-05=9000;\r\nP002=A1-02=5;\r\n"));
        s.prompter.expect(MsgAnswer::Cancel, QStringLiteral("Parameter A1-05 out of range!"));
        const ProjectReadResult r = ReadProjectFile(path, ReadPass::Load, s.table, s.state, s.prompter);
        QVERIFY(!r.accepted);
        // The reply to "out of range" is Cancel, so the "does not match" message never appears.
        QCOMPARE(s.prompter.messages.size(), 1); // no "does not match" after the Cancel
        QCOMPARE(s.table.value(2), 7.0f);
    }

    void cancelOnTheLastLineRejects()
    {
        Session s;
        // The only data line has no line end, so the Cancel falls on the file's last line.
        const QString path = write("cancel3.KVD", withSections("P099=A1-05=5;"));
        s.prompter.expect(MsgAnswer::Cancel, QStringLiteral("Line/Parameter # out of range!"));
        const ProjectReadResult r = ReadProjectFile(path, ReadPass::Load, s.table, s.state, s.prompter);
        QVERIFY(!r.accepted);
        QVERIFY(r.aborted);
        QCOMPARE(s.prompter.messages.size(), 1);
        QVERIFY(!r.applyUnits);
    }

    void checkPassRejectionLeavesTheTable()
    {
        Session s;
        Session fresh;
        // The written file without its power section.
        QByteArray bytes = ProjectFileBytes(fresh.table, fresh.state, {}, QStringLiteral("d"));
        // The written layout has an empty line between [POWER] and HP, so this one replace removes
        // the whole section.
        bytes.replace("[POWER]\r\n\r\nHP\r\n", "");
        // Parameters 1 to 19 are set to their minimum, so any value the check pass stored from
        // this file, which was written from defaults, would show as a difference.
        for (int k = 1; k <= 19; ++k)
            s.table.setValue(k, s.table[k].Min);
        const auto before = s.values();
        const QString path = write("nopower.KVD", bytes);
        QVERIFY(!readExpecting(s, path, ReadPass::Check, {MissingPower}).accepted);
        QCOMPARE(s.values(), before);
    }

    void sectionRules()
    {
        Session s;
        s.state.CarbonFootprintTitle = QStringLiteral("kept");
        s.state.CustomCurrency = QStringLiteral("kept");
        const QByteArray bytes = "[FILE INFO]\r\nHP\r\n"                   // ignored section
                                 "[APPLICATION]\r\nwindmill\r\n pump \r\n" // unknown keyword ignored
                                 "[POWER]\r\nkw\r\nWATT\r\n\r\n"
                                 "[CURRENCY MODE]\r\n4\r\n2\r\n"
                                 "[CUSTOM CURRENCY]\r\n   \r\n  abcdef\r\n"
                                 "[CARBON FOOTPRINT MODE]\r\n7\r\n2\r\n"
                                 "[CARBON FOOTPRINT WEIGHT]\r\n2\r\n1\r\n"
                                 "[CARBON FOOTPRINT TITLE]\r\n  \r\n  Biogas from the farm  \r\n"
                                 "[UNKNOWN]\r\nstill a title\r\n";
        // Every check below is made after the check pass alone, which stores project state but no
        // parameters.
        const ProjectReadResult r = readExpecting(s, write("sections.KVD", bytes), ReadPass::Check, {});
        QVERIFY(r.accepted);
        QCOMPARE(r.LoadedApplication, 2);
        QCOMPARE(s.state.PowerInKW, true);
        // The section holds 4 and then 2. The test expects Pound, the mode that 2 gives in
        // currencyTexts.
        QCOMPARE(s.state.CurrencyMode, Currency::Pound);
        // Only the first five characters of "  abcdef" are kept, leading blanks included, and the
        // blank-only line before it is passed over.
        QCOMPARE(s.state.CustomCurrency, QStringLiteral("  abc")); // cut to 5, leading blanks kept
        QCOMPARE(s.state.CarbonFootprintMode, CarbonFuel::Oil);
        QCOMPARE(s.state.CarbonWeightUnit, WeightUnit::Kilograms);
        // An unknown header is a line of the section before it.
        QCOMPARE(s.state.CarbonFootprintTitle, QStringLiteral("still a title"));
        // [FILE INFO] and [UNKNOWN] never count as the incentive section.
        QVERIFY(!r.incentiveSeen);
    }

    // Keywords and parameter lines are told apart however long the blanks around them or the text after them.
    void keywordsInLongLines()
    {
        Session s;
        // Forty blanks, placed before and after keywords, after headers, and inside the parameter
        // line's tail.
        const QByteArray pad(40, ' ');
        const QByteArray bytes = "[APPLICATION]\r\n" + pad + "pump" + pad + "\r\n[POWER]" + pad + "\r\nkw" + pad +
                                 "\r\n" + pad + "[CURRENCY MODE]\r\n2\r\n[POWER]" + QByteArray(40, 'x') +
                                 "\r\nHP\r\n[DATA ENERGY SAVER]\r\nP001=A1-01=12;" + pad + "h/day" + pad +
                                 "Operating hours\r\n";
        QVERIFY(readExpecting(s, write("padded.KVD", bytes), ReadPass::Load, {}).accepted);
        QCOMPARE(s.state.PowerInKW, true);
        QCOMPARE(s.state.CurrencyMode, Currency::Pound);
        QCOMPARE(s.table.value(1), 12.0f);
    }

    // Only ASCII letters match in either case: "KW" with a Kelvin sign is no keyword.
    void keywordsIgnoreOnlyAsciiCase()
    {
        Session s;
        // Mixed-case "[application]", "PuMp" and "[Power]" are accepted. The line holding the
        // Kelvin sign before the W is not taken as a power keyword.
        const QByteArray bytes = "[application]\r\nPuMp\r\n[Power]\r\n\xE2\x84\xAAW\r\n[currency mode]\r\n1\r\n";
        const ProjectReadResult r = readExpecting(s, write("kelvin.KVD", bytes), ReadPass::Check,
                                                  {"Power Mode Information is Missing! Unable to load this file."});
        QVERIFY(!r.accepted);
        // The power section fails while the application and currency sections are still read.
        QCOMPARE(r.LoadedApplication, 2);
        QVERIFY(r.currencySeen);
    }

    void infoLines()
    {
        Session s;
        QByteArray bytes = withSections("") + "[INFO]\r\n";
        // Seventy bytes, expected back cut to sixty characters.
        const QByteArray longLine = QByteArray(70, 'x');
        bytes += longLine + "\r\n";
        for (int i = 2; i <= 16; ++i)
            bytes += i == 11 ? "  A title longer than thirty characters\r\n" : "line " + QByteArray::number(i) + "\r\n";
        const ProjectReadResult r = readExpecting(s, write("info.KVD", bytes), ReadPass::Load, {});
        QVERIFY(r.accepted);
        QCOMPARE(r.infoLine(1), QString(60, u'x'));
        // Only fourteen of the sixteen lines are counted, and the fourteenth is kept as written.
        QCOMPARE(r.infoLinesRead, 14);
        QCOMPARE(r.infoLine(14), QStringLiteral("line 14"));
        QCOMPARE(s.state.CustomTitle1, QStringLiteral("  A title longer than thirty c"));
        QCOMPARE(s.state.CustomTitle2, QStringLiteral("line 12"));
    }

    // The format has no escape: a text that would read as a section header is written with round brackets
    // and named once; every other text reads back exactly, and so does everything after it.
    void textsThatLookLikeHeaders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack"); // null: the text itself
        QTest::newRow("[Info]") << "[Info]"
                                << "(Info)";
        QTest::newRow(" [POWER] ") << " [POWER] "
                                   << " (POWER) ";
        QTest::newRow("[data energy saver]") << "[data energy saver]"
                                             << "(data energy saver)";
        QTest::newRow("[CARBON FOOTPRINT TITLE]") << "[CARBON FOOTPRINT TITLE]"
                                                  << "(CARBON FOOTPRINT TITLE)";
        QTest::newRow("unknown header") << "[Plant A]" << QString();
        QTest::newRow("bracket inside") << "Hall [INFO]" << QString();
        QTest::newRow("half a header") << "[INFO" << QString();
        QTest::newRow("parameter line") << "P001=A1-01=5;" << QString();
        QTest::newRow("spaces") << "  two  " << QString();
        QTest::newRow("header amid long padding")
            << QString(26, u' ') + "[Info]" + QString(26, u' ') << QString(26, u' ') + "(Info)" + QString(26, u' ');
        QTest::newRow("header with a long tail") << "[INFO]" + QString(40, u'x') << QString();
        QTest::newRow("umlauts") << "Müller & Söhne €" << QString();
    }

    void textsThatLookLikeHeaders()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        // A null readBack means the text must come back unchanged.
        const bool adjusted = !readBack.isNull();
        if (!adjusted)
            readBack = text;
        // The parameters as a file without such texts gives them.
        Session plain;
        // A file written from defaults, read into the reference session, gives the parameters
        // every header-text file must also produce.
        plain.prompter.expect(MsgAnswer::Ok);
        const QString plainPath = m_dir.filePath("plain.KVD");
        QVERIFY(WriteProjectFile(plainPath, plain.table, plain.state, {}, plain.prompter, QStringLiteral("d")));
        Session reference;
        QVERIFY(readExpecting(reference, plainPath, ReadPass::Load, {}).accepted);
        // The text is tried in each info slot in turn, and each time also as the carbon footprint
        // title.
        for (int slot = 0; slot < ProjectInfoTextCount; ++slot) {
            Session s;
            s.state.CarbonFootprintTitle = text;
            ProjectInfoTexts info;
            for (int i = 0; i < ProjectInfoTextCount; ++i)
                info[i] = QStringLiteral("line %1").arg(i + 1);
            info[slot] = text;
            const QString path = m_dir.filePath("header.KVD");
            // The message that names the adjusted text shows the text itself, before "Estimation
            // Saved!".
            if (adjusted)
                s.prompter.expect(MsgAnswer::Ok, text);
            s.prompter.expect(MsgAnswer::Ok, QStringLiteral("Estimation Saved!"));
            QVERIFY(WriteProjectFile(path, s.table, s.state, info, s.prompter, QStringLiteral("d")));
            QCOMPARE(s.prompter.messages.size(), adjusted ? 2 : 1);

            Session r;
            const ProjectReadResult read = readExpecting(r, path, ReadPass::Load, {});
            QVERIFY(read.accepted);
            QCOMPARE(read.infoLinesRead, ProjectInfoTextCount);
            for (int i = 0; i < ProjectInfoTextCount; ++i)
                QCOMPARE(read.InfoLines[i], i == slot ? readBack : info[i]);
            // A title that trims to nothing is expected back as an empty string. Any other title
            // keeps its blanks, as " (POWER) " does.
            QCOMPARE(r.state.CarbonFootprintTitle, readBack.trimmed().isEmpty() ? QString() : readBack);
            // The parameters must equal the reference, so a header-like text must not cut off or
            // shift the data section.
            QCOMPARE(r.values(), reference.values());
        }
    }

    // Whatever a parameter holds, the file written from it reads back without a question.
    void everyParameterValueReadsBack_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("minimum") << "min";
        QTest::newRow("maximum") << "max";
        QTest::newRow("most digits") << "digits";
        QTest::newRow("beyond the limits") << "beyond";
        QTest::newRow("not finite") << "inf";
    }

    void everyParameterValueReadsBack()
    {
        QFETCH(QString, which);
        Session s;
        for (int k = 1; k <= s.table.ParameterCount(); ++k) {
            ParameterRecord &r = s.table[k];
            // One unit in the last kept decimal, for example 0.001 for three decimals. Max minus
            // that unit is the in-range value with the most digits.
            const double step = std::pow(10.0, -r.decimals());
            const double v = which == u"min"      ? r.Min
                             : which == u"max"    ? r.Max
                             : which == u"digits" ? r.Max - step
                             : which == u"beyond" ? (k % 2 ? r.Max * 10 + 1 : r.Min - 1)
                                                  : (k % 3 ? std::numeric_limits<double>::infinity()
                                                           : std::numeric_limits<double>::quiet_NaN());
            r.Value = ToParameterFloat(v);
            // Assigned with a plain cast so the table really holds infinity and NaN when the file
            // is written.
            if (which == u"inf")
                r.Value = static_cast<float>(v);
        }
        const QString path = m_dir.filePath("values.KVD");
        s.prompter.expect(MsgAnswer::Ok, QStringLiteral("Estimation Saved!"));
        QVERIFY(WriteProjectFile(path, s.table, s.state, {}, s.prompter, QStringLiteral("d")));
        Session r;
        QVERIFY(readExpecting(r, path, ReadPass::Check, {}).accepted);
        QVERIFY(readExpecting(r, path, ReadPass::Load, {}).accepted);
        for (int k = 1; k <= s.table.ParameterCount(); ++k) {
            const ParameterRecord &w = s.table[k];
            // The read-back value must be the written one clamped into the limits, with NaN
            // becoming Min. The tolerance is half a step plus a little for float error, for
            // example 0.0005001 at three decimals.
            const float inRange = std::isnan(w.Value) ? w.Min : std::clamp(w.Value, w.Min, w.Max);
            QVERIFY2(std::fabs(r.table.value(k) - inRange) <= 0.5001 * std::pow(10.0, -w.decimals()),
                     qPrintable(QStringLiteral("P%1: %2 read back as %3").arg(k).arg(w.Value).arg(r.table.value(k))));
        }
    }

    // Our table of the code page gives what Qt's own converter gives, for every byte and back.
    void windows1252TableMatchesQt()
    {
        QStringDecoder qt("windows-1252");
        if (!qt.isValid())
            QSKIP("this Qt has no Windows-1252 converter");
        // Every byte value from 0 to 255, in order.
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = static_cast<char>(b);
        const QString decoded = DecodeWindows1252(all);
        QCOMPARE(decoded, qt.decode(all));
        bool ok = false;
        // Encoding the decoded string must give back the same 256 bytes with ok set. So no two
        // bytes decode to the same character.
        QCOMPARE(EncodeWindows1252(decoded, &ok), all);
        QVERIFY(ok);
        // Ł has no byte in the code page, so ok is cleared.
        EncodeWindows1252(QStringLiteral("Łódź"), &ok);
        QVERIFY(!ok);
    }

    // Every byte of the code page decodes as Qt decodes it, wherever in a line it stands.
    void windows1252DecodesAtEveryOffset()
    {
        // Stateless, so each decode call stands alone and can be compared with a single call to
        // DecodeWindows1252.
        QStringDecoder qt("windows-1252", QStringDecoder::Flag::Stateless);
        if (!qt.isValid())
            QSKIP("this Qt has no Windows-1252 converter");
        for (int offset = 0; offset < 18; ++offset) {
            for (int b = 0x80; b < 0x100; ++b) {
                // For example, offset 3 and byte 0x80 give "aaa", 0x80, "bc", 0x80 and nine 'd'.
                // The byte is tested at two positions in the same line.
                const QByteArray line = QByteArray(offset, 'a') + char(b) + "bc" + char(b) + QByteArray(9, 'd');
                QCOMPARE(DecodeWindows1252(line), qt.decode(line));
            }
        }
    }

    // The validator that chooses a file's encoding agrees with Qt's on every lead byte followed by every
    // byte, after runs of ASCII of every length up to two words, and also when fed in two pieces.
    void utf8ValidationMatchesQt()
    {
        const QByteArray thirds = QByteArray::fromHex("007f808f909fa0bfc0");
        int mismatches = 0;
        for (int lead = 0x80; lead < 0x100; ++lead) {
            for (int second = 0; second < 0x100; ++second) {
                for (const char third : thirds) {
                    // Every lead and second byte is tried with each of the nine third bytes, and a
                    // fourth byte of 0x80 closes the sequence.
                    const QByteArray seq = QByteArray(1, char(lead)) + char(second) + third + '\x80';
                    for (const int ascii : {0, 7, 8, 9, 17}) {
                        const QByteArray bytes = QByteArray(ascii, 'x') + seq;
                        const bool qtValid = QByteArrayView(bytes).isValidUtf8();
                        // Mismatches are counted instead of compared inside the loop, so all
                        // combinations run and a single comparison at the end reports the total.
                        mismatches += IsValidUtf8(bytes) != qtValid;
                        // A fresh validator per case, fed the same bytes in two pieces; it must
                        // give the same verdict as one call.
                        Utf8Validator pieces;
                        const qsizetype split = ascii + (second + third) % 5;
                        pieces.feed(QByteArrayView(bytes).first(split));
                        pieces.feed(QByteArrayView(bytes).sliced(split));
                        mismatches += pieces.valid() != qtValid;
                    }
                }
            }
        }
        QCOMPARE(mismatches, 0);
        // A long ASCII run is valid, and a lead byte at the very end with nothing after it is not.
        QVERIFY(IsValidUtf8(QByteArray(100, 'x')));
        QVERIFY(!IsValidUtf8(QByteArray(100, 'x') + '\xC3'));
    }

    // The bytes a text is saved as: ASCII as is, Windows-1252 where it fits and cannot be taken for UTF-8,
    // UTF-8 otherwise; a lone surrogate has no encoding and becomes "?".
    void savedTextEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("Fan 3") << QByteArray("Fan 3");
        QTest::newRow("windows-1252") << QString::fromUtf8("5 € Müller") << QByteArray("5 \x80 M\xFCller");
        QTest::newRow("not in the code page") << QString::fromUtf8("Łódź")
                                              << QByteArray("\xC5\x81\xC3\xB3"
                                                            "d\xC5\xBA");
        // The lone surrogate becomes "?" and the rest stays ASCII.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'a' << QByteArray("?a");
        QTest::newRow("lone surrogate and umlaut")
            << QString(QChar(0xDC00)) + QString::fromUtf8("ü") << QByteArray("?\xC3\xBC");
        QTest::newRow("emoji") << QString::fromUtf8("🌀") << QByteArray("\xF0\x9F\x8C\x80");
    }

    void savedTextEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodeProjectText(text), bytes);
    }

    void cuttingKeepsSurrogatePairs()
    {
        // 59 letters, then an emoji that takes two UTF-16 units (positions 60 and 61), then "b".
        const QString text = QString(59, u'a') + QString::fromUtf8("🌀") + QStringLiteral("b");
        // Cutting at 60 would split the pair, so the whole emoji goes and 59 letters remain. At 61
        // the emoji fits whole.
        QCOMPARE(CutText(text, 60), QString(59, u'a'));
        QCOMPARE(CutText(text, 61), QString(59, u'a') + QString::fromUtf8("🌀"));
    }

    // ---- Files that are no project ----

    void missingFileShowsTheSystemText()
    {
        Session s;
        const QString path = m_dir.filePath("nothing-here.KVD");
        // Opening the missing file here gives the exact error text Qt reports. The reader must
        // show that text unchanged, as a warning with only OK.
        QFile probe(path);
        // The result is ignored on purpose; only the error string matters.
        probe.open(QIODevice::ReadOnly);
        s.prompter.expect(MsgAnswer::Ok, probe.errorString());
        const ProjectReadResult r = ReadProjectFile(path, ReadPass::Check, s.table, s.state, s.prompter);
        QVERIFY(!r.accepted);
        QCOMPARE(s.prompter.messages.size(), 1);
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Warning);
        QCOMPARE(s.prompter.messages[0].buttons, MsgButtons::Ok);
        // Makes sure the expected text was not empty, so the comparison above means something.
        QVERIFY(!probe.errorString().isEmpty());
    }

    void directoryIsRefused()
    {
        Session s;
        s.prompter.expect(MsgAnswer::Ok);
        // A directory is refused with one warning. Its text comes from the system and is not
        // compared.
        QVERIFY(!ReadProjectFile(m_dir.path(), ReadPass::Load, s.table, s.state, s.prompter).accepted);
        QCOMPARE(s.prompter.messages.size(), 1);
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Warning);
    }

    void binaryAndNulBytes()
    {
        RecordingPrompter p;
        ParameterTable t(p);
        t.DefineAllParameters();
        ProjectState st;
        QByteArray noise;
        // A fixed seed and recurrence give the same 20000 bytes on every run; the top byte of each
        // step is kept.
        quint32 x = 12345;
        for (int i = 0; i < 20000; ++i) {
            x = x * 1664525u + 1013904223u;
            noise += char(x >> 24);
        }
        // RecordingPrompter answers OK to whatever the noise brings up. Only the rejection is
        // checked.
        QVERIFY(!ReadProjectFile(write("noise.KVD", noise), ReadPass::Load, t, st, p).accepted);
        // QByteArrayLiteral keeps the embedded NULs. "\000" followed by '2' makes the value "1",
        // NUL, "2", which is a line error. The NUL after "3;" lies past the semicolon.
        QByteArray withNul = withSections(QByteArrayLiteral("P001=A1-01=1\0002;\r\nP002=A1-02=3;\0\r\n"));
        // "HP" followed by NUL is no power keyword, so the power section counts as missing.
        withNul.replace("HP", QByteArray("HP\0", 3));
        withNul.insert(0, QByteArray("\0\0\r\n", 4));
        p.texts.clear();
        QVERIFY(!ReadProjectFile(write("nul.KVD", withNul), ReadPass::Load, t, st, p).accepted);
        // Only these two messages appear, and parameter 2 is still stored as 3.
        QCOMPARE(p.texts, (QStringList{"Error in line : 11!", MissingPower}));
        QCOMPARE(t.value(2), 3.0f);
    }

    void hugeSingleLine()
    {
        // 50 MB without a line break: read in bounded pieces, then rejected like any file without sections.
        const QString path = m_dir.filePath("huge.KVD");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A one-MiB block written fifty times gives 50 MiB with no line break.
            const QByteArray block(1 << 20, 'A');
            for (int i = 0; i < 50; ++i)
                QCOMPARE(f.write(block), block.size());
        }
        Session s;
        // The result is not checked; the three messages in order are enough.
        readExpecting(s, path, ReadPass::Check, {MissingApplication, MissingPower, MissingCurrency});
        // Removed at once so the large file does not stay in the temporary directory for the
        // remaining tests.
        QFile::remove(path);
    }

    void longLinesBetweenGoodOnes()
    {
        Session s;
        // The line is three times the limit plus 17 bytes long, so it runs past several limits.
        const QByteArray longLine(3 * ProjectLineByteLimit + 17, ' ');
        // One over-long line ends in "x" inside the application section, the other sits under HP.
        // Neither may hide FAN or HP or produce a message.
        const QByteArray bytes = "[APPLICATION]\r\n" + longLine + "x\r\nFAN\r\n[POWER]\r\nHP\r\n" + longLine +
                                 "\r\n[CURRENCY MODE]\r\n1\r\n";
        QVERIFY(readExpecting(s, write("long.KVD", bytes), ReadPass::Check, {}).accepted);
    }

    // Files are read in pieces of 64 KiB: a CR LF or a UTF-8 sequence split between two pieces stays whole.
    void piecesJoinAtTheirBorder()
    {
        const QByteArray sections = "[APPLICATION]\r\nFAN\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n";
        {
            // CR the last byte of the first piece, LF the first of the second: one line end, not two.
            QByteArray first = "[DATA ENERGY SAVER]";
            // 65535 bytes, so the CR that follows is byte 65536, the last of the first 64 KiB
            // piece.
            first += QByteArray(65535 - first.size(), ' ');
            Session s;
            const QString path = write("border-crlf.KVD", first + "\r\nP005=A1-05= 1;\r\n" + sections);
            QVERIFY(readExpecting(s, path, ReadPass::Check, {"Error in line : 2!"}).accepted);
        }
        {
            // "ü" as C3 | BC across the border: the file is still UTF-8.
            QByteArray first = "[INFO]";
            // 65532 bytes, plus CR LF and "M", make 65535 bytes, so C3 is byte 65536 and BC opens
            // the next piece.
            first += QByteArray(65532 - first.size(), ' ');
            Session s;
            const QString path = write("border-utf8.KVD", first + "\r\nM\xC3\xBCller\r\n" + sections);
            const ProjectReadResult r = readExpecting(s, path, ReadPass::Check, {});
            QVERIFY(r.accepted);
            QCOMPARE(r.infoLine(1), QString::fromUtf8("Müller"));
        }
    }

    void byteOrderMarkIsSkipped()
    {
        Session s;
        // A UTF-8 byte order mark before the first header.
        const QByteArray bytes = "\xEF\xBB\xBF[APPLICATION]\r\nFAN\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n";
        QVERIFY(readExpecting(s, write("bom.KVD", bytes), ReadPass::Check, {}).accepted);
        // Pieces of UTF-8 files put together: a mark at the start of any line is no character of it.
        QByteArray joined = bytes;
        // A second mark, at the start of the power header's line.
        joined.replace("[POWER]", "\xEF\xBB\xBF[POWER]");
        QVERIFY(readExpecting(s, write("bom.KVD", joined), ReadPass::Check, {}).accepted);
    }

    void readsFromAnyDevice()
    {
        Session s;
        QByteArray bytes = contents(fixture("pump_custom_curve.KVD"));
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        buffer.seek(100);
        const ProjectReadResult r = ReadProjectData(buffer, ReadPass::Load, s.table, s.state, s.prompter);
        QVERIFY(r.accepted);
        QCOMPARE(r.LoadedApplication, 2);
        QCOMPARE(r.infoLine(11), QStringLiteral("Magnetic Coupling"));
        QCOMPARE(s.table.value(71), 1.0f);
    }

#ifdef Q_OS_LINUX
    void fifoDoesNotHang()
    {
        const QString path = m_dir.filePath("fifo.KVD");
        // A FIFO with no writer, where opening for reading could wait without end. The reader must
        // instead refuse it with a warning.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        Session s;
        s.prompter.expect(MsgAnswer::Ok);
        QVERIFY(!ReadProjectFile(path, ReadPass::Check, s.table, s.state, s.prompter).accepted);
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Warning);
    }
#endif

    // ---- Saving never loses the old file ----

    void directoryInTheWay()
    {
        const QString path = m_dir.filePath("taken.KVD");
        // A directory with something inside, under the target's name, so the save cannot simply
        // replace it.
        QVERIFY(QDir(m_dir.path()).mkpath("taken.KVD/inside"));
        Session s;
        s.prompter.expect(MsgAnswer::Ok);
        QVERIFY(!WriteProjectFile(path, s.table, s.state, {}, s.prompter, QStringLiteral("d")));
        QCOMPARE(s.prompter.messages.size(), 1); // the warning, no "Estimation Saved!"
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Warning);
        QCOMPARE(s.prompter.messages[0].buttons, MsgButtons::Ok);
        QVERIFY(!s.prompter.messages[0].text.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QFileInfo::exists(path + "/inside"));
        // No temporary file left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList({"taken.KVD*"}, QDir::AllEntries | QDir::Hidden).size(), 1);
    }

    void missingFolder()
    {
        Session s;
        s.prompter.expect(MsgAnswer::Ok);
        // The folders on the path do not exist. The save is refused with one warning and nothing
        // else.
        QVERIFY(!WriteProjectFile(m_dir.filePath("no/such/folder/x.KVD"), s.table, s.state, {}, s.prompter,
                                  QStringLiteral("d")));
        QCOMPARE(s.prompter.messages.size(), 1);
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Warning);
    }

#ifdef Q_OS_LINUX
    void failedWriteKeepsTheOldFile()
    {
        // A file size limit makes the write itself fail, also for root: the old file must stay whole.
        const QString path = m_dir.filePath("old.KVD");
        const QByteArray old = contents(fixture("pump_custom_curve.KVD"));
        write("old.KVD", old);
        Session s;
        // Saved so the limit can be restored right after the write.
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going past the size limit would send SIGXFSZ and end the process. Ignored, the write
        // fails with EFBIG instead.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // 1000 bytes, less than the written project, so the write fails part way.
        small.rlim_cur = 1000;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        s.prompter.expect(MsgAnswer::Ok);
        const bool written = WriteProjectFile(path, s.table, s.state, {}, s.prompter, QStringLiteral("d"));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!written);
        QCOMPARE(s.prompter.messages.size(), 1);
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Warning);
        // The system's reason for the short write, not "Unknown error".
        QCOMPARE(s.prompter.messages[0].text,
                 QStringLiteral("Could not save \"old.KVD\": ") + QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(contents(path), old);
        // No leftover file beginning with "old.KVD" beside it.
        QCOMPARE(QDir(m_dir.path()).entryList({"old.KVD*"}, QDir::Files | QDir::Hidden).size(), 1);
    }

    void savingOverWhatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link to fifo";
        QTest::newRow("link to /dev/null") << "link to device";
    }

    void savingOverWhatIsNoFileIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe");
        // The target is either the FIFO itself or a symbolic link to the FIFO or to /dev/null.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString path = fifo;
        if (kind != u"fifo") {
            path = dir.filePath("p.KVD");
            QVERIFY(QFile::link(kind == u"link to fifo" ? fifo : QStringLiteral("/dev/null"), path));
        }
        Session s;
        s.prompter.expect(MsgAnswer::Ok);
        QVERIFY(!WriteProjectFile(path, s.table, s.state, {}, s.prompter, QStringLiteral("d")));
        QCOMPARE(s.prompter.messages.size(), 1);
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Warning);
        QCOMPARE(s.prompter.messages[0].text,
                 QStringLiteral("Could not save \"%1\": %2")
                     .arg(QFileInfo(path).fileName(), QString::fromLocal8Bit(std::strerror(EPERM))));
        // The target is still there and still not a regular file, so a link has not been replaced
        // by a file.
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        QVERIFY(!QFileInfo(fifo).isFile());
        if (kind != u"fifo")
            QVERIFY(QFileInfo(path).isSymLink());
    }

    void readOnlyFolder()
    {
        // Root ignores the folder's missing write permission, so this test would not prove
        // anything as root.
        if (::geteuid() == 0)
            QSKIP("permissions do not bind root");
        const QString folder = m_dir.filePath("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/p.KVD";
        const QByteArray old = contents(fixture("fan_defaults.KVD"));
        write("locked/p.KVD", old);
        // Read and execute only: the file inside can still be read, but no new file can be created
        // beside it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Session s;
        s.prompter.expect(MsgAnswer::Ok);
        const bool written = WriteProjectFile(path, s.table, s.state, {}, s.prompter, QStringLiteral("d"));
        // Restored before the checks, so that the temporary directory can be removed even if a
        // check fails.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The file itself may be written, but a write in place that fails half-way would destroy it: refused
        // with the system's reason, the file byte for byte as it was.
        QVERIFY(!written);
        QCOMPARE(s.prompter.messages[0].icon, MsgIcon::Warning);
        QVERIFY2(s.prompter.messages[0].text.contains(QString::fromLocal8Bit(std::strerror(EACCES))),
                 qPrintable(s.prompter.messages[0].text));
        QCOMPARE(contents(path), old);
        // Only the original file remains in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // A read-only file there stays as it was.
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QByteArray kept = contents(path);
        s.prompter.expect(MsgAnswer::Ok);
        // A different date text, so any bytes written would differ from the kept ones.
        const bool again = WriteProjectFile(path, s.table, s.state, {}, s.prompter, QStringLiteral("later"));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!again);
        QCOMPARE(s.prompter.messages.last().icon, MsgIcon::Warning);
        QCOMPARE(contents(path), kept);
    }
#endif

    // ---- Every fixture, and whatever the fuzzer finds (saved as fuzz-*.KVD) ----

    void everyFixtureReadsAndWritesBackStably_data()
    {
        QTest::addColumn<QString>("file");
        // Every .KVD file in the fixture directory becomes one row, named after the file.
        const QStringList files = QDir(QStringLiteral(KELVADRA_FIXTURES)).entryList({"*.KVD"}, QDir::Files);
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << f;
    }

    void everyFixtureReadsAndWritesBackStably()
    {
        QFETCH(QString, file);
        RecordingPrompter p;
        ParameterTable t(p);
        t.DefineAllParameters();
        ProjectState st;
        // The check pass and then the load pass, as the program reads a file. RecordingPrompter
        // answers OK to every message, and the check result is replaced by the load result.
        ProjectReadResult r = ReadProjectFile(fixture(file), ReadPass::Check, t, st, p);
        r = ReadProjectFile(fixture(file), ReadPass::Load, t, st, p);
        // Only files the load pass accepts go through the write and read cycle.
        if (r.accepted) {
            // What was read, written and read again gives the same file.
            ProjectInfoTexts info;
            // The ten customer texts from the read, plus the two titles the load put into the
            // state.
            for (int i = 0; i < 10; ++i)
                info[i] = r.InfoLines[i];
            info[10] = st.CustomTitle1;
            info[11] = st.CustomTitle2;
            QByteArray first = ProjectFileBytes(t, st, info, QStringLiteral("d"));
            ParameterTable t2(p);
            t2.DefineAllParameters();
            // The second read starts from the state of the first, so fields the file does not set
            // are equal in both.
            ProjectState st2 = st;
            QBuffer buffer(&first);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            // Read from memory through a QBuffer; no file is written.
            const ProjectReadResult r2 = ReadProjectData(buffer, ReadPass::Load, t2, st2, p);
            QVERIFY(r2.accepted);
            for (int i = 0; i < 10; ++i)
                info[i] = r2.InfoLines[i];
            info[10] = st2.CustomTitle1;
            info[11] = st2.CustomTitle2;
            // Writing again after a second read must give the same bytes. The first write
            // therefore already reproduces itself through a read.
            QCOMPARE(ProjectFileBytes(t2, st2, info, QStringLiteral("d")), first);
        }
    }
};

// Runs the tests with a QCoreApplication, since no widget is needed.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
