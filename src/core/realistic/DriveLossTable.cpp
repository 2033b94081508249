/*
 * Builds the three speed rows of a drive's loss table and interpolates a loss between them.
 */
#include "core/realistic/DriveLossTable.h"

#include <algorithm>

namespace {

// The straight line through (x0, y0) and (x1, y1) at x.
double line(double x0, double y0, double x1, double y1, double x)
{
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

} // namespace

// The 90 % row's 25 % torque point is derived from the 50 % row's step. For example, with
// l[3]=1.0, l[4]=1.4 and l[6]=2.0 it comes to 1.6.
DriveLossTable::DriveLossTable(const std::array<double, 8> &l)
    : m_rows{Row{l[0], l[1], l[2]}, Row{l[3], l[4], l[5]}, Row{l[6] - (l[4] - l[3]), l[6], l[7]}}
{
}

double DriveLossTable::alongTorque(const Row &row, double t)
{
    if (t < 25) {
        // The 25–50 % segment is extended to zero torque: values 1.0 and 1.4 give 0.6 there. A
        // negative result is raised to 0.
        const double noLoad = std::max(0.0, line(25, row[0], 50, row[1], 0));
        return line(0, noLoad, 25, row[0], std::max(t, 0.0));
    }
    if (t < 50)
        return line(25, row[0], 50, row[1], t);
    return line(50, row[1], 100, row[2], t);
}

double DriveLossTable::lossAt(double speedPercent, double torquePercent) const
{
    const double at0 = alongTorque(m_rows[0], torquePercent);
    const double at50 = alongTorque(m_rows[1], torquePercent);
    const double at90 = alongTorque(m_rows[2], torquePercent);
    // A negative speed counts as zero speed; a speed above 90 % extends the 50–90 segment.
    const double s = std::max(speedPercent, 0.0);
    const double loss = s < 50 ? line(0, at0, 50, at50, s) : line(50, at50, 90, at90, s);
    return std::max(loss, 0.0);
}
