#pragma once

#include <QString>
#include <stdexcept>

// Icons and button sets of the program's message boxes.
enum class MsgIcon { Error, Warning, Information, Confirmation };
enum class MsgButtons { Ok, OkCancel, YesNo, Yes };

// Answers carry the classic dialog result numbers, which the save prompt also returns.
enum class MsgAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// Thrown by test doors in place of ending the process after a fatal message.
class FatalError : public std::runtime_error
{
public:
    explicit FatalError(const QString &text)
        : std::runtime_error(text.toStdString())
        , message(text)
    {
    }
    QString message;
};

// The part of the door to the user that code without windows may use: messages and the beep.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual MsgAnswer message(MsgIcon icon, const QString &text, MsgButtons buttons) = 0;
    virtual void beep() = 0;
    // Shows the message, then ends the program (a test door throws FatalError instead).
    [[noreturn]] virtual void fatal(MsgIcon icon, const QString &text, MsgButtons buttons) = 0;
};
