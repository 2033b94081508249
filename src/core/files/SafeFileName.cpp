/*
 * Replaces each refused character one for one, then trims blanks and strips leading dots and
 * trailing dots or spaces.
 */
#include "core/files/SafeFileName.h"

QString SafeFileBaseName(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool refused = c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'/' || c == u'\\' || c == u':' ||
                             c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|';
        out += refused ? QChar(u'_') : c;
    }
    out = out.trimmed();
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    // For example, " ..a. . " trims to "..a. .", then loses its leading dots ("a. .") and trailing
    // dots and spaces ("a").
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    return out;
}
