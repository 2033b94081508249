#pragma once

#include "core/dutylog/DutyLogResult.h"
#include "core/dutylog/IntervalTally.h"
#include "core/dutylog/LogTrend.h"

#include <QString>
#include <optional>

// Turns readings of flow, one at a time and in constant memory, into a duty cycle. Each reading counts for
// the time until the next one, cut to three times the median interval so that an outage is not taken for
// hours at the last value; without times each reading counts once. Flow below 0.5 % is off and outside the
// duty cycle; flow in (f − 5 %, f + 5 %] belongs to point f, everything above 95 % to 100 % and everything
// up to 15 % to 10 %.
class DutyBinner
{
public:
    enum class LeftOut { Empty, Text, OutOfRange };

    explicit DutyBinner(bool timed)
        : m_timed(timed)
    {
    }

    // Times never go back; the reader checks that before it hands them on.
    void addReading(qint64 line, std::optional<qint64> timeMs, double flowPercent);
    void addLeftOut(qint64 line, std::optional<qint64> timeMs, LeftOut why);

    // The duty cycle so far; error names why there is none (no reading, or never running).
    std::optional<DutyLogResult> result(QString *error) const;

    // The readings and left-out counts so far.
    const DutyLogResult &counts() const { return m_counts; }

    // The band of IntervalTally a flow falls into; IntervalTally::LeftOut beyond 0 … 110 %.
    static int BandOf(double flowPercent);
    // The flow point (index into the duty cycle, 100 % first) of a running band.
    static int PointOfBand(int band);

private:
    void step(std::optional<qint64> timeMs, int band);

    bool m_timed;
    IntervalTally m_tally;
    std::array<qint64, IntervalTally::BandCount> m_readings{};
    DutyLogResult m_counts;
    LogTrend m_trend;
    std::optional<qint64> m_first;
    std::optional<qint64> m_previousTime;
    int m_previousBand = -1;
};
