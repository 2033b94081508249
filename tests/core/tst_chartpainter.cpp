// The chart painter drawing into images: colours, orientation, hatches and views.
#include "core/charts/ChartPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(ChartView)

namespace {

// Five series whose values grow with the slot, so that no series hides another in any kind.
ChartModel FiveSeries()
{
    ChartModel m;
    m.title = QStringLiteral("Five series");
    m.flowAxisTitle = QStringLiteral("Flow");
    m.valueAxisTitle = m.pointValueAxisTitle = QStringLiteral("Value");
    for (int slot = 1; slot <= ChartSlotCount; ++slot) {
        ChartSeries s;
        s.slot = slot;
        s.name = QStringLiteral("Series %1").arg(slot);
        s.colour = SlotColour(slot);
        for (int f = 0; f <= 100; f += 10)
            s.points.append(QPointF(f, slot * (10 + f)));
        m.series.append(s);
    }
    return m;
}

// One blue series, not in the legend, with a single bar: 50 at 100 % flow.
ChartModel OneBar()
{
    ChartModel m;
    ChartSeries s;
    s.slot = 3;
    s.colour = SlotColour(3);
    s.inLegend = false;
    for (int f = 0; f <= 100; f += 10)
        s.points.append(QPointF(f, f == 100 ? 50 : 0));
    m.series = {s};
    return m;
}

ChartView View(ChartKind kind, bool view3D, bool pattern = false)
{
    ChartView v;
    v.kind = kind;
    v.view3D = view3D;
    v.pattern = pattern;
    return v;
}

QImage Render(const ChartModel &m, const ChartView &v, double ratio = 1)
{
    QImage image(ChartScreenSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintChart(p, QRectF(QPointF(0, 0), ChartScreenSize), m, v);
    return image;
}

bool Near(QRgb a, const QColor &b, int tolerance)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

int CountNear(const QImage &image, const QColor &colour, int tolerance = 8)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += Near(line[x], colour, tolerance);
    }
    return n;
}

// The bounding box of the pixels near a colour.
QRect Extent(const QImage &image, const QColor &colour)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Near(image.pixel(x, y), colour, 30))
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// Changes between light and dark along a row: a hatch makes many, a plain or shaded fill none.
int Stripes(const QImage &image, int y, int x0, int x1)
{
    int changes = 0;
    int last = -1;
    for (int x = x0; x <= x1; ++x) {
        const int grey = qGray(image.pixel(x, y));
        const int state = grey > 205 ? 1 : grey < 170 ? 0 : last;
        if (last >= 0 && state != last)
            ++changes;
        last = state;
    }
    return changes;
}

} // namespace

class TestChartPainter : public QObject
{
    Q_OBJECT

private slots:
    void everySlotColourShows_data()
    {
        QTest::addColumn<ChartView>("view");
        for (const ChartKind kind : ChartKinds) {
            QTest::addRow("kind %d, 2D", ChartKindCode(kind)) << View(kind, false);
            QTest::addRow("kind %d, 3D", ChartKindCode(kind)) << View(kind, true);
            ChartView turned = View(kind, true);
            turned.orthogonal = false;
            turned.rotation = 320;
            QTest::addRow("kind %d, rotated", ChartKindCode(kind)) << turned;
        }
    }

    void everySlotColourShows()
    {
        QFETCH(ChartView, view);
        const QImage image = Render(FiveSeries(), view);
        for (int slot = 1; slot <= ChartSlotCount; ++slot) {
            const int n = CountNear(image, SlotColour(slot));
            QVERIFY2(n > 20, qPrintable(QStringLiteral("slot %1: %2 pixels").arg(slot).arg(n)));
        }
    }

