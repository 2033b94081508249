// kelvadra-cli site as a user runs it: the exit codes, each format written, the failures named, and the site
// report's pages.
#include "CliRun.h"
#include "PdfText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing output fails the later
// startsWith or JSON checks instead of stopping the test.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder of count projects made from the fixtures, each with its own project name and motor power.
void MakeProjects(const QString &folder, int count)
{
    // Both fixtures are read once and copied for every project; only the power text differs
    // between copies.
    const QByteArray fan = ReadAll(Fixture("fan_defaults.KVD"));
    const QByteArray pump = ReadAll(Fixture("pump_custom_curve.KVD"));
    for (int i = 0; i < count; ++i) {
        // Every third copy (i = 2, 5, 8 …) is made from the pump fixture and the rest from the fan
        // fixture; report() counts the pumps with the same rule.
        QByteArray bytes = i % 3 == 2 ? pump : fan;
        // Gives each copy its own power: copy i = 4 gets "P005=A1-05=48.0;". A copy whose bytes
        // lack this exact text is left as it is.
        bytes.replace("P005=A1-05=150.0;", "P005=A1-05=" + QByteArray::number(20 + 7 * i) + ".0;");
        // The second pattern takes 10 + 3i, so copy i = 2 gets "P005=A1-05=16.0;".
        bytes.replace("P005=A1-05=75.0;", "P005=A1-05=" + QByteArray::number(10 + 3 * i) + ".0;");
        // Names are padded to three digits from 1, so i = 0 writes "Unit 001.KVD", the name other
        // tests point at directly and look for in the report table.
        QFile out(QDir(folder).filePath(QStringLiteral("Unit %1.KVD").arg(i + 1, 3, 10, QLatin1Char('0'))));
        // QVERIFY fails by returning from this helper only; the calling test still goes on, and
        // its own checks then fail.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
}

} // namespace

// Each test starts kelvadra-cli through RunCli, then checks the exit code, the standard error text
// and the file written.
class TestCliSite : public QObject
{
    Q_OBJECT

