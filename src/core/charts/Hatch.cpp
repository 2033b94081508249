/*
 * Clips hatch patterns to polygon faces as plain line segments. HatchLines picks one or two line
 * families for a style. For each family, AddFamily sweeps the grid lines p·normal = k·spacing
 * across the face's extent, intersects each one with every edge, and pairs the sorted crossings
 * into inside segments. SlotHatch maps a chart slot to a style.
 */
#include "core/charts/Hatch.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

namespace {

// The parallel lines {p : p·normal = k·spacing} inside the polygon, by the even-odd rule.
void AddFamily(QList<QLineF> &out, const QPolygonF &face, QPointF normal, double spacing)
{
    const QPointF along(-normal.y(), normal.x());
    auto dot = [](QPointF a, QPointF b) {
        return a.x() * b.x() + a.y() * b.y();
    };
    // low and high bound the face's projection on the normal; only grid values k·spacing inside
    // that range can meet the face.
    double low = dot(face.first(), normal);
    double high = low;
    for (const QPointF &p : face) {
        low = std::min(low, dot(p, normal));
        high = std::max(high, dot(p, normal));
    }
    QList<double> cuts;
    // k starts at a whole multiple of spacing, so the grid is anchored at the origin and not at
    // the face. For example, spacing 10, low −3 and high 25 give k = 0, 1, 2, that is c = 0, 10,
    // 20.
    for (double k = std::ceil(low / spacing); k * spacing <= high; ++k) {
        const double c = k * spacing;
        cuts.clear();
        for (qsizetype i = 0; i < face.size(); ++i) {
            const QPointF a = face[i];
            const QPointF b = face[(i + 1) % face.size()];
            const double u = dot(a, normal);
            const double v = dot(b, normal);
            // Half-open test: a line through a vertex counts it once.
            if ((u < c) == (v < c))
                continue;
            // The edge's ends lie on opposite sides of c, so u ≠ v and the division is defined.
            const QPointF hit = a + (b - a) * ((c - u) / (v - u));
            cuts.append(dot(hit, along));
        }
        std::sort(cuts.begin(), cuts.end());
        const QPointF base = normal * c;
        // Crossings are paired in sorted order by the even-odd rule: the 1st to the 2nd crossing
        // is inside, the 2nd to the 3rd is outside, and so on.
        for (qsizetype i = 0; i + 1 < cuts.size(); i += 2) {
            // A grid line through a vertex whose two neighbours both lie below c is counted by
            // both edges, giving two equal cuts; the resulting zero-length segment is dropped
            // here.
            if (cuts[i + 1] - cuts[i] > 1e-6)
                out.append(QLineF(base + along * cuts[i], base + along * cuts[i + 1]));
        }
    }
}

} // namespace

HatchStyle SlotHatch(int slot)
{
    // Slots 2–5 get fixed styles; slot 1 and any other value get BackwardDiagonal.
    switch (slot) {
    case 2:
        return HatchStyle::Cross;
    case 3:
        return HatchStyle::DiagonalCross;
    case 4:
        return HatchStyle::ForwardDiagonal;
    case 5:
        return HatchStyle::Horizontal;
    default:
        return HatchStyle::BackwardDiagonal;
    }
}

QList<QLineF> HatchLines(const QPolygonF &face, HatchStyle style, double spacing)
{
    QList<QLineF> lines;
    // Fewer than three vertices enclose no area, and AddFamily divides by spacing.
    if (face.size() < 3 || spacing <= 0)
        return lines;
    // √0.5 makes the diagonal normals unit length, so spacing stays the perpendicular distance
    // between neighbouring lines.
    const double r = std::sqrt(0.5);
    // Normals in screen coordinates (y down): "/" lines rise to the right, "\" lines fall.
    const QPointF horizontal(0, 1), vertical(1, 0), rising(r, r), falling(r, -r);
    switch (style) {
    case HatchStyle::BackwardDiagonal:
        AddFamily(lines, face, rising, spacing);
        break;
    case HatchStyle::ForwardDiagonal:
        AddFamily(lines, face, falling, spacing);
        break;
    case HatchStyle::Cross:
        AddFamily(lines, face, horizontal, spacing);
        AddFamily(lines, face, vertical, spacing);
        break;
    case HatchStyle::DiagonalCross:
        AddFamily(lines, face, rising, spacing);
        AddFamily(lines, face, falling, spacing);
        break;
    case HatchStyle::Horizontal:
        AddFamily(lines, face, horizontal, spacing);
        break;
    }
    return lines;
}
