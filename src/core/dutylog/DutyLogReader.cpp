/*
 * Reads logs of delimited readings from a QIODevice in two passes. PreviewLog reads up to 200
 * lines and finds the format or takes the given one. It picks the first column that parses as
 * times and the first other column mostly of numbers. ReadDutyLog rereads the device from its
 * start, checks each data line's field count and time order, and feeds each value to a DutyBinner.
 * Both passes get numbered lines from a LineSource, which reuses one buffer and rejects overlong
 * lines and zero bytes.
 */
#include "core/dutylog/DutyLogReader.h"

#include "core/dutylog/DutyBinner.h"
#include "core/dutylog/LogNumber.h"

#include <QCoreApplication>
#include <QIODevice>
#include <cstring>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("DutyLog", text);
}

constexpr int PreviewLineCount = 200;
constexpr int PreviewRowCount = 20;

// The lines of a device, one at a time in one buffer, numbered from 1.
class LineSource
{
public:
    explicit LineSource(QIODevice &device)
        : m_device(device)
        , m_buffer(LogLineLimit + 1, Qt::Uninitialized)
    {
    }

    // False at the end or on an error (then error->message is set).
    bool next(QByteArrayView &line, LogError *error)
    {
        const qint64 n = m_device.readLine(m_buffer.data(), m_buffer.size());
        if (n <= 0) {
            // A result of 0, or a failure at the end, simply ends the lines; a failure elsewhere
            // is reported for the line that would have come next.
            if (n < 0 && !m_device.atEnd())
                *error = {m_number + 1, m_device.errorString()};
            return false;
        }
        ++m_number;
        m_done += n;
        // A full buffer with no newline and more data to come means the line was cut off. A last
        // line of exactly that length at the end of the file passes.
        if (n == LogLineLimit && m_buffer[n - 1] != '\n' && !m_device.atEnd()) {
            *error = {m_number, Tr("The line is longer than 1 MB: this is not a log of readings.")};
            return false;
        }
        if (std::memchr(m_buffer.constData(), 0, size_t(n))) {
            *error = {m_number, Tr("The file is not a text file (a zero byte).")};
            return false;
        }
        // The view points into m_buffer and is valid only until the next call.
        line = QByteArrayView(m_buffer.constData(), n);
        // The byte order mark of a UTF-8 file is no part of its first field.
        if (m_number == 1 && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        return true;
    }

    qint64 number() const { return m_number; }
    qint64 done() const { return m_done; }

private:
    QIODevice &m_device;
    QByteArray m_buffer;
    qint64 m_number = 0;
    qint64 m_done = 0;
};

// Copies the line without its line ending, so it outlives LineSource's buffer.
QByteArray Chomp(QByteArrayView line)
{
    while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r'))
        line.chop(1);
    return line.toByteArray();
}

bool IsNumberColumn(const QList<QByteArrayView> &fields, char decimal)
{
    int numbers = 0;
    int others = 0;
    for (QByteArrayView f : fields) {
        if (IsBlankField(f))
            continue;
        ParseLogNumber(f, decimal) ? ++numbers : ++others;
    }
    // At least half of the non-blank fields must be numbers: 3 numbers and 3 texts pass, while a
    // column of blanks fails.
    return numbers > 0 && numbers >= others;
}

} // namespace

QString LogError::text() const
{
    return line > 0 ? Tr("line %1: %2").arg(line).arg(message) : message;
}

