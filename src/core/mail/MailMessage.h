#pragma once

#include <QList>
#include <QString>
#include <optional>

// The classes of a message's people, as the system mail interface numbers them.
enum MailRecipientClass : quint32 { MailOriginator = 0, MailTo = 1 };

// A sender or a recipient.
struct MailRecipient
{
    quint32 recipClass = MailTo;
    QString name;
    QString address; // "SMTP:" followed by the e-mail address
};

// An attached file. The position with all bits set keeps it out of the message text.
struct MailAttachment
{
    static constexpr quint32 NotInText = 0xFFFFFFFFu;
    quint32 position = NotInText;
    QString pathName; // the full path
    QString fileName; // the name without its folder
};

// One message as the user's mail program receives it: the values of the system mail interface's message
// record, with no value where that record holds a null pointer.
struct MailMessage
{
    std::optional<QString> subject;
    std::optional<QString> noteText; // lines separated by CR LF
    std::optional<MailRecipient> originator;
    QList<MailRecipient> recipients;
    QList<MailAttachment> files;
};

// What the caller knows of a message; empty texts are "not given".
struct MailRequest
{
    QString subject;
    QString text;
    QString attachmentPath;
    QString recipientAddress;
    QString recipientName;
    QString originatorAddress;
    QString originatorName;
};

MailMessage BuildMailMessage(const MailRequest &request);

// The e-mail address of a recipient without the "SMTP:" in front.
QString PlainAddress(const MailRecipient &recipient);
