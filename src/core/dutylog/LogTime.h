#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// How a log writes its times. Times are read as the wall-clock time they show, in milliseconds since
// 1970-01-01 00:00 of that clock; an explicit offset ("Z", "+01:00") is taken off, so mixed offsets
// still follow each other.
enum class LogTimeFormat {
    None,            // no time column: readings at equal intervals
    YearMonthDay,    // 2024-01-31 13:45:00, 2024-01-31T13:45:00.250+01:00, 2024/01/31 13:45
    DayMonthYear,    // 31.01.2024 13:45, 31/01/2024 13:45:00, 31-01-24 1:45 PM
    MonthDayYear,    // 01/31/2024 1:45:00 PM
    UnixSeconds,     // 1706708700 (seconds since 1970)
    SpreadsheetDays, // 45322.5729 (days since 1899-12-30, as spreadsheets count)
};

// The format that reads every one of these non-empty fields (a sample of one column), None when there is
// none. Day and month are told apart by a value above 12; where none is, points mean day first, "AM" or
// "PM" month first, and otherwise day first. Plain numbers are times only with allowNumbers.
LogTimeFormat DetectLogTimeFormat(const QList<QByteArrayView> &fields, bool allowNumbers = false);

std::optional<qint64> ParseLogTime(QByteArrayView field, LogTimeFormat format);

// The time as the log would show it in ISO form ("2024-01-31 13:45"), for messages and the period.
QString LogTimeText(qint64 ms);

// The format's pattern as the user sees it ("D.M.Y h:m:s").
QString LogTimeFormatName(LogTimeFormat format);
