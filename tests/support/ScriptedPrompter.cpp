/*
 * Answers messages from the queue that expect() fills, one step per message in order, and records
 * each message with its answer in messages. fatal records Ok and throws FatalError instead of
 * returning.
 */
#include "ScriptedPrompter.h"

#include <QTest>

void ScriptedPrompter::expect(MsgAnswer answer, const QString &textContains)
{
    m_script.append({answer, textContains});
}

MsgAnswer ScriptedPrompter::message(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    if (m_script.isEmpty()) {
        messages.append({icon, text, buttons, MsgAnswer::Cancel});
        QTest::qFail(qPrintable(QStringLiteral("unexpected message: ") + text), __FILE__, __LINE__);
        return MsgAnswer::Cancel;
    }
    const Step step = m_script.takeFirst();
    // An empty text matches any message. A mismatch fails the test, but the scripted answer is
    // still recorded and returned.
    if (!step.contains.isEmpty() && !text.contains(step.contains)) {
        QTest::qFail(qPrintable(QStringLiteral("expected a message with \"%1\", got: %2").arg(step.contains, text)),
                     __FILE__, __LINE__);
    }
    messages.append({icon, text, buttons, step.answer});
    return step.answer;
}

void ScriptedPrompter::fatal(MsgIcon icon, const QString &text, MsgButtons buttons)
{
    messages.append({icon, text, buttons, MsgAnswer::Ok});
    throw FatalError(text);
}

QStringList ScriptedPrompter::texts() const
{
    QStringList list;
    for (const RecordedMessage &m : messages)
        list << m.text;
    return list;
}
