#include "core/realistic/SystemCurve.h"

#include <cmath>

double SystemCurve::speedAt(double q) const
{
    if (staticFraction == 0)
        return q;
    const double hs = staticFraction;
    const double a = shutoffRatio;
    return std::sqrt((hs + (a - hs) * q * q) / a);
}

double SystemCurve::equivalentFlow(double q) const
{
    if (staticFraction == 0)
        return 1;
    const double n = speedAt(q);
    return n > 0 ? q / n : 0;
}

double SystemCurve::relativeEfficiency(double x)
{
    return 2 * x - x * x;
}

double SystemCurve::shaftFraction(double q) const
{
    // The same product as the cube law's f × f × f, so that hs = 0 gives its figures to the last bit.
    if (staticFraction == 0)
        return q * q * q;
    const double eta = relativeEfficiency(equivalentFlow(q));
    return eta > 0 ? q * systemHead(q) / eta : 0;
}

double SystemCurve::systemHead(double q) const
{
    return staticFraction + (1 - staticFraction) * q * q;
}

double SystemCurve::machineHead(double q, double speed) const
{
    return shutoffRatio * speed * speed - (shutoffRatio - 1) * q * q;
}
