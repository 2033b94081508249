#pragma once

#include "core/extensions/ExtensionKey.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A project's extension settings: the KEY=VALUE lines of its extension block, in file order. Keys this program
// knows hold values their key accepts; keys it does not know (from a newer program, or another extension) are
// kept as they were read, so that saving the project writes them back unchanged. A key the project does not
// set has its default.
class ExtensionSettings
{
public:
    struct Entry
    {
        QString key;
        QString value;
        bool operator==(const Entry &) const = default;
    };

    bool isEmpty() const { return m_entries.isEmpty(); }
    const QList<Entry> &entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

    // The value the project stores for the key, nothing when it stores none.
    std::optional<QString> stored(const QString &key) const;
    // The value in effect for a known key: the stored one, else the key's default. Empty for an unknown key.
    QString value(const QString &key) const;
    double number(const QString &key) const;
    QList<double> numbers(const QString &key) const;
    bool isOn(const QString &key) const { return value(key) == u"on"; }

    // Sets a known key to value when the key accepts it (in its place, or at the end when new); otherwise
    // changes nothing and says why in *error.
    bool set(const QString &key, const QString &value, QString *error = nullptr);
    // Keeps a key this program does not know, as read.
    void keepUnknown(const QString &key, const QString &value);
    // The key has its default again.
    void remove(const QString &key);

    bool operator==(const ExtensionSettings &) const = default;

private:
    void put(const QString &key, const QString &value);

    QList<Entry> m_entries;
};

// One "KEY=VALUE" of the command line's --set, checked against the known keys.
struct ExtensionAssignment
{
    QString key;
    QString value;
    // Empty when the assignment names a known key with a value it accepts; otherwise what is wrong, naming it.
    QString error;
};
ExtensionAssignment ParseExtensionAssignment(const QString &keyEqualsValue);

// ---- The block in the project file ----

// Reads one line of a [FILE INFO] section: a KEY=VALUE line is taken into settings, any other line is ignored.
// A known key with a value it does not accept is left at its default, and *warning says so, naming both.
void ReadExtensionLine(const QString &line, ExtensionSettings &settings, QString *warning);

// The lines the project file ends with: nothing for a project without extension settings, else the header
// "[FILE INFO]", an empty line and one KEY=VALUE line per setting.
QStringList ExtensionBlockLines(const ExtensionSettings &settings);
