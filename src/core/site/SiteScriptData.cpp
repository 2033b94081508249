/*
 * Exports the site's rows as CSV and JSON for scripts. Both use the columns SiteColumnsFor chooses
 * and take each value from SiteScriptValue. That function gives locale-free identifiers for
 * application, alternative, realistic and warnings, and otherwise uses SiteCellValue. The CSV
 * holds a header of column keys and one CRLF-ended line per project. The JSON also gives each
 * project's file and currency, the site totals and the failures.
 */
#include "core/site/SiteScriptData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A number with "." decimals and no exponent, trailing zeros dropped.
QString PlainNumber(double v)
{
    // Four fixed decimals with the zeros then trimmed: 12.5 gives "12.5000" then "12.5", 3 gives
    // "3", and −0.00001 gives "-0.0000", then "-0", then "0".
    QString s = QString::number(v, 'f', 4);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QString CsvField(const QString &text)
{
    // Text with a comma, quote or line break is quoted and its quotes doubled: a "b" becomes "a
    // ""b""".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u'"', QLatin1String("\"\"")) + u'"';
}

// An invalid value becomes null, and doubles and booleans keep their JSON types. Anything else,
// integers included, is written as text.
QJsonValue JsonOf(const QVariant &v)
{
    if (!v.isValid())
        return QJsonValue::Null;
    switch (v.typeId()) {
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::Bool:
        return v.toBool();
    default:
        break;
    }
    return v.toString();
}

QJsonObject TotalsObject(const SiteTotals &t)
{
    QJsonObject o{{QStringLiteral("projects"), t.projects},
                  {QStringLiteral("motor_power_kw"), t.motorPowerKW},
                  {QStringLiteral("drive_cost"), t.driveCost},
                  {QStringLiteral("alternative_cost"), t.alternativeCost},
                  {QStringLiteral("cost_savings"), t.costSavings},
                  {QStringLiteral("energy_kwh"), t.energySavedKWh},
                  {QStringLiteral("co2_kg"), t.co2SavedKg},
                  {QStringLiteral("co2_projects"), t.co2Projects},
                  {QStringLiteral("investment"), t.investment},
                  {QStringLiteral("yearly_benefit"), t.yearlyBenefit},
                  {QStringLiteral("payback_years"), t.payback.kind == Payback::Years ? QJsonValue(t.payback.years)
                                                    : t.payback.kind == Payback::Immediately
                                                        ? QJsonValue(0.0)
                                                        : QJsonValue(QJsonValue::Null)},
                  {QStringLiteral("currencies"), QJsonArray::fromStringList(t.currencies)}};
    // npv is written only when the totals carry one.
    if (t.npv)
        o[QStringLiteral("npv")] = *t.npv;
    return o;
}

} // namespace

QVariant SiteScriptValue(const SiteProject &p, SiteColumn column)
{
    switch (column) {
    case SiteColumn::Application:
        // A fixed identifier, not the translated name, so scripts see the same value in every
        // language.
        return p.application == Application::Pump ? QStringLiteral("PUMP") : QStringLiteral("FAN");
    case SiteColumn::Alternative:
        return MethodIdentifier(p.alternative);
    case SiteColumn::Realistic:
        return p.extras.realistic;
    case SiteColumn::Warnings:
        return p.warnings.join(u' ');
    default:
        break;
    }
    return SiteCellValue(p, column);
}

QByteArray SiteCsvBytes(const QList<SiteProject> &projects)
{
    const QList<SiteColumn> columns = SiteColumnsFor(projects);
    QStringList header;
    for (SiteColumn c : columns)
        header << SiteColumnKey(c);
    QString out = header.join(u',') + QLatin1String("\r\n");
    for (const SiteProject &p : projects) {
        QStringList fields;
        for (SiteColumn c : columns) {
            const QVariant v = SiteScriptValue(p, c);
            if (!v.isValid())
                fields << QString();
            else if (v.typeId() == QMetaType::Double)
                fields << PlainNumber(v.toDouble());
            else if (v.typeId() == QMetaType::Bool)
                fields << (v.toBool() ? QStringLiteral("yes") : QString());
            else
                fields << CsvField(v.toString());
        }
        out += fields.join(u',') + QLatin1String("\r\n");
    }
    // Encoded as UTF-8.
    return out.toUtf8();
}

QByteArray SiteJsonBytes(const SiteRead &read)
{
    const QList<SiteColumn> columns = SiteColumnsFor(read.projects);
    QJsonArray projects;
    for (const SiteProject &p : read.projects) {
        QJsonObject o{{QStringLiteral("file"), p.path}, {QStringLiteral("currency"), p.currencySymbol}};
        for (SiteColumn c : columns)
            o[SiteColumnKey(c)] = JsonOf(SiteScriptValue(p, c));
        projects.append(o);
    }
    QJsonArray failures;
    for (const SiteFailure &f : read.failures)
        failures.append(QJsonObject{{QStringLiteral("file"), f.path}, {QStringLiteral("reason"), f.reason}});
    const QJsonObject o{{QStringLiteral("projects"), projects},
                        {QStringLiteral("totals"), TotalsObject(SiteTotalsOf(read.projects))},
                        {QStringLiteral("failures"), failures}};
    // Indented, so the file can be read as well as parsed.
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}
