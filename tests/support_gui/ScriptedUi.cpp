/*
 * Keeps four queues of scripted steps, filled by the expect calls and used front first as the
 * program asks: messages with save prompts, file dialogs, printer dialogs and modal windows. Every
 * request is recorded in the public lists, matched or not. A request with no step, or with a
 * mismatched step, goes through fail, which records the text in failures and fails the running
 * test without throwing. scriptDone and pendingScript report the steps the program never asked
 * for.
 */
#include "ScriptedUi.h"

#include "gui/app/ProgramRunner.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTest>

namespace {

// Tells whether a scripted answer is one of the shown buttons. The save prompt ignores buttons
// because it offers Yes, No and Cancel; a button set outside the switch yields false.
bool answerFits(MsgAnswer answer, MsgButtons buttons, bool savePrompt)
{
    if (savePrompt)
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
    switch (buttons) {
    case MsgButtons::Ok:
        return answer == MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::Yes:
        return answer == MsgAnswer::Yes;
    }
    return false;
}

// A dialog without an object name is reported by its class name.
QString dialogName(const QDialog &dialog)
{
    return dialog.objectName().isEmpty() ? QString::fromLatin1(dialog.metaObject()->className()) : dialog.objectName();
}

} // namespace

// QTest::qFail marks the test failed and returns, so the caller goes on and still gives the
// program an answer.
void ScriptedUi::fail(const QString &text)
{
    failures.append(text);
    QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}

void ScriptedUi::expect(MsgAnswer answer, const QString &textContains)
{
    m_messages.append({answer, textContains, false});
}

void ScriptedUi::expectSavePrompt(MsgAnswer answer, const QString &textContains)
{
    m_messages.append({answer, textContains, true});
}

void ScriptedUi::expectOpenFile(const QString &path)
{
    m_files.append({false, path});
}

void ScriptedUi::expectSaveFile(const QString &path)
{
    m_files.append({true, path});
}

void ScriptedUi::expectPrintDialog(bool accept, PrinterSetup setup)
{
    m_prints.append({accept, std::move(setup)});
}

void ScriptedUi::expectModal(ModalAction action, const QString &dialogName)
{
    m_modals.append({std::move(action), dialogName});
}

bool ScriptedUi::scriptDone() const
{
    return m_messages.isEmpty() && m_files.isEmpty() && m_prints.isEmpty() && m_modals.isEmpty();
}

QString ScriptedUi::pendingScript() const
{
    QStringList left;
    for (const MessageStep &s : m_messages)
        left
            << (s.savePrompt ? QStringLiteral("save prompt \"%1\"") : QStringLiteral("message \"%1\"")).arg(s.contains);
    for (const FileStep &s : m_files)
        left << (s.save ? QStringLiteral("save dialog %1") : QStringLiteral("open dialog %1")).arg(s.path);
    if (!m_prints.isEmpty())
        left << QStringLiteral("%1 printer dialog(s)").arg(m_prints.size());
    for (const ModalStep &s : m_modals)
        left << QStringLiteral("modal window %1").arg(s.name.isEmpty() ? QStringLiteral("(any)") : s.name);
    return left.join(QStringLiteral(", "));
}

QStringList ScriptedUi::texts() const
{
    QStringList list;
    for (const ShownMessage &m : messages)
        list << m.text;
    return list;
}

MsgAnswer ScriptedUi::answerMessage(MsgIcon icon, const QString &text, MsgButtons buttons, bool savePrompt)
{
    const QString what = savePrompt ? QStringLiteral("save prompt") : QStringLiteral("message");
    // With nothing scripted, the message is still recorded and answered Cancel, so the program can
    // continue.
    if (m_messages.isEmpty()) {
        messages.append({icon, text, buttons, MsgAnswer::Cancel, savePrompt, false, messageSubject()});
        fail(QStringLiteral("unexpected %1: %2").arg(what, text));
        return MsgAnswer::Cancel;
    }
    const MessageStep step = m_messages.takeFirst();
    // Only the first mismatch is reported: a wrong kind hides a text or button mismatch. Either
    // way the step is used up and its answer returned, so one missing expect shifts every later
    // answer.
    if (step.savePrompt != savePrompt)
        fail(QStringLiteral("expected a %1, got a %2: %3")
                 .arg(step.savePrompt ? QStringLiteral("save prompt") : QStringLiteral("message"), what, text));
    else if (!step.contains.isEmpty() && !text.contains(step.contains))
        fail(QStringLiteral("expected a %1 with \"%2\", got: %3").arg(what, step.contains, text));
    else if (!answerFits(step.answer, buttons, savePrompt))
        fail(QStringLiteral("the script answers %1, which is no button of the %2: %3")
                 .arg(QString::number(int(step.answer)), what, text));
    messages.append({icon, text, buttons, step.answer, savePrompt, false, messageSubject()});
    return step.answer;
}

