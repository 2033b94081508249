#pragma once

#include "gui/app/UiDoor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// One message or save prompt as the program showed it, with the answer it got.
struct ShownMessage
{
    MsgIcon icon;
    QString text;
    MsgButtons buttons; // for the save prompt: YesNo, standing for Yes / No / Cancel
    MsgAnswer answer;
    bool savePrompt = false;
    bool fatal = false;
    QString subject; // the file the message was about, as its window names it
};

// One file dialog the program asked for.
struct FileDialogRequest
{
    bool save = false;
    QString title;
    QString filter;
    QString startFolderOrName; // the start folder (open) or the proposed name (save)
    QString answer;            // empty: cancelled
};

struct StartedProgram
{
    QString program;
    QStringList arguments;
};

// A door to the user for tests: answers from scripts, records everything, never blocks.
// A message, save prompt, file or printer dialog or modal window that no script expects fails the
// running test with its text; a fatal message throws FatalError instead of ending the process.
class ScriptedUi : public UiDoor
{
public:
    using ModalAction = std::function<void(QDialog &)>;
    using PrinterSetup = std::function<void(QPrinter &)>;

    // Messages and the save prompt share one script, answered in order. A non-empty text must occur
    // in the message; the answer must be one of its buttons.
    void expect(MsgAnswer answer, const QString &textContains = QString());
    void expectSavePrompt(MsgAnswer answer, const QString &textContains = QString());
    // File dialogs answer in order; an empty path is a cancelled dialog.
    void expectOpenFile(const QString &path);
    void expectSaveFile(const QString &path);
    // The printer dialog: setup may point the printer at a file before the answer is given.
    void expectPrintDialog(bool accept, PrinterSetup setup = {});
    // The next modal window of ours runs action while shown; a non-empty name must be the dialog's
    // object name or class name. An action may itself open modal windows: their actions follow in order.
    void expectModal(ModalAction action, const QString &dialogName = QString());

    // Whether every scripted answer and action was used; pendingScript() says what is left.
    bool scriptDone() const;
    QString pendingScript() const;

    MsgAnswer message(MsgIcon icon, const QString &text, MsgButtons buttons) override;
    void beep() override { ++beeps; }
    [[noreturn]] void fatal(MsgIcon icon, const QString &text, MsgButtons buttons) override;
    MsgAnswer saveDialog(const QString &message) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &startFolder) override;
    // Several files: the next open answer, split at "|"; a folder: the next open answer.
    QStringList openFileNames(QWidget *parent, const QString &title, const QString &filter,
                              const QString &startFolder) override;
    QString folderName(QWidget *parent, const QString &title, const QString &startFolder) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &proposedName) override;
    bool printDialog(QWidget *parent, QPrinter &printer) override;
    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    // Answers from runProgramAnswer, or runs the program for real when realPrograms is set.
    ProgramRun runProgram(const QString &program, const QStringList &arguments, int timeoutMs) override;
    // Shows the dialog without blocking, runs its scripted action and returns the dialog's result.
    // A dialog the action left open is rejected and fails the test.
    int showModal(QDialog &dialog) override;

    // What the program showed and did.
    QList<ShownMessage> messages;
    int beeps = 0;
    QList<FileDialogRequest> fileDialogs;
    int printDialogs = 0;
    QList<QUrl> openedUrls;
    QList<StartedProgram> startedPrograms; // started and left to run
    QList<StartedProgram> ranPrograms;     // run and waited for
    QStringList modalWindows;              // object name (or class name) of every dialog shown modally
    QStringList failures;                  // every failure this door reported to the running test
    QStringList texts() const;

    // What the desktop answers to openUrl and startProgram.
    bool urlsOpen = true;
    bool programsStart = true;
    std::function<ProgramRun(const QString &program, const QStringList &arguments)> runProgramAnswer;
    // Programs really start and run (fakes on PATH in a test); what they did is still recorded.
    bool realPrograms = false;

private:
    void fail(const QString &text);
    MsgAnswer answerMessage(MsgIcon icon, const QString &text, MsgButtons buttons, bool savePrompt);
    QString answerFileDialog(bool save, const QString &title, const QString &filter, const QString &where);

    struct MessageStep
    {
        MsgAnswer answer;
        QString contains;
        bool savePrompt;
    };
    struct FileStep
    {
        bool save;
        QString path;
    };
    struct PrintStep
    {
        bool accept;
        PrinterSetup setup;
    };
    struct ModalStep
    {
        ModalAction action;
        QString name;
    };
    QList<MessageStep> m_messages;
    QList<FileStep> m_files;
    QList<PrintStep> m_prints;
    QList<ModalStep> m_modals;
};
