/*
 * Turns log time fields into milliseconds since 1970 on the clock the log shows. Text times are
 * split by PartsOf into up to seven numbers plus an AM/PM mark and an offset; FromParts then
 * assigns them as year, month and day in the chosen order, checks them and builds the count. Plain
 * numbers go through ParseLogNumber as Unix seconds or spreadsheet days. DetectLogTimeFormat uses
 * PartsOf on a column sample to pick the order, then accepts it only if ParseLogTime reads every
 * field with it. LogTimeText and LogTimeFormatName give display strings.
 */
#include "core/dutylog/LogTime.h"

#include "core/dutylog/LogNumber.h"

#include <QCoreApplication>
#include <QDateTime>
#include <array>
#include <cctype>
#include <cmath>

namespace {

constexpr qint64 MsPerDay = 86'400'000;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (Howard Hinnant's civil algorithm).
qint64 DaysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // January and February count as months 13 and 14 of the year before, so a leap day falls at
    // the end of the shifted year.
    y -= m <= 2;
    // Eras are 400-year blocks; subtracting 399 makes the division round down for negative years.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // The month index counts from March, and (153·mp+2)/5 gives the days before that month in the
    // March-based year.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Check with 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080. That gives 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + qint64(doe) - 719468;
}

int DaysInMonth(int y, int m)
{
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month must be 1 to 12 here; FromParts checks it before calling.
    return m == 2 && leap ? 29 : days[m - 1];
}

// The parts of a date and time field: up to seven numbers, an AM/PM mark and an offset.
struct TimeParts
{
    // Numbers appear in field order (three date parts, hour, minute, second, fraction), whatever
    // the date order is.
    std::array<qint64, 7> number{};
    // The digit counts tell a four-digit year from a two-digit one and scale the fraction to
    // milliseconds.
    std::array<int, 7> digits{};
    int count = 0;
    // Holds 0 when the field has no AM/PM mark.
    int ampm = 0; // 1 AM, 2 PM
    qint64 offsetMinutes = 0;
    // The character right after the first number, such as '.' in "31.01.2024". Detection uses it
    // to prefer day first.
    char dateSeparator = 0;
    bool ok = true;
};

TimeParts PartsOf(QByteArrayView f)
{
    TimeParts p;
    qsizetype i = 0;
    const qsizetype n = f.size();
    while (i < n && p.ok) {
        const char c = f[i];
        if (std::isdigit(uchar(c))) {
            // An eighth number makes the field no time.
            if (p.count == 7) {
                p.ok = false;
                break;
            }
            qint64 v = 0;
            int d = 0;
            while (i < n && std::isdigit(uchar(f[i]))) {
                // Only the first 12 digits add to the value, which keeps it from overflowing; the
                // count still records them all.
                if (d < 12)
                    v = v * 10 + (f[i] - '0');
                ++d;
                ++i;
            }
            p.number[p.count] = v;
            p.digits[p.count] = d;
            ++p.count;
            if (p.count == 1 && i < n)
                p.dateSeparator = f[i];
        } else if ((c == '+' || c == '-') && p.count >= 5) {
            // an offset after the time: +01, +0100, +01:00
            ++i;
            qint64 hh = 0;
            int d = 0;
            qint64 mm = 0;
            while (i < n && std::isdigit(uchar(f[i])) && d < 4) {
                hh = hh * 10 + (f[i] - '0');
                ++d;
                ++i;
            }
            // Four digits are hhmm: "+0130" gives 1 h 30 min.
            if (d == 4) {
                mm = hh % 100;
                hh /= 100;
            } else if (d == 2 && i < n && f[i] == ':') {
                ++i;
                while (i < n && std::isdigit(uchar(f[i])))
                    mm = mm * 10 + (f[i++] - '0');
            } else if (d != 2) {
                // One or three offset digits, such as "+1", make the field no time; two digits
                // alone mean whole hours.
                p.ok = false;
            }
            // "-05:00" gives -300 minutes, which FromParts subtracts, so the time moves five hours
            // later.
            p.offsetMinutes = (c == '-' ? -1 : 1) * (hh * 60 + mm);
        } else if (c == '-' || c == '/' || c == '.' || c == ':' || c == ' ' || c == 'T' || c == ',') {
            // Any of these separators is skipped wherever it appears, so they need not match each
            // other.
            ++i;
        } else if (c == 'Z' && p.count >= 5) {
            // 'Z' after a time leaves the offset at zero.
            ++i;
        } else if ((c == 'A' || c == 'a' || c == 'P' || c == 'p') && i + 1 < n &&
                   (f[i + 1] == 'M' || f[i + 1] == 'm')) {
            p.ampm = (c == 'A' || c == 'a') ? 1 : 2;
            i += 2;
        } else {
            p.ok = false;
        }
    }
    // a date, optionally a time with minutes
    p.ok = p.ok && (p.count == 3 || p.count >= 5);
    return p;
}

std::optional<qint64> FromParts(const TimeParts &p, LogTimeFormat format)
{
    if (!p.ok)
        return std::nullopt;
    qint64 y = 0;
    qint64 m = 0;
    qint64 d = 0;
    int yearDigits = 0;
    switch (format) {
    case LogTimeFormat::YearMonthDay:
        // Year-first needs four year digits, so "24-01-31" is not read as year-month-day.
        if (p.digits[0] != 4)
            return std::nullopt;
        y = p.number[0], m = p.number[1], d = p.number[2], yearDigits = 4;
        break;
    case LogTimeFormat::DayMonthYear:
        d = p.number[0], m = p.number[1], y = p.number[2], yearDigits = p.digits[2];
        break;
    case LogTimeFormat::MonthDayYear:
        m = p.number[0], d = p.number[1], y = p.number[2], yearDigits = p.digits[2];
        break;
    default:
        return std::nullopt;
    }
    // Two-digit years fall in 2000–2099: "31-01-24" is 2024. Any other count besides four fails.
    if (yearDigits == 2)
        y += 2000;
    else if (yearDigits != 4)
        return std::nullopt;
    // The day is checked against its month, so 29.02.2023 fails but 29.02.2024 passes.
    if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(int(y), int(m)))
        return std::nullopt;
    // A date alone is midnight. PartsOf rejects four numbers, so an hour always comes with
    // minutes.
    qint64 hour = p.count > 3 ? p.number[3] : 0;
    const qint64 minute = p.count > 4 ? p.number[4] : 0;
    const qint64 second = p.count > 5 ? p.number[5] : 0;
    qint64 ms = 0;
    if (p.count > 6) {
        int digits = p.digits[6];
        ms = p.number[6];
        // The fraction is scaled to three digits: ".25" becomes 250 ms and ".1234" becomes 123 ms.
        for (; digits > 3; --digits)
            ms /= 10;
        for (; digits < 3; ++digits)
            ms *= 10;
    }
    if (p.ampm != 0) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        hour = hour % 12 + (p.ampm == 2 ? 12 : 0);
    }
    // 24:00 exactly is allowed and adds a full day to its date; second 60 allows a leap second.
    if (hour > 24 || minute > 59 || second > 60 || (hour == 24 && (minute || second || ms)))
        return std::nullopt;
    // 13:45+01:00 becomes 12:45 at offset zero, so times with mixed offsets still follow each
    // other.
    return DaysFromCivil(y, unsigned(m), unsigned(d)) * MsPerDay + ((hour * 60 + minute) * 60 + second) * 1000 + ms -
           p.offsetMinutes * 60'000;
}

} // namespace

