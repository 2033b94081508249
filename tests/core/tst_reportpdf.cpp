// The report as a PDF, read back as a reader of the file sees it: kelvadra-cli report and the in-process writer.
#include "CliRun.h"
#include "PageInk.h"
#include "PdfText.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportPdf.h"
#include "core/reports/ReportTemplate.h"
#include "core/setup/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The user's letterhead as the setup dialog stores it, in a settings folder of the test's own.
struct Letterhead
{
    // The folder and its settings file are removed when the object goes, after the destructor body
    // has put the variable back.
    QTemporaryDir config;
    // Read in the member initialiser, before the constructor body overwrites the variable.
    QByteArray previous = qgetenv("XDG_CONFIG_HOME");

    Letterhead(bool showCustomer, const QString &company, const QString &preparedBy)
    {
        QDir(config.path()).mkpath(QStringLiteral("Marvolt"));
        SettingsStore reg(config.filePath(QStringLiteral("Marvolt/KVR.ini")));
        // L1 is the flag letterheadWithoutCustomerBlock sets false to lose the "To:" block; CPINFO
        // and PREP hold the company text and the preparer's name.
        reg.WriteBool(QStringLiteral("PROGRAM"), QStringLiteral("L1"), showCustomer);
        reg.WriteString(QStringLiteral("USER"), QStringLiteral("CPINFO"), company);
        reg.WriteString(QStringLiteral("USER"), QStringLiteral("PREP"), preparedBy);
        // Set only after the file is written, so processes started while the object lives inherit
        // this folder as their configuration home.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    ~Letterhead() { qputenv("XDG_CONFIG_HOME", previous); }
};

QString PdfInfo(const QString &path, const QString &field)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(60000);
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1);
    }
    return QStringLiteral("<none>");
}

// The template's box of an element, in millimetres from the sheet's corner.
QRectF SheetBox(const QString &name)
{
    // The template is held in a local so the pointer FindElement returns stays valid; an unknown
    // name gives a null rectangle, which contains no word.
    const ReportDocument layout = EnergyReportTemplate();
    const ReportElement *e = FindElement(layout, name);
    // Adding the margin turns the printable-area box into sheet coordinates, the frame the PDF's
    // word boxes are compared in.
    return e ? e->box.translated(ReportMarginMm, ReportMarginMm) : QRectF();
}

// The words of a phrase on a page that all lie inside area, or none.
QList<const PdfWord *> PhraseIn(const PdfText &text, int page, const QString &phrase, const QRectF &area)
{
    // Skipping empty parts keeps a doubled blank from asking for an empty word.
    const QStringList parts = phrase.split(u' ', Qt::SkipEmptyParts);
    // Each start position is tried in turn: the parts must be consecutive words on the page, each
    // box wholly inside area. "Percentage Flow (%)" is on every chart, so a run outside the box
    // breaks off and the search goes on to the one inside it; the first full run wins.
    for (qsizetype i = 0; i + parts.size() <= text.words.size(); ++i) {
        QList<const PdfWord *> found;
        for (qsizetype k = 0; k < parts.size(); ++k) {
            const PdfWord &w = text.words[i + k];
            if (w.page != page || w.text != parts[k] || !area.contains(w.box))
                break;
            found << &w;
        }
        if (found.size() == parts.size())
            return found;
    }
    return {};
}

