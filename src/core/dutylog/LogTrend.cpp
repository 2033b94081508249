/*
 * Thins a stream of (x, y) readings to at most Capacity points, each holding the x of its first
 * reading, the sum of y and the count. m_perPoint is the number of readings per point and doubles
 * each time the list fills and neighbouring pairs are merged.
 */
#include "core/dutylog/LogTrend.h"

void LogTrend::add(double x, double y)
{
    if (m_points.isEmpty() || m_points.last().n >= m_perPoint) {
        // Capacity is even, so merging pairs halves the list exactly, and each merged point keeps
        // the first x.
        if (m_points.size() == Capacity) {
            QList<Point> merged;
            merged.reserve(Capacity);
            for (qsizetype i = 0; i + 1 < m_points.size(); i += 2)
                merged.append(
                    {m_points[i].x, m_points[i].sum + m_points[i + 1].sum, m_points[i].n + m_points[i + 1].n});
            m_points = std::move(merged);
            m_perPoint *= 2;
        }
        // After a merge, the last point may have room under the doubled m_perPoint, so it is
        // checked again.
        if (m_points.isEmpty() || m_points.last().n >= m_perPoint)
            m_points.append({x, 0, 0});
    }
    m_points.last().sum += y;
    ++m_points.last().n;
}

QList<QPointF> LogTrend::points() const
{
    QList<QPointF> out;
    out.reserve(m_points.size());
    for (const Point &p : m_points)
        out.append({p.x, p.sum / double(p.n)});
    return out;
}
