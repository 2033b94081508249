#include "core/mail/MailCommandLine.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// Subject and address are single lines: a line break there could start a header of its own.
QString OneLine(QString text)
{
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return text;
}

// The text of a message as programs on this desktop take it: lines end in a line feed.
QString UnixText(const std::optional<QString> &text)
{
    QString t = text.value_or(QString());
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

QString Recipient(const MailMessage &m)
{
    return m.recipients.isEmpty() ? QString() : OneLine(PlainAddress(m.recipients.first()));
}

QString Subject(const MailMessage &m)
{
    return OneLine(m.subject.value_or(QString()));
}

QString Attachment(const MailMessage &m)
{
    return m.files.isEmpty() ? QString() : m.files.first().pathName;
}

QString Encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A file URL in which quotes and commas are escaped too, so that it never ends a quoted value or a list.
QString FileUrl(const QString &path)
{
    QString url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    url.replace(u'\'', QLatin1String("%27")).replace(u',', QLatin1String("%2C")).replace(u'"', QLatin1String("%22"));
    return url;
}

// A mailto URI: the address and every field percent-encoded, lines as CR LF.
QString MailtoUri(const MailMessage &m, bool withAttachment)
{
    QStringList fields;
    if (m.subject)
        fields << QLatin1String("subject=") + Encoded(Subject(m));
    if (m.noteText) {
        QString body = UnixText(m.noteText);
        body.replace(u'\n', QLatin1String("\r\n"));
        fields << QLatin1String("body=") + Encoded(body);
    }
    if (withAttachment && !m.files.isEmpty())
        fields << QLatin1String("attach=") + Encoded(Attachment(m));
    QString uri = QLatin1String("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(Recipient(m), "@"));
    if (!fields.isEmpty())
        uri += u'?' + fields.join(u'&');
    return uri;
}

// One value of Thunderbird's -compose list: quoted values are taken as they stand and end only at a quote
// before a comma, so a value with a quote travels percent-encoded and unquoted instead (decoded there).
QString ThunderbirdValue(const QString &value)
{
    if (!value.contains(u'\''))
        return u'\'' + value + u'\'';
    return Encoded(value);
}

MailCommand Thunderbird(const MailMessage &m, const QString &messageFile)
{
    MailCommand command;
    QStringList fields;
    const QString to = Recipient(m);
    if (!to.isEmpty())
        fields << QLatin1String("to=") + ThunderbirdValue(to);
    if (m.subject)
        fields << QLatin1String("subject=") + ThunderbirdValue(Subject(m));
    if (m.noteText) {
        const QString body = UnixText(m.noteText);
        // Texts with quotes or commas go through a file, which Thunderbird reads unaltered.
        if (body.contains(u'\'') || body.contains(u'"') || body.contains(u',')) {
            command.messageFileText = body;
            fields << QLatin1String("message=") + ThunderbirdValue(messageFile);
        } else {
            fields << QLatin1String("body=") + ThunderbirdValue(body);
        }
    }
    if (!m.files.isEmpty())
        fields << QLatin1String("attachment=") + ThunderbirdValue(FileUrl(Attachment(m)));
    command.arguments << QStringLiteral("-compose") << fields.join(u',');
    return command;
}

MailCommand KMail(const MailMessage &m)
{
    // Values joined with "=" so that none can be read as an option of its own.
    MailCommand command;
    command.arguments << QStringLiteral("--composer");
    if (m.subject)
        command.arguments << QLatin1String("--subject=") + Subject(m);
    if (m.noteText)
        command.arguments << QLatin1String("--body=") + UnixText(m.noteText);
    if (!m.files.isEmpty())
        command.arguments << QLatin1String("--attach=") + FileUrl(Attachment(m));
    // KMail attaches a recipient that reads as a URL ("file:…") instead of addressing it: such a text is
    // no address, and the user types the right one in the compose window.
    const QString to = Recipient(m);
    if (!to.isEmpty() && QUrl(to).scheme().isEmpty())
        command.arguments << QStringLiteral("--") << to;
    return command;
}

MailCommand Claws(const MailMessage &m)
{
    MailCommand command;
    command.arguments << QStringLiteral("--compose") << MailtoUri(m, false);
    // Claws reads file names up to the next argument that starts with "-"; ours are absolute.
    if (!m.files.isEmpty())
        command.arguments << QStringLiteral("--attach") << QFileInfo(Attachment(m)).absoluteFilePath();
    return command;
}

bool Named(const QString &name, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (name.contains(QLatin1String(w), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

MailProgram ProgramNamed(const QString &name)
{
    if (Named(name, {"thunderbird", "betterbird", "icedove", "seamonkey"}))
        return MailProgram::Thunderbird;
    if (Named(name, {"kmail"}))
        return MailProgram::KMail;
    if (Named(name, {"evolution"}))
        return MailProgram::Evolution;
    if (Named(name, {"claws-mail", "claws_mail", "clawsmail"}))
        return MailProgram::Claws;
    return MailProgram::Unknown;
}

} // namespace

MailProgram MailProgramOf(const QString &desktopId, const QStringList &execArguments)
{
    const MailProgram byId = ProgramNamed(desktopId);
    if (byId != MailProgram::Unknown || execArguments.isEmpty())
        return byId;
    // Wrappers ("env X=1 prog", "flatpak run …") name the program further on.
    for (const QString &argument : execArguments) {
        const MailProgram p = ProgramNamed(QFileInfo(argument).fileName());
        if (p != MailProgram::Unknown)
            return p;
    }
    return MailProgram::Unknown;
}

std::optional<MailCommand> ComposeCommand(MailProgram program, const QStringList &execArguments,
                                          const MailMessage &message, const QString &messageFile)
{
    if (execArguments.isEmpty())
        return std::nullopt;
    MailCommand command;
    switch (program) {
    case MailProgram::Thunderbird:
        command = Thunderbird(message, messageFile);
        break;
    case MailProgram::KMail:
        command = KMail(message);
        break;
    case MailProgram::Evolution:
        // Evolution still honours attach= on its own command line.
        command.arguments << MailtoUri(message, true);
        break;
    case MailProgram::Claws:
        command = Claws(message);
        break;
    case MailProgram::Unknown:
        return std::nullopt;
    }
    command.program = execArguments.first();
    command.arguments = execArguments.mid(1) + command.arguments;
    return command;
}

QStringList XdgEmailArguments(const MailMessage &message)
{
    // One mailto URI that we build and percent-encode, attachment included (xdg-email hands attach= on):
    // a recipient, subject or text such as "--version" given as an argument of its own is read by xdg-email
    // as its option, which then opens nothing and still exits 0.
    return {MailtoUri(message, true)};
}
