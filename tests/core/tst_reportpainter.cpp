/*
 * Paints report pages into white images at 150 dpi and counts pixels inside template boxes to see
 * where ink lands, and writes PDFs to check their page setup and how a failed write behaves.
 * PaintPage draws only the printable area, so a template box in millimetres becomes pixels by
 * multiplying by Dpi / 25.4 alone, with no margin to add; CountPixels, Ink, Red and BoxOf all rely
 * on that shared origin. Each test builds its inputs, runs EnergyReportBeforePrint over a fresh
 * template, then reads the picture or the file.
 */
#include "PageInk.h"
#include "core/reports/EnergyReportBeforePrint.h"
#include "core/reports/ReportInputs.h"
#include "core/reports/ReportPagePainter.h"
#include "core/reports/ReportPdf.h"
#include "core/reports/ReportTemplate.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Dpi = 150;

QImage PaintPage(const ReportDocument &report, int page)
{
    const double pxPerMm = Dpi / 25.4;
    // Rounding up keeps the last partial millimetre of width and height on the image.
    QImage image(qCeil(ReportPrintableWidthMm * pxPerMm), qCeil((ReportPageHeightMm - 2 * ReportMarginMm) * pxPerMm),
                 QImage::Format_RGB32);
    // 150 / 0.0254 ≈ 5906 dots per metre gives the image a logical resolution of 150 dpi, so sizes
    // given in points come out at their printed size against the millimetre boxes.
    image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    // The RGB32 image starts uninitialised; the white ground is what lets Ink and Red count only
    // what the painter drew.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, report, page);
    return image;
}

// Pixels of the image inside a box in millimetres that match the test.
template<typename Test> int CountPixels(const QImage &image, const QRectF &mm, Test test)
{
    const double k = Dpi / 25.4;
    // toAlignedRect widens to whole pixels, and the intersection keeps pixelColor inside the image
    // when a box reaches past its edge. Example: x 1.5 mm, width 1 mm spans pixels 8.86 to 14.76,
    // read as columns 8 to 14.
    const QRect box = QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).toAlignedRect() & image.rect();
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

bool Ink(const QColor &c)
{
    return c.lightness() < 200; // black or the blue heading
}

bool Red(const QColor &c)
{
    // Pure red passes; anti-aliased edges blended with white may not, which is why callers ask for
    // counts well above zero.
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

QRectF BoxOf(const QString &name)
{
    // The box is in millimetres from the printable area's corner, the same origin as the image
    // PaintPage draws.
    return FindElement(EnergyReportTemplate(), name)->box;
}

} // namespace

class TestReportPainter : public QObject
{
    Q_OBJECT

private slots:
    // Texts land in their boxes; a hidden element leaves its place blank.
    void pageOneTextsInTheirBoxes()
    {
        ReportInputs in;
        in.texts = ReportTexts::Translated();
        // Hiding the customer block should leave TO_Field without ink, and frames off should blank
        // the strip checked at the end.
        in.showCustomerInfo = false;
        in.hideReportFrames = true;
        in.vfdCost = 12000;
        const ReportDocument report = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        const QImage page = PaintPage(report, 1);
        // More than ten dark pixels, so a few stray anti-aliased pixels do not pass for text.
        for (const char *name : {"HOURS_OF_OPERATION", "VFDCOST_FIELD", "APPLICATION_TYPE", "TIMEP_100", "HDR03"})
            QVERIFY2(CountPixels(page, BoxOf(QString::fromLatin1(name)), Ink) > 10, name);
        QCOMPARE(CountPixels(page, BoxOf(QStringLiteral("TO_Field")), Ink), 0);
        // Right-aligned: the cost sits at the right end of its box, the left third stays blank.
        const QRectF cost = BoxOf(QStringLiteral("VFDCOST_FIELD"));
        QCOMPARE(CountPixels(page, QRectF(cost.x(), cost.y(), cost.width() / 3, cost.height()), Ink), 0);
        // Without frames the savings grid's left edge is blank.
        QCOMPARE(CountPixels(page, QRectF(1.5, 205, 1, 20), Ink), 0);
    }

