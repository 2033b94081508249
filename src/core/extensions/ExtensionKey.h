#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What kind of value a project extension key holds.
enum class ExtensionKind {
    Choice,     // one word of choices ("classic|realistic", "on|off")
    Number,     // one number from min to max
    NumberList, // count numbers separated by ",", each from min to max
    Text,       // free text on one line, at most maxLength characters
};

// One key of the extension block: its name, type, range and default, as the file writes them.
// Tables of these are aggregates, so each extension lists its keys with designated initialisers.
struct ExtensionKey
{
    const char *name = "";
    ExtensionKind kind = ExtensionKind::Text;
    // The value used when a project does not set the key, written as the file would hold it.
    const char *defaultValue = "";
    double min = 0;
    double max = 0;
    int count = 0;
    const char *choices = "";
    int maxLength = 200;

    QString keyName() const { return QLatin1String(name); }
    QString defaultText() const { return QLatin1String(defaultValue); }
    QStringList choiceWords() const;

    // The value as the key keeps it (spaces around it and around list separators removed), or nothing when
    // the value does not fit the key's type and range.
    std::optional<QString> normalised(const QString &value) const;
    // What the key accepts, for messages: "0 to 0.95", "classic or realistic", "8 numbers, each 0 to 20".
    QString rangeText() const;
};

// A number as the file writes it: "." as decimal point, no grouping; nothing for any other text.
std::optional<double> ParseExtensionNumber(const QString &text);
// The numbers of a list value, nothing when one of them is not a number.
std::optional<QList<double>> ParseExtensionNumbers(const QString &text);
// The shortest plain text that reads back as v ("0.4", "1.25", "20").
QString ExtensionNumberText(double v);

// Whether text can be a key: lower-case words of letters, digits and "_", joined by ".", starting with a letter.
bool IsExtensionKeyName(const QString &text);
