#pragma once

#include <QStringList>

// The desktop calculators the program looks for, in the order it tries them.
QStringList CalculatorPrograms();

// The full path of the first calculator found in searchPaths (the PATH when empty); empty when none.
QString FindCalculator(const QStringList &searchPaths = {});
