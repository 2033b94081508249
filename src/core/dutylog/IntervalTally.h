#pragma once

#include <QHash>
#include <array>

// Counts the intervals between readings per flow band, in bounded memory: exactly while a log has few
// distinct intervals (a logger's fixed rate, its outages), and to 1 % once it has more, so that a million
// readings at random times still fit in a few megabytes.
class IntervalTally
{
public:
    // 22 bands of 5 % flow (0 … 110 %), then stopped, then left out.
    static constexpr int BandCount = 24;
    static constexpr int Stopped = 22;
    static constexpr int LeftOut = 23;
    using Counts = std::array<qint64, BandCount>;

    void add(int band, qint64 intervalMs);
    // The median of the intervals above zero; 0 when there are none.
    qint64 median() const;
    // The intervals of each band added up with each one cut to cap, and how many were longer and by how much.
    struct Sums
    {
        std::array<double, BandCount> ms{};
        qint64 longer = 0;
        double longerByMs = 0;
    };
    Sums sums(qint64 cap) const;

private:
    qint64 keyOf(qint64 intervalMs) const;
    void coarsen();

    static constexpr int ExactLimit = 4096;
    QHash<qint64, Counts> m_counts;
    bool m_coarse = false;
};
