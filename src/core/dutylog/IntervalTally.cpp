/*
 * Keeps one hash from interval key to per-band counts. Keys are exact millisecond lengths until
 * more than ExactLimit distinct keys exist. After that the whole table is folded once into
 * negative keys, each standing for a 1 % wide logarithmic bucket, and later adds go straight into
 * buckets. median and sums turn keys back into lengths through LengthOf, so they work the same in
 * both modes.
 */
#include "core/dutylog/IntervalTally.h"

#include <QList>
#include <algorithm>
#include <cmath>

namespace {

// Neighbouring buckets differ by the factor 1.01, so a bucket's length is within about half a
// percent of the intervals it holds.
constexpr double Step = 1.01;

qint64 BucketOf(qint64 ms)
{
    // Example: 1000 ms gives ln 1000 / ln 1.01 ≈ 694.2, which rounds to 694, so the key is -695.
    // The -1 keeps even 1 ms (index 0) below zero.
    return -1 - qint64(std::llround(std::log(double(ms)) / std::log(Step)));
}

double LengthOf(qint64 key)
{
    // Undoes BucketOf: key -695 decodes to 1.01^694, about 998 ms.
    return key >= 0 ? double(key) : std::pow(Step, double(-1 - key));
}

} // namespace

qint64 IntervalTally::keyOf(qint64 intervalMs) const
{
    // Coarse keys are negative, so they never meet an exact one.
    return m_coarse && intervalMs > 0 ? BucketOf(intervalMs) : intervalMs;
}

void IntervalTally::add(int band, qint64 intervalMs)
{
    ++m_counts[keyOf(intervalMs)][band];
    // Coarsening is one-way: once m_coarse is set, this check never runs again.
    if (!m_coarse && m_counts.size() > ExactLimit)
        coarsen();
}

void IntervalTally::coarsen()
{
    QHash<qint64, Counts> coarse;
    // The flag is set before the loop, so keyOf maps each exact key to its bucket while the table
    // is rebuilt.
    m_coarse = true;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        Counts &into = coarse[keyOf(it.key())];
        for (int b = 0; b < BandCount; ++b)
            into[b] += it.value()[b];
    }
    m_counts = std::move(coarse);
}

qint64 IntervalTally::median() const
{
    QList<std::pair<double, qint64>> lengths;
    qint64 total = 0;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        // Zero-length intervals count for sums but not for the median.
        if (it.key() == 0)
            continue;
        qint64 n = 0;
        for (qint64 c : it.value())
            n += c;
        lengths.append({LengthOf(it.key()), n});
        total += n;
    }
    if (total == 0)
        return 0;
    std::sort(lengths.begin(), lengths.end());
    // The lower median: an even count never invents an interval between two that occur.
    qint64 seen = 0;
    for (const auto &[length, n] : lengths) {
        seen += n;
        // Example: three intervals of 1000 ms and three of 2000 ms make a total of 6. After the
        // first group seen is 3, and 2·3 ≥ 6, so the result is 1000.
        if (2 * seen >= total)
            return qint64(std::llround(length));
    }
    return qint64(std::llround(lengths.last().first));
}

IntervalTally::Sums IntervalTally::sums(qint64 cap) const
{
    Sums s;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        const double length = LengthOf(it.key());
        // Example: with a cap of 900000 ms, two 1 h intervals in a band add 1.8e6 ms to that band,
        // 2 to longer and 5.4e6 ms to longerByMs.
        const double counted = std::min(length, double(cap));
        for (int b = 0; b < BandCount; ++b) {
            const qint64 n = it.value()[b];
            if (n == 0)
                continue;
            s.ms[b] += counted * double(n);
            if (length > double(cap)) {
                s.longer += n;
                s.longerByMs += (length - double(cap)) * double(n);
            }
        }
    }
    return s;
}
