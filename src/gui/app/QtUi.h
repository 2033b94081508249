#pragma once

#include "gui/app/UiDoor.h"

#include <QCoreApplication>
#include <QString>

class QPrinter;

// The door to the user on the real desktop: message boxes, Qt's file and printer dialogs, the beep.
class QtUi : public UiDoor
{
    Q_DECLARE_TR_FUNCTIONS(QtUi)

public:
    MsgAnswer message(MsgIcon icon, const QString &text, MsgButtons buttons) override;
    void beep() override;
    [[noreturn]] void fatal(MsgIcon icon, const QString &text, MsgButtons buttons) override;

    MsgAnswer saveDialog(const QString &message) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &startFolder) override;
    QStringList openFileNames(QWidget *parent, const QString &title, const QString &filter,
                              const QString &startFolder) override;
    QString folderName(QWidget *parent, const QString &title, const QString &startFolder) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &proposedName) override;
    bool printDialog(QWidget *parent, QPrinter &printer) override;
    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    ProgramRun runProgram(const QString &program, const QStringList &arguments, int timeoutMs) override;
    int showModal(QDialog &dialog) override;

    // The caption of a message box with this icon: "Error", "Warning", "Information" or "Confirm".
    static QString caption(MsgIcon icon);
    // A filter in Qt's form; classic "Name|*.x|Other|*.y" pairs are converted, Qt's form stays as it is.
    static QString qtFilter(const QString &filter);

    // What a print to a file leaves for the next printer dialog: the same file, or nothing after a printer.
    static void rememberPrintFile(const QPrinter &printed, QString *lastFile);
    static void offerPrintFile(QPrinter &printer, const QString &lastFile);

private:
    QString m_lastPrintFile;
};
