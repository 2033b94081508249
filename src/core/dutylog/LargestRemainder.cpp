/*
 * Apportions a whole total over weights by the largest-remainder method. Negative weights count as
 * zero, and the result always has one entry per weight.
 */
#include "core/dutylog/LargestRemainder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

QList<int> RoundToTotal(std::span<const double> weights, int total)
{
    QList<int> whole(qsizetype(weights.size()), 0);
    double sum = 0;
    for (double w : weights)
        sum += std::max(w, 0.0);
    // The negated test also returns zeros when the sum is NaN.
    if (!(sum > 0))
        return whole;
    QList<double> remainder(whole.size());
    int given = 0;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // Example: weights 1, 1, 1 and a total of 10 give 3.333 each. That is 3 whole each with 9
        // given, and the stable sort hands the tenth to the first weight: 4, 3, 3.
        const double exact = std::max(weights[size_t(i)], 0.0) / sum * total;
        whole[i] = int(std::floor(exact));
        remainder[i] = exact - whole[i];
        given += whole[i];
    }
    QList<qsizetype> order(whole.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (remainder[a] != remainder[b])
            return remainder[a] > remainder[b];
        return weights[size_t(a)] > weights[size_t(b)];
    });
    // At most one extra per entry, given in remainder order until the total is reached.
    for (qsizetype i = 0; given < total && i < order.size(); ++i, ++given)
        ++whole[order[i]];
    return whole;
}
