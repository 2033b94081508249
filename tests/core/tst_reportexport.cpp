// The report's export formats, read back as a word processor, a browser and a picture viewer would read them.
#include "PageInk.h"
#include "ReportFixture.h"
#include "core/params/ProjectState.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportExport.h"
#include "core/reports/ReportPlacement.h"
#include "core/reports/ReportRtf.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <tiffio.h>

Q_DECLARE_METATYPE(ReportFormat)

namespace {

// What a customer might type: markup, RTF groups and control words, and characters beyond ASCII.
const QString HostileCompany = QStringLiteral("<b>Smith & Sons</b>");
const QString HostileName = QStringLiteral("J\u00fcrgen }{\\rtf1\\b \u00dcnsafe\\par");
const QString HostileAddress = QStringLiteral("C:\\Jobs\\{draft} \u20ac \U0001F600");

// A 3D bar chart of one rising series in colour, with its title, axis titles and legend.
ReportChartPtr Chart(const QColor &colour)
{
    ReportChart chart;
    chart.model.title = QStringLiteral("Annual Operating Cost");
    chart.model.flowAxisTitle = QStringLiteral("Percentage Flow (%)");
    chart.model.valueAxisTitle = QStringLiteral("Operating cost $");
    ChartSeries s{QStringLiteral("Inverter"), 1, colour, true, true, {}, {}};
    for (int flow = 0; flow <= 100; flow += 10)
        s.points.append(QPointF(flow, flow * 100));
    chart.model.series.append(s);
    return std::make_shared<const ReportChart>(chart);
}

ReportInputs Inputs()
{
    ReportInputs in = StandardReportInputs();
    in.customer.name = HostileName;
    in.customer.company = HostileCompany;
    in.customer.address = HostileAddress;
    in.customer.projectName = QStringLiteral("Plant A");
    in.companyInfo = QStringLiteral("Marvolt Drives\r\nRiver Road 1");
    in.preparedBy = QStringLiteral("A. Engineer");
    in.useCustomLogo = true;
    in.logo = QImage(200, 80, QImage::Format_RGB32);
    in.logo.fill(QColor(0, 0x40, 0x80));
    in.charts = {Chart(Qt::red), Chart(QColor(0, 255, 0)), Chart(Qt::blue)};
    return in;
}

// One paragraph of an RTF document: its text and, for a frame, its position in twips from the paper's edge.
struct RtfParagraph
{
    QString text;
    int posx = -1;
    int posy = -1;
};

// What a word processor takes from an RTF document: whether its groups close, and its paragraphs' texts.
// Destinations that hold no body text (fonts, colours, document information, pictures, shapes) are skipped.
struct RtfReading
{
    bool balanced = false;
    QList<RtfParagraph> paragraphs;
    QStringList texts() const
    {
        QStringList list;
        for (const RtfParagraph &p : paragraphs)
            list << p.text;
        return list;
    }
};

RtfReading ReadRtf(const QByteArray &rtf)
{
    static const QList<QByteArray> skipped = {"fonttbl", "colortbl", "info", "pict", "shp", "*"};
    RtfReading r;
    QList<bool> skipStack{false};
    RtfParagraph paragraph;
    bool groupStart = false;
    qsizetype i = 0;
    auto text = [&](const QString &s) {
        if (!skipStack.last())
            paragraph.text += s;
    };
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            skipStack.append(skipStack.last());
            groupStart = true;
            ++i;
            continue;
        }
        if (c == '}') {
            skipStack.removeLast();
            if (skipStack.isEmpty())
                return r; // closed more groups than it opened
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            text(QString(QLatin1Char(c)));
            groupStart = false;
            ++i;
            continue;
        }
        ++i;
        if (i >= rtf.size())
            return r;
        const char next = rtf[i];
        if (next == '\\' || next == '{' || next == '}') {
            text(QString(QLatin1Char(next)));
            ++i;
            groupStart = false;
            continue;
        }
        if (next == '*') {
            if (groupStart)
                skipStack.last() = true;
            ++i;
            continue;
        }
        QByteArray word;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i])))
            word += rtf[i++];
        QByteArray number;
        if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i]))))
            number += rtf[i++];
        while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i])))
            number += rtf[i++];
        if (i < rtf.size() && rtf[i] == ' ')
            ++i;
        if (groupStart && skipped.contains(word))
            skipStack.last() = true;
        groupStart = false;
        if (word == "u") {
            const int n = number.toInt();
            text(QString(QChar(char16_t(n < 0 ? n + 65536 : n))));
            ++i; // the stand-in character
        } else if (word == "line") {
            text(QStringLiteral("\n"));
        } else if (word == "tab") {
            text(QStringLiteral("\t"));
        } else if (word == "pard") {
            paragraph.posx = paragraph.posy = -1;
        } else if (word == "posx") {
            paragraph.posx = number.toInt();
        } else if (word == "posy") {
            paragraph.posy = number.toInt();
        } else if (word == "par" && !skipStack.last()) {
            r.paragraphs.append(paragraph);
            paragraph.text.clear();
        }
    }
    r.balanced = skipStack.size() == 1;
    return r;
}