std::optional<qint64> ParseLogTime(QByteArrayView field, LogTimeFormat format)
{
    if (format == LogTimeFormat::UnixSeconds || format == LogTimeFormat::SpreadsheetDays) {
        const std::optional<double> v = ParseLogNumber(field, '.');
        // Negative, non-finite and very large values are rejected before scaling.
        if (!v || !std::isfinite(*v) || *v < 0 || *v > 1e11)
            return std::nullopt;
        if (format == LogTimeFormat::UnixSeconds)
            return qint64(std::llround(*v * 1000));
        // Day 0 is 1899-12-30 (day -25569): 45322.5 gives 19753 days, which is 2024-01-31 12:00.
        return qint64(std::llround(*v * MsPerDay)) + DaysFromCivil(1899, 12, 30) * MsPerDay;
    }
    qsizetype begin = 0;
    qsizetype end = field.size();
    // Only spaces are trimmed here; PartsOf rejects tabs.
    while (begin < end && field[begin] == ' ')
        ++begin;
    while (end > begin && field[end - 1] == ' ')
        --end;
    return FromParts(PartsOf(field.sliced(begin, end - begin)), format);
}

LogTimeFormat DetectLogTimeFormat(const QList<QByteArrayView> &fields, bool allowNumbers)
{
    bool dayFirstSeen = false;
    bool monthFirstSeen = false;
    bool yearFirst = false;
    bool points = false;
    bool ampm = false;
    bool numbers = true;
    bool unixRange = true;
    bool spreadsheetRange = true;
    int seen = 0;
    for (QByteArrayView f : fields) {
        if (IsBlankField(f))
            continue;
        ++seen;
        // Numeric fields are never split into parts; they only narrow which numeric format could
        // apply.
        if (const std::optional<double> v = ParseLogNumber(f, '.')) {
            unixRange = unixRange && *v >= 1e8 && *v < 1e11;
            spreadsheetRange = spreadsheetRange && *v >= 1 && *v < 2958466;
            continue;
        }
        numbers = false;
        const TimeParts p = PartsOf(f);
        if (!p.ok)
            return LogTimeFormat::None;
        // A four-digit first number fixes year first and says nothing about day or month order.
        if (p.digits[0] == 4) {
            yearFirst = true;
            continue;
        }
        // A first number above 12 can only be a day, and a second number above 12 can only be a
        // day, which means month first.
        dayFirstSeen = dayFirstSeen || p.number[0] > 12;
        monthFirstSeen = monthFirstSeen || p.number[1] > 12;
        points = points || p.dateSeparator == '.';
        ampm = ampm || p.ampm != 0;
    }
    if (seen == 0)
        return LogTimeFormat::None;
    if (numbers) {
        if (!allowNumbers)
            return LogTimeFormat::None;
        return unixRange          ? LogTimeFormat::UnixSeconds
               : spreadsheetRange ? LogTimeFormat::SpreadsheetDays
                                  : LogTimeFormat::None;
    }
    // Example: "05/06/2024 1:00 PM" with nothing above 12 and no points gives month first;
    // "05.06.2024" gives day first.
    LogTimeFormat format = LogTimeFormat::DayMonthYear;
    if (yearFirst)
        format = LogTimeFormat::YearMonthDay;
    else if (monthFirstSeen && !dayFirstSeen)
        format = LogTimeFormat::MonthDayYear;
    else if (!dayFirstSeen && !points && ampm)
        format = LogTimeFormat::MonthDayYear;
    // Every field must parse in the chosen order. "31/01/2024" next to "01/31/2024" picks day
    // first, and the second field then fails, so the result is None.
    for (QByteArrayView f : fields)
        if (!IsBlankField(f) && !ParseLogNumber(f, '.') && !ParseLogTime(f, format))
            return LogTimeFormat::None;
    return format;
}

QString LogTimeText(qint64 ms)
{
    // UTC is used so that no local offset shifts the wall-clock value.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString LogTimeFormatName(LogTimeFormat format)
{
    switch (format) {
    case LogTimeFormat::None:
        return QCoreApplication::translate("DutyLog", "none (equal intervals)");
    case LogTimeFormat::YearMonthDay:
        return QCoreApplication::translate("DutyLog", "year-month-day hour:minute");
    case LogTimeFormat::DayMonthYear:
        return QCoreApplication::translate("DutyLog", "day.month.year hour:minute");
    case LogTimeFormat::MonthDayYear:
        return QCoreApplication::translate("DutyLog", "month/day/year hour:minute");
    case LogTimeFormat::UnixSeconds:
        return QCoreApplication::translate("DutyLog", "seconds since 1970");
    case LogTimeFormat::SpreadsheetDays:
        return QCoreApplication::translate("DutyLog", "spreadsheet day numbers");
    }
    // Reached only for a value outside the enumerators.
    return {};
}
