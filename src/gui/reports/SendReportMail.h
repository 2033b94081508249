#pragma once

#include "core/mail/MailMessage.h"
#include "core/mail/MailResult.h"

#include <QString>

class QWidget;
class UiDoor;

// Hands message to the user's mail program the way this platform offers (Simple MAPI on Windows, the mail
// program's own command line elsewhere) and tells the user what went wrong. window is the program window the
// mail program's compose window belongs to; tempFolder takes what the hand-off must write. Returns a mail result.
MailResult SendReportMail(const MailMessage &message, UiDoor &ui, QWidget *window, const QString &tempFolder);
