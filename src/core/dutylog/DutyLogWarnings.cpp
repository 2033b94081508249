/*
 * Turns a finished DutyLogResult into translated, locale-formatted notes for the user: a warning
 * list and a one-line period label. Warnings for left-out readings come first, each with its count
 * and the line of its first case. The gap, coverage and short-period checks need times, so a log
 * without times ends the list after the left-out readings. Times in the period label come from
 * LogTimeText, and day counts go through the locale.
 */
#include "core/dutylog/DutyLogWarnings.h"

#include "core/dutylog/LogTime.h"

#include <QCoreApplication>

namespace {

// Every message here is translated under the "DutyLog" context, the same context the other dutylog
// files use.
QString Tr(const char *text)
{
    return QCoreApplication::translate("DutyLog", text);
}

// Below this share of its period a log says more about its outages than about the machine.
constexpr double LowCoverage = 0.9;
// A log shorter than a week misses the weekly rhythm of most plants.
constexpr double ShortPeriodHours = 7 * 24;

} // namespace

QStringList DutyLogWarnings(const DutyLogResult &r, const QLocale &locale)
{
    QStringList w;
    if (r.leftOutEmpty > 0)
        w << Tr("Empty values left out: %1, the first on line %2.")
                 .arg(locale.toString(r.leftOutEmpty))
                 .arg(r.firstEmptyLine);
    if (r.leftOutText > 0)
        w << Tr("Values that are not numbers left out: %1, the first on line %2.")
                 .arg(locale.toString(r.leftOutText))
                 .arg(r.firstTextLine);
    if (r.leftOutRange > 0)
        w << Tr("Readings outside 0–110 % of flow left out: %1, the first on line %2.")
                 .arg(locale.toString(r.leftOutRange))
                 .arg(r.firstRangeLine);
    // Gaps, coverage and the period all depend on times, so an untimed log returns before these
    // checks.
    if (!r.timed) {
        w << Tr("No times: every reading counts the same, and the log implies no annual hours.");
        return w;
    }
    if (r.gaps > 0)
        w << Tr("Gaps longer than three reading intervals: %1, with %2 h without data.")
                 .arg(locale.toString(r.gaps), locale.toString(r.gapHours, 'f', 1));
    // A coverage of 0.85 is below LowCoverage and shows as "85.0 %".
    if (r.coverage() < LowCoverage)
        w << Tr("The readings cover only %1 % of the period.").arg(locale.toString(r.coverage() * 100, 'f', 1));
    // ShortPeriodHours is 168, so a log spanning 150 hours gets this warning.
    if (r.periodHours < ShortPeriodHours)
        w << Tr("The log covers less than a week: the duty cycle may not be typical of a year.");
    return w;
}

QString DutyLogPeriodText(const DutyLogResult &r, const QLocale &locale)
{
    if (!r.timed)
        return Tr("%1 readings").arg(locale.toString(r.rows));
    // The day count is hours divided by 24 with one decimal: 8784 h shows as "366.0 days".
    return Tr("%1 – %2 (%3 days)")
        .arg(LogTimeText(r.firstTime), LogTimeText(r.lastTime), locale.toString(r.periodHours / 24, 'f', 1));
}