// The PNG pictures of an RTF document, decoded.
QList<QImage> RtfPictures(const QByteArray &rtf)
{
    static const QRegularExpression pict(QStringLiteral("\\\\pngblip[^\\n]*\\n([0-9a-f\\n]+)\\}"));
    QList<QImage> pictures;
    for (const QRegularExpressionMatch &m : pict.globalMatch(QString::fromLatin1(rtf)))
        pictures << QImage::fromData(QByteArray::fromHex(m.captured(1).toLatin1()), "PNG");
    return pictures;
}

QStringList RtfShapeNames(const QByteArray &rtf)
{
    static const QRegularExpression name(QStringLiteral("\\{\\\\sn wzName\\}\\{\\\\sv ([^}]*)\\}"));
    QStringList names;
    for (const QRegularExpressionMatch &m : name.globalMatch(QString::fromLatin1(rtf)))
        names << m.captured(1);
    return names;
}

// The visible texts of the report as their elements hold them, lines joined by line breaks.
QStringList VisibleTexts(const ReportDocument &report)
{
    QStringList texts;
    for (const ReportElement &e : report)
        if (e.visible && e.kind == ReportKind::Text && !e.text.isEmpty())
            texts << e.lines().join(u'\n');
    return texts;
}

struct HtmlReading
{
    bool wellFormed = false;
    int pages = 0;
    QStringList texts;        // of the text boxes
    QList<QImage> pictures;   // embedded PNGs
    QStringList elementNames; // every element's tag, to see that no text became markup
};

HtmlReading ReadHtml(const QByteArray &html)
{
    HtmlReading r;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        r.elementNames << xml.name().toString();
        const QString cls = xml.attributes().value(QLatin1String("class")).toString();
        if (cls == u"page")
            ++r.pages;
        else if (cls == u"t")
            r.texts << xml.readElementText();
        else if (xml.name() == u"img") {
            const QString src = xml.attributes().value(QLatin1String("src")).toString();
            const QString prefix = QStringLiteral("data:image/png;base64,");
            r.pictures << (src.startsWith(prefix)
                               ? QImage::fromData(QByteArray::fromBase64(src.mid(prefix.size()).toLatin1()), "PNG")
                               : QImage());
        }
    }
    r.wellFormed = !xml.hasError();
    return r;
}

int Pixels(double mm, int dpi)
{
    return int(std::lround(mm * dpi / 25.4));
}

// A box in millimetres of the printable area on a page of a stacked picture, in the picture's pixels.
QRectF PagePixels(int dpi, int page, const QRectF &mmOnPage)
{
    const double k = dpi / 25.4;
    const double top = (page - 1) * Pixels(ReportPageHeightMm, dpi);
    return {(mmOnPage.x() + ReportMarginMm) * k, top + (mmOnPage.y() + ReportMarginMm) * k, mmOnPage.width() * k,
            mmOnPage.height() * k};
}

// How many pixels in a box in millimetres on a page of a stacked picture come close to colour (all of them for
// an invalid colour).
int CountNear(const QImage &image, int dpi, int page, const QRectF &mmOnPage, const QColor &colour, int tolerance = 60)
{
    const QRect box = PagePixels(dpi, page, mmOnPage).toAlignedRect() & image.rect();
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int distance = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                 std::abs(c.blue() - colour.blue());
            count += !colour.isValid() || distance < tolerance ? 1 : 0;
        }
    return count;
}

