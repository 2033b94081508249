// Chart pictures written to files and read back: SVG (the report's pictures), PNG and PDF.
#include "CliRun.h"
#include "core/charts/ChartPicture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

namespace {

// Builds three series with eleven points each, at flows 0, 10, … 100; a point is zero at flow 0
// and 1000 × slot + 40 × flow otherwise. Slot 3 at flow 100 gives 3000 + 4000 = 7000, the tallest
// value.
ChartModel Sample()
{
    ChartModel m;
    m.title = QStringLiteral("Annual Operating Cost / Fan Application");
    m.flowAxisTitle = QStringLiteral("Percentage Flow (%)");
    // Both value axis titles get the same text, so the text check in svgReadsBackAsDrawn finds
    // "Operating cost £" whichever title the picture draws.
    m.valueAxisTitle = m.pointValueAxisTitle = QStringLiteral("Operating cost £");
    const QStringList names = {"Inverter", "Outlet Damper", "Inlet Vane"};
    for (int slot = 1; slot <= 3; ++slot) {
        ChartSeries s;
        s.slot = slot;
        s.name = names[slot - 1];
        s.colour = SlotColour(slot);
        for (int f = 0; f <= 100; f += 10)
            s.points.append(QPointF(f, f == 0 ? 0 : 1000.0 * slot + 40 * f));
        m.series.append(s);
    }
    return m;
}

// A bar chart with the pattern flag set. The stripe count in svgReadsBackAsDrawn needs this view.
ChartView Hatched()
{
    ChartView v;
    v.kind = ChartKind::Bar;
    v.pattern = true;
    return v;
}

QImage Blank()
{
    // Premultiplied ARGB at the chart's screen size, filled white, so areas left unpainted compare
    // equal in both images.
    QImage image(ChartScreenSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Mean absolute grey-level difference per pixel, from 0 to 255. It indexes b with a's coordinates,
// so b must be at least as large as a; here both come from Blank().
double MeanDifference(const QImage &a, const QImage &b)
{
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    // Dividing by the pixel count means one pixel off by 255 in a 960 × 500 image adds only 255 /
    // 480000 ≈ 0.0005.
    return double(sum) / (a.width() * a.height());
}

// The SVG picture drawn back with Qt's renderer, and the sample chart painted directly, on white.
QImage RenderedBack(QSvgRenderer &svg)
{
    QImage image = Blank();
    QPainter p(&image);
    // Renders the whole viewBox into the full image rect, the same rect that PaintedDirectly gives
    // PaintChart.
    svg.render(&p, QRectF(QPointF(0, 0), ChartScreenSize));
    return image;
}

QImage PaintedDirectly()
{
    QImage image = Blank();
    QPainter p(&image);
    // Uses the same rect, sample and hatched view as the SVG written in the tests, so any
    // difference comes from writing and reading back.
    PaintChart(p, QRectF(QPointF(0, 0), ChartScreenSize), Sample(), Hatched());
    return image;
}

} // namespace

class TestChartPicture : public QObject
{
    Q_OBJECT

private slots:
    // The extension is matched without regard to case and only on the last suffix, so
    // "a.b/chart.pdf" is PDF despite the dot in the folder. A .WMF name or no extension gives no
    // format, written as -1.
    void formatByExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("svg") << "chart.svg" << int(PictureFormat::Svg);
        QTest::newRow("upper case") << "/tmp/CHART.PNG" << int(PictureFormat::Png);
        QTest::newRow("pdf") << "a.b/chart.pdf" << int(PictureFormat::Pdf);
        QTest::newRow("metafile name") << "RUVAV_EE1.WMF" << -1;
        QTest::newRow("none") << "chart" << -1;
    }

    void formatByExtension()
    {
        QFETCH(QString, path);
        QFETCH(int, format);
        const std::optional<PictureFormat> f = PictureFormatOf(path);
        // An empty optional maps to -1, so both outcomes compare as ints with the data column.
        QCOMPARE(f ? int(*f) : -1, format);
    }

    // The SVG reads back with Qt's own renderer as the chart drawn directly: texts at their size,
    // gradients and the hatch lines included.
    void svgReadsBackAsDrawn()
    {
        QTemporaryDir dir;
        // PictureFormatOf gives no format for this name, so the explicitly passed Svg format, not
        // the extension, decides what is written.
        const QString path = dir.filePath(QStringLiteral("RUVAV_EE1.WMF"));
        QString error;
        QVERIFY2(WriteChartPicture(path, PictureFormat::Svg, Sample(), Hatched(), ChartScreenSize, &error),
                 qPrintable(error));

        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        // The viewBox equals the screen size, so the picture's coordinates are pixels.
        QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), ChartScreenSize));
        const QImage back = RenderedBack(svg);
        const double difference = MeanDifference(back, PaintedDirectly());
        // A mean below one grey level leaves room only for small rendering differences between
        // Qt's SVG renderer and direct painting.
        QVERIFY2(difference < 1.0, qPrintable(QString::number(difference)));

        // The hatches: stripes across the tallest bar's front.
        int stripes = 0;
        // Scans the middle row across the left three quarters of the width.
        const int y = ChartScreenSize.height() / 2;
        int last = -1;
        for (int x = 0; x < ChartScreenSize.width() * 3 / 4; ++x) {
            const int grey = qGray(back.pixel(x, y));
            // Works as hysteresis. Above 205 is light, below 170 is dark, and greys in between
            // keep the previous state, so an edge's blended pixels add no extra changes. For
            // example, 210, 190, 160 reads as light, light, dark: one change.
            const int state = grey > 205 ? 1 : grey < 170 ? 0 : last;
            // A change counts only once last holds a real state, so mid-grey pixels at the start
            // of the row, which keep last at -1, count nothing.
            stripes += last >= 0 && state != last;
            last = state;
        }
        // More than 20 changes means roughly ten or more dark stripes along the row.
        QVERIFY2(stripes > 20, qPrintable(QString::number(stripes)));

        // The expected texts are the title, the axis titles, the three series names and the "100"
        // tick label.
        const QStringList texts = SvgTexts(path);
        for (const char *expected : {"Annual Operating Cost / Fan Application", "Percentage Flow (%)",
                                     "Operating cost £", "Inverter", "Outlet Damper", "Inlet Vane", "100"}) {
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        }
    }

    // The report's pictures carry their texts as outlines: no text element, the same picture.
    void outlinedSvgDrawsTheSameWithoutTextElements()
    {
        // SvgOutlined is returned as bytes in memory, with no file written.
        const QByteArray bytes = ChartPictureBytes(PictureFormat::SvgOutlined, Sample(), Hatched(), ChartScreenSize);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains("<text"));
        QSvgRenderer svg(bytes);
        QVERIFY(svg.isValid());
        const QImage back = RenderedBack(svg);
        const double difference = MeanDifference(back, PaintedDirectly());
        // The same threshold as in svgReadsBackAsDrawn shows the outlines draw like the texts.
        QVERIFY2(difference < 1.0, qPrintable(QString::number(difference)));
    }

    // The picture's physical size is the chart's at 96 dpi, as on the screen.
    void svgPhysicalSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.svg"));
        QVERIFY(WriteChartPicture(path, PictureFormat::Svg, Sample(), ChartView(), ChartScreenSize));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The root element with its width is expected within the first 2000 bytes.
        const QString head = QString::fromUtf8(file.read(2000));
        const QRegularExpressionMatch width = QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\"")).match(head);
        QVERIFY(width.hasMatch());
        // 960 px at 96 dpi is 10 inches, which is 254 mm, with half a millimetre allowed.
        QVERIFY(std::abs(width.captured(1).toDouble() - ChartScreenSize.width() * 25.4 / 96) < 0.5);
    }

    void pngAndPdf()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("chart.png"));
        QVERIFY(WriteChartPicture(png, PictureFormat::Png, Sample(), ChartView(), ChartScreenSize));
        const QImage image(png);
        QCOMPARE(image.size(), ChartScreenSize);
        // A pixel 3 rows down at the middle must be the white background.
        QVERIFY(image.pixelColor(ChartScreenSize.width() / 2, 3) == Qt::white);

        const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
        QVERIFY(WriteChartPicture(pdf, PictureFormat::Pdf, Sample(), ChartView(), ChartScreenSize));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // One page the size of the chart: 960 × 500 pixels at 96 dpi are 720 × 375 points.
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                .match(QString::fromLatin1(bytes));
        QVERIFY(box.hasMatch());
        QVERIFY(std::abs(box.captured(1).toDouble() - 720) < 1);
        QVERIFY(std::abs(box.captured(2).toDouble() - 375) < 1);
    }

    void failureLeavesNoFile()
    {
        QTemporaryDir dir;
        // The folder "missing" does not exist inside the fresh temporary dir, so the write has to
        // fail.
        const QString path = dir.filePath(QStringLiteral("missing/RUVAV_EE2.WMF"));
        QString error;
        QVERIFY(!WriteChartPicture(path, PictureFormat::Svg, Sample(), ChartView(), ChartScreenSize, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // A picture that cannot replace the old one leaves the old one whole.
    void failureKeepsTheOldPicture()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("RUVAV_EE3.WMF"));
        QVERIFY(WriteChartPicture(path, PictureFormat::Svg, Sample(), ChartView(), ChartScreenSize));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray before = old.readAll();
        old.close();
        // Nothing to draw with: the painter cannot start on an empty picture.
        QVERIFY(!WriteChartPicture(path, PictureFormat::Png, Sample(), ChartView(), QSize(0, 0)));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // Byte-for-byte equal content requires that the target is not truncated or replaced before
        // drawing succeeds.
        QCOMPARE(old.readAll(), before);
    }
};

// Uses QTEST_MAIN rather than the GUI-less form, because the tests use QImage, QPainter and
// QSvgRenderer.
QTEST_MAIN(TestChartPicture)
#include "tst_chartpicture.moc"
