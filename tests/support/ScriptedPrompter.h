#pragma once

#include "core/Prompter.h"

#include <QList>
#include <QString>

// One message as the program showed it, with the answer it got.
struct RecordedMessage
{
    MsgIcon icon;
    QString text;
    MsgButtons buttons;
    MsgAnswer answer;
};

// A door that answers questions from a script and records everything shown.
// A message that no script expects fails the running test with the message's text.
class ScriptedPrompter : public Prompter
{
public:
    // Queues the answer to the next message; a non-empty text must occur in that message.
    void expect(MsgAnswer answer, const QString &textContains = QString());
    bool scriptDone() const { return m_script.isEmpty(); }

    MsgAnswer message(MsgIcon icon, const QString &text, MsgButtons buttons) override;
    void beep() override { ++beeps; }
    [[noreturn]] void fatal(MsgIcon icon, const QString &text, MsgButtons buttons) override;

    QList<RecordedMessage> messages;
    int beeps = 0;
    QStringList texts() const;

private:
    struct Step
    {
        MsgAnswer answer;
        QString contains;
    };
    QList<Step> m_script;
};
