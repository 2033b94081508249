#include "gui/setup/LimitedEdit.h"

#include <algorithm>

LimitedEdit::LimitedEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // textEdited arrives before textChanged, so m_before still holds the text the edit started from.
    connect(this, &QLineEdit::textEdited, this, &LimitedEdit::limitEdit);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
}

void LimitedEdit::limitEdit(const QString &text)
{
    if (!m_accepts && (text.size() <= m_limit || text.size() <= m_before.size()))
        return;
    // What the edit inserted lies between the parts it left as they were.
    qsizetype prefix = 0;
    while (prefix < text.size() && prefix < m_before.size() && text[prefix] == m_before[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < text.size() - prefix && suffix < m_before.size() - prefix &&
           text[text.size() - 1 - suffix] == m_before[m_before.size() - 1 - suffix])
        ++suffix;
    const QString inserted = text.mid(prefix, text.size() - prefix - suffix);
    QString kept = inserted;
    if (m_accepts)
        kept.removeIf([this](QChar c) { return !m_accepts(c); });
    const qsizetype size = prefix + kept.size() + suffix;
    if (size > m_limit && size > m_before.size())
        kept.truncate(std::max<qsizetype>(0, m_limit - prefix - suffix));
    if (kept == inserted)
        return;
    setText(text.left(prefix) + kept + text.right(suffix));
    setCursorPosition(static_cast<int>(prefix + kept.size()));
}