// What is wrong with a chart's picture embedded at 192 dpi, or nothing: it must have its box's size and shape,
// show its series' colour and be drawn across the box.
QString ChartPictureFault(const QImage &picture, const QColor &colour)
{
    const QSize box(Pixels(180.86, 192), Pixels(75.5, 192));
    if (picture.size() != box)
        return QStringLiteral("%1 × %2 pixels").arg(picture.width()).arg(picture.height());
    QImage onPaper(picture.size(), QImage::Format_RGB32);
    onPaper.fill(Qt::white);
    QPainter(&onPaper).drawImage(0, 0, picture);
    int coloured = 0;
    for (int y = 0; y < onPaper.height(); ++y)
        for (int x = 0; x < onPaper.width(); ++x) {
            const QColor c = onPaper.pixelColor(x, y);
            coloured += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                    std::abs(c.blue() - colour.blue()) <
                                60
                            ? 1
                            : 0;
        }
    if (coloured < 2000)
        return QStringLiteral("%1 pixels of the series' colour").arg(coloured);
    const double span = InkSpan(onPaper, QRectF(onPaper.rect()), 192 / 25.4);
    if (span < 0.9)
        return QStringLiteral("drawn across %1 of the box").arg(span);
    return {};
}

QRectF BoxOf(const ReportDocument &report, const char *name)
{
    return FindElement(report, QLatin1String(name))->box;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReportExport : public QObject
{
    Q_OBJECT

private slots:
    void formatNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format"); // -1: none
        QTest::addColumn<QString>("extension");
        QTest::newRow("pdf") << "pdf" << int(ReportFormat::Pdf) << "pdf";
        QTest::newRow("rtf") << "RTF" << int(ReportFormat::Rtf) << "rtf";
        QTest::newRow("html") << "html" << int(ReportFormat::Html) << "html";
        QTest::newRow("htm") << "htm" << int(ReportFormat::Html) << "html";
        QTest::newRow("gif") << "gif" << int(ReportFormat::Gif) << "gif";
        QTest::newRow("bmp") << "bmp" << int(ReportFormat::Bmp) << "bmp";
        QTest::newRow("jpeg") << "jpeg" << int(ReportFormat::Jpeg) << "jpg";
        QTest::newRow("jpg") << "jpg" << int(ReportFormat::Jpeg) << "jpg";
        QTest::newRow("tiff") << "tiff" << int(ReportFormat::Tiff) << "tif";
        QTest::newRow("tif") << "Tif" << int(ReportFormat::Tiff) << "tif";
        QTest::newRow("png") << "png" << -1 << "";
        QTest::newRow("empty") << "" << -1 << "";
    }

    void formatNames()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        QFETCH(QString, extension);
        const std::optional<ReportFormat> parsed = ReportFormatFromName(name);
        QCOMPARE(parsed ? int(*parsed) : -1, format);
        if (parsed) {
            QCOMPARE(ReportFormatExtension(*parsed), extension);
            QVERIFY(ReportFormatFilter(*parsed).contains(QLatin1String("*.") + extension));
            QCOMPARE(ReportFormatFromName(ReportFormatName(*parsed)), parsed);
        }
    }

    void defaultFileName_data()
    {
        QTest::addColumn<QString>("projectFile");
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("never saved") << QString() << ReportFormat::Rtf << "Brisel_Project.rtf";
        QTest::newRow("dotted name") << "/jobs/Plant A.rev.KVD" << ReportFormat::Jpeg << "Plant A.rev.jpg";
        QTest::newRow("no extension") << "/jobs/Plant" << ReportFormat::Tiff << "Plant.tif";
    }

    void defaultFileName()
    {
        QFETCH(QString, projectFile);
        QFETCH(ReportFormat, format);
        QFETCH(QString, name);
        ProjectState project;
        project.ProjectFileName = projectFile;
        QCOMPARE(ReportExportFileName(project, format), name);
    }

    // The save dialog starts in the project's folder; a project never saved starts where the last export went,
    // and the first export of all in the user's documents.
    void proposedPath_data()
    {
        QTest::addColumn<QString>("projectFile");
        QTest::addColumn<QString>("lastFolder");
        QTest::addColumn<QString>("path");
        QTest::newRow("saved project") << "/jobs/mill/Plant A.KVD"
                                       << "/exports"
                                       << "/jobs/mill/Plant A.pdf";
        QTest::newRow("never saved, exported before") << QString() << "/exports"
                                                      << "/exports/Brisel_Project.pdf";
        QTest::newRow("first export of all") << QString() << QString() << "/home/user/Documents/Brisel_Project.pdf";
    }

    void proposedPath()
    {
        QFETCH(QString, projectFile);
        QFETCH(QString, lastFolder);
        QFETCH(QString, path);
        ProjectState project;
        project.ProjectFileName = projectFile;
        QCOMPARE(
            ReportExportProposedPath(project, ReportFormat::Pdf, lastFolder, QStringLiteral("/home/user/Documents")),
            path);
    }

    // Only the RTF goes without the outer frames and the grid; the inputs keep the frames for what follows.
    void framesHiddenForRtfOnly()
    {
        const ReportInputs in = Inputs();
        for (int f = 0; f < ReportFormatCount; ++f) {
            const auto format = ReportFormat(f);
            const ReportDocument report = ProduceReportFor(format, in);
            for (const char *name : {"FRAME1", "FRAME2", "LINER1", "LINER9"})
                QCOMPARE(FindElement(report, QLatin1String(name))->visible, format != ReportFormat::Rtf);
        }
        QVERIFY(!in.hideReportFrames);
    }

    void rtfEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("plain") << "Plant 7" << QByteArray("Plant 7");
        QTest::newRow("groups and words") << "}{\\rtf1\\par" << QByteArray("\\}\\{\\\\rtf1\\\\par");
        QTest::newRow("latin") << "Z\u00fcrich" << QByteArray("Z\\u252?rich");
        QTest::newRow("euro") << "\u20ac" << QByteArray("\\u8364?");
        QTest::newRow("above 32767") << "\uff01" << QByteArray("\\u-255?");
        QTest::newRow("beyond the BMP") << "\U0001F600" << QByteArray("\\u-10179?\\u-8704?");
        QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
        QTest::newRow("control character") << "a\x01z" << QByteArray("az");
    }

    void rtfEscapes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        QCOMPARE(RtfEscaped(text), rtf);
    }

    // A word processor finds every text where the report has it, the five pictures as PNG, and no frame or grid.
    void rtfDocument()
    {
        const ReportDocument report = ProduceReportFor(ReportFormat::Rtf, Inputs());
        QString error;
        const QByteArray rtf = ReportFileBytes(report, ReportFormat::Rtf, {}, QStringLiteral("Plant {A}"), &error);
        QVERIFY2(rtf.startsWith("{\\rtf1"), rtf.left(40).constData());
        const RtfReading read = ReadRtf(rtf);
        QVERIFY(read.balanced);

        const QStringList texts = read.texts();
        for (const QString &text : VisibleTexts(report))
            QVERIFY2(texts.contains(text), qPrintable(text));
        // What the customer typed is text, character for character.
        const QString customer = FindElement(report, QStringLiteral("CUSTOMER_INFO_FIELD"))->lines().join(u'\n');
        QVERIFY(customer.contains(HostileName) && customer.contains(HostileCompany) &&
                customer.contains(HostileAddress));
        QVERIFY(texts.contains(customer));
        QCOMPARE(rtf.count("{\\rtf1"), 1);

        // Frames stand from the paper's edge: the hours 61 + 10 mm from the left, 95.47 + 10 mm from the top.
        const QString hours = FindElement(report, QStringLiteral("HOURS_OF_OPERATION"))->text;
        const auto at = std::find_if(read.paragraphs.cbegin(), read.paragraphs.cend(),
                                     [&hours](const RtfParagraph &p) { return p.text == hours; });
        QVERIFY(at != read.paragraphs.cend());
        QCOMPARE(at->posx, 4025);
        QCOMPARE(at->posy, 5979);

        // The logo at its own pixels, the title picture (210 × 80 at 96 dpi) and the three charts at 192 dpi,
        // drawn at their boxes' size and shape.
        const QList<QImage> pictures = RtfPictures(rtf);
        QCOMPARE(pictures.size(), 5);
        QCOMPARE(pictures[0].size(), QSize(200, 80));
        QCOMPARE(pictures[1].size(), QSize(420, 160));
        const QColor colours[] = {Qt::red, QColor(0, 255, 0), Qt::blue};
        for (int i = 0; i < 3; ++i) {
            const QString fault = ChartPictureFault(pictures[i + 2], colours[i]);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }

        const QStringList shapes = RtfShapeNames(rtf);
        QCOMPARE(shapes.filter(QRegularExpression(QStringLiteral("^(FRAME|LINER)"))), QStringList());
        QVERIFY(shapes.contains(QStringLiteral("SHAPE2")));  // the customer box's silver outline stays
        QVERIFY(!rtf.contains("{\\sn shapeType}{\\sv 20}")); // no lines at all
        QVERIFY(rtf.contains("\\page"));
        QVERIFY(rtf.contains("{\\title Plant \\{A\\}}"));
    }

    // A report made with frames (a PDF's, say) keeps them when written as RTF: the writer hides nothing itself.
    void rtfWritesWhatItIsGiven()
    {
        const QByteArray rtf = ReportFileBytes(ProduceReport(Inputs()), ReportFormat::Rtf, {}, QString(), nullptr);
        QVERIFY(RtfShapeNames(rtf).contains(QStringLiteral("FRAME1")));
        QVERIFY(ReadRtf(rtf).balanced);
    }

    // A browser shows every text as typed, the logo, the title picture and the three charts at twice the screen's
    // resolution.
    void htmlDocument()
    {
        const ReportDocument report = ProduceReportFor(ReportFormat::Html, Inputs());
        QString error;
        const QByteArray html = ReportFileBytes(report, ReportFormat::Html, {}, QStringLiteral("<Plant & A>"), &error);
        const HtmlReading read = ReadHtml(html);
        QVERIFY(read.wellFormed);
        QCOMPARE(read.pages, 2);
        for (const QString &text : VisibleTexts(report))
            QVERIFY2(read.texts.contains(text), qPrintable(text));
        QVERIFY(html.contains("&lt;b&gt;Smith &amp; Sons&lt;/b&gt;"));
        QVERIFY(!read.elementNames.contains(QStringLiteral("b")));
        QVERIFY(html.contains("<title>&lt;Plant &amp; A&gt;</title>"));

        QCOMPARE(read.pictures.size(), 5);
        QCOMPARE(read.pictures[0].size(), QSize(200, 80));
        QCOMPARE(read.pictures[1].size(), QSize(420, 160)); // the title picture
        const QColor colours[] = {Qt::red, QColor(0, 255, 0), Qt::blue};
        for (int i = 0; i < 3; ++i) {
            const QString fault = ChartPictureFault(read.pictures[i + 2], colours[i]);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        // The grid of the savings table is drawn (as borders).
        QVERIFY(html.contains("border-top:2px solid #000000"));
    }

    // GIF, BMP and JPEG: both pages one below the other at the chosen resolution.
    void stackedPictures_data()
    {
        QTest::addColumn<ReportFormat>("format");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QByteArray>("qtFormat");
        QTest::newRow("gif 150") << ReportFormat::Gif << 150 << QByteArray("gif");
        QTest::newRow("bmp 96") << ReportFormat::Bmp << 96 << QByteArray("bmp");
        QTest::newRow("jpeg 150") << ReportFormat::Jpeg << 150 << QByteArray("jpeg");
        QTest::newRow("jpeg 72") << ReportFormat::Jpeg << 72 << QByteArray("jpeg");
    }

    void stackedPictures()
    {
        QFETCH(ReportFormat, format);
        QFETCH(int, dpi);
        QFETCH(QByteArray, qtFormat);
        const ReportDocument report = ProduceReportFor(format, Inputs());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.") + ReportFormatExtension(format));
        QString error;
        ReportExportOptions options;
        options.dpi = dpi;
        QList<int> steps;
        QVERIFY2(WriteReportFile(report, format, options, QStringLiteral("t"), path, &error,
                                 [&steps](int done, int total) { steps << done * 10 + total; }),
                 qPrintable(error));
        QCOMPARE(steps, (QList<int>{3, 13, 23, 33})); // each page, then the file, of three steps

        QImageReader reader(path);
        QCOMPARE(reader.format(), qtFormat);
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(Pixels(215.9, dpi), 2 * Pixels(279.4, dpi)));
        // The hours on page 1, the third chart on page 2 drawn across its box, and white paper in the margin.
        QVERIFY(CountNear(image, dpi, 1, BoxOf(report, "HOURS_OF_OPERATION"), Qt::black, 300) > 5);
        QVERIFY(CountNear(image, dpi, 2, BoxOf(report, "ENERGY_PICTURE3"), Qt::blue) > 1000);
        for (const char *chart : {"ENERGY_PICTURE1", "ENERGY_PICTURE2", "ENERGY_PICTURE3"}) {
            const double span = InkSpan(image, PagePixels(dpi, 2, BoxOf(report, chart)), dpi / 25.4);
            QVERIFY2(span >= 0.9, qPrintable(QStringLiteral("%1 drawn across %2").arg(QLatin1String(chart)).arg(span)));
        }
        const QRectF margin(-9, 0, 8, 200);
        QCOMPARE(CountNear(image, dpi, 2, margin, Qt::white), CountNear(image, dpi, 2, margin, {}));
    }

    void gifPalette()
    {
        const QByteArray gif = ReportFileBytes(ProduceReport(Inputs()), ReportFormat::Gif, {}, QString(), nullptr);
        QVERIFY(gif.startsWith("GIF8"));
        // The logical screen descriptor: a global colour table of 2^(7+1) entries.
        QCOMPARE(quint8(gif[10]) & 0x87, 0x87);
        QBuffer buffer;
        buffer.setData(gif);
        QImageReader reader(&buffer, "gif");
        QCOMPARE(reader.imageCount(), 1);
        // The paper stays white through the reduction to 256 colours.
        const QImage image = reader.read();
        QCOMPARE(image.pixelColor(3, 3), QColor(Qt::white));
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3), QColor(Qt::white));
    }

    void jpegQuality()
    {
        const ReportDocument report = ProduceReport(Inputs());
        ReportExportOptions rough, fine;
        rough.jpegQuality = 20;
        fine.jpegQuality = 95;
        const QByteArray small = ReportFileBytes(report, ReportFormat::Jpeg, rough, QString(), nullptr);
        const QByteArray large = ReportFileBytes(report, ReportFormat::Jpeg, fine, QString(), nullptr);
        QVERIFY(!small.isEmpty());
        QVERIFY2(small.size() * 2 < large.size(),
                 qPrintable(QStringLiteral("%1 %2").arg(small.size()).arg(large.size())));
    }

    // TIFF: one file, a page for each report page, at the chosen resolution.
    void tiffPages()
    {
        const ReportDocument report = ProduceReport(Inputs());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.tif"));
        ReportExportOptions options;
        options.dpi = 100;
        QString error;
        QVERIFY2(WriteReportFile(report, ReportFormat::Tiff, options, QString(), path, &error), qPrintable(error));

        TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
        QVERIFY(tiff);
        int pages = 0;
        do {
            uint32_t width = 0, height = 0;
            float xres = 0;
            uint16_t page = 0, total = 0;
            TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
            TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
            TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &xres);
            TIFFGetField(tiff, TIFFTAG_PAGENUMBER, &page, &total);
            QCOMPARE(int(width), Pixels(215.9, 100));
            QCOMPARE(int(height), Pixels(279.4, 100));
            QCOMPARE(xres, 100.0f);
            QCOMPARE(int(page), pages);
            QCOMPARE(int(total), 2);
            ++pages;
        } while (TIFFReadDirectory(tiff));
        TIFFClose(tiff);
        QCOMPARE(pages, 2);

        // Page 2 is the charts' page: its pixels show the blue chart where page 1 has none.
        QImageReader reader(path);
        QVERIFY(reader.jumpToImage(1));
        const QImage second = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY(CountNear(second, 100, 1, BoxOf(report, "ENERGY_PICTURE3"), Qt::blue) > 500);
        QVERIFY(InkSpan(second, PagePixels(100, 1, BoxOf(report, "ENERGY_PICTURE3")), 100 / 25.4) >= 0.9);
    }

    // A file that cannot be written leaves nothing behind and says why, in every format.
    void failedExportWritesNothing_data()
    {
        QTest::addColumn<ReportFormat>("format");
        for (int f = 0; f < ReportFormatCount; ++f)
            QTest::newRow(qPrintable(ReportFormatName(ReportFormat(f)))) << ReportFormat(f);
    }

    void failedExportWritesNothing()
    {
        QFETCH(ReportFormat, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/report.") + ReportFormatExtension(format));
        QString error;
        QVERIFY(!WriteReportFile(ProduceReport(Inputs()), format, {}, QString(), path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // An export replaces an older file of the same name whole.
    void exportReplacesOlderFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.rtf"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(2'000'000, 'x'));
        }
        QString error;
        QVERIFY(WriteReportFile(ProduceReport(Inputs()), ReportFormat::Rtf, {}, QString(), path, &error));
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("{\\rtf1"));
        QVERIFY(bytes.trimmed().endsWith('}'));
        QVERIFY(!bytes.contains("xxxx"));
    }

    // Out-of-range choices are held to what can be made rather than failing or running out of memory.
    void optionsHeldInRange()
    {
        ReportExportOptions options;
        options.dpi = 100000;
        options.jpegQuality = 1000;
        const QByteArray jpeg =
            ReportFileBytes(ProduceReport(Inputs()), ReportFormat::Jpeg, options, QString(), nullptr);
        QBuffer buffer;
        buffer.setData(jpeg);
        QImageReader sized(&buffer, "jpeg");
        QCOMPARE(sized.size().width(), Pixels(215.9, ReportMaxDpi));
    }
};

QTEST_MAIN(TestReportExport)
#include "tst_reportexport.moc"
