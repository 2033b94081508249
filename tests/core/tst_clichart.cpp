// kelvadra-cli chart as a user runs it: usage, pictures of real projects, and failures.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Run = CliRun;

// Runs the command as from a terminal without a display.
Run cli(const QStringList &args)
{
    return RunCli(args, true);
}

QString fixture(const char *name)
{
    return Fixture(QLatin1String(name));
}

// The command's warnings go to stderr; Qt's note about a missing runtime folder is not ours.
QString OwnMessages(const QString &err)
{
    // Empty parts are dropped, so the trailing newline leaves no empty line.
    QStringList lines = err.split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString &l) { return l.startsWith(QLatin1String("QStandardPaths:")); });
    // Rejoined without a final newline, so a result equal to QString() means the command wrote
    // nothing of its own.
    return lines.join(u'\n');
}

} // namespace

class TestCliChart : public QObject
{
    Q_OBJECT

private slots:
    void usage_data()
    {
        // Every row must exit with status 2 and leave no file in the current folder.
        QTest::addColumn<QStringList>("args");
        const QString file = fixture("fan_defaults.KVD");
        QTest::newRow("nothing") << QStringList{"chart"};
        QTest::newRow("no data kind") << QStringList{"chart", file, "--output", "x.svg"};
        QTest::newRow("unknown data kind") << QStringList{"chart", file, "--data", "power", "--output", "x.svg"};
        QTest::newRow("no output") << QStringList{"chart", file, "--data", "cost"};
        QTest::newRow("output without value") << QStringList{"chart", file, "--data", "cost", "--output"};
        QTest::newRow("unknown format") << QStringList{"chart", file, "--data", "cost", "--output", "x.bmp"};
        // Graph types 0 and 7 are refused, while 1 and 5 are accepted in pngKindsAndFlat.
        QTest::newRow("graph type 0") << QStringList{"chart",        file, "--data",   "cost",
                                                     "--graph-type", "0",  "--output", "x.svg"};
        QTest::newRow("graph type 7") << QStringList{"chart",          file,       "--data", "cost",
                                                     "--graph-type=7", "--output", "x.svg"};
        QTest::newRow("graph type not a number")
            << QStringList{"chart", file, "--data", "cost", "--graph-type", "bars", "--output", "x.svg"};
        QTest::newRow("unknown option") << QStringList{"chart", file, "--data", "cost", "--json", "--output", "x.svg"};
        QTest::newRow("two files") << QStringList{"chart", file, file, "--data", "cost", "--output", "x.svg"};
        QTest::newRow("no file") << QStringList{"chart", "--data", "cost", "--output", "x.svg"};
    }

