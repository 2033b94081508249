// kelvadra-cli report as a user runs it: every format, the picture options, the file names and the failures.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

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

    // A project named with dots keeps them: only the last extension goes.
    void dottedProjectName()
    {
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("Plant A.rev.KVD"));
        QVERIFY(QFile::copy(Fan(), project));
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        QCOMPARE(RunCli({"report", project, "--format", "jpeg", "--output-dir", out}).exitCode, 0);
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{"Plant A.rev.jpg"});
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
