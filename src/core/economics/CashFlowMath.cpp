#include "core/economics/CashFlowMath.h"

#include <cmath>

namespace {

// Lowest and highest rates searched: −99 % and 1,000,000 %. A drive that repays itself within days has an
// enormous rate, so the top is generous; below −99 % the present value of a late flow no longer fits a double.
constexpr double LowestGrowth = 0.01; // 1 + rate
constexpr double HighestGrowth = 1e4;
constexpr int ScanSteps = 4000;

bool hasSignChange(const QList<double> &flows)
{
    bool positive = false;
    bool negative = false;
    for (double f : flows) {
        positive = positive || f > 0;
        negative = negative || f < 0;
    }
    return positive && negative;
}

} // namespace

double NetPresentValue(const QList<double> &flows, double rate)
{
    const double growth = 1 + rate;
    double factor = 1;
    double sum = 0;
    for (double f : flows) {
        sum += f / factor;
        factor *= growth;
    }
    return sum;
}

std::optional<double> InternalRateOfReturn(const QList<double> &flows)
{
    if (!hasSignChange(flows))
        return std::nullopt;
    // Geometric scan of 1 + rate for the first bracket, then bisection: slower than Newton's method but it
    // cannot jump past a root or run away on flat stretches.
    const double step = std::pow(HighestGrowth / LowestGrowth, 1.0 / ScanSteps);
    double lo = LowestGrowth - 1;
    double valueLo = NetPresentValue(flows, lo);
    for (int i = 1; i <= ScanSteps; ++i) {
        if (valueLo == 0)
            return lo;
        const double hi = LowestGrowth * std::pow(step, i) - 1;
        const double valueHi = NetPresentValue(flows, hi);
        if ((valueLo < 0) != (valueHi < 0) || valueHi == 0) {
            double a = lo;
            double b = hi;
            double valueA = valueLo;
            while (b - a > 1e-9 * std::max(1.0, std::fabs(a))) {
                const double mid = (a + b) / 2;
                const double valueMid = NetPresentValue(flows, mid);
                if (valueMid == 0)
                    return mid;
                if ((valueA < 0) == (valueMid < 0)) {
                    a = mid;
                    valueA = valueMid;
                } else {
                    b = mid;
                }
            }
            return (a + b) / 2;
        }
        lo = hi;
        valueLo = valueHi;
    }
    return std::nullopt;
}

std::optional<double> DiscountedPayback(const QList<double> &flows, double rate)
{
    if (flows.isEmpty())
        return std::nullopt;
    double sum = flows[0];
    if (sum >= 0)
        return 0.0;
    double factor = 1;
    for (qsizetype t = 1; t < flows.size(); ++t) {
        factor *= 1 + rate;
        const double present = flows[t] / factor;
        if (present > 0 && sum + present >= 0)
            return double(t - 1) + (-sum) / present;
        sum += present;
    }
    return std::nullopt;
}
