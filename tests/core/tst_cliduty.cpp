// kelvadra-cli duty as a user runs it: a log's duty cycle printed, as JSON, written into a project, and refused.
#include "CliRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Speed of a 50 Hz drive every 15 minutes, German style: 45 Hz (90 %), 30 Hz (60 %), 30 Hz, stopped, repeated.
QByteArray GermanSpeedLog()
{
    // Semicolons separate the fields, the values use decimal commas and the lines end in CRLF, so
    // the one log covers the German reading of numbers and separators.
    QByteArray log("Zeit;Drehzahl Hz;Leistung kW\r\n");
    // Timestamps start at midnight UTC; 400 rows 900 s apart span 100 hours.
    QDateTime t(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    // Row i takes entry i % 4, so of 400 rows 100 are at 45 Hz, 200 at 30 Hz and 100 stopped: 300
    // running rows, a third of them at 90 % and two thirds at 60 %.
    const char *speeds[] = {"45,0", "30,0", "30,0", "0"};
    const char *powers[] = {"54,675", "16,2", "16,2", "0"};
    for (int i = 0; i < 400; ++i) {
        // The time is written day first as dd.MM.yyyy HH:mm and converted to Latin-1 bytes before
        // joining the byte fields.
        log += t.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toLatin1() + ';' + speeds[i % 4] + ';' + powers[i % 4] +
               "\r\n";
        t = t.addSecs(900);
    }
    return log;
}

// Returns an empty path when the file cannot be opened or the write is short, so the CLI then gets
// an empty argument and the test fails on its answer.
QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

// An unreadable file reads as empty bytes, which makes the content comparisons fail.
QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The duty percentages of a JSON answer, 100 % flow first.
QList<int> Percent(const QJsonObject &o)
{
    QList<int> p;
    // Keeps the array's order; a missing dutyCycle gives an empty list and a missing percent gives
    // 0.
    for (const QJsonValue &v : o[QStringLiteral("dutyCycle")].toArray())
        p << v[QStringLiteral("percent")].toInt();
    return p;
}

} // namespace

