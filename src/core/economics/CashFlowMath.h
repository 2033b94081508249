#pragma once

#include <QList>
#include <optional>

// The standard discounted-cash-flow measures over yearly flows, year 0 first (the investment).

// Σ flows[t] / (1 + rate)^t.
double NetPresentValue(const QList<double> &flows, double rate);

// The rate at which the net present value is 0, to better than 0.01 %; none when the flows never change sign
// or no such rate exists above −99 %. Where the flows change sign more than once and several rates qualify,
// the lowest is given.
std::optional<double> InternalRateOfReturn(const QList<double> &flows);

// Years until the discounted flows have paid back what year 0 put in, interpolated within the year in which
// the running sum reaches 0; 0 when year 0 asks nothing; none when the running sum stays below 0.
std::optional<double> DiscountedPayback(const QList<double> &flows, double rate);
