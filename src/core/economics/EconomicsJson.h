#pragma once

#include <QJsonObject>

struct EconomicsResult;

// The `economics` object of `estimate --json`: the inputs as used and, per compared method, the figures
// and the cash flows of year 0 … life. A rate or payback that does not exist is null.
QJsonObject EconomicsJson(const EconomicsResult &result);
