// The site roll-up: each row against the project's own estimate, the files that fail, sorting and filtering,
// and the CSV, JSON and workbook a script or a spreadsheet reads.
#include "CliRun.h"
#include "core/engine/ResultsRows.h"
#include "core/site/SiteReader.h"
#include "core/site/SiteScriptData.h"
#include "core/site/SiteTable.h"
#include "core/site/SiteTotals.h"
#include "core/site/SiteXlsx.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// The six project files that must all read without a failure. rowsAndTotalsMatchEachEstimate pairs
// read.projects[i] with GoodFixtures[i], so ReadSite has to return projects in the order of its
// input list.
const QStringList GoodFixtures{"fan_defaults.KVD",     "kw_euro.KVD",    "pump_custom_curve.KVD",
                               "yearly_incentive.KVD", "utf8_names.KVD", "carbon_titles.KVD"};

// The separators passed to ReadSite and FormatGrouped wherever a figure is compared with the text
// of `estimate --json`. csv() passes them the other way round to show that the CSV does not follow
// them.
Separators Dot()
{
    return Separators{u'.', u','};
}

// Resolves each name through Fixture and reads all the files in one ReadSite call with the
// translated result texts. A file that fails goes into the returned failures and does not stop the
// read, as json() shows with the cooling tower.
SiteRead ReadFixtures(const QStringList &names)
{
    QStringList files;
    for (const QString &n : names)
        files << Fixture(n);
    return ReadSite(files, ResultsTexts::Translated(), Dot());
}

// A project made up for the table's own rules.
SiteProject Made(const QString &name, Application app, double savings, Payback::Kind payback, double years = 0)
{
    // Fields not set here keep their defaults, so investment, yearlyBenefit and extras are set by
    // the tests that need them. years stays 0 for Never and Immediately.
    SiteProject p;
    p.projectName = name;
    p.application = app;
    p.costSavings = savings;
    p.payback.kind = payback;
    p.payback.years = years;
    return p;
}

// Turns the row indices from SiteRowOrder into project names in the same order, so a test can
// compare the whole order as one list. The indices are not range-checked.
QStringList Names(const QList<SiteProject> &projects, const QList<int> &rows)
{
    QStringList names;
    for (int i : rows)
        names << projects[i].projectName;
    return names;
}

// Splits CSV lines into fields, with quoted fields that hold commas and doubled quotes.
QList<QStringList> ParseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    // True between an opening quote and its closing quote; commas and newlines in that span belong
    // to the field.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote, and the second is skipped. For
            // example "a""b" gives the field a"b.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += c, ++i;
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            // A quote outside quotes opens quoted mode even in mid-field, and any text read before
            // it stays in the field.
            quoted = true;
        } else if (c == u',') {
            // Each comma closes a field, so a trailing comma yields an empty last field and keeps
            // the field count equal to the header's.
            row << field, field.clear();
        } else if (c == u'\r') {
        } else if (c == u'\n') {
            // A newline closes the last field and the row. Carriage returns are dropped just
            // above, so CRLF and LF lines parse the same way.
            row << field, field.clear();
            rows << row, row.clear();
        } else {
            field += c;
        }
    }
    // Text after the last newline is never added, so csv()'s count of three rows holds only if
    // every line, the last one included, ends with a newline.
    return rows;
}

} // namespace

