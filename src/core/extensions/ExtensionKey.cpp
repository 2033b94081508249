/*
 * Validates and normalises an extension key's text value by its kind, and describes its accepted
 * range in translated words. Numbers are read in a strict C-locale form shared by number and
 * number-list keys, both checked against inclusive bounds. Choice keys take their allowed words
 * from a '|'-separated list. IsExtensionKeyName checks the dotted lowercase form that key names
 * such as duty.source follow.
 */
#include "core/extensions/ExtensionKey.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {

// Bounds are written with ExtensionNumberText, so 0 and 100 read as "0 to 100".
QString rangeOf(double min, double max)
{
    return QCoreApplication::translate("ExtensionKey", "%1 to %2")
        .arg(ExtensionNumberText(min), ExtensionNumberText(max));
}

bool within(double v, double min, double max)
{
    return v >= min && v <= max;
}

} // namespace

QStringList ExtensionKey::choiceWords() const
{
    // Empty pieces are dropped, so "a||b" gives two words.
    return QString::fromLatin1(choices).split(u'|', Qt::SkipEmptyParts);
}

std::optional<QString> ExtensionKey::normalised(const QString &value) const
{
    // Every kind is judged on the trimmed value, and a valid value is returned in trimmed form.
    const QString v = value.trimmed();
    switch (kind) {
    case ExtensionKind::Choice:
        if (choiceWords().contains(v))
            return v;
        return std::nullopt;
    case ExtensionKind::Number: {
        const std::optional<double> n = ParseExtensionNumber(v);
        if (!n || !within(*n, min, max))
            return std::nullopt;
        // The number keeps its typed form, so "07.50" stays "07.50".
        return v;
    }
    case ExtensionKind::NumberList: {
        const std::optional<QList<double>> list = ParseExtensionNumbers(v);
        // Exactly count entries are required, and each part is trimmed before joining, so " 1 , 2
        // " becomes "1,2".
        if (!list || list->size() != count)
            return std::nullopt;
        QStringList parts;
        for (const QString &part : v.split(u','))
            parts << part.trimmed();
        for (double n : *list) {
            if (!within(n, min, max))
                return std::nullopt;
        }
        return parts.join(u',');
    }
    case ExtensionKind::Text:
        // Text must fit maxLength and stay on one line, so carriage returns and line feeds are
        // refused.
        if (v.size() > maxLength || v.contains(u'\r') || v.contains(u'\n'))
            return std::nullopt;
        return v;
    }
    return std::nullopt;
}

QString ExtensionKey::rangeText() const
{
    switch (kind) {
    case ExtensionKind::Choice:
        // Choices are joined with a translated " or ", such as "a or b or c".
        return choiceWords().join(QCoreApplication::translate("ExtensionKey", " or "));
    case ExtensionKind::Number:
        return rangeOf(min, max);
    case ExtensionKind::NumberList:
        return QCoreApplication::translate("ExtensionKey", "%1 numbers separated by \",\", each %2")
            .arg(count)
            .arg(rangeOf(min, max));
    case ExtensionKind::Text:
        return QCoreApplication::translate("ExtensionKey", "text of at most %1 characters on one line").arg(maxLength);
    }
    return {};
}

std::optional<double> ParseExtensionNumber(const QString &text)
{
    const QString t = text.trimmed();
    // Digits, one optional leading "-" and at most one "."; no exponents, no words such as "nan".
    int digits = 0;
    int points = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else if (c != u'-' || i != 0)
            return std::nullopt;
    }
    // A lone "-" or "." has no digits and fails, and "1.2.3" fails on its extra points.
    if (digits == 0 || points > 1)
        return std::nullopt;
    bool ok = false;
    // The C locale fixes "." as the decimal point whatever the user's locale; the finiteness check
    // keeps infinities out.
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<QList<double>> ParseExtensionNumbers(const QString &text)
{
    QList<double> list;
    // An empty text splits into one empty part with no digits, so it fails rather than yielding an
    // empty list.
    for (const QString &part : text.split(u',')) {
        const std::optional<double> n = ParseExtensionNumber(part);
        if (!n)
            return std::nullopt;
        list << *n;
    }
    return list;
}

QString ExtensionNumberText(double v)
{
    // Fixed notation with the shortest exact digits: 100 gives "100", 0.5 gives "0.5".
    return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest);
}

bool IsExtensionKeyName(const QString &text)
{
    // Each dot-separated word must start with a lowercase letter and continue with lowercase
    // letters, digits or '_'. Empty words, a leading or trailing dot and an empty name all fail.
    bool wordStart = true;
    for (const QChar c : text) {
        if (c == u'.') {
            if (wordStart)
                return false;
            wordStart = true;
            continue;
        }
        const bool letter = c >= u'a' && c <= u'z';
        if (wordStart ? !letter : !(letter || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
        wordStart = false;
    }
    return !wordStart;
}
