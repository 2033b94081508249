/*
 * Chooses value-axis ticks. NiceTicks rounds the span to a step of 1, 2 or 5 times a power of ten
 * and widens both ends to whole steps, and values lists the ticks.
 */
#include "core/charts/ChartAxis.h"

#include <algorithm>
#include <cmath>

QList<double> AxisTicks::values() const
{
    QList<double> v;
    const int count = static_cast<int>(std::lround((max - min) / step));
    for (int i = 0; i <= count; ++i)
        v.append(min + i * step);
    return v;
}

AxisTicks NiceTicks(double low, double high, double lengthPx, double spacingPx)
{
    AxisTicks t;
    if (!(high > low)) // no spread (all zero): a unit axis from low
        high = low + 1;
    const int wanted = std::clamp(static_cast<int>(lengthPx / spacingPx), 2, 10);
    const double raw = (high - low) / wanted;
    // E.g. low 0, high 730, 400 px at 48 px spacing gives wanted 8 and raw 91.25 with power 10;
    // 10, 20 and 50 fall short, so the step stays 100 and the axis runs 0…800.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (double f : {1.0, 2.0, 5.0}) {
        if (f * power >= raw * 0.999) {
            step = f * power;
            break;
        }
    }
    t.step = step;
    t.min = std::floor(low / step + 1e-9) * step;
    t.max = std::ceil(high / step - 1e-9) * step;
    t.decimals = step >= 1 ? 0 : std::min(4, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return t;
}
