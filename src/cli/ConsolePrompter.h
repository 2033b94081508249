#pragma once

#include "core/Prompter.h"

// Messages of the core on stderr; every OK / Cancel question is answered OK so a read goes on.
class ConsolePrompter : public Prompter
{
public:
    int message(MsgIcon icon, const QString &text, MsgButtons buttons) override;
    void beep() override {}
    [[noreturn]] void fatal(MsgIcon icon, const QString &text, MsgButtons buttons) override;
};
