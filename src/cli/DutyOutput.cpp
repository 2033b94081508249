/*
 * Formats a duty cycle result with its DutySource for the duty command, either as a localised text
 * report or as one indented JSON object. Both list the flow points from the highest flow down,
 * using FlowAt. Fields that only exist for timed logs (time column, period, interval, coverage,
 * gaps, implied annual hours) appear only when the result is timed.
 */
#include "cli/DutyOutput.h"

#include "core/dutylog/DutyLogWarnings.h"
#include "core/dutylog/LogTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Index k counts down from the highest flow: with FlowPointCount at 10, k = 0 gives 100 and k = 9
// gives 10.
int FlowAt(int k)
{
    return (FlowPointCount - k) * 10;
}

} // namespace

QString DutyAsText(const DutySource &s, const DutyLogResult &r, const QLocale &locale)
{
    QString t;
    t += QStringLiteral("Duty cycle of %1, column \"%2\" (%3)\n").arg(s.file, s.column, s.conversion);
    t += QStringLiteral("  Flow   Time\n");
    for (int k = 0; k < FlowPointCount; ++k)
        t += QStringLiteral("  %1%  %2%\n").arg(FlowAt(k), 3).arg(r.percent[k], 4);
    // Timed logs report hours with one decimal; untimed ones count readings with no decimals.
    const QString unit = r.timed ? QStringLiteral(" h") : QStringLiteral(" readings");
    const auto amount = [&](double v) {
        return locale.toString(v, 'f', r.timed ? 1 : 0) + unit;
    };
    t += QStringLiteral("Running: %1; off (not in the duty cycle): %2\n")
             .arg(amount(r.runningHours), amount(r.offHours));
    t += QStringLiteral("Period: %1\n").arg(DutyLogPeriodText(r, locale));
    if (r.timed) {
        t += QStringLiteral("Times: column \"%1\", readings every %2 min (median)\n")
                 .arg(s.timeColumn, locale.toString(double(r.medianIntervalMs) / 60000, 'g', 4));
        t += QStringLiteral("Coverage: %1 % of the period; gaps: %2 (%3 h)\n")
                 .arg(locale.toString(r.coverage() * 100, 'f', 1), locale.toString(r.gaps),
                      locale.toString(r.gapHours, 'f', 1));
        // Dereferenced only on the timed path, which relies on impliedAnnualHours being set
        // whenever timed is true.
        t += QStringLiteral("Implied annual hours: %1\n").arg(locale.toString(*r.impliedAnnualHours, 'f', 0));
    }
    t += QStringLiteral("Readings: %1 used, %2 left out\n").arg(locale.toString(r.used), locale.toString(r.leftOut()));
    return t;
}

QString DutyAsJson(const DutySource &s, const DutyLogResult &r, const QStringList &warnings)
{
    QJsonArray duty;
    // Each point carries its flow, the percentage and the share.
    for (int k = 0; k < FlowPointCount; ++k)
        duty.append(QJsonObject{{QStringLiteral("flow"), FlowAt(k)},
                                {QStringLiteral("percent"), r.percent[k]},
                                {QStringLiteral("share"), r.share[k]}});
    QJsonObject o{
        {QStringLiteral("source"), s.file},
        {QStringLiteral("column"), s.column},
        {QStringLiteral("conversion"), s.conversion},
        {QStringLiteral("dutyCycle"), duty},
        {QStringLiteral("timed"), r.timed},
        {QStringLiteral("running"), r.runningHours},
        {QStringLiteral("off"), r.offHours},
        {QStringLiteral("readings"), QJsonObject{{QStringLiteral("rows"), double(r.rows)},
                                                 {QStringLiteral("used"), double(r.used)},
                                                 {QStringLiteral("empty"), double(r.leftOutEmpty)},
                                                 {QStringLiteral("text"), double(r.leftOutText)},
                                                 {QStringLiteral("outOfRange"), double(r.leftOutRange)}}},
        {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings)},
    };
    // These keys are added only for timed logs, matching the text report's timed section.
    if (r.timed) {
        o.insert(QStringLiteral("timeColumn"), s.timeColumn);
        o.insert(QStringLiteral("period"), QJsonObject{{QStringLiteral("from"), LogTimeText(r.firstTime)},
                                                       {QStringLiteral("to"), LogTimeText(r.lastTime)},
                                                       {QStringLiteral("hours"), r.periodHours}});
        // Minutes, like the text report, not the stored milliseconds.
        o.insert(QStringLiteral("medianIntervalMinutes"), double(r.medianIntervalMs) / 60000);
        o.insert(QStringLiteral("coverage"), r.coverage());
        o.insert(QStringLiteral("gaps"), double(r.gaps));
        o.insert(QStringLiteral("gapHours"), r.gapHours);
        o.insert(QStringLiteral("impliedAnnualHours"), *r.impliedAnnualHours);
    }
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}
