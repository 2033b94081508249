// The chart painter's geometry: hatch lines clipped to faces, the fitted 3D box, the value axis ticks.
#include "core/charts/ChartAxis.h"
#include "core/charts/ChartProjection.h"
#include "core/charts/Hatch.h"

#include <QTest>
#include <cmath>

// Registering both types lets QTest::addColumn and QFETCH carry HatchStyle and ChartView values
// through the data tables below.
Q_DECLARE_METATYPE(HatchStyle)
Q_DECLARE_METATYPE(ChartView)

namespace {

// Builds a view that sets only the four fields the projection tests vary; every other ChartView
// field keeps its default.
ChartView View(bool view3D, int depth, bool orthogonal, int rotation)
{
    ChartView v;
    v.view3D = view3D;
    v.depthPercent = depth;
    v.orthogonal = orthogonal;
    v.rotation = rotation;
    return v;
}

// Whether p lies in the polygon or on its edge.
bool Inside(const QPolygonF &poly, QPointF p)
{
    // The fill test can count a point lying exactly on the boundary as outside, so each edge is
    // checked separately below.
    if (poly.containsPoint(p, Qt::OddEvenFill))
        return true;
    for (qsizetype i = 0; i < poly.size(); ++i) {
        const QLineF edge(poly[i], poly[(i + 1) % poly.size()]);
        const QPointF d = edge.p2() - edge.p1();
        // t is where p's foot falls along the edge, and clamping it to [0, 1] keeps the nearest
        // point on the segment. For example, with the edge (0,0)-(10,0) and p = (12,0), t = 1.2
        // clamps to 1, so the nearest point is (10,0), 2 away, and p is not on that edge.
        const double t = QPointF::dotProduct(p - edge.p1(), d) / QPointF::dotProduct(d, d);
        const QPointF nearest = edge.p1() + d * std::clamp(t, 0.0, 1.0);
        // The tolerance accepts clipped hatch ends that land on an edge up to rounding.
        if (QLineF(nearest, p).length() < 1e-6)
            return true;
    }
    return false;
}

} // namespace

// Each private slot is a test case; QTest runs a slot once for every row that the matching _data
// slot adds.
class TestChartGeometry : public QObject
{
    Q_OBJECT

private slots:
    void hatchesStayInsideTheirFace_data()
    {
        QTest::addColumn<QPolygonF>("face");
        QTest::addColumn<HatchStyle>("style");
        // The faces are a convex square, a slanted side face and a concave L, where a line
        // crossing the notch would leave the polygon.
        const QPolygonF square({{10, 10}, {70, 10}, {70, 70}, {10, 70}});
        const QPolygonF sideFace({{100, 200}, {130, 170}, {130, 40}, {100, 70}}); // a box side in 3D
        const QPolygonF lShape({{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}});
        for (HatchStyle s : {HatchStyle::BackwardDiagonal, HatchStyle::Cross, HatchStyle::DiagonalCross,
                             HatchStyle::ForwardDiagonal, HatchStyle::Horizontal}) {
            const int n = static_cast<int>(s);
            QTest::addRow("square, style %d", n) << square << s;
            QTest::addRow("side face, style %d", n) << sideFace << s;
            QTest::addRow("L shape, style %d", n) << lShape << s;
        }
    }