// Each private slot is one QTest case, and each slot ending in _data supplies the rows for the
// slot of the same name without that suffix; all of them call the site functions directly, apart
// from the estimate runs through RunCli and the workbook check through an external python3.
class TestSite : public QObject
{
    Q_OBJECT

private slots:
    // Each row against `estimate --json` of the same file: the drive's cost, the cheapest alternative, the
    // saving and the payback text; the totals are the sums of those.
    void rowsAndTotalsMatchEachEstimate()
    {
        // Reads all six files at once; the loop below then runs the CLI once per file and rebuilds
        // each row's figures from its JSON.
        const SiteRead read = ReadFixtures(GoodFixtures);
        QVERIFY2(read.failures.isEmpty(), qPrintable(read.failures.value(0).reason));
        QCOMPARE(read.projects.size(), GoodFixtures.size());
        double drive = 0, alternative = 0, savings = 0;
        for (int i = 0; i < GoodFixtures.size(); ++i) {
            const CliRun run = RunCli({"estimate", Fixture(GoodFixtures[i]), "--json"});
            QCOMPARE(run.exitCode, 0);
            const QJsonObject e = QJsonDocument::fromJson(run.out.toUtf8()).object();
            // cheapest starts at HUGE_VAL so that the first alternative's cost replaces it. If
            // costList held only the drive, it would stay infinite and the comparison at
            // alternativeCost would fail.
            double vfd = 0, cheapest = HUGE_VAL;
            for (const QJsonValue &c : e["costList"].toArray()) {
                const QJsonObject o = c.toObject();
                if (o["method"].toString() == MethodIdentifier(ControlMethod::VariableSpeedDrive))
                    vfd = o["annualCost"].toDouble();
                else
                    cheapest = std::min(cheapest, o["annualCost"].toDouble());
            }
            // The smallest saving row is the one against the cheapest alternative.
            const QJsonArray rows = e["savingsRows"].toArray();
            // last() depends on savingsRows running from the largest saving to the smallest. An
            // empty array would give an empty object, and every field read from it would be zero
            // or empty.
            const QJsonObject least = rows.last().toObject();
            const SiteProject &p = read.projects[i];
            QCOMPARE(p.driveCost, vfd);
            QCOMPARE(p.alternativeCost, cheapest);
            QCOMPARE(p.costSavings, least["costSavings"].toDouble());
            QCOMPARE(p.figures.annualCost(p.alternative), cheapest); // on a tie either method is the cheapest
            QCOMPARE(p.annualHours, e["annualHours"].toInt());
            // The results page words a loss as "None"; the site keeps the signed figure, so the totals stay true.
            if (least["energyRed"].toBool())
                QVERIFY(p.energySavedKWh < 0);
            else
                QCOMPARE(FormatGrouped(0, p.energySavedKWh, Dot()), least["energyText"].toString());
            // Rebuilds the payback text the results page shows: Years as the figure grouped with
            // three decimals followed by " Years", Immediately and Never as fixed words.
            const QString payback = p.payback.kind == Payback::Years
                                        ? FormatGrouped(3, p.payback.years, Dot()) + " Years"
                                    : p.payback.kind == Payback::Immediately ? QStringLiteral("Immediately")
                                                                             : QStringLiteral("Never");
            QCOMPARE(payback, least["paybackText"].toString());
            drive += vfd;
            alternative += cheapest;
            savings += least["costSavings"].toDouble();
        }
        // The totals come from SiteTotalsOf on their own. QCOMPARE on doubles is a fuzzy
        // comparison, so adding the same values in a different order does not fail it.
        const SiteTotals t = SiteTotalsOf(read.projects);
        QCOMPARE(t.projects, GoodFixtures.size());
        QCOMPARE(t.driveCost, drive);
        QCOMPARE(t.alternativeCost, alternative);
        QCOMPARE(t.costSavings, savings);
        QVERIFY(t.mixedCurrencies()); // dollars and the euro project
    }

    // Each row gives an investment and a yearly benefit, and the payback kind and years that
    // TotalPayback must return. years is 0 whenever the kind is not Years.
    void totalPayback_data()
    {
        QTest::addColumn<double>("investment");
        QTest::addColumn<double>("benefit");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("years");
        // 30000 / 12000 = 2.5 years.
        QTest::newRow("years") << 30000.0 << 12000.0 << int(Payback::Years) << 2.5;
        // A negative investment, that is incentives above cost, with a positive benefit pays back
        // Immediately.
        QTest::newRow("paid by incentives") << -500.0 << 1000.0 << int(Payback::Immediately) << 0.0;
        QTest::newRow("nothing comes back") << 30000.0 << 0.0 << int(Payback::Never) << 0.0;
        // A negative benefit never pays back, just as a zero benefit does.
        QTest::newRow("a loss") << 30000.0 << -10.0 << int(Payback::Never) << 0.0;
    }
    void totalPayback()
    {
        QFETCH(double, investment);
        QFETCH(double, benefit);
        QFETCH(int, kind);
        QFETCH(double, years);
        // The kind is compared as an int because the data column holds it as an int.
        const Payback p = TotalPayback(investment, benefit);
        QCOMPARE(int(p.kind), kind);
        QCOMPARE(p.years, years);
    }

