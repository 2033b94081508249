#include "gui/app/KelvadraApplication.h"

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
    if (!m_handler)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        m_handler(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        m_handler(tr("Unknown error"));
    }
    return false;
}

KelvadraApplication *KelvadraApplication::instance()
{
    return qobject_cast<KelvadraApplication *>(QCoreApplication::instance());
}
