#pragma once

#include "core/Prompter.h"

// Messages of the core on stderr; every OK / Cancel question is answered OK so a read goes on.
class ConsolePrompter : public Prompter
{
public:
    MsgAnswer message(MsgIcon icon, const QString &text, MsgButtons buttons) override;
    void beep() override {}
    [[noreturn]] void fatal(MsgIcon icon, const QString &text, MsgButtons buttons) override;

    // How many messages were written: with --strict, any message while a project is read rejects it.
    int shown() const { return m_shown; }

private:
    int m_shown = 0;
};

// With strict, a project whose reading gave any message is refused: says so on stderr and returns true.
bool RefusedAsStrict(const ConsolePrompter &prompter, bool strict, const QString &project);
