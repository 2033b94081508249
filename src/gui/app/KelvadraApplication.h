#pragma once

#include <QApplication>
#include <functional>

// The program's application object: an exception that escapes an event handler reaches the handler set
// here (the about box installs one that reports it and ends the program) instead of tearing the event
// loop down unannounced.
class KelvadraApplication : public QApplication
{
    Q_OBJECT

public:
    using ExceptionHandler = std::function<void(const QString &message)>;

    KelvadraApplication(int &argc, char **argv);

    void setExceptionHandler(ExceptionHandler handler);
    bool hasExceptionHandler() const { return static_cast<bool>(m_handler); }

    bool notify(QObject *receiver, QEvent *event) override;

    // The running application when it is ours, else nullptr (tests run under a plain QApplication).
    static KelvadraApplication *instance();

private:
    ExceptionHandler m_handler;
};
