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
    QByteArray log("Zeit;Drehzahl Hz;Leistung kW\r\n");
    QDateTime t(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    const char *speeds[] = {"45,0", "30,0", "30,0", "0"};
    const char *powers[] = {"54,675", "16,2", "16,2", "0"};
    for (int i = 0; i < 400; ++i) {
        log += t.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toLatin1() + ';' + speeds[i % 4] + ';' + powers[i % 4] +
               "\r\n";
        t = t.addSecs(900);
    }
    return log;
}

QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The duty percentages of a JSON answer, 100 % flow first.
QList<int> Percent(const QJsonObject &o)
{
    QList<int> p;
    for (const QJsonValue &v : o[QStringLiteral("dutyCycle")].toArray())
        p << v[QStringLiteral("percent")].toInt();
    return p;
}

} // namespace

class TestCliDuty : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void kindsGiveTheSameDutyCycle_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("speed in Hz") << QStringList{"--column", "Drehzahl Hz", "--kind", "speed", "--rated", "50"};
        // 54.675 kW of 75 is 0.729 = 0.9³; 16.2 kW is 0.216 = 0.6³.
        QTest::newRow("power by number") << QStringList{"--column", "3", "--kind", "power", "--rated=75"};
    }
    void kindsGiveTheSameDutyCycle()
    {
        QFETCH(QStringList, args);
        const QString log = Write(m_dir, "trend.csv", GermanSpeedLog());
        const CliRun r = RunCli(QStringList{"duty", log, "--json"} + args);
        QCOMPARE(r.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        // A third of the running time at 90 %, two thirds at 60 %; the stopped quarter is hours off.
        QCOMPARE(Percent(o), (QList<int>{0, 33, 0, 0, 67, 0, 0, 0, 0, 0}));
        QCOMPARE(o["off"].toDouble(), 25.0);
        QCOMPARE(o["running"].toDouble(), 75.0);
        QCOMPARE(o["timeColumn"].toString(), "Zeit");
        QCOMPARE(o["coverage"].toDouble(), 1.0);
        QCOMPARE(o["impliedAnnualHours"].toDouble(), 0.75 * 8736);
    }

    void tableAndEqualIntervals()
    {
        const QString log = Write(m_dir, "plain.csv", "80\n80\n80\n50\n");
        const CliRun r = RunCli({"duty", log, "--column", "1", "--kind", "flow"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("   80%    75%\n") && r.out.contains("   50%    25%\n"), qPrintable(r.out));
        QVERIFY2(r.err.contains("warning: No times"), qPrintable(r.err));
    }

    void applyWritesTheProject()
    {
        const QString log = Write(m_dir, "trend.csv", GermanSpeedLog());
        const QString project = Write(m_dir, "Plant A.KVD", Read(Fixture("fan_defaults.KVD")));
        const CliRun r = RunCli({"duty", log, "--column", "2", "--kind", "speed", "--rated", "50", "--apply", project});
        QCOMPARE(r.exitCode, 0);
        const QByteArray written = Read(project);
        QVERIFY(written.contains("P011=A1-11=33;"));
        QVERIFY(written.contains("P014=A1-14=67;"));
        QVERIFY(written.contains("P018=A1-18=0;"));
        // The rest of the project is the program's save of it.
        const CliRun e = RunCli({"estimate", project, "--json"});
        QCOMPARE(e.exitCode, 0);
    }

    void badInputLeavesTheProjectAlone_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QStringList flow{"--column", "Flow", "--kind", "flow"};
        QTest::newRow("empty") << QByteArray() << flow << 1 << "log.csv: The file is empty.";
        QTest::newRow("backwards") << QByteArray("Time,Flow\n2024-01-01 00:15,50\n2024-01-01 00:00,50\n") << flow << 1
                                   << "log.csv: line 3: the time 2024-01-01 00:00 is earlier";
        QTest::newRow("no such column") << QByteArray("Time,Flow\n2024-01-01 00:15,50\n")
                                        << QStringList{"--column", "Speed", "--kind", "flow"} << 1
                                        << "no column \"Speed\"; the columns are: Time, Flow";
        QTest::newRow("power without rating")
            << QByteArray("Flow\n50\n") << QStringList{"--column", "1", "--kind", "power"} << 2 << "usage:";
        QTest::newRow("unknown kind") << QByteArray("Flow\n50\n") << QStringList{"--column", "1", "--kind", "heat"} << 2
                                      << "usage:";
    }
    void badInputLeavesTheProjectAlone()
    {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, args);
        const QByteArray before = Read(Fixture("fan_defaults.KVD"));
        const QString project = Write(m_dir, "p.KVD", before);
        const CliRun r =
            RunCli(QStringList{"duty", Write(m_dir, "log.csv", log)} + args + QStringList{"--apply", project});
        QTEST(r.exitCode, "exitCode");
        QFETCH(QString, error);
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
        QCOMPARE(Read(project), before);
    }

    void aProjectThatIsNoProjectIsNotWritten()
    {
        const QString log = Write(m_dir, "trend.csv", GermanSpeedLog());
        const QByteArray notAProject("just some text\r\n");
        const QString project = Write(m_dir, "notes.KVD", notAProject);
        const CliRun r = RunCli({"duty", log, "--column", "2", "--kind", "speed", "--rated", "50", "--apply", project});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(Read(project), notAProject);
        // Nor is the log itself.
        const CliRun self = RunCli({"duty", log, "--column", "2", "--kind", "speed", "--rated", "50", "--apply", log});
        QCOMPARE(self.exitCode, 1);
        QCOMPARE(Read(log), GermanSpeedLog());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCliDuty)
#include "tst_cliduty.moc"