// One page of a PDF as poppler draws it, at dpi.
QImage PdfPage(const QString &pdf, int page, int dpi)
{
    // With -singlefile pdftoppm adds no page number, so the picture is the prefix plus ".png",
    // beside the PDF in its temporary folder.
    const QString prefix = pdf + QLatin1String("-page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    p.waitForFinished(60000);
    // If pdftoppm could not run or failed, the file is missing and the image null, which the
    // caller checks.
    return QImage(prefix + QLatin1String(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    // Runs the command-line report with a letterhead that shows the customer block, then checks
    // page count and size, the figures on page 1, where six elements sit and the document
    // information.
    void workedExampleFromTheCli()
    {
        Letterhead letterhead(true, QStringLiteral("Brisel Engineering\nMill Lane 4"), QStringLiteral("J. Brisel"));
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("report.pdf"));
        const CliRun r = RunCli({"report", Fixture("fan_defaults.KVD"), "--format", "pdf", "--output", pdf}, true);
        QCOMPARE(r.exitCode, 0);
        // A successful run prints nothing on standard output.
        QVERIFY(r.out.isEmpty());
        const PdfText text = ReadPdfText(pdf);
        QVERIFY2(text.ok, qPrintable(text.error));

        // Two US Letter pages.
        QCOMPARE(text.pages.size(), 2);
        for (const QSizeF &page : text.pages) {
            // Page sizes come back in millimetres and must lie within half a millimetre of the
            // report's sheet.
            QVERIFY(qAbs(page.width() - ReportPageWidthMm) < 0.5);
            QVERIFY(qAbs(page.height() - ReportPageHeightMm) < 0.5);
        }

        // The figures of the worked example, and the user's letterhead.
        const QString page1 = text.pageText(1);
        // The stored two-line company text is expected back in page 1's text with its lines
        // separated by a blank.
        for (const char *figure : {"8,760 Hours", "$ 0.10", "150.0 HP", "95.0 %", "97.0 %", "$ 12,000", "2,102.4 Hrs",
                                   "24 %", "0.0 Hrs", "$ 22,736", "$ 103,142", "$ 80,406", "804,064", "0.149 Years",
                                   "Brisel Engineering Mill Lane 4", "J. Brisel", "Fan Application", "Page: 1/2"})
            QVERIFY2(page1.contains(QLatin1String(figure)), figure);
        QVERIFY(text.pageText(2).contains(QLatin1String("Page: 2/2")));

        // Elements at their template positions: a left-aligned caption, a right-aligned value, a heading,
        // a flow label and the second page's page number.
        struct Placed
        {
            const char *element;
            const char *word;
            int page;
            bool rightAligned;
        };
        // Right-aligned values are matched by their right edge, the others by their left edge.
        const Placed placed[] = {{"FLD01", "Cost", 1, false},          {"KWHR_FIELD", "0.10", 1, true},
                                 {"HDR04", "Duty", 1, false},          {"Memo17", "100%", 1, true},
                                 {"VFDCOST_FIELD", "12,000", 1, true}, {"Memo32", "2/2", 2, false}};
        for (const Placed &p : placed) {
            const QRectF box = SheetBox(QLatin1String(p.element));
            const PdfWord *w = text.find(p.page, QLatin1String(p.word));
            QVERIFY2(w, p.word);
            // Positive x means the word sits right of its edge; up to 2 mm either way passes, and
            // the top may lie from 1 mm above to 2 mm below the box's top. Example: a value ending
            // 1.2 mm short of its box's right edge gives x = -1.2 and passes.
            const double x = p.rightAligned ? w->box.right() - box.right() : w->box.left() - box.left();
            QVERIFY2(qAbs(x) < 2, qPrintable(QStringLiteral("%1 off by %2 mm across").arg(p.element).arg(x)));
            QVERIFY2(w->box.top() >= box.top() - 1 && w->box.top() <= box.top() + 2,
                     qPrintable(
                         QStringLiteral("%1 at %2 mm, box at %3 mm").arg(p.element).arg(w->box.top()).arg(box.top())));
        }

        // The document names its project and nobody else: author, subject and creator are there, and blank.
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")).trimmed(), QStringLiteral("fan_defaults"));
        for (const QString &field : {QStringLiteral("Creator"), QStringLiteral("Author"), QStringLiteral("Subject")})
            QVERIFY2(PdfInfo(pdf, field).trimmed().isEmpty(), qPrintable(field));
    }

    // Page 2 as a reader of the PDF finds it: each chart's title, axis titles, legend names and axis values are
    // text, inside the chart's box, at 7 pt or more, and each chart is drawn across its box.
    void chartsAreTextAcrossTheirBoxes()
    {
        Letterhead letterhead(true, QString(), QString());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("report.pdf"));
        QCOMPARE(RunCli({"report", Fixture("fan_defaults.KVD"), "--format", "pdf", "--output", pdf}, true).exitCode, 0);
        const PdfText text = ReadPdfText(pdf);
        QVERIFY2(text.ok, qPrintable(text.error));
        // pdftotext's word height for a point of the report's font, from its own 10 pt text.
        const PdfWord *pageLabel = text.find(2, QStringLiteral("Page:"));
        QVERIFY(pageLabel);
        // Example: a 3.5 mm high label gives 0.35 mm per point, so a chart word must be at least
        // 2.45 mm high to count as 7 pt.
        const double mmPerPoint = pageLabel->box.height() / 10;

        struct Phrase
        {
            const char *text;
            bool upright; // written up the left side
        };
        struct Chart
        {
            const char *element;
            QList<Phrase> phrases;
        };
        // Phrases are looked for only inside their chart's box, so the shared "Percentage Flow
        // (%)" and "100" are checked once per chart.
        const Chart charts[] = {
            {"ENERGY_PICTURE1",
             {{"Annual Operating Cost / Fan Application", false},
              {"Operating cost $", true},
              {"Percentage Flow (%)", false},
              {"Inverter", false},
              {"Outlet Damper", false},
              {"Inlet Vane", false},
              {"10,000", false},
              {"50", false},
              {"100", false}}},
            {"ENERGY_PICTURE2",
             {{"Annual Hours of operation per percentage Flow Graph for Fans", false},
              {"Annual Hours", true},
              {"Percentage Flow (%)", false},
              {"1,000", false},
              {"100", false}}},
            {"ENERGY_PICTURE3",
             {{"Percentage Time per percentage Flow Graph for Fans", false},
              {"Percentage Time (%)", true},
              {"Percentage Flow (%)", false},
              {"10", false},
              {"100", false}}},
        };
        // The rendering covers the whole sheet, so the sheet-based boxes scale to pixels by dpi /
        // 25.4 alone: about 3.94 pixels per millimetre at 100 dpi.
        const int dpi = 100;
        const QImage page2 = PdfPage(pdf, 2, dpi);
        QVERIFY(!page2.isNull());
        for (const Chart &chart : charts) {
            const QRectF box = SheetBox(QLatin1String(chart.element));
            for (const Phrase &phrase : chart.phrases) {
                const QList<const PdfWord *> words = PhraseIn(text, 2, QLatin1String(phrase.text), box);
                QVERIFY2(
                    !words.isEmpty(),
                    qPrintable(
                        QStringLiteral("%1 not in %2").arg(QLatin1String(phrase.text), QLatin1String(chart.element))));
                for (const PdfWord *w : words) {
                    // For text written upwards the box's width is the letters' height.
                    const double points = (phrase.upright ? w->box.width() : w->box.height()) / mmPerPoint;
                    QVERIFY2(points >= 7, qPrintable(QStringLiteral("%1 at %2 pt").arg(w->text).arg(points)));
                }
            }
            const double k = dpi / 25.4;
            const double span = InkSpan(page2, QRectF(box.topLeft() * k, box.size() * k), k);
            QVERIFY2(span >= 0.9,
                     qPrintable(QStringLiteral("%1 drawn across %2").arg(QLatin1String(chart.element)).arg(span)));
        }
    }

    void letterheadWithoutCustomerBlock()
    {
        // With the customer block off, page 1 must have no "To:" yet still carry the report's
        // body.
        Letterhead letterhead(false, QString(), QString());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("report.pdf"));
        QCOMPARE(RunCli({"report", Fixture("utf8_names.KVD"), "--format", "pdf", "--output", pdf}, true).exitCode, 0);
        const PdfText text = ReadPdfText(pdf);
        QVERIFY2(text.ok, qPrintable(text.error));
        QVERIFY(!text.find(1, QStringLiteral("To:")));
        QVERIFY(text.pageText(1).contains(QLatin1String("Annual Energy Savings")));
    }

    void severalProjectsIntoAFolder()
    {
        Letterhead letterhead(true, QString(), QString());
        QTemporaryDir out;
        QTemporaryDir in;
        const QString plant = in.filePath(QStringLiteral("Plant A.rev.KVD"));
        QVERIFY(QFile::copy(Fixture("kw_euro.KVD"), plant));
        const CliRun r =
            RunCli({"report", Fixture("fan_defaults.KVD"), plant, "--format", "pdf", "--output-dir", out.path()}, true);
        QCOMPARE(r.exitCode, 0);
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("fan_defaults.pdf"))));
        const PdfText text = ReadPdfText(out.filePath(QStringLiteral("Plant A.rev.pdf")));
        QVERIFY2(text.ok, qPrintable(text.error));
        QVERIFY(text.pageText(1).contains(QLatin1String("kW")));
    }

    // Exit code 1 for runs that fail on their folder or project, 2 for refused arguments; an empty
    // missing means there is no file to check.
    void failuresLeaveNothingBehind_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("missing"); // a file that must not exist afterwards
        // A folder under the system temp folder that the run must not create.
        const QString nowhere = QDir::temp().filePath(QStringLiteral("no-such-folder-kelvadra/r.pdf"));
        QTest::newRow("folder missing") << QStringList{"report",   Fixture("fan_defaults.KVD"),
                                                       "--format", "pdf",
                                                       "--output", nowhere}
                                        << 1 << nowhere;
        QTest::newRow("project rejected")
            << QStringList{"report", Fixture("missing_power.KVD"), "--format", "pdf", "--output", "OUT"} << 1
            << QStringLiteral("OUT");
        QTest::newRow("no target") << QStringList{"report", Fixture("fan_defaults.KVD"), "--format", "pdf"} << 2
                                   << QString();
        QTest::newRow("two targets") << QStringList{"report",       Fixture("fan_defaults.KVD"),
                                                    "--format",     "pdf",
                                                    "--output",     "a.pdf",
                                                    "--output-dir", "."}
                                     << 2 << QStringLiteral("a.pdf");
        QTest::newRow("graph type 7") << QStringList{"report",       Fixture("fan_defaults.KVD"),
                                                     "--format",     "pdf",
                                                     "--output",     "b.pdf",
                                                     "--graph-type", "7"}
                                      << 2 << QStringLiteral("b.pdf");
    }

    void failuresLeaveNothingBehind()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, missing);
        Letterhead letterhead(true, QString(), QString());
        QTemporaryDir work;
        const QString previous = QDir::currentPath();
        // Relative outputs such as OUT, a.pdf and b.pdf resolve into the temporary folder and
        // vanish with it.
        QDir::setCurrent(work.path());
        const CliRun r = RunCli(args, true);
        // Checked before going back, since a relative path resolves against the current folder;
        // the folder is restored before any QCOMPARE, which returns early on failure and would
        // leave it changed.
        const bool left = !missing.isEmpty() && QFile::exists(missing);
        QDir::setCurrent(previous);
        QCOMPARE(r.exitCode, exitCode);
        // Every failure row expects a message on standard error.
        QVERIFY(!r.err.isEmpty());
        QVERIFY(!left);
    }

    void sameNameTwiceIsRefused()
    {
        Letterhead letterhead(true, QString(), QString());
        QTemporaryDir out;
        QTemporaryDir other;
        const QString twin = other.filePath(QStringLiteral("fan_defaults.KVD"));
        // The copy shares fan_defaults' base name but holds the kW project, so both map to
        // fan_defaults.pdf in one folder.
        QVERIFY(QFile::copy(Fixture("kw_euro.KVD"), twin));
        const CliRun r =
            RunCli({"report", Fixture("fan_defaults.KVD"), twin, "--format", "pdf", "--output-dir", out.path()}, true);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains(QLatin1String("already writes")));
        // The first project's report stands, not overwritten by the second.
        const PdfText text = ReadPdfText(out.filePath(QStringLiteral("fan_defaults.pdf")));
        QVERIFY2(text.ok, qPrintable(text.error));
        // 150.0 HP is a figure of fan_defaults, so the file on disk is still the first project's.
        QVERIFY(text.pageText(1).contains(QLatin1String("150.0 HP")));
    }
};

QTEST_GUILESS_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
