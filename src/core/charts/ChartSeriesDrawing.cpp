// The series of a chart: bars and points as boxes, areas and lines as ribbons, fast lines flat.
#include "core/charts/ChartDrawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Faces of a hatched box: pale tints, so that the hatch lines carry the series on a black-and-white page.
constexpr double HatchedFront = 0.88, HatchedTop = 0.74, HatchedSide = 0.6;

double SumOfValues(const ChartSeries &s)
{
    return std::accumulate(s.points.begin(), s.points.end(), 0.0,
                           [](double sum, const QPointF &p) { return sum + p.y(); });
}

} // namespace

void ChartDrawing::drawSeries()
{
    const int n = static_cast<int>(m_shown.size());
    if (n == 0)
        return;
    const double depth = m_proj.depth();
    if (depth > 0) {
        // One depth row per shown series, slot 1 in front; drawn from the back.
        const double row = depth / n;
        // Rows are parted by a gap; a lone series fills the depth.
        const double gap = n > 1 ? 0.15 * row : 0.04 * row;
        for (int r = n - 1; r >= 0; --r) {
            const ChartSeries &s = *m_shown[r];
            const double z0 = r * row, z1 = (r + 1) * row;
            switch (m_view.kind) {
            case ChartKind::Area:
                drawArea(s, z0 + 0.4 * gap, z1 - 0.4 * gap);
                break;
            case ChartKind::Line:
                drawLine(s, z0 + gap, z1 - gap);
                break;
            case ChartKind::Point:
                drawPoints(s, z0 + gap, z1 - gap);
                break;
            case ChartKind::FastLine:
                drawFastLine(s, z0 + gap);
                break;
            default:
                drawBars(s, z0 + gap, z1 - gap, 0, 1);
                break;
            }
        }
        return;
    }
    switch (m_view.kind) {
    case ChartKind::Bar:
    case ChartKind::HorizontalBar:
        // Flat bars stand side by side, so none hides another.
        for (int i = 0; i < n; ++i)
            drawBars(*m_shown[i], 0, 0, i, n);
        break;
    case ChartKind::Area: {
        // The largest area at the back, so every area keeps a visible band; of equal ones slot 1 in front.
        QList<const ChartSeries *> order(m_shown.rbegin(), m_shown.rend());
        std::stable_sort(order.begin(), order.end(),
                         [](const ChartSeries *a, const ChartSeries *b) { return SumOfValues(*a) > SumOfValues(*b); });
        for (const ChartSeries *s : order)
            drawArea(*s, 0, 0);
        break;
    }
    default:
        for (int i = n - 1; i >= 0; --i) {
            if (m_view.kind == ChartKind::Line)
                drawLine(*m_shown[i], 0, 0);
            else if (m_view.kind == ChartKind::Point)
                drawPoints(*m_shown[i], 0, 0);
            else
                drawFastLine(*m_shown[i], 0);
        }
        break;
    }
}

void ChartDrawing::drawBars(const ChartSeries &s, double z0, double z1, int sideIndex, int sideCount)
{
    const double category = flowCoord(m_category) - flowCoord(0);
    double width = 0.62 * category;
    double offset = 0;
    if (sideCount > 1) {
        const double group = 0.8 * category;
        width = group / sideCount;
        offset = -group / 2 + width * (sideIndex + 0.5);
    }
    const double base = valueCoord(0);
    for (const QPointF &pt : s.points) {
        const double c = flowCoord(pt.x()) + offset;
        const double v = valueCoord(pt.y());
        if (std::abs(v - base) < 0.05)
            continue; // nothing to see of an empty bar
        const double lo = std::min(base, v), hi = std::max(base, v);
        if (m_flowVertical)
            drawBox(lo, hi, c - width / 2, c + width / 2, z0, z1, s, true);
        else
            drawBox(c - width / 2, c + width / 2, lo, hi, z0, z1, s, false);
    }
}

void ChartDrawing::drawPoints(const ChartSeries &s, double z0, double z1)
{
    // Small cubes at the front of their row, where the axes read them best.
    const double half = 4.5;
    const double back = std::min(z1, z0 + 2 * half);
    for (const QPointF &pt : s.points) {
        const double x = flowCoord(pt.x()), y = valueCoord(pt.y());
        drawBox(x - half, x + half, y - half, y + half, z0, back, s, false);
    }
}

