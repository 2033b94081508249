#pragma once

#include <QList>

// The ticks of a value axis: from min to max in equal steps of 1, 2 or 5 times a power of ten.
struct AxisTicks
{
    double min = 0;
    double max = 1;
    double step = 1;
    int decimals = 0; // enough to tell the labels apart

    QList<double> values() const;
};

// Ticks covering [low, high] (low <= 0 <= high for our data) with about lengthPx / spacingPx steps.
AxisTicks NiceTicks(double low, double high, double lengthPx, double spacingPx);
