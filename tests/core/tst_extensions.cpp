// The extension block of a project: the keys with their ranges and defaults, the KEY=VALUE lines after the file's
// last [FILE INFO] header, and what reading and writing do with known, unknown and bad settings.
#include "ScriptedPrompter.h"
#include "core/extensions/ExtensionKeys.h"
#include "core/extensions/ExtensionSettings.h"
#include "core/params/ParameterTable.h"
#include "core/params/ProjectFile.h"
#include "core/params/ProjectState.h"

#include <QBuffer>
#include <QFile>
#include <QSet>
#include <QTest>

namespace {

// Reads a fixture from the directory the build defines. A missing or unreadable file gives an
// empty array, which theBlockChangesNothingElse checks for.
QByteArray fixtureBytes(const char *name)
{
    QFile f(QStringLiteral(KELVADRA_FIXTURES "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members are initialised in declaration order, so the prompter exists before the table binds to
// it, and the table's parameters are defined before any read.
struct Session
{
    ScriptedPrompter prompter;
    ParameterTable table{prompter};
    ProjectState state;
    Session() { table.DefineAllParameters(); }

    ProjectReadResult read(const QByteArray &bytes, ReadPass pass)
    {
        // QBuffer needs a non-const array, so a local copy is read; it lives until ReadProjectData
        // returns.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        return ReadProjectData(buffer, pass, table, state, prompter);
    }

    // The program's open command: the check pass, then the load pass.
    bool open(const QByteArray &bytes) { return read(bytes, ReadPass::Check) && read(bytes, ReadPass::Load); }

    // Parameters are numbered from 1 to 78. Value k is stored at index k − 1 so that two sessions
    // can be compared whole.
    std::array<float, 78> values() const
    {
        std::array<float, 78> v{};
        for (int k = 1; k <= 78; ++k)
            v[k - 1] = table.value(k);
        return v;
    }
};

// Fills the texts at indices 0, 9, 10 and 11. The written file ends with the last of them, which
// noSettingsWriteNoBlock relies on.
ProjectInfoTexts someInfo()
{
    ProjectInfoTexts info;
    info[0] = QStringLiteral("Dana Ruiz");
    info[9] = QStringLiteral("Cooling water pump 3");
    info[10] = QStringLiteral("Custom Control 1");
    info[11] = QStringLiteral("Custom Control 2");
    return info;
}

// Five lines: the header, a blank line, a known choice, an unknown key whose value keeps its
// surrounding spaces, and a known number. Reading it adds five lines, and a round trip must write
// it back unchanged.
const QByteArray Block = "[FILE INFO]\r\n\r\nmodel=realistic\r\nzeta.future_key= kept as it is \r\n"
                         "system.static_fraction=0.4\r\n";

} // namespace

class TestExtensions : public QObject
{
    Q_OBJECT

private slots:
    // ---- Keys ----

    void keyTablesAreSound()
    {
        // Every key needs a valid, unique name and a default that normalises to itself, and
        // looking it up by name must return the same object.
        QSet<QString> names;
        for (const ExtensionKey *key : AllExtensionKeys()) {
            const QString name = key->keyName();
            QVERIFY2(IsExtensionKeyName(name), qPrintable(name));
            QVERIFY2(!names.contains(name), qPrintable(name + QLatin1String(" twice")));
            names << name;
            // A default outside its own range would be refused when written back.
            QCOMPARE(key->normalised(key->defaultText()), std::optional<QString>(key->defaultText()));
            QCOMPARE(FindExtensionKey(name), key);
        }
        QVERIFY(names.contains(QStringLiteral("model")));
        QCOMPARE(FindExtensionKey(QStringLiteral("no.such_key")), nullptr);
    }

    void keyNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isKey");
        // Names are lower-case words joined by single dots. Each word starts with a letter and may
        // hold digits and underscores.
        QTest::newRow("one word") << "model" << true;
        QTest::newRow("dotted with underscore and digit") << "drive.loss_2" << true;
        QTest::newRow("upper case") << "Model" << false;
        QTest::newRow("starts with digit") << "2nd.key" << false;
        QTest::newRow("word starts with digit") << "drive.2nd" << false;
        QTest::newRow("empty word") << "system..x" << false;
        QTest::newRow("trailing dot") << "system." << false;
        QTest::newRow("space inside") << "file type" << false;
        QTest::newRow("empty") << "" << false;
    }

    void keyNames()
    {
        QFETCH(QString, text);
        QFETCH(bool, isKey);
        QCOMPARE(IsExtensionKeyName(text), isKey);
    }

    // Each kind of key with values at, inside and beyond its range; "" as kept means refused.
    void values_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("kept");
        // Values are trimmed before they are checked, but choices and switches must match case
        // exactly. Numeric ranges include both ends.
        QTest::newRow("choice") << "model"
                                << "realistic"
                                << "realistic";
        QTest::newRow("choice, spaces around") << "model"
                                               << " classic "
                                               << "classic";
        QTest::newRow("choice, other case") << "model"
                                            << "Realistic"
                                            << "";
        QTest::newRow("switch off") << "motor.part_load"
                                    << "off"
                                    << "off";
        QTest::newRow("switch, other word") << "drive.part_load"
                                            << "yes"
                                            << "";
        QTest::newRow("number, lowest") << "system.static_fraction"
                                        << "0"
                                        << "0";
        QTest::newRow("number, highest") << "system.static_fraction"
                                         << "0.95"
                                         << "0.95";
        QTest::newRow("number, above") << "system.static_fraction"
                                       << "0.951"
                                       << "";
        QTest::newRow("number, below") << "system.static_fraction"
                                       << "-0.01"
                                       << "";
        // Only plain decimals with a point are accepted: a comma, an exponent or a word such as
        // nan is refused.
        QTest::newRow("number, decimal comma") << "system.static_fraction"
                                               << "0,4"
                                               << "";
        QTest::newRow("number, exponent") << "system.static_fraction"
                                          << "4e-1"
                                          << "";
        QTest::newRow("number, word") << "system.static_fraction"
                                      << "nan"
                                      << "";
        QTest::newRow("number, empty") << "system.shutoff_ratio"
                                       << ""
                                       << "";
        QTest::newRow("shut-off, lowest") << "system.shutoff_ratio"
                                          << "1.05"
                                          << "1.05";
        QTest::newRow("shut-off, below") << "system.shutoff_ratio"
                                         << "1.04"
                                         << "";
        QTest::newRow("shut-off, above") << "system.shutoff_ratio"
                                         << "2.51"
                                         << "";
        QTest::newRow("fixed share, highest") << "motor.fixed_loss_share"
                                              << "0.8"
                                              << "0.8";
        QTest::newRow("fixed share, above") << "motor.fixed_loss_share"
                                            << "0.81"
                                            << "";
        // A list needs exactly eight non-empty items, each in range; the spaces around items are
        // dropped from the kept text.
        QTest::newRow("list, spaces removed") << "drive.losses"
                                              << "1, 2,3 ,4,5,6,7,20"
                                              << "1,2,3,4,5,6,7,20";
        QTest::newRow("list, one short") << "drive.losses"
                                         << "1,2,3,4,5,6,7"
                                         << "";
        QTest::newRow("list, one long") << "drive.losses"
                                        << "1,2,3,4,5,6,7,8,9"
                                        << "";
        QTest::newRow("list, one out of range") << "drive.losses"
                                                << "1,2,3,4,5,6,7,20.5"
                                                << "";
        QTest::newRow("list, empty item") << "drive.losses"
                                          << "1,2,,4,5,6,7,8"
                                          << "";
    }

    void values()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, kept);
        ExtensionSettings settings;
        QString error;
        // set returns true only when the value is kept; when the value is refused, the reason is
        // written to error.
        QCOMPARE(settings.set(key, value, &error), !kept.isEmpty());
        if (kept.isEmpty()) {
            // Refused: nothing stored, the default in effect, and the message names key, value and range.
            QVERIFY(settings.isEmpty());
            QCOMPARE(settings.value(key), FindExtensionKey(key)->defaultText());
            // The key and the trimmed value start the message and the key's range text ends it,
            // e.g. system.shutoff_ratio=3 is out of range: 1.05 to 2.5.
            QVERIFY2(error.startsWith(key + u'=' + value.trimmed() + QLatin1String(" is out of range: ")),
                     qPrintable(error));
            QVERIFY2(error.endsWith(FindExtensionKey(key)->rangeText()), qPrintable(error));
        } else {
            // stored holds the kept text, and value falls back to the default when nothing is
            // stored.
            QCOMPARE(settings.value(key), kept);
            QCOMPARE(settings.stored(key), std::optional<QString>(kept));
        }
    }

    void assignments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // An empty error means the line parsed and its value is in range. ParseExtensionAssignment
        // reports unknown keys, yet reading a file keeps them (see the round-trip test).
        QTest::newRow("known") << "system.static_fraction=0.4"
                               << "";
        QTest::newRow("unknown key") << "system.static=0.4"
                                     << "unknown setting \"system.static\"";
        QTest::newRow("no equals sign") << "model"
                                        << "\"model\" is not KEY=VALUE";
        QTest::newRow("out of range") << "system.shutoff_ratio=3"
                                      << "system.shutoff_ratio=3 is out of range: 1.05 to 2.5";
        QTest::newRow("choice") << "model=cube"
                                << "model=cube is out of range: classic or realistic";
    }

    void assignments()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(ParseExtensionAssignment(text).error, error);
    }

    void typedValues()
    {
        // With nothing stored the defaults apply: a shut-off ratio of 1.25, motor part load on,
        // and eight drive losses.
        ExtensionSettings s;
        QCOMPARE(s.number(QStringLiteral("system.shutoff_ratio")), 1.25);
        QVERIFY(s.isOn(QStringLiteral("motor.part_load")));
        QCOMPARE(s.numbers(QStringLiteral("drive.losses")).size(), 8);
        QVERIFY(s.set(QStringLiteral("system.shutoff_ratio"), QStringLiteral("1.5")));
        QVERIFY(s.set(QStringLiteral("motor.part_load"), QStringLiteral("off")));
        QCOMPARE(s.number(QStringLiteral("system.shutoff_ratio")), 1.5);
        QVERIFY(!s.isOn(QStringLiteral("motor.part_load")));
        // A key set again keeps its place.
        QVERIFY(s.set(QStringLiteral("system.shutoff_ratio"), QStringLiteral("2")));
        QCOMPARE(s.entries().first().key, QStringLiteral("system.shutoff_ratio"));
        QCOMPARE(s.entries().size(), 2);
        // remove drops the stored value, so the default 1.25 returns; an unknown key gives an
        // empty string.
        s.remove(QStringLiteral("system.shutoff_ratio"));
        QCOMPARE(s.number(QStringLiteral("system.shutoff_ratio")), 1.25);
        QCOMPARE(s.value(QStringLiteral("no.such_key")), QString());
    }

    // ---- The block in the file ----

    void noSettingsWriteNoBlock()
    {
        Session s;
        // A fixed date text keeps the bytes comparable from one write to the next.
        const QByteArray plain = ProjectFileBytes(s.table, s.state, someInfo(), QStringLiteral("1/15/25"));
        // Without settings the file holds only its opening [FILE INFO] header.
        QCOMPARE(plain.count("[FILE INFO]"), 1);
        QVERIFY(plain.startsWith("[FILE INFO]\r\n"));
        QVERIFY(plain.endsWith("Custom Control 2\r\n"));
        // Settings only append their block; every byte before it stays.
        QVERIFY(s.state.Extensions.set(QStringLiteral("model"), QStringLiteral("realistic")));
        const QByteArray extended = ProjectFileBytes(s.table, s.state, someInfo(), QStringLiteral("1/15/25"));
        // The block is a second [FILE INFO] header, a blank line and one KEY=VALUE line for each
        // entry, each ending in CRLF.
        QCOMPARE(extended, plain + "[FILE INFO]\r\n\r\nmodel=realistic\r\n");
    }

    void roundTripKeepsKnownAndUnknownKeysInOrder()
    {
        Session s;
        s.table.setValue(5, 250);
        const QByteArray written = fixtureBytes("fan_defaults.KVD") + Block;
        // open runs the check pass and then the load pass; the unknown key must not cause a
        // prompt.
        QVERIFY(s.open(written));
        QVERIFY(s.prompter.messages.isEmpty());
        // Entries keep the file's order, and the unknown key keeps its raw value, spaces included.
        const QList<ExtensionSettings::Entry> expected = {
            {QStringLiteral("model"), QStringLiteral("realistic")},
            {QStringLiteral("zeta.future_key"), QStringLiteral(" kept as it is ")},
            {QStringLiteral("system.static_fraction"), QStringLiteral("0.4")}};
        QCOMPARE(s.state.Extensions.entries(), expected);
        QCOMPARE(s.state.Extensions.number(QStringLiteral("system.static_fraction")), 0.4);

        // Written and read again, the block comes back byte for byte, unknown key and its spaces included.
        const QByteArray again = ProjectFileBytes(s.table, s.state, someInfo(), QStringLiteral("1/15/25"));
        QVERIFY(again.endsWith(Block));
        Session t;
        QVERIFY(t.open(again));
        // The settings read back compare equal and write the same bytes, so reading and writing
        // agree.
        QCOMPARE(t.state.Extensions, s.state.Extensions);
        QCOMPARE(ProjectFileBytes(t.table, t.state, someInfo(), QStringLiteral("1/15/25")), again);
    }

    // What a reader that ignores the block sees is what the file without it gives: the same parameters,
    // texts and sections, and no message.
    void theBlockChangesNothingElse()
    {
        const QByteArray plain = fixtureBytes("kw_euro.KVD");
        QVERIFY(!plain.isEmpty());
        Session without;
        Session with;
        QVERIFY(without.open(plain));
        // A parameter line and a [POWER] header are appended after the block. Because they follow
        // the last [FILE INFO] header they are not read as parameters or a section, and the values
        // and modes must match those of the plain file.
        QVERIFY(with.open(plain + Block + "P005=A1-05=9.0;\r\n[POWER]\r\n"));
        QCOMPARE(with.values(), without.values());
        QCOMPARE(with.state.PowerInKW, without.state.PowerInKW);
        QCOMPARE(with.state.CurrencyMode, without.state.CurrencyMode);
        const ProjectReadResult a = without.read(plain, ReadPass::Load);
        const ProjectReadResult b = with.read(plain + Block, ReadPass::Load);
        QCOMPARE(b.InfoLines, a.InfoLines);
        // The five lines of Block count as read but InfoLines is unchanged, so the block's header
        // is not taken as project info.
        QCOMPARE(b.linesRead, a.linesRead + 5);
        QVERIFY(with.prompter.messages.isEmpty());
        QVERIFY(without.state.Extensions.isEmpty());
    }

    void badValuesWarnOnceAndTakeTheDefault()
    {
        Session s;
        const QByteArray bytes = fixtureBytes("fan_defaults.KVD") +
                                 "[FILE INFO]\r\nsystem.static_fraction=0.4\r\nsystem.static_fraction=1.5\r\n"
                                 "motor.part_load=maybe\r\nmodel=realistic\r\n";
        // The prompts are matched in order, each found by its offending KEY=VALUE text.
        s.prompter.expect(MsgAnswer::Ok, QStringLiteral("system.static_fraction=1.5"));
        s.prompter.expect(MsgAnswer::Ok, QStringLiteral("motor.part_load=maybe"));
        QVERIFY(s.open(bytes));
        QVERIFY(s.prompter.scriptDone());
        QCOMPARE(s.prompter.messages.size(), 2); // the load pass only
        const RecordedMessage &m = s.prompter.messages.first();
        QCOMPARE(m.icon, MsgIcon::Warning);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        // The warning names the setting as written, the allowed range, and the default used
        // instead.
        QCOMPARE(m.text, QStringLiteral("The project's setting system.static_fraction=1.5 is not valid (allowed: 0 to "
                                        "0.95); the default 0 is used."));
        // The bad 1.5 also discards the valid 0.4 given earlier for the same key, which leaves the
        // default 0 and makes model the only entry.
        QCOMPARE(s.state.Extensions.number(QStringLiteral("system.static_fraction")), 0.0);
        // The refused maybe leaves motor.part_load at its default, which is on.
        QVERIFY(s.state.Extensions.isOn(QStringLiteral("motor.part_load")));
        QCOMPARE(s.state.Extensions.entries().size(), 1);
        QCOMPARE(s.state.Extensions.value(QStringLiteral("model")), QStringLiteral("realistic"));
    }

    // Only KEY=VALUE lines with a key's spelling count; the header may be spelt as any header.
    void otherLinesOfTheSectionAreIgnored()
    {
        Session s;
        // The header is matched in any case and with surrounding spaces. The note, the line whose
        // key has spaces, the upper-case Model and the empty key are dropped, and the spaces
        // around the = are trimmed.
        const QByteArray bytes = fixtureBytes("fan_defaults.KVD") +
                                 " [file info] \r\n# a note\r\nFILE TYPE  : X=1\r\nModel=realistic\r\n"
                                 "drive.part_load = off\r\n=on\r\n";
        QVERIFY(s.open(bytes));
        QCOMPARE(s.state.Extensions.entries(),
                 (QList<ExtensionSettings::Entry>{{QStringLiteral("drive.part_load"), QStringLiteral("off")}}));
    }

    // The project that is open keeps its settings when another file is refused; an accepted file without
    // a block leaves none.
    void settingsBelongToTheAcceptedProject()
    {
        Session s;
        QVERIFY(s.state.Extensions.set(QStringLiteral("model"), QStringLiteral("realistic")));
        // This file has no [POWER] section, so both passes are refused with a Power Mode prompt,
        // and the open project keeps its settings.
        const QByteArray noPower = QByteArray("[APPLICATION]\r\nFAN\r\n[CURRENCY MODE]\r\n1\r\n") + Block;
        s.prompter.expect(MsgAnswer::Ok, QStringLiteral("Power Mode"));
        QVERIFY(!s.read(noPower, ReadPass::Check));
        s.prompter.expect(MsgAnswer::Ok, QStringLiteral("Power Mode"));
        QVERIFY(!s.read(noPower, ReadPass::Load));
        QCOMPARE(s.state.Extensions.value(QStringLiteral("model")), QStringLiteral("realistic"));
        // A check pass alone leaves the settings as they are. Only an accepted load pass replaces
        // them, here with none because the file has no block.
        QVERIFY(s.read(fixtureBytes("fan_defaults.KVD"), ReadPass::Check));
        QCOMPARE(s.state.Extensions.value(QStringLiteral("model")), QStringLiteral("realistic"));
        QVERIFY(s.read(fixtureBytes("fan_defaults.KVD"), ReadPass::Load));
        QVERIFY(s.state.Extensions.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExtensions)
#include "tst_extensions.moc"
