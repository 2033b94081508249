#include "gui/app/KelvadraApplication.h"

#include "core/Prompter.h"

#include <exception>

KelvadraApplication::KelvadraApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

void KelvadraApplication::setExceptionHandler(ExceptionHandler handler)
{
    m_handler = std::move(handler);
}

bool KelvadraApplication::notify(QObject *receiver, QEvent *event)
{
    // The program's own door ends the process on a fatal message; a test door throws FatalError, which
    // ends the event loops here.
    try {
        try {
            return QApplication::notify(receiver, event);
        } catch (const FatalError &) {
            throw;
        } catch (const std::exception &e) {
            if (!m_handler)
                throw;
            m_handler(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            if (!m_handler)
                throw;
            m_handler(tr("Unknown error"));
        }
    } catch (const FatalError &) {
        QCoreApplication::exit(1);
    }
    return false;
}

KelvadraApplication *KelvadraApplication::instance()
{
    return qobject_cast<KelvadraApplication *>(QCoreApplication::instance());
}