    void pageOneFramesDrawn()
    {
        ReportInputs in;
        in.texts = ReportTexts::Translated();
        const QImage page = PaintPage(EnergyReportBeforePrint(EnergyReportTemplate(), in), 1);
        // With frames on, the strip that stays blank in the test above now carries the grid's
        // edge.
        QVERIFY(CountPixels(page, QRectF(1.5, 205, 1, 20), Ink) > 10);
    }

    // The page-2 charts: a chart fills its box across, flat or in 3D, whatever its kind; a missing one leaves
    // its box blank.
    void pageTwoCharts_data()
    {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<bool>("view3D");
        QTest::newRow("bars 3D") << ChartKind::Bar << true;
        QTest::newRow("bars flat") << ChartKind::Bar << false;
        QTest::newRow("horizontal bars 3D") << ChartKind::HorizontalBar << true;
        QTest::newRow("lines turned") << ChartKind::Line << true;
        QTest::newRow("area flat") << ChartKind::Area << false;
    }

    void pageTwoCharts()
    {
        QFETCH(ChartKind, kind);
        QFETCH(bool, view3D);
        ReportChart chart;
        chart.model.title = QStringLiteral("Costs");
        chart.model.flowAxisTitle = QStringLiteral("Flow");
        chart.model.valueAxisTitle = QStringLiteral("Cost");
        ChartSeries red{QStringLiteral("Damper"), 2, Qt::red, true, true, {}, {}};
        for (int flow = 0; flow <= 100; flow += 10)
            red.points.append(QPointF(flow, flow * 10));
        chart.model.series.append(red);
        chart.view.kind = kind;
        chart.view.view3D = view3D;
        // Only the line row is drawn non-orthogonal, as its name "lines turned" says.
        chart.view.orthogonal = kind != ChartKind::Line;
        ReportInputs in;
        in.texts = ReportTexts::Translated();
        // The checks below expect the chart put in slot 2 to show in ENERGY_PICTURE3, while
        // ENERGY_PICTURE1, given no chart, stays without ink.
        in.charts[2] = std::make_shared<const ReportChart>(chart);
        const QImage page = PaintPage(EnergyReportBeforePrint(EnergyReportTemplate(), in), 2);

        const QRectF box = BoxOf(QStringLiteral("ENERGY_PICTURE3"));
        QVERIFY(CountPixels(page, box, Red) > 1000);
        const double k = Dpi / 25.4;
        const double span = InkSpan(page, QRectF(box.topLeft() * k, box.size() * k), k);
        QVERIFY2(span >= 0.9, qPrintable(QString::number(span)));
        QCOMPARE(CountPixels(page, BoxOf(QStringLiteral("ENERGY_PICTURE1")), Ink), 0);
        QVERIFY(CountPixels(page, BoxOf(QStringLiteral("PRINT_TITLE_FIELD2")), Ink) > 10);
    }

    void pdfHasTwoLetterPages()
    {
        ReportInputs in;
        in.texts = ReportTexts::Translated();
        const ReportDocument report = EnergyReportBeforePrint(EnergyReportTemplate(), in);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QString error;
        QVERIFY2(WriteReportPdf(report, in.productTitle, path, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // A page count of 2 in the page tree: the report is written as two pages.
        QVERIFY(bytes.contains("/Count 2"));
        QVERIFY(bytes.contains("/MediaBox [0 0 612.000000 792.000000]")); // US Letter in points
    }

    void pdfIntoMissingFolderFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no/such/folder/report.pdf"));
        QString error;
        // The bare template with title "t" is enough; the call must return false, fill error and
        // create no file.
        QVERIFY(!WriteReportPdf(EnergyReportTemplate(), QStringLiteral("t"), path, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestReportPainter)
#include "tst_reportpainter.moc"
