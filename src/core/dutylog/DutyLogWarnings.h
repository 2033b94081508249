#pragma once

#include "core/dutylog/DutyLogResult.h"

#include <QLocale>
#include <QStringList>

// What a user should know about a log before taking its duty cycle: readings left out (with the first line of
// each kind), gaps, low coverage, a short period, no times. Numbers in the locale's form.
QStringList DutyLogWarnings(const DutyLogResult &result, const QLocale &locale = QLocale());

// "2024-01-01 00:00 – 2024-12-31 23:45 (366.0 days)", or "1,234 readings" for a log without times.
QString DutyLogPeriodText(const DutyLogResult &result, const QLocale &locale = QLocale());
