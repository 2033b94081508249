#pragma once

#include <QList>
#include <span>

// Whole numbers in proportion to the weights that add up to exactly total: each weight's share rounded
// down, then one more to the largest remainders (on equal remainders the larger weight, then the first).
// All zero weights give all zeros.
QList<int> RoundToTotal(std::span<const double> weights, int total);