MsgAnswer ScriptedUi::message(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    return answerMessage(icon, text, buttons, false);
}

void ScriptedUi::fatal(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    messages.append({icon, text, buttons, MsgAnswer::Ok, false, true, messageSubject()});
    throw FatalError(text);
}

MsgAnswer ScriptedUi::saveDialog(const QString &message)
{
    // The save prompt is recorded as a YesNo confirmation. Its answer may still be Cancel, which
    // answerFits allows for save prompts.
    return answerMessage(MsgIcon::Confirmation, message, MsgButtons::YesNo, true);
}

QString ScriptedUi::answerFileDialog(bool save, const QString &title, const QString &filter, const QString &where)
{
    // The answer stays empty, meaning a cancelled dialog, unless the next step is of the same
    // kind. A step of the wrong kind is still used up.
    FileDialogRequest request{save, title, filter, where, QString()};
    const QString what = save ? QStringLiteral("save dialog") : QStringLiteral("open dialog");
    if (m_files.isEmpty()) {
        fail(QStringLiteral("unexpected %1: %2").arg(what, title));
    } else {
        const FileStep step = m_files.takeFirst();
        if (step.save != save)
            fail(QStringLiteral("expected a %1, got a %2: %3")
                     .arg(step.save ? QStringLiteral("save dialog") : QStringLiteral("open dialog"), what, title));
        else
            request.answer = step.path;
    }
    fileDialogs.append(request);
    return request.answer;
}

QString ScriptedUi::openFileName(QWidget *, const QString &title, const QString &filter, const QString &startFolder)
{
    return answerFileDialog(false, title, filter, startFolder);
}

QStringList ScriptedUi::openFileNames(QWidget *, const QString &title, const QString &filter,
                                      const QString &startFolder)
{
    const QString answer = answerFileDialog(false, title, filter, startFolder);
    // An empty answer gives an empty list rather than one empty name; "a.txt|b.txt" gives two
    // files.
    return answer.isEmpty() ? QStringList() : answer.split(u'|');
}

QString ScriptedUi::folderName(QWidget *, const QString &title, const QString &startFolder)
{
    return answerFileDialog(false, title, QString(), startFolder);
}

QString ScriptedUi::saveFileName(QWidget *, const QString &title, const QString &filter, const QString &proposedName)
{
    return answerFileDialog(true, title, filter, proposedName);
}

bool ScriptedUi::printDialog(QWidget *, QPrinter &printer)
{
    ++printDialogs;
    if (m_prints.isEmpty()) {
        fail(QStringLiteral("unexpected printer dialog"));
        return false;
    }
    const PrintStep step = m_prints.takeFirst();
    // The setup runs before the answer, so a test can point printing at a file even when it then
    // rejects the dialog.
    if (step.setup)
        step.setup(printer);
    return step.accept;
}

bool ScriptedUi::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    return urlsOpen;
}

bool ScriptedUi::startProgram(const QString &program, const QStringList &arguments)
{
    startedPrograms.append({program, arguments});
    // With realPrograms the program really starts but is still recorded. Otherwise programsStart
    // is returned and nothing is launched.
    if (realPrograms)
        return QProcess::startDetached(program, arguments);
    return programsStart;
}

ProgramRun ScriptedUi::runProgram(const QString &program, const QStringList &arguments, int timeoutMs)
{
    ranPrograms.append({program, arguments});
    if (realPrograms)
        return RunProgram(program, arguments, timeoutMs);
    return runProgramAnswer ? runProgramAnswer(program, arguments) : ProgramRun();
}

int ScriptedUi::showModal(QDialog &dialog)
{
    const QString name = dialogName(dialog);
    modalWindows.append(name);
    if (m_modals.isEmpty()) {
        fail(QStringLiteral("unexpected modal window: %1 \"%2\"").arg(name, dialog.windowTitle()));
        return QDialog::Rejected;
    }
    const ModalStep step = m_modals.takeFirst();
    // A named step matches either the object name or the class name; an empty name accepts any
    // dialog.
    if (!step.name.isEmpty() && step.name != dialog.objectName() &&
        step.name != QLatin1String(dialog.metaObject()->className())) {
        fail(QStringLiteral("expected modal window %1, got %2 \"%3\"").arg(step.name, name, dialog.windowTitle()));
        return QDialog::Rejected;
    }

    // The result starts as Rejected, so a dialog that the action hides without accepting reports
    // Rejected.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    // If the action throws, for example FatalError from a nested message, the dialog is hidden
    // before the exception leaves.
    try {
        if (step.action)
            step.action(dialog);
    } catch (...) {
        dialog.hide();
        throw;
    }
    // A dialog still shown here was never closed by its action. Rejecting it makes the result
    // Rejected.
    if (dialog.isVisible()) {
        dialog.reject();
        fail(QStringLiteral("modal window %1 was left open by the test").arg(name));
    }
    return dialog.result();
}