    // The payback of the totals is not the sum or the mean of the rows' paybacks.
    void totalsPaybackIsOfTheSums()
    {
        SiteProject a = Made("A", Application::Fan, 1000, Payback::Years, 1);
        a.investment = 1000;
        a.yearlyBenefit = 1000;
        SiteProject b = Made("B", Application::Pump, 100, Payback::Years, 10);
        b.investment = 1000;
        b.yearlyBenefit = 100;
        // A alone pays back in 1 year and B in 10. The site's figure must be (1000 + 1000) / (1000
        // + 100) = 2000 / 1100 ≈ 1.818 years, not the sum 11 or the mean 5.5.
        const SiteTotals t = SiteTotalsOf({a, b});
        QCOMPARE(int(t.payback.kind), int(Payback::Years));
        QCOMPARE(t.payback.years, 2000.0 / 1100.0);
    }

    // An empty reason only requires that some non-empty reason is given, since every string
    // contains "". The missing file fails at listing, the others fail when read.
    void failuresAreListedWithTheirReason_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cooling tower") << Fixture("cooling_tower.KVD") << "Only fan and pump projects";
        QTest::newRow("no application") << Fixture("missing_application.KVD") << "";
        QTest::newRow("empty") << Fixture("empty.KVD") << "";
        QTest::newRow("no currency") << Fixture("missing_currency.KVD") << "";
        QTest::newRow("missing file") << Fixture("no_such_project.KVD") << "No such file or folder.";
    }
    void failuresAreListedWithTheirReason()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QList<SiteFailure> failures;
        // SiteProjectFiles reports the paths it cannot list into failures, and ReadSite reports
        // the files it cannot read. A test case expects exactly one failure from the two together.
        const QStringList files = SiteProjectFiles({Fixture("fan_defaults.KVD"), file}, false, &failures);
        SiteRead read = ReadSite(files, ResultsTexts::Translated(), Dot());
        // Listing failures are put first, and in every row one of the two lists is empty, so
        // failures[0] is the bad file either way.
        read.failures = failures + read.failures;
        QCOMPARE(read.projects.size(), 1);
        QCOMPARE(read.failures.size(), 1);
        // The failure keeps the path exactly as it was passed in, not a cleaned-up form of it.
        QCOMPARE(read.failures[0].path, file);
        QVERIFY(!read.failures[0].reason.trimmed().isEmpty());
        QVERIFY2(read.failures[0].reason.contains(reason), qPrintable(read.failures[0].reason));
        // Left out of the totals: they are those of the one good project.
        QCOMPARE(SiteTotalsOf(read.projects).costSavings, read.projects[0].costSavings);
    }

    // A folder gives its project files in name order, any case of the extension, subfolders only when asked.
    void folders()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("hall/north"));
        const QString fan = Fixture("fan_defaults.KVD");
        // Each file is a copy of a good project, so anything left out is left out because of its
        // name or place, not its content.
        QVERIFY(QFile::copy(fan, dir.filePath("b.KVD")));
        QVERIFY(QFile::copy(fan, dir.filePath("A.kvd")));
        // notes.txt holds a valid project but lacks the extension, so it must not be listed even
        // though it would read.
        QVERIFY(QFile::copy(fan, dir.filePath("notes.txt")));
        QVERIFY(QFile::copy(fan, dir.filePath("hall/north/c.KVD")));
        // Without recursion the subfolder's c.KVD is left out, and a null failures pointer is
        // accepted.
        QStringList flat = SiteProjectFiles({dir.path()}, false, nullptr);
        QCOMPARE(flat, (QStringList{dir.filePath("A.kvd"), dir.filePath("b.KVD")}));
        QStringList deep = SiteProjectFiles({dir.path()}, true, nullptr);
        // Two top-level files plus the one in hall/north; notes.txt is still excluded.
        QCOMPARE(deep.size(), 3);
        QVERIFY(deep.contains(dir.filePath("hall/north/c.KVD")));
    }

    // Savings are dryer 500, Ash -20, Boiler 900 and Cooler 100. Paybacks are Cooler Immediately,
    // dryer 3 years, Boiler 4.5 years and Ash Never.
    void sortAndFilter_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<int>("application"); // -1 all
        QTest::addColumn<QStringList>("names");
        QTest::newRow("savings, largest first")
            << int(SiteColumn::CostSavings) << false << -1 << QStringList{"Boiler", "dryer", "Cooler", "Ash"};
        QTest::newRow("savings, smallest first")
            << int(SiteColumn::CostSavings) << true << -1 << QStringList{"Ash", "Cooler", "dryer", "Boiler"};
        QTest::newRow("name, letters before case")
            << int(SiteColumn::Project) << true << -1 << QStringList{"Ash", "Boiler", "Cooler", "dryer"};
        // Never has no number: it goes last whichever way.
        QTest::newRow("payback, quickest first")
            << int(SiteColumn::Payback) << true << -1 << QStringList{"Cooler", "dryer", "Boiler", "Ash"};
        // Reversing the order reverses only the rows with a payback; Ash, which has none, stays
        // last.
        QTest::newRow("payback, slowest first")
            << int(SiteColumn::Payback) << false << -1 << QStringList{"Boiler", "dryer", "Cooler", "Ash"};
        // The filter keeps the two pumps, and the sort on savings puts Boiler at 900 before Ash at
        // -20.
        QTest::newRow("pumps only") << int(SiteColumn::CostSavings) << false << int(Application::Pump)
                                    << QStringList{"Boiler", "Ash"};
        QTest::newRow("fans only") << int(SiteColumn::Project) << true << int(Application::Fan)
                                   << QStringList{"Cooler", "dryer"};
    }
    void sortAndFilter()
    {
        QFETCH(int, column);
        QFETCH(bool, ascending);
        QFETCH(int, application);
        QFETCH(QStringList, names);
        const QList<SiteProject> projects{Made("dryer", Application::Fan, 500, Payback::Years, 3),
                                          Made("Ash", Application::Pump, -20, Payback::Never),
                                          Made("Boiler", Application::Pump, 900, Payback::Years, 4.5),
                                          Made("Cooler", Application::Fan, 100, Payback::Immediately)};
        // A default SiteFilter keeps every application, as the rows with -1 return all four
        // projects.
        SiteFilter filter;
        if (application >= 0)
            filter.application = Application(application);
        QCOMPARE(Names(projects, SiteRowOrder(projects, SiteColumn(column), ascending, filter)), names);
        // The totals of a filtered view are those of its rows only.
        const QList<int> rows = SiteRowOrder(projects, SiteColumn(column), ascending, filter);
        double sum = 0;
        for (int i : rows)
            sum += projects[i].costSavings;
        // Passing the row list limits SiteTotalsOf to those rows. For pumps only that is 900 +
        // (-20) = 880.
        QCOMPARE(SiteTotalsOf(projects, rows).costSavings, sum);
    }

    // The optional columns appear only with a project that has them.
    // A project with the economics on brings the NPV and IRR of the drive against the row's alternative, as
    // `estimate --json` computes them; one with the realistic model on is marked.
    void extensionsReachTheirColumns()
    {
        QTemporaryDir dir;
        QFile source(Fixture("fan_defaults.KVD"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray classic = source.readAll();
        const QString plain = dir.filePath(QStringLiteral("plain.KVD"));
        const QString extended = dir.filePath(QStringLiteral("extended.KVD"));
        QFile a(plain), b(extended);
        QVERIFY(a.open(QIODevice::WriteOnly) && a.write(classic) == classic.size());
        // Appends a [FILE INFO] block with CRLF lines after the unchanged project, turning on the
        // economics and the realistic model. The plain copy is identical apart from this block.
        const QByteArray block = "[FILE INFO]\r\n\r\neconomics=on\r\nmodel=realistic\r\n";
        QVERIFY(b.open(QIODevice::WriteOnly) && b.write(classic + block) == classic.size() + block.size());
        // Closing flushes both files before ReadSite opens them.
        a.close();
        b.close();

        const SiteRead read = ReadSite({plain, extended}, ResultsTexts::Translated(), Dot());
        QVERIFY2(read.failures.isEmpty(), qPrintable(read.failures.value(0).reason));
        QCOMPARE(read.projects.size(), 2);
        // The projects are picked by path, so these checks hold whatever order ReadSite returns
        // them in.
        const SiteProject &off = read.projects[0].path == plain ? read.projects[0] : read.projects[1];
        const SiteProject &on = read.projects[0].path == plain ? read.projects[1] : read.projects[0];
        QVERIFY(!off.extras.npv && !off.extras.irr && !off.extras.realistic);
        QVERIFY(on.extras.realistic);
        // The NPV must be present once the economics are on. The IRR may be missing, and the loop
        // below accepts either case as long as it agrees with the CLI.
        QVERIFY(on.extras.npv);

        const CliRun run = RunCli({"estimate", extended, "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject economics = QJsonDocument::fromJson(run.out.toUtf8()).object()["economics"].toObject();
        bool found = false;
        for (const QJsonValue &m : economics["methods"].toArray()) {
            // Only the method that is this row's alternative is compared, since the site row shows
            // the drive against that one.
            if (m["method"].toString() != MethodIdentifier(on.alternative))
                continue;
            found = true;
            QCOMPARE(*on.extras.npv, m["npv"].toDouble());
            // A null irr in the JSON means no rate was found, so the project must hold no value
            // rather than a zero.
            if (m["irr"].isNull())
                QVERIFY(!on.extras.irr);
            else
                QCOMPARE(on.extras.irr.value_or(-1), m["irr"].toDouble());
        }
        // Fails if the row's alternative does not appear in the CLI's economics list at all.
        QVERIFY(found);
        const QList<SiteColumn> columns = SiteColumnsFor(read.projects);
        QVERIFY(columns.contains(SiteColumn::Npv) && columns.contains(SiteColumn::Realistic));
    }

    void optionalColumns()
    {
        QList<SiteProject> projects{Made("A", Application::Fan, 1, Payback::Never)};
        QList<SiteColumn> columns = SiteColumnsFor(projects);
        QVERIFY(!columns.contains(SiteColumn::Npv));
        QVERIFY(!columns.contains(SiteColumn::Irr));
        QVERIFY(!columns.contains(SiteColumn::Realistic));
        SiteProject b = Made("B", Application::Fan, 1, Payback::Never);
        b.extras.npv = 1234.5;
        b.extras.irr = 0.125;
        projects << b;
        columns = SiteColumnsFor(projects);
        QVERIFY(columns.contains(SiteColumn::Npv));
        QVERIFY(columns.contains(SiteColumn::Irr));
        QVERIFY(!columns.contains(SiteColumn::Realistic));
        // The IRR is stored as a fraction and shown as a percent: 0.125 becomes 12.5.
        QCOMPARE(SiteCellValue(projects[1], SiteColumn::Irr).toDouble(), 12.5);
        QVERIFY(!SiteCellValue(projects[0], SiteColumn::Npv).isValid()); // no figure, not a zero
        // Only B has an NPV, so the total is B's 1234.5; A's missing figure adds nothing and does
        // not make the total empty.
        QCOMPARE(SiteTotalsOf(projects).npv.value_or(-1), 1234.5);
        // The realistic flag alone, with no economics figures, is enough to bring its column.
        projects[0].extras.realistic = true;
        QVERIFY(SiteColumnsFor(projects).contains(SiteColumn::Realistic));
    }

    // The CSV for scripts: one header line, "." decimals whatever the separators of the figures, fields with
    // commas and quotes quoted, one line per project.
    void csv()
    {
        // Comma first and dot second, the reverse of Dot(). The CSV numbers must still parse with
        // "." below.
        SiteRead read = ReadSite({Fixture("fan_defaults.KVD"), Fixture("utf8_names.KVD")}, ResultsTexts::Translated(),
                                 Separators{u',', u'.'});
        QCOMPARE(read.projects.size(), 2);
        // A name with a comma and quotes forces the writer to quote the field and double the
        // quotes inside it.
        read.projects[0].projectName = QStringLiteral("Hall 3, \"north\"");
        const QList<QStringList> rows = ParseCsv(QString::fromUtf8(SiteCsvBytes(read.projects)));
        QCOMPARE(rows.size(), 3);
        const QStringList header = rows[0];
        QCOMPARE(header.value(0), QStringLiteral("project"));
        QCOMPARE(rows[1].value(0), QStringLiteral("Hall 3, \"north\""));
        QCOMPARE(rows[2].value(0), read.projects[1].projectName); // UTF-8 kept
        for (int r = 1; r <= 2; ++r) {
            QCOMPARE(rows[r].size(), header.size());
            const SiteProject &p = read.projects[r - 1];
            bool ok = false;
            QCOMPARE(rows[r][header.indexOf("cost_savings")].toDouble(&ok), std::round(p.costSavings * 1e4) / 1e4);
            QVERIFY(ok);
            QCOMPARE(rows[r][header.indexOf("motor_power_kw")].toDouble(&ok), std::round(p.motorPowerKW * 1e4) / 1e4);
            QVERIFY(ok);
            // Both fixtures must come out as "FAN".
            QCOMPARE(rows[r][header.indexOf("application")], QStringLiteral("FAN"));
        }
    }

    // The workbook read back by a spreadsheet reader: sheets, numbers as numbers with formats, the header
    // frozen, the filter, the totals, the ten points of each project.
    void xlsx()
    {
        // The system's Python, which the distribution's spreadsheet reader belongs to, before any other.
        QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
        // Falls back to any python3 on the PATH when there is none in /usr/bin.
        if (python.isEmpty())
            python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const SiteRead read = ReadFixtures({"fan_defaults.KVD", "pump_custom_curve.KVD"});
        QTemporaryDir dir;
        const QString path = dir.filePath("site.xlsx");
        QString error;
        QVERIFY2(WriteSiteXlsx(read, path, &error), qPrintable(error));
        // Loads the workbook twice. The second load, with data_only, reads stored values instead
        // of formulas, and is used only for the last row of Projects, the totals. The output is
        // printed as JSON for the checks below.
        const char *script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
vals = openpyxl.load_workbook(sys.argv[1], data_only=True)
out = {'sheets': wb.sheetnames}
ws = wb['Projects']
out['freeze'] = ws.freeze_panes
out['filter'] = ws.auto_filter.ref
out['header'] = [c.value for c in ws[1]]
out['rows'] = [[{'v': c.value, 't': c.data_type, 'f': c.number_format} for c in r] for r in ws.iter_rows(min_row=2)]
out['totals'] = [c.value for c in vals['Projects'][ws.max_row]]
pp = wb['Per point']
out['perPointRows'] = pp.max_row
out['perPointFreeze'] = pp.freeze_panes
out['perPointHeader'] = [c.value for c in pp[1]]
out['perPointSecond'] = [c.value for c in pp[2]]
print(json.dumps(out, default=str))
)";
        QProcess py;
        py.start(python, {"-c", QString::fromLatin1(script), path});
        // Waits up to 60 seconds; a reader that hangs fails the test instead of blocking it.
        QVERIFY(py.waitForFinished(60000));
        const QByteArray err = py.readAllStandardError();
        // Skips only when the module is missing; any other error output fails at the exit-code
        // check with the output shown.
        if (err.contains("No module named 'openpyxl'"))
            QSKIP("python3-openpyxl is not installed");
        QVERIFY2(py.exitCode() == 0, err.constData());
        const QJsonObject o = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
        // The three sheet names in this order.
        QCOMPARE(o["sheets"].toArray().toVariantList(), (QVariantList{"Projects", "Per point", "Assumptions"}));
        // A2 freezes the header row only.
        QCOMPARE(o["freeze"].toString(), QStringLiteral("A2"));
        QVERIFY(o["filter"].toString().startsWith("A1:"));

        const QStringList header = o["header"].toVariant().toStringList();
        const int savings = header.indexOf(SiteColumnTitle(SiteColumn::CostSavings));
        const int hours = header.indexOf(SiteColumnTitle(SiteColumn::AnnualHours));
        QVERIFY(savings >= 0 && hours >= 0);
        const QJsonArray rows = o["rows"].toArray();
        for (int r = 0; r < 2; ++r) {
            const QJsonObject cell = rows[r].toArray()[savings].toObject();
            // "n" is a numeric cell, so the savings are stored as a number with a grouped number
            // format and not as text.
            QCOMPARE(cell["t"].toString(), QStringLiteral("n"));
            QCOMPARE(cell["v"].toDouble(), read.projects[r].costSavings);
            QVERIFY2(cell["f"].toString().contains("#,##0"), qPrintable(cell["f"].toString()));
            QCOMPARE(rows[r].toArray()[hours].toObject()["v"].toDouble(), double(read.projects[r].annualHours));
            // The first column, the project name, is a string cell.
            QCOMPARE(rows[r].toArray()[0].toObject()["t"].toString(), QStringLiteral("s"));
        }
        // The totals row must hold the same sum that SiteTotalsOf gives.
        QCOMPARE(o["totals"].toArray()[savings].toDouble(), SiteTotalsOf(read.projects).costSavings);

        // One header row plus FlowPointCount rows for each of the two projects.
        QCOMPARE(o["perPointRows"].toInt(), 1 + 2 * FlowPointCount);
        // B2 freezes both the header row and the first column.
        QCOMPARE(o["perPointFreeze"].toString(), QStringLiteral("B2"));
        const QJsonArray second = o["perPointSecond"].toArray();
        QCOMPARE(second[1].toDouble(), 100.0);
        // The third cell of the first data row must be the first project's hours at its first
        // point.
        QCOMPARE(second[2].toDouble(), read.projects[0].figures.HoursAtPoint[0]);
    }

    // A workbook that cannot be written leaves no file.
    void xlsxUnwritable()
    {
        const SiteRead read = ReadFixtures({"fan_defaults.KVD"});
        QString error;
        // The folder does not exist, so the write must fail and give an error text.
        QVERIFY(!WriteSiteXlsx(read, "/nonexistent-folder/site.xlsx", &error));
        QVERIFY(!error.isEmpty());
    }

    void json()
    {
        // The cooling tower in the middle is refused and goes into failures; the other two become
        // projects.
        SiteRead read = ReadFixtures({"fan_defaults.KVD", "cooling_tower.KVD", "yearly_incentive.KVD"});
        const QJsonObject o = QJsonDocument::fromJson(SiteJsonBytes(read)).object();
        QCOMPARE(o["projects"].toArray().size(), 2);
        QCOMPARE(o["failures"].toArray().size(), 1);
        QVERIFY(o["failures"].toArray()[0].toObject()["reason"].toString().contains("Only fan and pump"));
        const QJsonObject totals = o["totals"].toObject();
        // The totals sum only the two projects, so the failed file adds nothing.
        QCOMPARE(totals["cost_savings"].toDouble(), read.projects[0].costSavings + read.projects[1].costSavings);
        QCOMPARE(totals["projects"].toInt(), 2);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestSite)
#include "tst_site.moc"
