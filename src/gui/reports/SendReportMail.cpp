/*
 * Routes a report mail to the platform's sender and returns its result unchanged; each branch
 * ignores the argument it does not use.
 */
#include "gui/reports/SendReportMail.h"

#include "gui/app/UiDoor.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include "core/mail/SendMapiMessage.h"
#else
#include "gui/reports/MailHandoff.h"
#endif

MailResult SendReportMail(const MailMessage &message, UiDoor &ui, QWidget *window, const QString &tempFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(tempFolder);
    // The native id of the window's top-level window, or 0 when there is no window.
    return SendMapiMessage(message, window ? quintptr(window->window()->winId()) : 0, ui);
#else
    Q_UNUSED(window);
    return HandOffMail(message, ui, tempFolder);
#endif
}
