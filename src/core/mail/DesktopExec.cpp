/*
 * Splits a desktop file's command into arguments. ExecValue finds the Exec key and undoes the
 * string escapes, and DesktopExecArguments splits words on blanks and quotes. WithoutFieldCodes
 * and the "@@" test then drop field codes and markers.
 */
#include "core/mail/DesktopExec.h"

#include <QString>

namespace {

// The Exec value as written in the file, escapes of the string type undone.
QString ExecValue(const QByteArray &desktopFile)
{
    bool inEntry = false;
    for (const QByteArray &rawLine : desktopFile.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            // Only keys inside the [Desktop Entry] group count; any later group header ends it.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry || !line.startsWith("Exec"))
            continue;
        const qsizetype eq = line.indexOf('=');
        // The exact key check skips longer keys that share the prefix, such as Exec[de].
        if (eq < 0 || line.left(eq).trimmed() != "Exec")
            continue;
        const QString raw = QString::fromUtf8(line.mid(eq + 1)).trimmed();
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A trailing lone backslash is kept as it stands.
            if (raw[i] != u'\\' || i + 1 >= raw.size()) {
                value += raw[i];
                continue;
            }
            const QChar next = raw[++i];
            switch (next.unicode()) {
            case 's':
                value += u' ';
                break;
            case 'n':
                value += u'\n';
                break;
            case 't':
                value += u'\t';
                break;
            case 'r':
                value += u'\r';
                break;
            case '\\':
                value += u'\\';
                break;
            default: // an escape of the command's own quoting, undone below
                value += u'\\';
                value += next;
            }
        }
        // The first matching Exec key in the group wins.
        return value;
    }
    return QString();
}

// An argument with its field codes removed ("%%" stays a "%"); *hadCode tells whether it held one.
QString WithoutFieldCodes(const QString &argument, bool *hadCode)
{
    QString out;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        // A % at the very end of the argument is kept as a literal character.
        if (argument[i] == u'%' && i + 1 < argument.size()) {
            ++i;
            if (argument[i] == u'%')
                out += u'%';
            else
                *hadCode = true;
            continue;
        }
        out += argument[i];
    }
    return out;
}

} // namespace

// Example: Exec=env A=1 "my prog" %U gives env, A=1 and my prog.
QStringList DesktopExecArguments(const QByteArray &desktopFile)
{
    const QString exec = ExecValue(desktopFile);
    QStringList words;
    QString word;
    bool inWord = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size()) {
                // Inside quotes a backslash takes the next character as is, so an escaped quote or
                // backslash joins the word.
                word += exec[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            // Setting inWord here keeps an empty pair of quotes as an empty argument.
            quoted = inWord = true;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;

    QStringList arguments;
    for (const QString &w : words) {
        if (w.startsWith(QLatin1String("@@")))
            continue;
        bool hadCode = false;
        const QString plain = WithoutFieldCodes(w, &hadCode);
        // A word made only of field codes, like %U, is dropped, while "--file=%f" keeps "--file=".
        if (hadCode && plain.isEmpty())
            continue;
        arguments << plain;
    }
    return arguments;
}
