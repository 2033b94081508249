#pragma once

#include "core/mail/MailMessage.h"
#include "core/mail/MailResult.h"

#include <QString>

class UiDoor;

// Hands message to the user's mail program on a desktop without Simple MAPI: the default mail program's own
// command line, else the desktop's e-mail portal, else xdg-email. When all of them fail the user is told;
// when there is no mail program at all, the user is told where the attachment is and its folder is opened.
// Returns a mail result: success, user abort, failure, or not available.
MailResult HandOffMail(const MailMessage &message, UiDoor &ui, const QString &tempFolder);

// The file that carries a message text that cannot travel on a command line.
QString MailMessageFile(const QString &tempFolder);