std::optional<LogPreview> PreviewLog(QIODevice &device, LogError *error, const std::optional<LogFormat> &format)
{
    if (!device.seek(0)) {
        *error = {0, device.errorString()};
        return std::nullopt;
    }
    // peek leaves the bytes unread for LineSource.
    const QByteArray start = device.peek(2);
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        *error = {0, Tr("The file is written in UTF-16. Save it as CSV in UTF-8 or Windows-1252 (ANSI).")};
        return std::nullopt;
    }
    LineSource source(device);
    QList<QByteArray> lines;
    QByteArrayView line;
    // Failure is detected by error->message being set, so the caller must pass a LogError with an
    // empty message.
    while (lines.size() < PreviewLineCount && source.next(line, error))
        lines.append(Chomp(line));
    if (!error->message.isEmpty())
        return std::nullopt;
    // Trailing blank lines are dropped, so a file of blank lines only counts as empty.
    while (!lines.isEmpty() && IsBlankField(lines.last()))
        lines.removeLast();
    if (lines.isEmpty()) {
        *error = {0, Tr("The file is empty.")};
        return std::nullopt;
    }

    LogPreview p;
    p.format = format ? *format : DetectLogFormat(lines);
    QList<QByteArrayView> fields;
    qsizetype columnCount = 0;
    QList<QList<QByteArrayView>> columns;
    // A 0-based index: the skipped lines, then the header if any.
    const qsizetype firstData = p.format.skipLines + (p.format.header ? 1 : 0);
    for (qsizetype i = firstData; i < lines.size(); ++i) {
        if (IsBlankField(lines[i]))
            continue;
        SplitLogFields(lines[i], p.format.separator, fields);
        columnCount = std::max(columnCount, fields.size());
        // Columns grow to the widest row; shorter rows leave the later columns with fewer entries.
        columns.resize(columnCount);
        for (qsizetype c = 0; c < fields.size(); ++c)
            columns[c].append(fields[c]);
        if (p.rows.size() < PreviewRowCount) {
            QStringList row;
            for (QByteArrayView f : fields)
                row.append(LogFieldText(f, p.format.encoding));
            p.rows.append(row);
        }
    }
    QStringList names;
    if (p.format.header && p.format.skipLines < lines.size()) {
        SplitLogFields(lines[p.format.skipLines], p.format.separator, fields);
        columnCount = std::max(columnCount, fields.size());
        for (QByteArrayView f : fields)
            names.append(LogFieldText(f, p.format.encoding));
    }
    for (qsizetype c = 0; c < columnCount; ++c) {
        const QString name = c < names.size() ? names[c] : QString();
        p.columns.append(name.isEmpty() ? Tr("Column %1").arg(c + 1) : name);
    }
    // A header wider than the data adds columns with no values.
    columns.resize(columnCount);
    for (qsizetype c = 0; c < columnCount; ++c) {
        // Only the first column detected as time is taken, and that column is not tested as the
        // value column.
        if (!p.timeColumn) {
            const LogTimeFormat t = DetectLogTimeFormat(columns[c]);
            if (t != LogTimeFormat::None) {
                p.timeColumn = int(c);
                p.timeFormat = t;
                continue;
            }
        }
        if (!p.valueColumn && IsNumberColumn(columns[c], p.format.decimal))
            p.valueColumn = int(c);
    }
    if (!p.valueColumn) {
        *error = {0, Tr("No column of numbers in the first %1 lines.").arg(lines.size())};
        return std::nullopt;
    }
    return p;
}

std::optional<int> LogColumnNamed(const LogPreview &preview, const QString &nameOrNumber)
{
    // A header name matches first, so a column headed "2" wins over the second column.
    for (qsizetype c = 0; c < preview.columns.size(); ++c)
        if (preview.columns[c].compare(nameOrNumber.trimmed(), Qt::CaseInsensitive) == 0)
            return int(c);
    bool ok = false;
    const int n = nameOrNumber.toInt(&ok);
    if (ok && n >= 1 && n <= preview.columns.size())
        return n - 1;
    return std::nullopt;
}

