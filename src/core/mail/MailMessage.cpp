#include "core/mail/MailMessage.h"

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

} // namespace

MailMessage BuildMailMessage(const MailRequest &request)
{
    MailMessage m;
    m.subject = TextOrNull(request.subject);
    // A text field gives line feeds; mail wants CR LF.
    QString text = request.text;
    text.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
    m.noteText = TextOrNull(text);

    // Blanks around an address come from typing or pasting and would make it unusable.
    const QString originator = request.originatorAddress.trimmed();
    if (!originator.isEmpty())
        m.originator = Person(MailOriginator, originator, request.originatorName);
    const QString recipient = request.recipientAddress.trimmed();
    if (!recipient.isEmpty())
        m.recipients.append(Person(MailTo, recipient, request.recipientName));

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