    // In 3D a series further back stands higher on the page than the front axis would say: its value is read on
    // the back wall, whose gridline at the bar's value meets the bar's top (within the gap between the rows),
    // and the tallest bar keeps room below the top of the wall.
    void barsReadAgainstTheBackWall()
    {
        ChartModel m;
        for (int slot : {1, 3}) {
            ChartSeries s;
            s.slot = slot;
            s.colour = SlotColour(slot);
            s.inLegend = false;
            for (int f = 0; f <= 100; f += 10)
                s.points.append(QPointF(f, slot == 1 ? 0 : f == 50 ? 40 : f == 100 ? 100 : 0));
            m.series.append(s);
        }
        const QImage image = Render(m, View(ChartKind::Bar, true));
        auto blue = [&](int x, int y) {
            const QRgb c = image.pixel(x, y);
            return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 30;
        };
        // The bar at 50 % flow: the highest blue pixel left of the middle is its top's back edge.
        QRect bar;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() * 2 / 3; ++x)
                if (blue(x, y))
                    bar |= QRect(x, y, 1, 1);
        QVERIFY(!bar.isEmpty());
        // Beside the bar, on the back wall: its gridlines from the bottom up (20, 40, …).
        const int x = bar.right() + 12;
        const QColor grid(0xCF, 0xD6, 0xDF);
        // A gridline is a thin run of its colour, unlike the shaded floor beside it.
        auto gridAt = [&](int y) {
            return y >= 3 && y < image.height() - 3 && Near(image.pixel(x, y), grid, 6) &&
                   !Near(image.pixel(x, y - 3), grid, 6) && !Near(image.pixel(x, y + 3), grid, 6);
        };
        QList<int> lines;
        for (int y = image.height() - 4; y >= 3; --y)
            if (gridAt(y) && (lines.isEmpty() || lines.last() - y > 2))
                lines.append(y);
        QVERIFY2(lines.size() >= 5, qPrintable(QStringLiteral("%1 gridlines").arg(lines.size())));
        // The bar's top stands back from the wall by the gap between the rows, a few pixels.
        QVERIFY2(std::abs(lines[1] - bar.top()) <= 10,
                 qPrintable(QStringLiteral("bar top at %1, the 40 gridline at %2").arg(bar.top()).arg(lines[1])));