std::optional<DutyLogResult> ReadDutyLog(QIODevice &device, const LogFormat &format, const LogChoice &choice,
                                         LogError *error, const LogProgress &progress)
{
    if (!device.seek(0)) {
        *error = {0, device.errorString()};
        return std::nullopt;
    }
    const bool timed = choice.timeColumn && choice.timeFormat != LogTimeFormat::None;
    DutyBinner binner(timed);
    LineSource source(device);
    QList<QByteArrayView> fields;
    QByteArrayView line;
    qsizetype fieldCount = -1;
    qint64 fieldCountLine = 0;
    std::optional<qint64> previousTime;
    qint64 previousTimeLine = 0;
    const qint64 total = device.size();
    const qint64 firstData = format.skipLines + (format.header ? 1 : 0) + 1;
    while (source.next(line, error)) {
        const qint64 number = source.number();
        // Progress is reported every 16,384 lines.
        if (progress && (number & 0x3FFF) == 0 && !progress(source.done(), total)) {
            *error = {0, Tr("Stopped.")};
            return std::nullopt;
        }
        if (number < firstData) {
            // The header fixes the expected field count before any data line.
            if (format.header && number == firstData - 1) {
                SplitLogFields(line, format.separator, fields);
                fieldCount = fields.size();
                fieldCountLine = number;
            }
            continue;
        }
        if (IsBlankField(line))
            continue;
        SplitLogFields(line, format.separator, fields);
        // A trailing separator adds empty fields, not columns.
        while (fields.size() > fieldCount && fieldCount > 0 && IsBlankField(fields.last()))
            fields.removeLast();
        // Without a header, the first data line sets the count the rest must match.
        if (fieldCount < 0) {
            fieldCount = fields.size();
            fieldCountLine = number;
        } else if (fields.size() != fieldCount) {
            *error = {number, Tr("%1 fields where line %2 has %3: is the separator \"%4\" used throughout?")
                                  .arg(fields.size())
                                  .arg(fieldCountLine)
                                  .arg(fieldCount)
                                  .arg(format.separator == '\t' ? Tr("tab") : QString(QLatin1Char(format.separator)))};
            return std::nullopt;
        }
        std::optional<qint64> time;
        if (timed) {
            const QByteArrayView field = *choice.timeColumn < fields.size() ? fields[*choice.timeColumn] : "";
            time = ParseLogTime(field, choice.timeFormat);
            if (!time) {
                *error = {number, Tr("\"%1\" is no date and time in the form %2.")
                                      .arg(LogFieldText(field, format.encoding), LogTimeFormatName(choice.timeFormat))};
                return std::nullopt;
            }
            // Equal times pass; only a time earlier than the last one stops the reading.
            if (previousTime && *time < *previousTime) {
                *error = {number, Tr("the time %1 is earlier than %2 on line %3: the times must not go back.")
                                      .arg(LogTimeText(*time), LogTimeText(*previousTime))
                                      .arg(previousTimeLine)};
                return std::nullopt;
            }
            previousTime = time;
            previousTimeLine = number;
        }
        const QByteArrayView field = choice.valueColumn < fields.size() ? fields[choice.valueColumn] : "";
        if (IsBlankField(field)) {
            binner.addLeftOut(number, time, DutyBinner::LeftOut::Empty);
        } else if (const std::optional<double> value = ParseLogNumber(field, format.decimal)) {
            binner.addReading(number, time, choice.conversion.flowPercent(*value));
        } else {
            binner.addLeftOut(number, time, DutyBinner::LeftOut::Text);
        }
    }
    if (!error->message.isEmpty())
        return std::nullopt;
    const DutyLogResult &counts = binner.counts();
    // rows counts left-out lines too, so 0 means no data line at all.
    if (counts.rows == 0) {
        *error = {0, Tr("The file holds no readings.")};
        return std::nullopt;
    }
    // A column without one usable reading is named by its first line, not by what it lacks.
    if (counts.used == 0 && counts.leftOutText > 0) {
        *error = {counts.firstTextLine, Tr("the column holds text, not numbers.")};
        return std::nullopt;
    }
    if (counts.used == 0 && counts.leftOutRange > 0) {
        *error = {counts.firstRangeLine, Tr("every reading lies outside 0–110 % of flow: is the rated value right?")};
        return std::nullopt;
    }
    QString why;
    // The binner refuses a log whose readings are all off.
    std::optional<DutyLogResult> result = binner.result(&why);
    if (!result)
        *error = {0, why};
    return result;
}
