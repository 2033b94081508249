// kelvadra-cli report as a user runs it: every format, the picture options, the file names and the failures.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Pixels(double mm, int dpi)
{
    return int(std::lround(mm * dpi / 25.4));
}

QString Fan()
{
    return Fixture(QStringLiteral("fan_defaults.KVD"));
}

} // namespace

class TestCliReport : public QObject
{
    Q_OBJECT

    // The user's own letterhead stays out: every run reads the settings of an empty folder.
    QTemporaryDir m_config;

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no format") << QStringList{"report", Fan(), "--output", "x.pdf"};
        QTest::newRow("unknown format") << QStringList{"report", Fan(), "--format", "png", "--output", "x.png"};
        QTest::newRow("dpi too low") << QStringList{"report", Fan(), "--format", "gif", "--dpi", "10", "--output", "x"};
        QTest::newRow("dpi too high") << QStringList{"report", Fan(), "--format=gif", "--dpi=301", "--output=x"};
        QTest::newRow("dpi not a number")
            << QStringList{"report", Fan(), "--format", "bmp", "--dpi", "high", "--output", "x"};
        QTest::newRow("quality 0") << QStringList{"report",    Fan(), "--format", "jpeg",
                                                  "--quality", "0",   "--output", "x"};
        QTest::newRow("quality 101") << QStringList{"report",    Fan(), "--format", "jpeg",
                                                    "--quality", "101", "--output", "x"};
        QTest::newRow("no value") << QStringList{"report", Fan(), "--output", "x", "--format"};
        QTest::newRow("unknown paper") << QStringList{"report",  Fan(),   "--format", "pdf",
                                                      "--paper", "legal", "--output", "x.pdf"};
    }

    void usage()
    {
        QFETCH(QStringList, args);
        // Runs in an empty folder, where a wrongly accepted "x" would land.
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const CliRun r = RunCli(args);
        QDir::setCurrent(before);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains(QLatin1String("--format FORMAT")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // Each format into a folder: the project's name with the format's extension, a file of that kind.
    void everyFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("picture"); // Qt's name for a picture format, empty for documents
        QTest::addColumn<int>("pages");
        QTest::newRow("pdf") << "pdf"
                             << "fan_defaults.pdf" << QByteArray("%PDF") << QByteArray() << 0;
        QTest::newRow("rtf") << "rtf"
                             << "fan_defaults.rtf" << QByteArray("{\\rtf1") << QByteArray() << 0;
        QTest::newRow("html") << "html"
                              << "fan_defaults.html" << QByteArray("<!DOCTYPE html>") << QByteArray() << 0;
        QTest::newRow("gif") << "gif"
                             << "fan_defaults.gif" << QByteArray("GIF8") << QByteArray("gif") << 1;
        QTest::newRow("bmp") << "bmp"
                             << "fan_defaults.bmp" << QByteArray("BM") << QByteArray("bmp") << 1;
        QTest::newRow("jpeg") << "jpeg"
                              << "fan_defaults.jpg" << QByteArray("\xff\xd8") << QByteArray("jpeg") << 1;
        QTest::newRow("tiff") << "TIFF"
                              << "fan_defaults.tif" << QByteArray("II*") << QByteArray("tiff") << 2;
    }

    void everyFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, picture);
        QFETCH(int, pages);
        QTemporaryDir dir;
        const CliRun r = RunCli({"report", Fan(), "--format", format, "--output-dir", dir.path(), "--dpi", "60"}, true);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{fileName});
        const QString path = dir.filePath(fileName);
        QVERIFY(ReadAll(path).startsWith(start));
        if (picture.isEmpty())
            return;
        QImageReader reader(path);
        QCOMPARE(reader.format(), picture);
        QCOMPARE(reader.imageCount(), pages);
        // One picture holds both pages; TIFF has a picture per page.
        QCOMPARE(reader.size(), QSize(Pixels(215.9, 60), Pixels(279.4, 60) * (pages == 1 ? 2 : 1)));
    }

    // The RTF goes without the outer frames and grid lines; the PDF right after it has them.
    void rtfWithoutFramesThenPdfWith()
    {
        QTemporaryDir dir;
        const QString rtf = dir.filePath(QStringLiteral("a.rtf"));
        const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
        QCOMPARE(RunCli({"report", Fan(), "--format", "rtf", "--output", rtf}).exitCode, 0);
        QCOMPARE(RunCli({"report", Fan(), "--format", "pdf", "--output", pdf}).exitCode, 0);
        const QByteArray bytes = ReadAll(rtf);
        QVERIFY(bytes.contains("{\\sv SHAPE2}"));
        QVERIFY(!bytes.contains("{\\sv FRAME1}"));
        QVERIFY(!bytes.contains("{\\sv LINER1}"));
        QCOMPARE(bytes.count("\\pngblip"), 4); // the title picture and the three charts
        // The frame's rectangle is in the PDF's drawing: pdftoppm shows its left edge beside the savings grid.
        const QString png = dir.filePath(QStringLiteral("page"));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {"-r", "50", "-f", "1", "-l", "1", "-png", "-singlefile", pdf, png});
        QVERIFY(render.waitForFinished(30000));
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // FRAME1 runs down at 0.5 mm + the 10 mm margin, from 94 mm + 10 mm to 242 mm + 10 mm.
        const int x = Pixels(10.5, 50);
        int ink = 0;
        for (int y = Pixels(110, 50); y < Pixels(240, 50); ++y)
            for (int dx = -1; dx <= 1; ++dx)
                ink += page.pixelColor(x + dx, y).lightness() < 160 ? 1 : 0;
        QVERIFY(ink > Pixels(120, 50));
    }

    // What the customer typed stays text in the RTF and the HTML.
    void hostileCustomerStaysText()
    {
        QTemporaryDir dir;
        const QString project = Fixture(QStringLiteral("hostile_customer.KVD"));
        QCOMPARE(RunCli({"report", project, "--format", "rtf", "--output-dir", dir.path()}).exitCode, 0);
        QCOMPARE(RunCli({"report", project, "--format", "html", "--output-dir", dir.path()}).exitCode, 0);
        const QByteArray rtf = ReadAll(dir.filePath(QStringLiteral("hostile_customer.rtf")));
        QVERIFY(rtf.contains("J\\u252?rgen \\}\\{\\\\rtf1\\\\b \\u220?nsafe\\\\par"));
        QVERIFY(rtf.contains("C:\\\\Jobs\\\\\\{draft\\}"));
        QCOMPARE(rtf.count("{\\rtf1"), 1);
        const QString html = QString::fromUtf8(ReadAll(dir.filePath(QStringLiteral("hostile_customer.html"))));
        QVERIFY(html.contains(QLatin1String("&lt;b&gt;Smith &amp; Sons&lt;/b&gt;")));
        QVERIFY(html.contains(QLatin1String("&lt;script&gt;alert(1)&lt;/script&gt;")));
        QVERIFY(html.contains(QStringLiteral("12345 Z\u00fcrich")));
        QVERIFY(!html.contains(QLatin1String("<script")));
        QVERIFY(!html.contains(QLatin1String("<b>")));
    }

    // A project named with dots keeps them: only the last extension goes. The title is the same name, as the
    // window's export titles it.
    void dottedProjectName()
    {
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("Plant A.rev.KVD"));
        QVERIFY(QFile::copy(Fan(), project));
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(RunCli({"report", project, "--format", "jpeg", "--output-dir", out}).exitCode, 0);
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{"Plant A.rev.jpg"});

        const QString html = dir.filePath(QStringLiteral("r.html"));
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        QCOMPARE(RunCli({"report", project, "--format", "html", "--output", html}).exitCode, 0);
        QCOMPARE(RunCli({"report", project, "--format", "pdf", "--output", pdf}).exitCode, 0);
        QVERIFY(ReadAll(html).contains("<title>Plant A.rev</title>"));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(60000));
        const QString fields = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(fields.contains(QRegularExpression(QStringLiteral("(^|\n)Title: +Plant A\\.rev\n"))),
                 qPrintable(fields));
    }

    // A report never replaces a project it reads: given as --output, reached through a link, or named after
    // another project by --output-dir. Nothing is written for it; the other projects still get their reports.
    void reportOverItsProjectIsRefused_data()
    {
        QTest::addColumn<QStringList>("projects"); // in the folder
        QTest::addColumn<QString>("output");       // "-": --output-dir of the folder
        QTest::addColumn<QStringList>("written");  // reports expected in the folder
        QTest::newRow("--output is the project") << QStringList{"plant.KVD"} << "plant.KVD" << QStringList{};
        QTest::newRow("through a symbolic link") << QStringList{"plant.KVD"} << "link.pdf" << QStringList{};
        QTest::newRow("through a hard link") << QStringList{"plant.KVD"} << "hard.pdf" << QStringList{};
        QTest::newRow("--output-dir over a project named x.html")
            << QStringList{"x.html", "y.KVD"} << "-" << QStringList{"y.html"};
        QTest::newRow("--output-dir over the next project") << QStringList{"b.KVD", "b.html"} << "-" << QStringList{};
    }

    void reportOverItsProjectIsRefused()
    {
        QFETCH(QStringList, projects);
        QFETCH(QString, output);
        QFETCH(QStringList, written);
        QTemporaryDir dir;
        const QDir d(dir.path());
        QStringList args{"report"};
        for (const QString &p : projects) {
            QVERIFY(QFile::copy(Fan(), d.filePath(p)));
            args << d.filePath(p);
        }
        QVERIFY(QFile::link(d.filePath(projects[0]), d.filePath("link.pdf")));
        QCOMPARE(::link(QFile::encodeName(d.filePath(projects[0])).constData(),
                        QFile::encodeName(d.filePath("hard.pdf")).constData()),
                 0);
        args << "--format" << (output.endsWith(".pdf") ? "pdf" : "html");
        if (output == u"-")
            args << "--output-dir" << d.path();
        else
            args << "--output" << d.filePath(output);

        const CliRun r = RunCli(args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QLatin1String("not written")), qPrintable(r.err));
        const QByteArray original = ReadAll(Fan());
        for (const QString &p : projects)
            QCOMPARE(ReadAll(d.filePath(p)), original);
        for (const QString &report : written)
            QVERIFY2(ReadAll(d.filePath(report)).startsWith("<!DOCTYPE html>"), qPrintable(report));
        QStringList expected = projects + written + QStringList{"hard.pdf", "link.pdf"};
        expected.sort();
        QCOMPARE(d.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name), expected);
    }

    // Control characters typed into a project's texts (customer, currency, curve and fuel titles) never reach
    // a file that would then be invalid: the HTML and the RTF carry none, the chart SVGs parse as XML.
    void controlCharactersStayOut()
    {
        QTemporaryDir dir;
        const QString project = Fixture(QStringLiteral("control_characters.KVD"));
        for (const char *format : {"html", "rtf"})
            QCOMPARE(RunCli({"report", project, "--format", format, "--output-dir", dir.path()}).exitCode, 0);
        const QString html = QString::fromUtf8(ReadAll(dir.filePath(QStringLiteral("control_characters.html"))));
        const QByteArray rtf = ReadAll(dir.filePath(QStringLiteral("control_characters.rtf")));
        QVERIFY(html.contains(QLatin1String("Ann Lee")));
        QVERIFY(html.contains(QLatin1String("Mill Works")));
        QVERIFY(html.contains(QLatin1String("Dryer fan")));
        for (const QChar c : html)
            QVERIFY2(c.unicode() >= 0x20 || c == u'\n' || c == u'\t', qPrintable(QString::number(c.unicode(), 16)));
        for (const QChar c : html)
            QVERIFY2(c.unicode() < 0x7f || c.unicode() > 0x9f, qPrintable(QString::number(c.unicode(), 16)));
        for (const char c : rtf)
            QVERIFY2(uchar(c) >= 0x20 && uchar(c) != 0x7f ? true : c == '\n',
                     qPrintable(QString::number(uchar(c), 16)));
        QVERIFY(!rtf.contains("\\u133?") && !rtf.contains("\\u155?")); // C1 codes, escaped

        for (const char *data : {"cost", "hours", "time"}) {
            const QString svg = dir.filePath(QLatin1String(data) + QLatin1String(".svg"));
            const CliRun r = RunCli({"chart", project, "--data", data, "--output", svg});
            QCOMPARE(r.exitCode, 0);
            QFile file(svg);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            while (!xml.atEnd())
                xml.readNext();
            QVERIFY2(!xml.hasError(), qPrintable(data + (": " + xml.errorString())));
        }
        QVERIFY(SvgTexts(dir.filePath(QStringLiteral("cost.svg"))).join(u' ').contains(QLatin1String("R$")));
    }

    // The logo is named by the settings: a FIFO would hang the report for ever, /dev/zero fill the memory. Both
    // give the report without a logo, as a missing file does, and a picture gives it with one.
    void logoThatIsNoFile_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("/dev/zero") << "/dev/zero";
        QTest::newRow("picture") << Fixture(QStringLiteral("logo/logo.png"));
    }

    void logoThatIsNoFile()
    {
        QFETCH(QString, logo);
        QTemporaryDir config;
        QTemporaryDir dir;
        if (logo == u"fifo") {
            logo = dir.filePath(QStringLiteral("logo.png"));
            QCOMPARE(::mkfifo(QFile::encodeName(logo).constData(), 0600), 0);
        }
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("Marvolt"))));
        QFile ini(config.filePath(QStringLiteral("Marvolt/KVR.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[PROGRAM]\nL3=1\n[CUSTOMREP]\nLOGOFN=" + logo.toUtf8() + "\n");
        ini.close();
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString out = dir.filePath(QStringLiteral("r.html"));
        const CliRun r = RunCli({"report", Fan(), "--format", "html", "--output", out});
        qputenv("XDG_CONFIG_HOME", before);
        QCOMPARE(r.exitCode, 0);
        const QByteArray html = ReadAll(out);
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        // One picture more than without a logo, only when the logo is a picture.
        const QString plain = dir.filePath(QStringLiteral("plain.html"));
        QCOMPARE(RunCli({"report", Fan(), "--format", "html", "--output", plain}).exitCode, 0);
        const bool picture = QFileInfo(logo).isFile();
        QCOMPARE(html.count("<img "), ReadAll(plain).count("<img ") + (picture ? 1 : 0));
    }

    // The report speaks the window's German when the desktop does.
    void germanAsTheWindow()
    {
        QTemporaryDir dir;
        const QByteArray language = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", "de");
        const CliRun report = RunCli({"report", Fan(), "--format", "html", "--output-dir", dir.path()});
        const CliRun chart = RunCli({"chart", Fan(), "--data", "cost", "--output", dir.filePath("cost.svg")});
        const CliRun estimate = RunCli({"estimate", Fan()});
        qputenv("LANGUAGE", language);
        QCOMPARE(report.exitCode, 0);
        QCOMPARE(chart.exitCode, 0);
        QCOMPARE(estimate.exitCode, 0);
        const QString html = QString::fromUtf8(ReadAll(dir.filePath(QStringLiteral("fan_defaults.html"))));
        QVERIFY2(html.contains(QStringLiteral("Frequenzumrichter")), "report");
        QVERIFY(!html.contains(QLatin1String("Inverter")));
        QVERIFY(SvgTexts(dir.filePath("cost.svg"))
                    .contains(QStringLiteral("Jährliche Betriebskosten / Ventilatoranwendung")));
        QVERIFY2(estimate.out.contains(QStringLiteral("Frequenzumrichter")), qPrintable(estimate.out));
        QVERIFY2(estimate.out.contains(QStringLiteral("Jährliche Energiekosten:")), qPrintable(estimate.out));
    }

    void pictureOptions()
    {
        QTemporaryDir dir;
        const QString rough = dir.filePath(QStringLiteral("rough.jpg"));
        const QString fine = dir.filePath(QStringLiteral("fine.jpg"));
        QCOMPARE(RunCli({"report", Fan(), "--format", "jpeg", "--quality", "20", "--dpi", "100", "--output", rough})
                     .exitCode,
                 0);
        QCOMPARE(
            RunCli({"report", Fan(), "--format", "jpeg", "--quality=95", "--dpi=100", "--output=" + fine}).exitCode, 0);
        QCOMPARE(QImageReader(rough).size(), QSize(Pixels(215.9, 100), 2 * Pixels(279.4, 100)));
        QVERIFY(QFileInfo(rough).size() * 2 < QFileInfo(fine).size());
        // Without options: 150 dpi.
        const QString standard = dir.filePath(QStringLiteral("standard.gif"));
        QCOMPARE(RunCli({"report", Fan(), "--format", "gif", "--output", standard}).exitCode, 0);
        QCOMPARE(QImageReader(standard).size(), QSize(Pixels(215.9, 150), 2 * Pixels(279.4, 150)));
    }

    // On A4 every format has the A4 sheet; the documents and pictures hold the Letter page fitted and centred,
    // the RTF the A4 page with the same frames.
    void a4Paper_data()
    {
        QTest::addColumn<QString>("format");
        for (const char *format : {"pdf", "rtf", "html", "gif", "bmp", "jpeg", "tiff"})
            QTest::newRow(format) << format;
    }

    void a4Paper()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a4.") + format);
        const CliRun r =
            RunCli({"report", Fan(), "--format", format, "--dpi", "60", "--paper", "A4", "--output", path});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        const QByteArray bytes = ReadAll(path);
        if (format == u"pdf") {
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {path});
            QVERIFY(info.waitForFinished(60000));
            QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QLatin1String("(A4)")));
        } else if (format == u"rtf") {
            QVERIFY(bytes.contains("\\paperw11906\\paperh16838"));
        } else if (format == u"html") {
            QVERIFY(bytes.contains("@page{size:210mm 297mm"));
            QVERIFY(bytes.contains("transform:scale(0.97267)"));
        } else {
            QImageReader reader(path);
            const int pages = format == u"tiff" ? 1 : 2;
            QCOMPARE(reader.size(), QSize(Pixels(210, 60), Pixels(297, 60) * pages));
            // The Letter page is centred: white bands above and below its frame, none beside it.
            const QImage page = reader.read().convertToFormat(QImage::Format_RGB32);
            auto inkInRow = [&page](int y) {
                for (int x = 0; x < page.width(); ++x)
                    if (qGray(page.pixel(x, y)) < 200)
                        return true;
                return false;
            };
            int top = 0;
            while (top < Pixels(297, 60) && !inkInRow(top))
                ++top;
            // The Letter sheet's first ink (the logo at 2 mm into the printable area) sits below the band of
            // 12.6 mm that centring leaves, scaled with the sheet.
            QVERIFY2(top >= Pixels(12.6 + 0.9727 * 11, 60) - 2, qPrintable(QString::number(top)));
        }
    }

    // A report that cannot be written: exit status 1, the reason, no file; an existing file stays whole.
    void unwritableTarget()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("no/such/folder/r.tif"));
        CliRun r = RunCli({"report", Fan(), "--format", "tiff", "--output", missing});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains(QLatin1String("error: ")));
        QVERIFY(!QFile::exists(missing));

        // The target is a folder: refused, and the folder and what it holds stay.
        const QString folder = dir.filePath(QStringLiteral("taken.rtf"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        r = RunCli({"report", Fan(), "--format", "rtf", "--output", folder});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    }
};

QTEST_MAIN(TestCliReport)
#include "tst_clireport.moc"
