#pragma once

#include <QList>
#include <QPointF>

// The readings over time, thinned to at most Capacity points in constant memory: neighbouring readings are
// averaged, and when the points run out every two are merged and twice as many readings make one point.
class LogTrend
{
public:
    static constexpr int Capacity = 1000;

    void add(double x, double y);
    // (x of the first reading, mean of the readings) of each point.
    QList<QPointF> points() const;

private:
    struct Point
    {
        double x = 0;
        double sum = 0;
        qint64 n = 0;
    };
    QList<Point> m_points;
    qint64 m_perPoint = 1;
};