    // The user's own letterhead stays out: every run reads the settings of an empty folder.
    QTemporaryDir m_config;

private slots:
    // Runs once before any test, so every RunCli call afterwards finds XDG_CONFIG_HOME set.
    // m_config lives as long as the test object, so the folder stays there for all runs.
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    // Each row leaves out or breaks one part of an otherwise working command line. The last row
    // shows that --recursive takes no value, even in the --option=value form that --format and
    // --output accept.
    void usage_data()
    {
        const QString fan = Fixture("fan_defaults.KVD");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no path") << QStringList{"site", "--format", "csv", "--output", "x.csv"};
        QTest::newRow("no format") << QStringList{"site", fan, "--output", "x.csv"};
        QTest::newRow("unknown format") << QStringList{"site", fan, "--format", "ods", "--output", "x.ods"};
        QTest::newRow("no output") << QStringList{"site", fan, "--format", "csv"};
        QTest::newRow("unknown option") << QStringList{"site", fan, "--format", "csv", "--output", "x", "--deep"};
        QTest::newRow("unknown paper") << QStringList{"site", fan, "--format", "pdf", "--paper", "a3", "--output", "x"};
        QTest::newRow("flag with a value") << QStringList{"site", fan, "--format=csv", "--output=x", "--recursive=1"};
    }
    void usage()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        // The run's current folder is a fresh empty one, so the relative names such as "x.csv"
        // would land there, and isEmpty shows that no file was written.
        QDir::setCurrent(dir.path());
        const CliRun run = RunCli(args);
        // A bad command line gives 2, unlike the 1 of a run in which some project fails.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains("usage: kelvadra-cli site"));
        QVERIFY(QDir(dir.path()).isEmpty()); // nothing written
    }

    // Every format from a folder with one project that fails: exit 1, the failure named with its reason, the
    // others still written.
    void formatsWithOneFailure_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("magic");
        // The first bytes expected of each output: the PDF header, the zip signature that an xlsx
        // file starts with, the CSV header row and a JSON object.
        QTest::newRow("pdf") << "pdf" << QByteArray("%PDF");
        QTest::newRow("xlsx") << "xlsx" << QByteArray("PK");
        QTest::newRow("csv") << "csv" << QByteArray("project,customer,");
        QTest::newRow("json") << "json" << QByteArray("{");
    }
    void formatsWithOneFailure()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, magic);
        QTemporaryDir dir;
        const QString in = dir.filePath("in");
        QVERIFY(QDir().mkpath(in));
        MakeProjects(in, 3);
        // The cooling tower project is the one the site command rejects, which makes four inputs
        // with one failure.
        QVERIFY(QFile::copy(Fixture("cooling_tower.KVD"), in + "/Tower.KVD"));
        const QString out = dir.filePath("site." + format);
        const CliRun run = RunCli({"site", in, "--format", format, "--output", out});
        // Exit 1 even though the output is written, because one input failed.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Tower.KVD: Only fan and pump projects"), qPrintable(run.err));
        QVERIFY(ReadAll(out).startsWith(magic));
        if (format == u"json") {
            const QJsonObject o = QJsonDocument::fromJson(ReadAll(out)).object();
            // The projects array and the totals count only the three projects that were read; the
            // tower appears once under failures.
            QCOMPARE(o["projects"].toArray().size(), 3);
            QCOMPARE(o["totals"].toObject()["projects"].toInt(), 3);
            QCOMPARE(o["failures"].toArray().size(), 1);
        }
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("projects");
        // "in" holds 4 projects and "in/deeper" 2 more: without --recursive only the top 4 count,
        // with it 6; one file plus the subfolder gives 1 + 2 = 3; a missing path still writes the
        // 4 but exits 1.
        QTest::newRow("all read") << QStringList{"in"} << false << 0 << 4;
        QTest::newRow("subfolders asked for") << QStringList{"in"} << true << 0 << 6;
        QTest::newRow("a file and a folder") << QStringList{"in/Unit 001.KVD", "in/deeper"} << false << 0 << 3;
        QTest::newRow("a missing path") << QStringList{"in", "nowhere"} << false << 1 << 4;
        // A projects value of -1 means no output is expected.
        QTest::newRow("an empty folder") << QStringList{"empty"} << false << 1 << -1;
    }
    void exitCodes()
    {
        QFETCH(QStringList, paths);
        QFETCH(bool, recursive);
        QFETCH(int, exitCode);
        QFETCH(int, projects);
        QTemporaryDir dir;
        // mkpath also creates "in", so both folders exist before projects are written into them.
        QVERIFY(QDir(dir.path()).mkpath("in/deeper"));
        QVERIFY(QDir(dir.path()).mkpath("empty"));
        MakeProjects(dir.filePath("in"), 4);
        MakeProjects(dir.filePath("in/deeper"), 2);
        QStringList args{"site"};
        for (const QString &p : paths)
            args << dir.filePath(p);
        if (recursive)
            args << "--recursive";
        const QString out = dir.filePath("site.json");
        args << "--format"
             << "json"
             << "--output" << out;
        const CliRun run = RunCli(args);
        QCOMPARE(run.exitCode, exitCode);
        // The empty-folder case: the run must fail before any output file is made.
        if (projects < 0) {
            QVERIFY(!QFile::exists(out));
            QVERIFY(run.err.contains("no project files"));
            return;
        }
        QCOMPARE(QJsonDocument::fromJson(ReadAll(out)).object()["projects"].toArray().size(), projects);
    }

    // An output that cannot be written is an error, and one that would replace a project is refused.
    void outputRefused()
    {
        QTemporaryDir dir;
        // The projects go straight into dir, so the output path below can name one of the inputs.
        MakeProjects(dir.path(), 2);
        const QString project = dir.filePath("Unit 001.KVD");
        const QByteArray before = ReadAll(project);
        // An output that would overwrite an input project is a usage error (2), and the project
        // keeps its bytes.
        CliRun run = RunCli({"site", dir.path(), "--format", "csv", "--output", project});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(ReadAll(project), before);
        // A folder that does not exist fails the write: exit 1, and the message names the file.
        run = RunCli({"site", dir.path(), "--format", "csv", "--output", dir.filePath("no/such/folder/x.csv")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("x.csv"));
    }

    // The site report on either paper: a summary page with the totals, the table over as many pages as the
    // projects need with every project in it, numbered pages, and the files not read on the last page.
    void report_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSizeF>("size");
        // Page sizes are in millimetres; US letter is 8.5 × 11 inches, which is 215.9 × 279.4 mm.
        QTest::newRow("a4") << "a4" << QSizeF(210, 297);
        QTest::newRow("letter") << "letter" << QSizeF(215.9, 279.4);
    }
    void report()
    {
        QFETCH(QString, paper);
        QFETCH(QSizeF, size);
        QTemporaryDir dir;
        const QString in = dir.filePath("in");
        QVERIFY(QDir().mkpath(in));
        // Eighty projects make the table run past one page. Blank.KVD is the file that cannot be
        // read, so the run exits 1 and the last page lists it.
        MakeProjects(in, 80);
        QVERIFY(QFile::copy(Fixture("empty.KVD"), in + "/Blank.KVD"));
        const QString out = dir.filePath("site.pdf");
        const CliRun run = RunCli({"site", in, "--format", "pdf", "--paper", paper, "--output", out});
        QCOMPARE(run.exitCode, 1);
        const PdfText pdf = ReadPdfText(out);
        QVERIFY2(pdf.ok, qPrintable(pdf.error));
        const int pages = int(pdf.pages.size());
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages))); // summary, two table pages at least, notes
        // A tolerance of 1 mm allows for rounding in the page size.
        QVERIFY(std::abs(pdf.pages[0].width() - size.width()) < 1);
        QVERIFY(std::abs(pdf.pages[0].height() - size.height()) < 1);
        QVERIFY(pdf.findPhrase(1, "Site Summary"));
        QVERIFY(pdf.findPhrase(1, "80 projects"));
        QVERIFY(pdf.findPhrase(1, "Payback of the totals"));
        QVERIFY(pdf.findPhrase(1, "Cost savings / year"));
        // Every page, including the summary and the notes page, must carry "Page p of N" with the
        // same N.
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(pdf.findPhrase(p, QStringLiteral("Page %1 of %2").arg(p).arg(pages)),
                     qPrintable(QString::number(p)));
        QString table;
        // The table text is joined from page 2 up to the page before the last, leaving out the
        // summary page and the notes page.
        for (int p = 2; p < pages; ++p)
            table += pdf.pageText(p) + u' ';
        // The fan projects have no project name and go by their file's name; the pumps carry their own.
        int pumps = 0;
        // i is 1-based here, so (i - 1) % 3 == 2 picks the same pump copies as MakeProjects. For
        // 80 projects that is i - 1 = 2, 5 … 77, which makes 26 pumps.
        for (int i = 1; i <= 80; ++i) {
            if ((i - 1) % 3 == 2)
                ++pumps;
            else
                QVERIFY2(table.contains(QStringLiteral("Unit %1").arg(i, 3, 10, QLatin1Char('0'))),
                         qPrintable(QString::number(i)));
        }
        // Every pump copy shows the pump fixture's project name, so the name appears once for each
        // pump.
        QCOMPARE(table.count("Booster pump 3"), pumps);
        QVERIFY(table.contains("Total"));
        QVERIFY(pdf.findPhrase(pages, "Files not read"));
        QVERIFY(pdf.pageText(pages).contains("Blank.KVD"));

        // When KELVADRA_SHOTS names a folder, pdftoppm renders the pages as 60 dpi PNG files for a
        // person to look at; nothing checks the result.
        const QByteArray shots = qgetenv("KELVADRA_SHOTS");
        if (!shots.isEmpty()) {
            QProcess::execute("pdftoppm", {"-png", "-r", "60", out, QFile::decodeName(shots) + "/site-" + paper});
        }
    }
};

// A GUI-less main is enough, because the tests only start processes and read files.
QTEST_GUILESS_MAIN(TestCliSite)
#include "tst_clisite.moc"