    void usage()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        // Makes the fresh folder current, so a relative output such as x.svg would land in it; the
        // last check shows none did.
        QDir::setCurrent(dir.path());
        const Run r = cli(args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        // Qt's own lines are stripped first, so the usage must open what remains.
        QVERIFY2(OwnMessages(r.err).startsWith(QLatin1String("usage: kelvadra-cli chart FILE.KVD --data")),
                 qPrintable(r.err));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void listedInTheGeneralUsage()
    {
        const Run r = cli({});
        QCOMPARE(r.exitCode, 2);
        // An empty command line prints the general usage, and chart is listed in it.
        QVERIFY(r.err.contains(QLatin1String("kelvadra-cli chart FILE.KVD --data cost|hours|time")));
    }

    void costOfAPumpAsSvg()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("cost.svg"));
        const Run r = cli({"chart", fixture("pump_custom_curve.KVD"), "--data", "cost", "--output", out});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(OwnMessages(r.err), QString());
        QSvgRenderer svg(out);
        QVERIFY(svg.isValid());
        // The viewBox is the 960 × 500 screen size.
        QCOMPARE(svg.viewBox(), QRect(0, 0, 960, 500));
        const QStringList texts = SvgTexts(out);
        for (const char *t : {"Annual Operating Cost / Pumping Application", "Operating cost $", "Percentage Flow (%)",
                              "Inverter", "Throttling Valve", "Magnetic Coupling"})
            QVERIFY2(texts.contains(QLatin1String(t)), t);
        // The pump's series are Inverter, Throttling Valve and Magnetic Coupling, with no Inlet
        // Vane.
        QVERIFY(!texts.contains(QStringLiteral("Inlet Vane")));
    }

    void dataKinds_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("valueTitle");
        // The value axis titles end with a space, and the texts must match exactly.
        QTest::newRow("hours") << "hours"
                               << "Annual Hours of operation per percentage Flow Graph for Fans"
                               << "Annual Hours ";
        QTest::newRow("time") << "time"
                              << "Percentage Time per percentage Flow Graph for Fans"
                              << "Percentage Time (%) ";
    }

    void dataKinds()
    {
        QFETCH(QString, data);
        QFETCH(QString, title);
        QFETCH(QString, valueTitle);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("chart.svg"));
        QCOMPARE(cli({"chart", fixture("fan_defaults.KVD"), "--data=" + data, "--output", out}).exitCode, 0);
        const QStringList texts = SvgTexts(out);
        QVERIFY(texts.contains(title));
        QVERIFY(texts.contains(valueTitle));
    }

    // PNG at the chart's size on the screen; kinds and 2D give other pictures.
    void pngKindsAndFlat()
    {
        QTemporaryDir dir;
        auto draw = [&](const QStringList &extra) {
            // Each picture is named after its extra arguments, for example
            // "chart--graph-type5.png", so the runs do not overwrite one another.
            const QString out = dir.filePath(QStringLiteral("chart%1.png").arg(extra.join(QString())));
            const Run r = cli(QStringList{"chart", fixture("kw_euro.KVD"), "--data", "cost", "--output", out} + extra);
            // A failed run gives a null QImage, which fails the size and equality checks.
            return r.exitCode == 0 ? QImage(out) : QImage();
        };
        const QImage bars = draw({});
        QCOMPARE(bars.size(), QSize(960, 500));
        // QImage equality compares pixels, so graph type 5 must draw exactly like the default.
        QCOMPARE(draw({"--graph-type", "5"}), bars); // vertical bars by default
        const QImage flat = draw({"--flat"});
        QCOMPARE(flat.size(), QSize(960, 500));
        QVERIFY(flat != bars);
        // Graph type 1 must draw a different picture from the default.
        QVERIFY(draw({"--graph-type", "1"}) != bars);
    }

    void pdf()
    {
        QTemporaryDir dir;
        // The upper-case extension still selects PDF.
        const QString out = dir.filePath(QStringLiteral("chart.PDF"));
        QCOMPARE(cli({"chart", fixture("fan_defaults.KVD"), "--data", "time", "--output", out}).exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }

    void failures_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("output"); // under the test's folder
        QTest::addColumn<QString>("error");
        QTest::newRow("missing project")
            << fixture("no-such-project.KVD") << "chart.svg"
            << "warning: Could not open \"no-such-project.KVD\": No such file or directory";
        QTest::newRow("rejected project") << fixture("missing_power.KVD") << "chart.svg"
                                          << "error: Power Mode Information is Missing! Unable to load this file.";
        QTest::newRow("output folder missing") << fixture("fan_defaults.KVD") << "missing/chart.svg"
                                               << "error: ";
    }

    void failures()
    {
        QFETCH(QString, project);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString out = dir.filePath(output);
        const Run r = cli({"chart", project, "--data", "cost", "--output", out});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(OwnMessages(r.err).startsWith(error), qPrintable(r.err));
        // No failing run may leave an output file behind.
        QVERIFY(!QFile::exists(out));
    }
};

// Uses QTEST_MAIN, because the tests read pictures back with QImage and QSvgRenderer.
QTEST_MAIN(TestCliChart)
#include "tst_clichart.moc"