        // The 100 bar ends below the wall's top gridline.
        int tallest = image.height();
        for (int y = 0; y < image.height() && tallest == image.height(); ++y)
            for (int xx = image.width() * 2 / 3; xx < image.width(); ++xx)
                if (blue(xx, y)) {
                    tallest = y;
                    break;
                }
        QVERIFY2(tallest - lines.last() >= 20,
                 qPrintable(QStringLiteral("top of the bar %1, of the wall %2").arg(tallest).arg(lines.last())));
    }

    void hiddenSeriesAreNotDrawn()
    {
        ChartModel m = FiveSeries();
        m.series[1].shown = false;
        for (const ChartKind kind : {ChartKind::Area, ChartKind::Bar, ChartKind::FastLine}) {
            const QImage image = Render(m, View(kind, true));
            QCOMPARE(CountNear(image, SlotColour(2), 2), 0);
            QVERIFY(CountNear(image, SlotColour(3)) > 20);
        }
    }

    // A flagged point gets a red ring where the point is, in every kind and view; no flag, no red.
    void flaggedPointsAreRinged_data()
    {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<bool>("view3D");
        for (const ChartKind kind : ChartKinds) {
            QTest::addRow("kind %d 2D", ChartKindCode(kind)) << kind << false;
            QTest::addRow("kind %d 3D", ChartKindCode(kind)) << kind << true;
        }
    }
    void flaggedPointsAreRinged()
    {
        QFETCH(ChartKind, kind);
        QFETCH(bool, view3D);
        ChartModel m = OneBar();
        for (QPointF &p : m.series[0].points)
            p.setY(50);
        const QColor red(Qt::red);
        QCOMPARE(CountNear(Render(m, View(kind, view3D)), red), 0);
        m.series[0].flaggedPoints = {10}; // 100 % flow
        const QImage image = Render(m, View(kind, view3D));
        QVERIFY(CountNear(image, red) > 20);
        const QRect ring = Extent(image, red);
        if (kind == ChartKind::HorizontalBar)
            QVERIFY(ring.center().y() < ChartScreenSize.height() * 0.4);
        else
            QVERIFY(ring.center().x() > ChartScreenSize.width() * 0.6);
    }

    // A note stands in red under the legend, at the right of the plot; without a legend there is no room for it.
    void noteUnderTheLegend()
    {
        ChartModel m = OneBar();
        m.series[0].inLegend = true;
        m.series[0].name = QStringLiteral("Blue");
        const QColor red(Qt::red);
        QCOMPARE(CountNear(Render(m, View(ChartKind::Bar, false)), red, 60), 0);
        m.note = QStringLiteral("Red rings: the points to check with the maker of the machine.");
        const QImage image = Render(m, View(ChartKind::Bar, false));
        QVERIFY(CountNear(image, red, 60) > 20);
        const QRect note = Extent(image, red);
        QVERIFY(note.left() > ChartScreenSize.width() * 0.7);
        QVERIFY(note.height() > 20); // wrapped over several lines
        m.series[0].inLegend = false;
        QCOMPARE(CountNear(Render(m, View(ChartKind::Bar, false)), red, 60), 0);
    }

    // A legend name too long for the legend goes on over a second line rather than losing its end (the
    // cash-flow chart's "… (break-even 0.2 years)").
    void longLegendNameTakesTwoLines()
    {
        const QColor legendText(0x1E, 0x29, 0x38);
        ChartModel m = OneBar();
        m.series[0].inLegend = true;
        m.series[0].name = QStringLiteral("Blue");
        const QRect one = Extent(Render(m, View(ChartKind::Bar, false)), legendText);
        QVERIFY(one.height() > 5);
        m.series[0].name = QStringLiteral("Throttling Valve Control with a long name (break-even 0.3 years)");
        const QRect two = Extent(Render(m, View(ChartKind::Bar, false)), legendText);
        QVERIFY2(two.height() > 1.8 * one.height(),
                 qPrintable(QStringLiteral("%1 / %2").arg(two.height()).arg(one.height())));
        QVERIFY(two.right() < ChartScreenSize.width());
    }

    void horizontalBarsPutFlowOnTheVerticalAxis_data()
    {
        QTest::addColumn<bool>("view3D");
        QTest::newRow("2D") << false;
        QTest::newRow("3D") << true;
    }

    void horizontalBarsPutFlowOnTheVerticalAxis()
    {
        QFETCH(bool, view3D);
        const QColor blue = SlotColour(3);
        // The one bar, at 100 % flow: upright on the right in the bar chart, lying at the top in the
        // horizontal bar chart.
        const QRect upright = Extent(Render(OneBar(), View(ChartKind::Bar, view3D)), blue);
        QVERIFY(upright.height() > 3 * upright.width());
        QVERIFY(upright.center().x() > ChartScreenSize.width() * 0.7);
        const QRect lying = Extent(Render(OneBar(), View(ChartKind::HorizontalBar, view3D)), blue);
        QVERIFY(lying.width() > 3 * lying.height());
        QVERIFY(lying.center().y() < ChartScreenSize.height() * 0.35);
    }

    void patternHatchesBarsAndPointsOnly_data()
    {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<bool>("view3D");
        QTest::addColumn<bool>("changes");
        for (const ChartKind kind : ChartKinds) {
            const bool fills = kind == ChartKind::Bar || kind == ChartKind::HorizontalBar || kind == ChartKind::Point;
            QTest::addRow("kind %d, 2D", ChartKindCode(kind)) << kind << false << fills;
            QTest::addRow("kind %d, 3D", ChartKindCode(kind)) << kind << true << fills;
        }
    }

    void patternHatchesBarsAndPointsOnly()
    {
        QFETCH(ChartKind, kind);
        QFETCH(bool, view3D);
        QFETCH(bool, changes);
        const ChartModel m = FiveSeries();
        const QImage plain = Render(m, View(kind, view3D));
        const QImage hatched = Render(m, View(kind, view3D, true));
        QCOMPARE(plain != hatched, changes);
    }

    void hatchesAreVisible_data()
    {
        QTest::addColumn<ChartKind>("kind");
        QTest::addColumn<bool>("view3D");
        QTest::newRow("bars, 2D") << ChartKind::Bar << false;
        QTest::newRow("bars, 3D") << ChartKind::Bar << true;
        QTest::newRow("horizontal bars, 2D") << ChartKind::HorizontalBar << false;
        QTest::newRow("horizontal bars, 3D") << ChartKind::HorizontalBar << true;
    }

    void hatchesAreVisible()
    {
        QFETCH(ChartKind, kind);
        QFETCH(bool, view3D);
        const QRect bar = Extent(Render(OneBar(), View(kind, view3D)), SlotColour(3));
        // Across the middle of the front face, away from the lighter top and the darker side.
        const int row = bar.center().y();
        const int from = bar.left() + bar.width() / 5, to = bar.right() - bar.width() / 5;
        QCOMPARE(Stripes(Render(OneBar(), View(kind, view3D)), row, from, to), 0);
        const int stripes = Stripes(Render(OneBar(), View(kind, view3D, true)), row, from, to);
        QVERIFY2(stripes >= 4, qPrintable(QString::number(stripes)));
    }

    void viewSettingsThatMatter_data()
    {
        QTest::addColumn<ChartView>("a");
        QTest::addColumn<ChartView>("b");
        QTest::addColumn<bool>("same");
        ChartView orthogonal = View(ChartKind::Bar, true);
        ChartView otherRotation = orthogonal;
        otherRotation.rotation = 290;
        QTest::newRow("orthogonal ignores the rotation") << orthogonal << otherRotation << true;
        ChartView turned = otherRotation;
        turned.orthogonal = false;
        QTest::newRow("turning changes the picture") << orthogonal << turned << false;
        ChartView deeper = orthogonal;
        deeper.depthPercent = 40;
        QTest::newRow("depth changes the picture") << orthogonal << deeper << false;
        ChartView flat = View(ChartKind::Bar, false);
        ChartView flatTurnedDeep = flat;
        flatTurnedDeep.orthogonal = false;
        flatTurnedDeep.rotation = 300;
        flatTurnedDeep.depthPercent = 80;
        QTest::newRow("2D ignores depth and rotation") << flat << flatTurnedDeep << true;
        QTest::newRow("2D differs from 3D") << flat << orthogonal << false;
    }

    void viewSettingsThatMatter()
    {
        QFETCH(ChartView, a);
        QFETCH(ChartView, b);
        QFETCH(bool, same);
        QCOMPARE(Render(FiveSeries(), a) == Render(FiveSeries(), b), same);
    }

    // Texts and lines keep their size at any device pixel ratio and when the painter is scaled:
    // the sharper picture, brought back to the plain size, is the plain picture.
    void samePictureAtEveryScale_data()
    {
        QTest::addColumn<bool>("byScaling");
        QTest::newRow("device pixel ratio 2") << false;
        QTest::newRow("scaled painter") << true;
    }

    void samePictureAtEveryScale()
    {
        QFETCH(bool, byScaling);
        const ChartModel m = FiveSeries();
        const ChartView v = View(ChartKind::Bar, true);
        const QImage plain = Render(m, v);
        QImage sharp;
        if (byScaling) {
            sharp = QImage(ChartScreenSize * 2, QImage::Format_ARGB32_Premultiplied);
            sharp.fill(Qt::white);
            QPainter p(&sharp);
            PaintChartScaled(p, QRectF(QPointF(0, 0), ChartScreenSize * 2), ChartScreenSize, m, v);
        } else {
            sharp = Render(m, v, 2);
        }
        QCOMPARE(sharp.size(), ChartScreenSize * 2);
        const QImage back = sharp.scaled(ChartScreenSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(plain.format());
        long long difference = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x)
                difference += std::abs(qGray(plain.pixel(x, y)) - qGray(back.pixel(x, y)));
        }
        const double mean = double(difference) / (plain.width() * plain.height());
        QVERIFY2(mean < 2.0, qPrintable(QString::number(mean)));
    }
};

QTEST_MAIN(TestChartPainter)
#include "tst_chartpainter.moc"
