#pragma once

#include "core/dutylog/DutyLogResult.h"
#include "core/dutylog/LogFormat.h"
#include "core/dutylog/LogTime.h"
#include "core/dutylog/LogValueKind.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QIODevice;

// Why a log cannot be read: the message, and the line it is about (0 for the file as a whole).
struct LogError
{
    qint64 line = 0;
    QString message;

    // "line 12: …" or the message alone.
    QString text() const;
};

// What the start of a log shows: its format, its columns and a few rows, and the columns that look like
// the time and the value.
struct LogPreview
{
    LogFormat format;
    QStringList columns;     // the header's names, or "Column 1", "Column 2" …
    QList<QStringList> rows; // the first data rows as written
    std::optional<int> timeColumn;
    LogTimeFormat timeFormat = LogTimeFormat::None;
    // The first column of numbers that is not the time.
    std::optional<int> valueColumn;
};

// Lines are read up to this length; a longer one is no line of a log.
inline constexpr qint64 LogLineLimit = 1 << 20;

// Reads the start of a log and finds its format (or takes the one given) and its columns. Fails for an
// empty file, a file that is no text, or one without a column of numbers.
std::optional<LogPreview> PreviewLog(QIODevice &device, LogError *error,
                                     const std::optional<LogFormat> &format = std::nullopt);

// The column a user names: its header name (case ignored) or its number from 1.
std::optional<int> LogColumnNamed(const LogPreview &preview, const QString &nameOrNumber);

// The columns a duty cycle is read from.
struct LogChoice
{
    int valueColumn = 0;
    std::optional<int> timeColumn;
    LogTimeFormat timeFormat = LogTimeFormat::None;
    LogValueConversion conversion;
};

// Told how far the reading is (bytes read of the device's size); returns false to stop it.
using LogProgress = std::function<bool(qint64 done, qint64 total)>;

// Reads the whole log from its start, line by line in constant memory, into a duty cycle. A line that
// breaks the table (another number of fields, a time that cannot be read or goes back) stops the reading
// with a message naming it; empty, text and out-of-range values are counted and left out.
std::optional<DutyLogResult> ReadDutyLog(QIODevice &device, const LogFormat &format, const LogChoice &choice,
                                         LogError *error, const LogProgress &progress = {});
