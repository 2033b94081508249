#include "core/dutylog/LogFormat.h"

#include "core/dutylog/LogNumber.h"
#include "core/dutylog/LogTime.h"
#include "core/params/ProjectFile.h"
#include "core/params/Windows1252.h"

#include <QHash>
#include <algorithm>
#include <array>

void SplitLogFields(QByteArrayView line, char separator, QList<QByteArrayView> &fields)
{
    fields.clear();
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r'))
        --end;
    qsizetype at = 0;
    while (true) {
        qsizetype start = at;
        while (start < end && line[start] == ' ')
            ++start;
        if (start < end && line[start] == '"') {
            qsizetype close = start + 1;
            while (close < end) {
                if (line[close] == '"') {
                    if (close + 1 < end && line[close + 1] == '"') {
                        close += 2;
                        continue;
                    }
                    break;
                }
                ++close;
            }
            fields.append(line.sliced(start + 1, std::min(close, end) - start - 1));
            at = close + 1;
            while (at < end && line[at] != separator)
                ++at;
        } else {
            qsizetype stop = start;
            while (stop < end && line[stop] != separator)
                ++stop;
            fields.append(line.sliced(start, stop - start));
            at = stop;
        }
        if (at >= end)
            return;
        ++at; // the separator
    }
}

QString LogFieldText(QByteArrayView field, LogFormat::Encoding encoding)
{
    QString text = encoding == LogFormat::Encoding::Utf8 ? QString::fromUtf8(field) : DecodeWindows1252(field);
    text.replace(QLatin1String("\"\""), QLatin1String("\""));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text.trimmed();
}

namespace {

constexpr std::array<char, 3> Separators = {'\t', ';', ','};

// How many lines split into the most common field count, and that count.
struct Split
{
    int agreeing = 0;
    int fields = 0;
    int firstAgreeing = 0;
};

Split SplitOf(const QList<QByteArray> &lines, char separator)
{
    QHash<int, int> counts;
    QList<QByteArrayView> fields;
    QList<int> perLine;
    for (const QByteArray &line : lines) {
        SplitLogFields(line, separator, fields);
        perLine.append(int(fields.size()));
        if (!IsBlankField(line))
            ++counts[int(fields.size())];
    }
    Split best;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best.agreeing || (it.value() == best.agreeing && it.key() > best.fields)) {
            best.agreeing = it.value();
            best.fields = it.key();
        }
    }
    best.firstAgreeing = int(std::find(perLine.cbegin(), perLine.cend(), best.fields) - perLine.cbegin());
    return best;
}

// '.' or ',' as the numbers of these fields use it: the last of the two in a number that has both is the
// decimal mark; a lone ',' with one to two or more than three digits after it is one too.
char DecimalOf(const QList<QByteArrayView> &numbers, char separator)
{
    int commas = 0;
    int points = 0;
    for (QByteArrayView n : numbers) {
        const qsizetype comma = n.lastIndexOf(',');
        const qsizetype point = n.lastIndexOf('.');
        if (comma >= 0 && point >= 0)
            comma > point ? ++commas : ++points;
        else if (comma >= 0 && separator != ',')
            ++commas;
        else if (point >= 0)
            ++points;
    }
    return commas > points ? ',' : '.';
}

bool LooksLikeValue(QByteArrayView field, char decimal)
{
    return ParseLogNumber(field, decimal).has_value() || DetectLogTimeFormat({field}) != LogTimeFormat::None;
}

} // namespace

LogFormat DetectLogFormat(const QList<QByteArray> &lines)
{
    LogFormat format;
    Utf8Validator utf8;
    for (const QByteArray &line : lines) {
        utf8.feed(line);
        utf8.feed("\n");
    }
    // A sample cut inside a character may end a sequence early; only a clear fault counts.
    format.encoding = utf8.failed() ? LogFormat::Encoding::Windows1252 : LogFormat::Encoding::Utf8;

    Split best;
    for (char separator : Separators) {
        const Split split = SplitOf(lines, separator);
        if (split.fields > 1 && split.agreeing > best.agreeing) {
            best = split;
            format.separator = separator;
        }
    }
    if (best.fields <= 1) {
        // One column: the separator does not matter, the decimal mark does.
        best = SplitOf(lines, ',');
        format.separator = best.fields > 1 ? ',' : ';';
        best = SplitOf(lines, format.separator);
    }
    format.skipLines = best.firstAgreeing;

    QList<QByteArrayView> fields;
    QList<QByteArrayView> numbers;
    for (qsizetype i = format.skipLines + 1; i < lines.size(); ++i) {
        SplitLogFields(lines[i], format.separator, fields);
        for (QByteArrayView f : fields) {
            if (!f.isEmpty() && (std::isdigit(uchar(f.back())) || f.back() == '.') && !f.contains(':') &&
                !f.contains('/') && f.count('-') <= (f.front() == '-' ? 1 : 0))
                numbers.append(f);
        }
    }
    format.decimal = DecimalOf(numbers, format.separator);

    format.header = false;
    if (format.skipLines < lines.size()) {
        QList<QByteArrayView> first;
        SplitLogFields(lines[format.skipLines], format.separator, first);
        QList<QByteArrayView> second;
        if (format.skipLines + 1 < lines.size())
            SplitLogFields(lines[format.skipLines + 1], format.separator, second);
        // A header names the columns that hold values below it; a first line with any value is data.
        bool anyValue = false;
        bool anyName = false;
        for (qsizetype c = 0; c < first.size(); ++c) {
            if (LooksLikeValue(first[c], format.decimal))
                anyValue = true;
            else if (!IsBlankField(first[c]))
                anyName = true;
        }
        format.header = anyName && (!anyValue || second.isEmpty());
        if (anyName && anyValue) {
            // Column names that happen to be numbers ("1", "2") sit over non-numbers less often than text does.
            int named = 0;
            for (qsizetype c = 0; c < first.size() && c < second.size(); ++c)
                if (!LooksLikeValue(first[c], format.decimal) && LooksLikeValue(second[c], format.decimal))
                    ++named;
            format.header = named > 0;
        }
    }
    return format;
}
