/*
 * Console form of the core's prompter: each message is counted and printed to stderr with an
 * error, info or warning prefix. Questions get a fixed answer so a read continues, and a fatal
 * message ends the process with status 3. RefusedAsStrict turns the message count into a --strict
 * refusal.
 */
#include "cli/ConsolePrompter.h"

#include <cstdio>
#include <cstdlib>

MsgAnswer ConsolePrompter::message(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    ++m_shown;
    const char *kind = icon == MsgIcon::Error ? "error" : icon == MsgIcon::Information ? "info" : "warning";
    // Carriage returns become spaces; the message keeps its other characters as given.
    std::fprintf(stderr, "%s: %s\n", kind, qPrintable(QString(text).replace(u'\r', u' ')));
    switch (buttons) {
    case MsgButtons::YesNo:
    // Yes/No questions are answered Yes; Ok and OkCancel fall through to Ok.
    case MsgButtons::Yes:
        return MsgAnswer::Yes;
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        break;
    }
    return MsgAnswer::Ok;
}

void ConsolePrompter::fatal(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    message(icon == MsgIcon::Error ? icon : MsgIcon::Error, text, buttons);
    // Status 3 is distinct from the 0, 1 and 2 that the commands return.
    std::exit(3);
}

bool RefusedAsStrict(const ConsolePrompter &prompter, bool strict, const QString &project)
{
    if (!strict || prompter.shown() == 0)
        return false;
    std::fprintf(stderr, "error: %s: not read cleanly, refused with --strict\n", qPrintable(project));
    return true;
}
