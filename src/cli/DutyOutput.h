#pragma once

#include "core/dutylog/DutyLogResult.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// What the duty command reports besides the result: where the readings came from.
struct DutySource
{
    QString file;
    QString column;
    QString timeColumn; // empty: equal intervals
    QString conversion;
};

// The duty cycle as a table (flow, time), then hours off, period, coverage, readings and annual hours.
QString DutyAsText(const DutySource &source, const DutyLogResult &result, const QLocale &locale);
// The same as one JSON object; warnings go into it too.
QString DutyAsJson(const DutySource &source, const DutyLogResult &result, const QStringList &warnings);
