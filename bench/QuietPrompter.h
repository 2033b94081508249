#pragma once

#include "core/Prompter.h"

// Answers every question with OK, so a benchmark measures the work and not a dialog.
struct QuietPrompter : Prompter
{
    MsgAnswer message(MsgIcon, const QString &, MsgButtons) override { return MsgAnswer::Ok; }
    void beep() override {}
    [[noreturn]] void fatal(MsgIcon, const QString &text, MsgButtons) override { throw FatalError(text); }
};
