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

double SystemCurve::flowAtShaftFraction(double share) const
{
    if (staticFraction == 0)
        return std::cbrt(share);
    if (std::isnan(share))
        return share;
    // At no flow the machine turns at the speed of the static head and x = 0: S = n0 hs / 2, the limit of
    // n h / (2 - x).
    if (share <= speedAt(0) * staticFraction / 2)
        return 0;
    double lo = 0;
    double hi = HighestLoggedFlow;
    const double top = shaftFraction(hi);
    if (share >= top)
        return hi * std::cbrt(share / top);
    // Bisection to the last bit: S rises with q, so the bracket always holds the answer.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi)
            break;
        (shaftFraction(mid) < share ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

double SystemCurve::systemHead(double q) const
{
    return staticFraction + (1 - staticFraction) * q * q;
}

double SystemCurve::machineHead(double q, double speed) const
{
    return shutoffRatio * speed * speed - (shutoffRatio - 1) * q * q;
}