void ChartDrawing::drawBox(double x0, double x1, double y0, double y1, double z0, double z1, const ChartSeries &s,
                           bool alongX)
{
    const QColor c = s.colour;
    const QColor edge = m_hatched ? c.darker(175) : c.darker(145);
    const ChartSeries *hatch = m_hatched ? &s : nullptr;
    if (z1 > z0) {
        const float fx0 = float(x0), fx1 = float(x1), fy0 = float(y0), fy1 = float(y1), fz0 = float(z0),
                    fz1 = float(z1);
        const QPolygonF side = quad({fx1, fy0, fz0}, {fx1, fy0, fz1}, {fx1, fy1, fz1}, {fx1, fy1, fz0});
        const QPolygonF top = quad({fx0, fy1, fz0}, {fx1, fy1, fz0}, {fx1, fy1, fz1}, {fx0, fy1, fz1});
        fillFace(side, m_hatched ? Mix(c, Qt::white, HatchedSide) : c.darker(128), edge, hatch);
        fillFace(top, m_hatched ? Mix(c, Qt::white, HatchedTop) : c.lighter(132), edge, hatch);
    }
    QPolygonF front = quad({float(x0), float(y0), float(z0)}, {float(x1), float(y0), float(z0)},
                           {float(x1), float(y1), float(z0)}, {float(x0), float(y1), float(z0)});
    if (z1 <= z0 && (m_view.orthogonal || !m_view.view3D)) {
        // Flat: whole pixels, so neighbouring bars do not blur into each other.
        for (QPointF &p : front)
            p = QPointF(std::round(p.x()), std::round(p.y()));
    }
    if (m_hatched) {
        fillFace(front, Mix(c, Qt::white, HatchedFront), edge, hatch);
        return;
    }
    // Lighter at the top edge, or at the far end of a horizontal bar.
    const QPointF from = alongX ? m_proj.map(x1, (y0 + y1) / 2, z0) : m_proj.map((x0 + x1) / 2, y1, z0);
    const QPointF to = alongX ? m_proj.map(x0, (y0 + y1) / 2, z0) : m_proj.map((x0 + x1) / 2, y0, z0);
    QLinearGradient fill(from, to);
    fill.setColorAt(0, c.lighter(118));
    fill.setColorAt(1, c);
    fillFace(front, fill, edge, nullptr);
}

void ChartDrawing::fillFace(const QPolygonF &face, const QBrush &fill, const QColor &edge, const ChartSeries *hatchOf)
{
    if (!hatchOf) {
        // The faces' shades part them; outlines would cost more than everything else together.
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(fill);
        m_p.drawPolygon(face);
        return;
    }
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(fill);
    m_p.drawPolygon(face);
    m_p.setPen(QPen(hatchOf->colour.darker(175), 0.9));
    // One path per face: a picture then holds one element for the hatch, not one per line.
    QPainterPath hatch;
    for (const QLineF &l : HatchLines(face, SlotHatch(hatchOf->slot), m_hatchSpacing)) {
        hatch.moveTo(l.p1());
        hatch.lineTo(l.p2());
    }
    m_p.setBrush(Qt::NoBrush);
    m_p.drawPath(hatch);
    m_p.setPen(QPen(edge, 1));
    m_p.setBrush(Qt::NoBrush);
    m_p.drawPolygon(face);
}

