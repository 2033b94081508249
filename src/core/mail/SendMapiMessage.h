#pragma once

#include "core/mail/MailMessage.h"

#include <QtGlobal>

class Prompter;

#ifdef Q_OS_WIN
// Hands message to the user's mail program through Simple MAPI (MAPI32.DLL), which opens its compose
// window over parentWindow (a native window handle), and shows what went wrong. Returns the MAPI result,
// or -1 when the library or its MAPISendMail is missing (the user is told).
MailResult SendMapiMessage(const MailMessage &message, quintptr parentWindow, Prompter &prompter);
#endif
