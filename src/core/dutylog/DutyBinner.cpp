/*
 * Bins flow readings into 5 % bands and folds those bands onto the duty cycle's flow points. Each
 * addReading or addLeftOut goes through step. With times, step credits the previous reading's band
 * with the interval to this one in the IntervalTally; either way it counts readings per band, and
 * left-out rows still advance the clock. result weights the bands by capped time or by counts,
 * then fills the shares, rounded percentages, hours and trend.
 */
#include "core/dutylog/DutyBinner.h"

#include "core/dutylog/LargestRemainder.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MsPerHour = 3'600'000.0;
// Hours in the year the project counts: 52 weeks of 7 days of 24 hours.
constexpr double ProjectYearHours = 24.0 * 7 * 52;
// A reading between two bands is taken for the lower one when it misses the boundary by rounding only.
constexpr double BoundarySlack = 1e-9;

} // namespace

int DutyBinner::BandOf(double flowPercent)
{
    // The negated test also rejects NaN.
    if (!(flowPercent >= 0) || flowPercent > 110 + BoundarySlack)
        return IntervalTally::LeftOut;
    if (flowPercent < 0.5)
        return IntervalTally::Stopped;
    // Band j covers (5j, 5j + 5]. For example, 5 gives ceil(1 − 1e-9) − 1 = 0, 5.1 gives
    // ceil(1.02) − 1 = 1, and 0.5–5 gives band 0. The clamp keeps values within slack above 110 in
    // band 21.
    return std::clamp(int(std::ceil(flowPercent / 5 - BoundarySlack)) - 1, 0, 21);
}

int DutyBinner::PointOfBand(int band)
{
    // Bands (5j, 5j + 5]; point p × 10 % takes (10p − 5, 10p + 5], the ends take the rest.
    const int point = std::clamp((band + 1) / 2, 1, 10);
    return FlowPointCount - point;
}

void DutyBinner::step(std::optional<qint64> timeMs, int band)
{
    // A row without a time in a timed binner only counts as a reading; it neither ends nor starts
    // an interval.
    if (m_timed && timeMs) {
        if (m_previousTime)
            m_tally.add(m_previousBand, *timeMs - *m_previousTime);
        else
            m_first = timeMs;
        m_previousTime = timeMs;
        m_previousBand = band;
    }
    ++m_readings[band];
    ++m_counts.rows;
}

void DutyBinner::addReading(qint64 line, std::optional<qint64> timeMs, double flowPercent)
{
    const int band = BandOf(flowPercent);
    if (band == IntervalTally::LeftOut) {
        addLeftOut(line, timeMs, LeftOut::OutOfRange);
        return;
    }
    step(timeMs, band);
    ++m_counts.used;
    // The trend's x is hours since the first time, or the reading number when untimed.
    if (m_timed && timeMs && m_first)
        m_trend.add(double(*timeMs - *m_first) / MsPerHour, flowPercent);
    else if (!m_timed)
        m_trend.add(double(m_counts.rows), flowPercent);
}

void DutyBinner::addLeftOut(qint64 line, std::optional<qint64> timeMs, LeftOut why)
{
    step(timeMs, IntervalTally::LeftOut);
    // Counts every left-out row but keeps only the line number of the first one.
    auto note = [line](qint64 &count, qint64 &first) {
        if (count++ == 0)
            first = line;
    };
    switch (why) {
    case LeftOut::Empty:
        note(m_counts.leftOutEmpty, m_counts.firstEmptyLine);
        break;
    case LeftOut::Text:
        note(m_counts.leftOutText, m_counts.firstTextLine);
        break;
    case LeftOut::OutOfRange:
        note(m_counts.leftOutRange, m_counts.firstRangeLine);
        break;
    }
}

std::optional<DutyLogResult> DutyBinner::result(QString *error) const
{
    DutyLogResult r = m_counts;
    r.timed = m_timed;
    std::array<double, IntervalTally::BandCount> weight{};
    const qint64 median = m_tally.median();
    // When every time is equal the median is 0, and the readings are weighted by count as if
    // untimed.
    if (m_timed && median > 0) {
        // For example, with a median of 60,000 ms, a one-hour interval counts for only 180,000 ms
        // and is reported as a gap.
        const qint64 cap = 3 * median;
        const IntervalTally::Sums sums = m_tally.sums(cap);
        weight = sums.ms;
        // The last reading has no next one: it counts for one median interval.
        weight[m_previousBand] += double(median);
        r.firstTime = *m_first;
        r.lastTime = *m_previousTime;
        r.medianIntervalMs = median;
        r.gaps = sums.longer;
        r.gapHours = sums.longerByMs / MsPerHour;
        // For example, first 0, last 3,600,000 and median 60,000 ms give 1.0167 h.
        r.periodHours = double(r.lastTime - r.firstTime + median) / MsPerHour;
    } else {
        // No times, or none that advance: every reading counts once.
        r.timed = false;
        for (int b = 0; b < IntervalTally::BandCount; ++b)
            weight[b] = double(m_readings[b]);
    }

    double running = 0;
    std::array<double, FlowPointCount> atPoint{};
    // Only bands below Stopped are running time; off and left-out weights stay out of the shares.
    for (int b = 0; b < IntervalTally::Stopped; ++b) {
        running += weight[b];
        atPoint[PointOfBand(b)] += weight[b];
    }
    if (r.used == 0) {
        *error = QCoreApplication::translate("DutyLog", "The column holds no reading that can be used.");
        return std::nullopt;
    }
    if (!(running > 0)) {
        *error = QCoreApplication::translate("DutyLog", "The machine never runs in this log: every reading is zero.");
        return std::nullopt;
    }
    for (int b = 0; b < IntervalTally::Stopped; ++b)
        r.histogram[b] = weight[b] / running;
    for (int k = 0; k < FlowPointCount; ++k)
        r.share[k] = atPoint[k] / running;
    // Whole percentages that add up to exactly 100.
    const QList<int> whole = RoundToTotal(atPoint, 100);
    std::copy(whole.cbegin(), whole.cend(), r.percent.begin());

    // Timed weights are in ms and become hours; untimed weights stay reading counts.
    const double unit = r.timed ? MsPerHour : 1.0;
    r.runningHours = running / unit;
    r.offHours = weight[IntervalTally::Stopped] / unit;
    if (r.timed) {
        r.coveredHours = r.runningHours + r.offHours;
        // For example, 3,000 running hours of 4,000 covered give 0.75 × 8,736 = 6,552 hours.
        r.impliedAnnualHours = r.runningHours / r.coveredHours * ProjectYearHours;
    }
    r.trend = m_trend.points();
    return r;
}