class TestCliDuty : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test; all tests share m_dir, and Write opens with WriteOnly, which
    // truncates, so a file name used by an earlier test is simply overwritten.
    void init() { QVERIFY(m_dir.isValid()); }

    void kindsGiveTheSameDutyCycle_data()
    {
        QTest::addColumn<QStringList>("args");
        // The header name selects the column; against 50 Hz, 45 Hz is 90 % and 30 Hz is 60 %.
        QTest::newRow("speed in Hz") << QStringList{"--column", "Drehzahl Hz", "--kind", "speed", "--rated", "50"};
        // 54.675 kW of 75 is 0.729 = 0.9³; 16.2 kW is 0.216 = 0.6³.
        QTest::newRow("power by number") << QStringList{"--column", "3", "--kind", "power", "--rated=75"};
    }
    void kindsGiveTheSameDutyCycle()
    {
        QFETCH(QStringList, args);
        const QString log = Write(m_dir, "trend.csv", GermanSpeedLog());
        // The row's arguments come after --json, so both rows run the same command apart from the
        // column and conversion options.
        const CliRun r = RunCli(QStringList{"duty", log, "--json"} + args);
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        // A third of the running time at 90 %, two thirds at 60 %; the stopped quarter is hours off.
        QCOMPARE(Percent(o), (QList<int>{0, 33, 0, 0, 67, 0, 0, 0, 0, 0}));
        // Off is 100 of the 400 quarter-hours, 25 %, and running the other 75 %.
        QCOMPARE(o["off"].toDouble(), 25.0);
        QCOMPARE(o["running"].toDouble(), 75.0);
        QCOMPARE(o["timeColumn"].toString(), "Zeit");
        QCOMPARE(o["coverage"].toDouble(), 1.0);
        // 0.75 × 8736 = 6552 hours, where 8736 is 52 weeks of 168 hours.
        QCOMPARE(o["impliedAnnualHours"].toDouble(), 0.75 * 8736);
    }

    void tableAndEqualIntervals()
    {
        // No time column: of four rows, three at 80 give 75 % and one at 50 gives 25 %.
        const QString log = Write(m_dir, "plain.csv", "80\n80\n80\n50\n");
        const CliRun r = RunCli({"duty", log, "--column", "1", "--kind", "flow"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("   80%    75%\n") && r.out.contains("   50%    25%\n"), qPrintable(r.out));
        // The missing times are only warned about on stderr; the run still succeeds.
        QVERIFY2(r.err.contains("warning: No times"), qPrintable(r.err));
    }

    void applyWritesTheProject()
    {
        const QString log = Write(m_dir, "trend.csv", GermanSpeedLog());
        // The project name has a space and an upper-case extension, and its bytes are the
        // fixture's.
        const QString project = Write(m_dir, "Plant A.KVD", Read(Fixture("fan_defaults.KVD")));
        // Column 2 is counted from 1, so it selects the Drehzahl Hz column by number.
        const CliRun r = RunCli({"duty", log, "--column", "2", "--kind", "speed", "--rated", "50", "--apply", project});
        QCOMPARE(r.exitCode, 0);
        const QByteArray written = Read(project);
        // Each key's last two digits are 10 plus the entry's position in the JSON list: position 1
        // (90 %) holds 33, position 4 (60 %) holds 67 and position 8 holds 0.
        QVERIFY(written.contains("P011=A1-11=33;"));
        QVERIFY(written.contains("P014=A1-14=67;"));
        QVERIFY(written.contains("P018=A1-18=0;"));
        // The rest of the project is the program's save of it.
        const CliRun e = RunCli({"estimate", project, "--json"});
        // A save that left the project unreadable would make estimate exit with a non-zero code.
        QCOMPARE(e.exitCode, 0);
    }

    // A power log of a 100 kW pump: 29.9444 kW is half flow on a system with 40 % static head (shut-off 1.25:
    // n = 0.7, x = 0.714286, S = 0.5 × 0.55 / 0.918367 = 0.299444), but 66.9 % flow by the cube law.
    void powerFollowsTheProjectsSystemCurve_data()
    {
        QTest::addColumn<QByteArray>("extensions");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("dutyLine"); // the line the project gets
        QTest::addColumn<QString>("conversion");
        // The appended section sets the realistic model with 40 % static head.
        const QByteArray realistic("[FILE INFO]\r\n\r\nmodel=realistic\r\nsystem.static_fraction=0.4\r\n");
        // By the cube law ∛0.299444 ≈ 0.669, which lands in the 70 % entry (P013); on the system
        // curve the same power is 50 % flow (P015); all eight rows fall in one entry, hence 100.
        QTest::newRow("classic project") << QByteArray() << QStringList() << "P013=A1-13=100;"
                                         << "flow % = ∛(power / 100 kW) × 100 (cube law)";
        QTest::newRow("realistic project") << realistic << QStringList() << "P015=A1-15=100;"
                                           << "flow % from power / 100 kW on the system curve (static 40 %)";
        // --set steers the reading, over the project's own settings, without being written.
        QTest::newRow("set on a classic project")
            << QByteArray() << QStringList{"--set", "model=realistic", "--set", "system.static_fraction=0.4"}
            << "P015=A1-15=100;"
            << "flow % from power / 100 kW on the system curve (static 40 %)";
        // The equals form of --set overrides the project's realistic model for this run.
        QTest::newRow("set off on a realistic project")
            << realistic << QStringList{"--set=model=classic"} << "P013=A1-13=100;"
            << "flow % = ∛(power / 100 kW) × 100 (cube law)";
    }
    void powerFollowsTheProjectsSystemCurve()
    {
        QFETCH(QByteArray, extensions);
        QFETCH(QStringList, sets);
        QFETCH(QString, dutyLine);
        QFETCH(QString, conversion);
        QByteArray log("Time,Power kW\n");
        // Eight hourly rows, each at the same power, so all the time falls into one duty entry.
        for (int i = 0; i < 8; ++i)
            log += QStringLiteral("2024-01-01 %1:00,29.9444\n").arg(i, 2, 10, QChar(u'0')).toLatin1();
        // The extension bytes are appended after the fixture's own content, so the project carries
        // its model setting.
        const QByteArray before = Read(Fixture("fan_defaults.KVD")) + extensions;
        const QString project = Write(m_dir, "Pump.KVD", before);
        const CliRun r = RunCli(QStringList{"duty", Write(m_dir, "power.csv", log), "--column", "Power kW", "--kind",
                                            "power", "--rated", "100", "--json", "--apply", project} +
                                sets);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object()["conversion"].toString(), conversion);
        const QByteArray written = Read(project);
        // The failure message prints the written project for inspection.
        QVERIFY2(written.contains(dutyLine.toLatin1()), written.constData());
        // The project keeps its own model; only the duty cycle and its source are new.
        QCOMPARE(written.contains("model=realistic"), extensions.contains("model=realistic"));

        // Without a project --set alone chooses the curve.
        const CliRun plain = RunCli(QStringList{"duty", Write(m_dir, "power.csv", log), "--column", "2", "--kind",
                                                "power", "--rated=100", "--json"} +
                                    sets);
        // This second run writes power.csv again with the same log and has no --apply, so no
        // project is involved.
        QCOMPARE(plain.exitCode, 0);
        const QString alone = QJsonDocument::fromJson(plain.out.toUtf8()).object()["conversion"].toString();
        // Only the rows whose --set turns model=realistic on expect the system curve; the classic
        // project with no settings and the row that sets classic expect the cube law.
        QCOMPARE(alone.contains("system curve"), sets.contains("model=realistic"));
    }

    void badInputLeavesTheProjectAlone_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QStringList flow{"--column", "Flow", "--kind", "flow"};
        // Problems with the log or the column exit with 1; the usage and --set errors in the rows
        // below exit with 2.
        QTest::newRow("empty") << QByteArray() << flow << 1 << "log.csv: The file is empty.";
        QTest::newRow("backwards") << QByteArray("Time,Flow\n2024-01-01 00:15,50\n2024-01-01 00:00,50\n") << flow << 1
                                   << "log.csv: line 3: the time 2024-01-01 00:00 is earlier";
        QTest::newRow("no such column") << QByteArray("Time,Flow\n2024-01-01 00:15,50\n")
                                        << QStringList{"--column", "Speed", "--kind", "flow"} << 1
                                        << "no column \"Speed\"; the columns are: Time, Flow";
        // A power column without --rated cannot be converted and is rejected as usage.
        QTest::newRow("power without rating")
            << QByteArray("Flow\n50\n") << QStringList{"--column", "1", "--kind", "power"} << 2 << "usage:";
        QTest::newRow("unknown kind") << QByteArray("Flow\n50\n") << QStringList{"--column", "1", "--kind", "heat"} << 2
                                      << "usage:";
        QTest::newRow("unknown setting") << QByteArray("Flow\n50\n")
                                         << QStringList{"--column", "1", "--kind", "flow", "--set", "model=magic"} << 2
                                         << "error: --set:";
    }
    void badInputLeavesTheProjectAlone()
    {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, args);
        const QByteArray before = Read(Fixture("fan_defaults.KVD"));
        // The project is written before each run and compared byte for byte afterwards.
        const QString project = Write(m_dir, "p.KVD", before);
        const CliRun r =
            RunCli(QStringList{"duty", Write(m_dir, "log.csv", log)} + args + QStringList{"--apply", project});
        // QTEST compares the exit code with the row's exitCode column.
        QTEST(r.exitCode, "exitCode");
        QFETCH(QString, error);
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
        QCOMPARE(Read(project), before);
    }

    void aProjectThatIsNoProjectIsNotWritten()
    {
        const QString log = Write(m_dir, "trend.csv", GermanSpeedLog());
        // Text with no project structure at all, used as the --apply target.
        const QByteArray notAProject("just some text\r\n");
        const QString project = Write(m_dir, "notes.KVD", notAProject);
        const CliRun r = RunCli({"duty", log, "--column", "2", "--kind", "speed", "--rated", "50", "--apply", project});
        // The log itself is fine, so the exit code of 1 comes from the target alone.
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(Read(project), notAProject);
        // Nor is the log itself.
        const CliRun self = RunCli({"duty", log, "--column", "2", "--kind", "speed", "--rated", "50", "--apply", log});
        QCOMPARE(self.exitCode, 1);
        // GermanSpeedLog is deterministic, so a fresh call gives the bytes the log must still
        // hold.
        QCOMPARE(Read(log), GermanSpeedLog());
    }

private:
    // A single temporary directory for the whole test object, removed when the object is
    // destroyed.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCliDuty)
#include "tst_cliduty.moc"