    void hatchesStayInsideTheirFace()
    {
        QFETCH(QPolygonF, face);
        QFETCH(HatchStyle, style);
        // Lines are spaced 6 apart; the checks below need at least five, so an empty result cannot
        // pass the loop with nothing to check.
        const QList<QLineF> lines = HatchLines(face, style, 6);
        QVERIFY(lines.size() >= 5);
        for (const QLineF &l : lines) {
            // Testing the midpoint as well catches a segment whose two ends sit on the L's
            // boundary but which runs across the notch outside it.
            QVERIFY2(Inside(face, l.p1()) && Inside(face, l.p2()) && Inside(face, l.center()),
                     qPrintable(QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
        }
    }

    void hatchDirectionsAndSpacing_data()
    {
        QTest::addColumn<HatchStyle>("style");
        QTest::addColumn<QList<double>>("angles"); // QLineF angles, counter-clockwise on the screen
        QTest::addColumn<int>("count");            // lines across a 60 × 60 square, 6 apart
        // Expected counts for 6 spacing: a horizontal hatch crosses the 60-high square 60 / 6 = 10
        // times, and a diagonal one spans 60√2 ≈ 85, giving about 14. The crossing styles add
        // their two directions: 20 and 28.
        QTest::newRow("backward diagonal") << HatchStyle::BackwardDiagonal << QList<double>{45} << 14;
        QTest::newRow("forward diagonal") << HatchStyle::ForwardDiagonal << QList<double>{135} << 14;
        QTest::newRow("cross") << HatchStyle::Cross << QList<double>{0, 90} << 20;
        QTest::newRow("diagonal cross") << HatchStyle::DiagonalCross << QList<double>{45, 135} << 28;
        QTest::newRow("horizontal") << HatchStyle::Horizontal << QList<double>{0} << 10;
    }

    void hatchDirectionsAndSpacing()
    {
        QFETCH(HatchStyle, style);
        QFETCH(QList<double>, angles);
        QFETCH(int, count);
        const QList<QLineF> lines = HatchLines(QPolygonF({{1, 1}, {61, 1}, {61, 61}, {1, 61}}), style, 6);
        // One line more or less is allowed, since whether a line lands exactly on a corner or an
        // edge depends on where the line grid starts.
        QVERIFY2(std::abs(lines.size() - count) <= 1, qPrintable(QString::number(lines.size())));
        for (const QLineF &l : lines) {
            // QLineF::angle runs from 0 to 360, so a line drawn the other way round reads 180
            // more; taking it modulo 180 turns 225 into 45.
            const double a = std::fmod(l.angle(), 180.0);
            QVERIFY2(std::any_of(angles.begin(), angles.end(), [a](double e) { return std::abs(a - e) < 0.01; }),
                     qPrintable(QString::number(a)));
        }
    }

    void hatchOfADegenerateFace()
    {
        // Two points and three collinear points both enclose no area, so neither may yield any
        // hatch line.
        QVERIFY(HatchLines(QPolygonF({{0, 0}, {10, 10}}), HatchStyle::Cross, 6).isEmpty());
        QVERIFY(HatchLines(QPolygonF({{0, 0}, {10, 0}, {20, 0}}), HatchStyle::Horizontal, 6).isEmpty());
    }

    void boxFitsThePlot_data()
    {
        QTest::addColumn<ChartView>("view");
        // The 2D row still sets depth 15 and a rotation, so that the depth check below proves the
        // flat view ignores them.
        QTest::newRow("2D") << View(false, 15, true, 345);
        for (int depth : {1, 15, 60, 100})
            QTest::addRow("orthogonal, depth %d", depth) << View(true, depth, true, 345);
        for (int rotation : {270, 300, 345, 360}) {
            for (int depth : {1, 15, 100})
                QTest::addRow("rotated %d, depth %d", rotation, depth) << View(true, depth, false, rotation);
        }
    }

    void boxFitsThePlot()
    {
        QFETCH(ChartView, view);
        // The plot is offset from the origin, so a projection that ignored the rectangle's
        // top-left corner would fail the containment check.
        const QRectF plot(80, 50, 700, 380);
        const ChartProjection p = ChartProjection::Fit(plot, view);
        QVERIFY(p.width() > 0 && p.height() > 0);
        QCOMPARE(p.depth() > 0, view.view3D);
        // Qt ignores null rectangles in a union, so each corner is added as a tiny 0.001 square
        // rather than a zero-size one.
        QRectF covered;
        for (double x : {0.0, p.width()}) {
            for (double y : {0.0, p.height()}) {
                // The three loops visit the box's eight corners.
                for (double z : {0.0, p.depth()}) {
                    const QPointF at = p.map(x, y, z);
                    // The 0.01 margin absorbs rounding for corners that lie exactly on the plot's
                    // border.
                    QVERIFY2(plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(at),
                             qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
                    covered |= QRectF(at, QSizeF(0.001, 0.001));
                }
            }
        }
        // The box fills the plot in one direction at least.
        QVERIFY(covered.width() > 0.98 * plot.width() || covered.height() > 0.98 * plot.height());
        // Depth runs up and to the right; up is up.
        QVERIFY(p.map(0, 0, p.depth()).x() >= p.map(0, 0, 0).x() - 1e-6);
        // Screen y grows downwards, so "up" means a smaller y.
        QVERIFY(p.map(0, 0, p.depth()).y() <= p.map(0, 0, 0).y() + 1e-6);
        QVERIFY(p.map(0, p.height(), 0).y() < p.map(0, 0, 0).y());
    }

    void orthogonalViewKeepsTheFrontUpright()
    {
        // The view is orthogonal at rotation 300, so the exact comparisons below also show that
        // the rotation is ignored.
        const ChartProjection p = ChartProjection::Fit(QRectF(0, 0, 800, 400), View(true, 40, true, 300));
        QCOMPARE(p.map(0, 0, 0).y(), p.map(p.width(), 0, 0).y());
        QCOMPARE(p.map(0, 0, 0).x(), p.map(0, p.height(), 0).x());
        // The depth: 40 % of the front's width, at 45 degrees.
        const QPointF back = p.map(0, 0, p.depth()) - p.map(0, 0, 0);
        // A zero sum means the back corner moves right exactly as far as it moves up, which is 45
        // degrees on the screen.
        QVERIFY(std::abs(back.x() + back.y()) < 1e-3);
        QVERIFY(std::abs(QLineF(QPointF(), back).length() - 0.4 * p.width()) < 1e-3);
    }

    void rotationTurnsTheBox()
    {
        const QRectF plot(0, 0, 800, 400);
        const ChartProjection straight = ChartProjection::Fit(plot, View(true, 15, false, 360));
        const ChartProjection turned = ChartProjection::Fit(plot, View(true, 15, false, 300));
        // Straight on, the front's bottom edge is level; turned, its right end comes nearer and lower.
        QVERIFY(std::abs(straight.map(0, 0, 0).y() - straight.map(straight.width(), 0, 0).y()) < 1e-3);
        // A larger y is lower on the screen; the 5-pixel margin keeps rounding from passing as a
        // turn.
        QVERIFY(turned.map(turned.width(), 0, 0).y() > turned.map(0, 0, 0).y() + 5);
        // The side of the box shows: its right edge runs back and to the right.
        QVERIFY(turned.map(turned.width(), 0, turned.depth()).x() > turned.map(turned.width(), 0, 0).x() + 5);
    }

    // Turned all the way to 270 degrees the box would show its side only: the front face keeps a quarter of
    // the width the box takes, so its value axis and flows can still be read.
    void farTurnKeepsTheFrontReadable_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("rotation");
        for (int depth : {15, 50, 100})
            for (int rotation : {270, 280, 300})
                QTest::addRow("depth %d at %d", depth, rotation) << depth << rotation;
    }

    void farTurnKeepsTheFrontReadable()
    {
        QFETCH(int, depth);
        QFETCH(int, rotation);
        const QRectF plot(0, 0, 800, 400);
        const ChartProjection p = ChartProjection::Fit(plot, View(true, depth, false, rotation));
        // The extremes start far outside any plot, so the first corner replaces both of them.
        double left = 1e9, right = -1e9;
        for (double x : {0.0, p.width()})
            for (double y : {0.0, p.height()})
                for (double z : {0.0, p.depth()}) {
                    left = std::min(left, p.map(x, y, z).x());
                    right = std::max(right, p.map(x, y, z).x());
                }
        const double front = std::abs(p.map(p.width(), 0, 0).x() - p.map(0, 0, 0).x());
        // The bound is 0.249 rather than 0.25 to allow for rounding.
        QVERIFY2(front >= 0.249 * (right - left), qPrintable(QStringLiteral("%1 of %2").arg(front).arg(right - left)));
        QVERIFY(right - left <= plot.width() + 0.5);
    }

    // The depth share is set on the screen chart's shape: a box as low for its width as the screen chart or
    // taller keeps it, a lower one takes it in proportion, and a sliver keeps some depth.
    void depthFollowsTheBoxShape_data()
    {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("shown");
        QTest::newRow("the screen chart") << QSizeF(ChartScreenSize) << 15 << 15;
        // The rows expect the share to scale with the box's height-to-width ratio against the
        // screen chart: half the ratio turns 40 into 20, and 15 into 7.5, rounded to 8, while a
        // sliver keeps 1 rather than 0.
        QTest::newRow("same shape, smaller") << QSizeF(480, 250) << 40 << 40;
        QTest::newRow("taller") << QSizeF(500, 500) << 15 << 15;
        QTest::newRow("half as low") << QSizeF(960, 250) << 40 << 20;
        QTest::newRow("half, rounded") << QSizeF(960, 250) << 15 << 8;
        QTest::newRow("a sliver") << QSizeF(960, 5) << 15 << 1;
    }

    void depthFollowsTheBoxShape()
    {
        QFETCH(QSizeF, box);
        QFETCH(int, depth);
        QFETCH(int, shown);
        const ChartView view = View(true, depth, true, 345);
        const ChartView scaled = ScaledToBox(view, box);
        QCOMPARE(scaled.depthPercent, shown);
        // Only the depth may change; the rotation must pass through untouched.
        QCOMPARE(scaled.rotation, view.rotation);
    }

    void valueTicks_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("decimals");
        // 19213 over about six steps needs roughly 3200 a step, which the expected row rounds up
        // to 5000; the maximum is then 20000, the first multiple of 5000 at or above 19213.
        QTest::newRow("annual cost") << 0.0 << 19213.0 << 5000.0 << 20000.0 << 0;
        QTest::newRow("duty percentages") << 0.0 << 24.0 << 5.0 << 25.0 << 0;
        // A high value that already lies on a step stays the maximum instead of gaining another
        // step.
        QTest::newRow("exactly on a step") << 0.0 << 2000.0 << 500.0 << 2000.0 << 0;
        // With no range at all the axis still gets a nonzero span, 0 to 1 in steps of 0.2, which
        // need one decimal.
        QTest::newRow("all zero") << 0.0 << 0.0 << 0.2 << 1.0 << 1;
        QTest::newRow("small values") << 0.0 << 0.03 << 0.005 << 0.03 << 3;
        QTest::newRow("negative") << -300.0 << 900.0 << 200.0 << 1000.0 << 0;
    }

    void valueTicks()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        QFETCH(double, max);
        QFETCH(int, decimals);
        const AxisTicks t = NiceTicks(low, high, 300, 48); // room for about six steps
        QCOMPARE(t.step, step);
        QCOMPARE(t.max, max);
        QCOMPARE(t.decimals, decimals);
        // Only the lower bound is checked for the minimum, so any step multiple at or below low is
        // accepted.
        QVERIFY(t.min <= low);
        const QList<double> v = t.values();
        QCOMPARE(v.first(), t.min);
        // The last value is compared within 1e-9 because adding steps such as 0.005 again and
        // again accumulates rounding.
        QVERIFY(std::abs(v.last() - t.max) < 1e-9);
    }
};

// QTEST_MAIN generates main() to run every private slot, and the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestChartGeometry)
#include "tst_chartgeometry.moc"