void ChartDrawing::drawArea(const ChartSeries &s, double z0, double z1)
{
    if (s.points.size() < 2)
        return;
    const QColor c = s.colour;
    const double base = valueCoord(0);
    QList<QVector3D> top;
    for (const QPointF &pt : s.points)
        top.append(QVector3D(float(flowCoord(pt.x())), float(valueCoord(pt.y())), float(z0)));
    const QColor edge = c.darker(135);
    if (z1 > z0) {
        const float back = float(z1);
        for (qsizetype i = 0; i + 1 < top.size(); ++i) {
            const QVector3D a = top[i], b = top[i + 1];
            fillFace(quad(a, b, {b.x(), b.y(), back}, {a.x(), a.y(), back}), c.lighter(130), edge, nullptr);
        }
        const QVector3D last = top.last();
        fillFace(
            quad({last.x(), float(base), last.z()}, {last.x(), float(base), back}, {last.x(), last.y(), back}, last),
            c.darker(125), edge, nullptr);
    }
    QPolygonF front;
    front.append(m_proj.map(top.first().x(), base, z0));
    double highest = base;
    for (const QVector3D &p : top) {
        front.append(m_proj.map(p.x(), p.y(), p.z()));
        highest = std::max(highest, double(p.y()));
    }
    front.append(m_proj.map(top.last().x(), base, z0));
    QLinearGradient fill(QPointF(0, m_proj.map(0, highest, z0).y()), QPointF(0, m_proj.map(0, base, z0).y()));
    fill.setColorAt(0, c);
    fill.setColorAt(1, c.lighter(135));
    m_p.setPen(Qt::NoPen);
    if (z1 <= z0) {
        // Flat: the upper edge is the area itself in a darker shade, showing above the fill moved down.
        m_p.setBrush(edge);
        m_p.drawPolygon(front);
        front.translate(0, 1.6);
        front.first().ry() -= 1.6;
        front.last().ry() -= 1.6;
    }
    m_p.setBrush(fill);
    m_p.drawPolygon(front);
}

void ChartDrawing::drawLine(const ChartSeries &s, double z0, double z1)
{
    if (s.points.size() < 2)
        return;
    const QColor c = s.colour;
    QList<QVector3D> pts;
    for (const QPointF &pt : s.points)
        pts.append(QVector3D(float(flowCoord(pt.x())), float(valueCoord(pt.y())), float(z0)));
    if (z1 > z0) {
        // A ribbon: each segment a strip from the front to the back of its row, lit from above.
        const float back = float(z1);
        for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
            const QVector3D a = pts[i], b = pts[i + 1];
            const QColor face = b.y() >= a.y() ? c : c.lighter(122);
            fillFace(quad(a, b, {b.x(), b.y(), back}, {a.x(), a.y(), back}), face, c.darker(140), nullptr);
        }
        // The ribbon's front edge has some thickness, so that it stays a line where a strip is seen edge-on.
        constexpr float Thickness = 3;
        QPolygonF edge;
        for (const QVector3D &p : pts)
            edge.append(m_proj.map(p.x(), p.y(), p.z()));
        for (qsizetype i = pts.size() - 1; i >= 0; --i)
            edge.append(m_proj.map(pts[i].x(), pts[i].y() - Thickness, pts[i].z()));
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(c.darker(112));
        m_p.drawPolygon(edge);
        return;
    }
    QPolygonF line;
    for (const QVector3D &p : pts)
        line.append(m_proj.map(p.x(), p.y(), p.z()));
    m_p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_p.setBrush(Qt::NoBrush);
    m_p.drawPolyline(line);
}

void ChartDrawing::drawFastLine(const ChartSeries &s, double z)
{
    QPolygonF line;
    for (const QPointF &pt : s.points)
        line.append(m_proj.map(flowCoord(pt.x()), valueCoord(pt.y()), z));
    m_p.setPen(QPen(s.colour, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    m_p.setBrush(Qt::NoBrush);
    m_p.drawPolyline(line);
}

void ChartDrawing::drawFlags()
{
    const int n = static_cast<int>(m_shown.size());
    const double depth = m_proj.depth();
    const double row = n > 0 ? depth / n : 0;
    const double gap = n > 1 ? 0.15 * row : 0.04 * row;
    // Rings at the front of each series' row, after every series, so that none hides behind a later one; a white
    // halo keeps them apart from a red series or bar.
    constexpr double Radius = 9;
    const QPen halo(QColor(Qt::white), 6);
    const QPen ring(QColor(Qt::red), 3);
    m_p.setBrush(Qt::NoBrush);
    for (int r = 0; r < n; ++r) {
        const ChartSeries &s = *m_shown[r];
        const double z = depth > 0 ? r * row + gap : 0;
        for (const int i : s.flaggedPoints) {
            if (i < 0 || i >= s.points.size())
                continue;
            const QPointF centre = at(s.points[i].x(), s.points[i].y(), z);
            m_p.setPen(halo);
            m_p.drawEllipse(centre, Radius, Radius);
            m_p.setPen(ring);
            m_p.drawEllipse(centre, Radius, Radius);
        }
    }
}
