#pragma once

#include "core/dutylog/DutyLogResult.h"

#include <QString>

class ExtensionSettings;

// Keeps where an applied duty cycle came from in the project's extension settings: the log's file name, its
// period and its coverage (duty.source, duty.period, duty.coverage).
void RecordDutyLogSource(ExtensionSettings &settings, const QString &fileName, const DutyLogResult &result);

// The report's note under the duty table, broken after the file name to fit the table's width:
// "Duty cycle from logged data: trend.csv" and "2024-01-01 00:00 - 2024-12-31 23:45, 98.1 % coverage";
// empty when the project's duty cycle was not taken from a log.
QString DutyLogSourceLine(const ExtensionSettings &settings);
