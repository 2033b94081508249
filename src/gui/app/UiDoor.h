#pragma once

#include "core/Prompter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

// What a program run by the door gave back.
struct ProgramRun
{
    bool started = false;  // false: not found or not executable
    bool finished = false; // false: still running when the wait ended; it is left to run
    int exitCode = -1;     // when finished
    QByteArray output;     // its standard output, when finished
};

// The one door to the user: every modal interaction of the program passes here, so that tests can
// answer it (ScriptedUi) and the program shows it for real (QtUi). Not called plain "Ui": uic puts
// every form class into a namespace of that name.
class UiDoor : public Prompter
{
public:
    // The three-button save prompt: Yes, No or Cancel (also when closed).
    virtual MsgAnswer saveDialog(const QString &message) = 0;

    // File dialogs: the chosen path, or empty when the user cancelled. The filter is either Qt's form
    // ("Name (*.x);;Other (*.y)") or the classic pairs ("Name (*.x)|*.x|Other|*.y").
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &startFolder) = 0;
    // Several files at once; empty when the user cancelled.
    virtual QStringList openFileNames(QWidget *parent, const QString &title, const QString &filter,
                                      const QString &startFolder) = 0;
    // A folder; empty when the user cancelled.
    virtual QString folderName(QWidget *parent, const QString &title, const QString &startFolder) = 0;
    // proposedName may carry a folder; without one the dialog starts in its usual folder.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &proposedName) = 0;

    // The printer dialog on printer; true when the user chose to print.
    virtual bool printDialog(QWidget *parent, QPrinter &printer) = 0;

    // Hands a web or mail address to the desktop; true when it was taken.
    virtual bool openUrl(const QUrl &url) = 0;
    // Starts a program detached with an argument list (never through a shell); true when it started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Runs a program with an argument list (never through a shell) and waits up to timeoutMs for it to end,
    // with the windows still painted but taking no input.
    virtual ProgramRun runProgram(const QString &program, const QStringList &arguments, int timeoutMs) = 0;

    // Shows one of our own dialogs modally and returns its result code.
    virtual int showModal(QDialog &dialog) = 0;

    // The file the messages shown next are about ("Error — Plant A.KVD"); empty for none.
    void setMessageSubject(const QString &subject) { m_subject = subject; }
    const QString &messageSubject() const { return m_subject; }

private:
    QString m_subject;
};

// Names the file that the messages within a scope are about.
class MessageSubject
{
public:
    MessageSubject(UiDoor &door, const QString &subject)
        : m_door(door)
        , m_previous(door.messageSubject())
    {
        door.setMessageSubject(subject);
    }
    ~MessageSubject() { m_door.setMessageSubject(m_previous); }
    MessageSubject(const MessageSubject &) = delete;
    MessageSubject &operator=(const MessageSubject &) = delete;

private:
    UiDoor &m_door;
    QString m_previous;
};
