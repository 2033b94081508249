/*
 * Stores where an applied duty cycle came from under three extension-setting keys and turns them
 * back into the report's note. RecordDutyLogSource writes the file name, the period and the
 * coverage. DutyLogSourceLine reads them back and returns an empty string when no source name is
 * stored.
 */
#include "core/dutylog/DutyLogSource.h"

#include "core/dutylog/LogTime.h"
#include "core/extensions/ExtensionSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

const QString SourceKey = QStringLiteral("duty.source");
const QString PeriodKey = QStringLiteral("duty.period");
const QString CoverageKey = QStringLiteral("duty.coverage");

} // namespace

void RecordDutyLogSource(ExtensionSettings &settings, const QString &fileName, const DutyLogResult &result)
{
    // The key holds one line of at most 200 characters.
    settings.set(SourceKey, fileName.left(200).simplified());
    // Written the same in every language, as the file is.
    settings.set(PeriodKey, result.timed
                                ? LogTimeText(result.firstTime) + QStringLiteral(" - ") + LogTimeText(result.lastTime)
                                : QStringLiteral("%1 readings").arg(result.rows));
    // Coverage in percent to one decimal: 0.98137 gives round(981.37) / 10 = 98.1.
    settings.set(CoverageKey, ExtensionNumberText(std::round(result.coverage() * 1000) / 10));
}

QString DutyLogSourceLine(const ExtensionSettings &settings)
{
    const std::optional<QString> source = settings.stored(SourceKey);
    if (!source || source->isEmpty())
        return {};
    // A long name would run past the table.
    const QString name = source->size() > 48 ? source->left(47) + QChar(0x2026) : *source;
    QStringList second;
    const QString period = settings.stored(PeriodKey).value_or(QString());
    if (!period.isEmpty())
        second << period;
    if (settings.stored(CoverageKey))
        second << QCoreApplication::translate("DutyLog", "%1 % coverage")
                      .arg(QLocale().toString(settings.number(CoverageKey), 'f', 1));
    QString line = QCoreApplication::translate("DutyLog", "Duty cycle from logged data: %1").arg(name);
    if (!second.isEmpty())
        line += QStringLiteral("\r\n") + second.join(QStringLiteral(", "));
    return line;
}
