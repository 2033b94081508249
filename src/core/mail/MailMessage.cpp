#include "core/mail/MailMessage.h"

#include "core/text/ControlCharacters.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QLatin1String Smtp("SMTP:");

MailRecipient Person(quint32 recipClass, const QString &address, const QString &name)
{
    return {recipClass, name.isEmpty() ? address : name, Smtp + address};
}

std::optional<QString> TextOrNull(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Subjects, names and addresses are single lines: a line break could start a header of its own, a NUL cuts a
// mail program's argument list short. Line breaks and tabs become blanks, other control characters go.
QString OneLine(QString text)
{
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            c = u' ';
    }
    return WithoutControlCharacters(text, {});
}

} // namespace

MailMessage BuildMailMessage(const MailRequest &request)
{
    MailMessage m;
    m.subject = TextOrNull(OneLine(request.subject));
    // A text field gives line feeds; mail wants CR LF. The text keeps its lines and tabs, nothing else of the
    // control characters.
    QString text = WithoutControlCharacters(request.text, u"\t\r\n");
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
    m.noteText = TextOrNull(text);

    // Blanks around an address come from typing or pasting and would make it unusable.
    const QString originator = OneLine(request.originatorAddress).trimmed();
    if (!originator.isEmpty())
        m.originator = Person(MailOriginator, originator, OneLine(request.originatorName));
    const QString recipient = OneLine(request.recipientAddress).trimmed();
    if (!recipient.isEmpty())
        m.recipients.append(Person(MailTo, recipient, OneLine(request.recipientName)));

    if (!request.attachmentPath.isEmpty()) {
        MailAttachment file;
        file.pathName = request.attachmentPath;
        file.fileName = QFileInfo(request.attachmentPath).fileName();
        m.files.append(file);
    }
    return m;
}

QString PlainAddress(const MailRecipient &recipient)
{
    return recipient.address.startsWith(Smtp, Qt::CaseInsensitive) ? recipient.address.mid(Smtp.size())
                                                                   : recipient.address;
}
