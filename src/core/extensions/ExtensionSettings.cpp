/*
 * Keeps a project's extension KEY=VALUE pairs in file order and checks each known key against its
 * table entry. Reads go through stored() and fall back to the key's default. Writes of known keys
 * pass through ParseExtensionAssignment, which trims the key, finds it and normalises the value,
 * before put() replaces the entry in place or appends it. ReadExtensionLine feeds project lines
 * through this, and ExtensionBlockLines writes the list back in the same order.
 */
#include "core/extensions/ExtensionSettings.h"

#include "core/extensions/ExtensionKeys.h"

#include <QCoreApplication>

std::optional<QString> ExtensionSettings::stored(const QString &key) const
{
    // put() keeps keys unique, so the first match is the only one.
    for (const Entry &e : m_entries) {
        if (e.key == key)
            return e.value;
    }
    return std::nullopt;
}

QString ExtensionSettings::value(const QString &key) const
{
    const ExtensionKey *known = FindExtensionKey(key);
    if (!known)
        return {};
    const std::optional<QString> v = stored(key);
    return v ? *v : known->defaultText();
}

double ExtensionSettings::number(const QString &key) const
{
    // A value that does not parse as a number gives 0 rather than an error.
    return ParseExtensionNumber(value(key)).value_or(0);
}

QList<double> ExtensionSettings::numbers(const QString &key) const
{
    return ParseExtensionNumbers(value(key)).value_or(QList<double>{});
}

bool ExtensionSettings::set(const QString &key, const QString &value, QString *error)
{
    // Joined and split again so that a call here gets the same checks and messages as --set, e.g.
    // ("model", "realistic") becomes "model=realistic".
    const ExtensionAssignment a = ParseExtensionAssignment(key + u'=' + value);
    if (!a.error.isEmpty()) {
        if (error)
            *error = a.error;
        return false;
    }
    // Stores the normalised value under the trimmed key.
    put(a.key, a.value);
    return true;
}

void ExtensionSettings::keepUnknown(const QString &key, const QString &value)
{
    put(key, value);
}

void ExtensionSettings::remove(const QString &key)
{
    // Removes every entry with that key, so the key is no longer stored and value() falls back to
    // the default.
    m_entries.removeIf([&key](const Entry &e) { return e.key == key; });
}

void ExtensionSettings::put(const QString &key, const QString &value)
{
    for (Entry &e : m_entries) {
        if (e.key == key) {
            e.value = value;
            return;
        }
    }
    m_entries.append({key, value});
}

ExtensionAssignment ParseExtensionAssignment(const QString &keyEqualsValue)
{
    ExtensionAssignment a;
    // The split is at the first "=", so "a.b=x=y" gives key "a.b" and value "x=y".
    const qsizetype eq = keyEqualsValue.indexOf(u'=');
    if (eq < 0) {
        a.error = QCoreApplication::translate("ExtensionSettings", "\"%1\" is not KEY=VALUE").arg(keyEqualsValue);
        return a;
    }
    a.key = keyEqualsValue.left(eq).trimmed();
    // The value is not trimmed here; normalised() does that, and the error message trims it only
    // for display.
    a.value = keyEqualsValue.mid(eq + 1);
    const ExtensionKey *key = FindExtensionKey(a.key);
    if (!key) {
        a.error = QCoreApplication::translate("ExtensionSettings", "unknown setting \"%1\"").arg(a.key);
        return a;
    }
    const std::optional<QString> v = key->normalised(a.value);
    if (!v) {
        a.error = QCoreApplication::translate("ExtensionSettings", "%1=%2 is out of range: %3")
                      .arg(a.key, a.value.trimmed(), key->rangeText());
        return a;
    }
    a.value = *v;
    return a;
}

void ReadExtensionLine(const QString &line, ExtensionSettings &settings, QString *warning)
{
    const qsizetype eq = line.indexOf(u'=');
    // Lines without "=", such as blank lines, are skipped.
    if (eq < 0)
        return;
    const QString key = line.left(eq).trimmed();
    // A malformed key is dropped, so saving does not write it back.
    if (!IsExtensionKeyName(key))
        return;
    const QString value = line.mid(eq + 1);
    const ExtensionKey *known = FindExtensionKey(key);
    if (!known) {
        // Unknown keys skip validation; when one repeats, put() keeps the last value in the first
        // one's place.
        settings.keepUnknown(key, value);
        return;
    }
    if (settings.set(key, value))
        return;
    // A later valid line may set it again; an earlier one no longer counts.
    settings.remove(key);
    if (warning) {
        *warning =
            QCoreApplication::translate(
                "ExtensionSettings", "The project's setting %1=%2 is not valid (allowed: %3); the default %4 is used.")
                .arg(key, value.trimmed(), known->rangeText(), known->defaultText());
    }
}

QStringList ExtensionBlockLines(const ExtensionSettings &settings)
{
    // A project with no settings gets no header at all.
    if (settings.isEmpty())
        return {};
    QStringList lines{QStringLiteral("[FILE INFO]"), QString()};
    for (const ExtensionSettings::Entry &e : settings.entries())
        lines << e.key + u'=' + e.value;
    return lines;
}
