/*
 * Caps what the user adds by checking each way text arrives against room(): keys over the limit
 * are swallowed, while input-method commits and pastes are cut to fit.
 */
#include "gui/setup/LimitedMemo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

LimitedMemo::LimitedMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

int LimitedMemo::room() const
{
    // Line breaks count as one character, in the text and in the selection alike.
    const int length = static_cast<int>(toPlainText().size());
    const int selected = static_cast<int>(textCursor().selectedText().size());
    // With maxLength 10, 8 characters and 3 selected, room is 10 - 5 = 5; a program-set text over
    // the limit makes it negative, which blocks every insertion.
    return m_maxLength - (length - selected);
}

void LimitedMemo::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Enter is left out, so it is not counted as a line break.
    const bool newLine = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                         !(event->modifiers() & Qt::ControlModifier);
    const QString text = event->text();
    const bool typesText = newLine || (!text.isEmpty() && text.at(0).isPrint() &&
                                       !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)));
    // Deletions, navigation and shortcuts always pass through.
    if (typesText && !isReadOnly()) {
        const int inserted = newLine ? 1 : static_cast<int>(text.size());
        if (inserted > room()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const int allowed = std::max(0, room());
    if (commit.size() > allowed)
        event->setCommitString(commit.left(allowed), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void LimitedMemo::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    // Line breaks become single \n first, so each counts as one character against room().
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.truncate(std::max(0, room()));
    if (!text.isEmpty())
        insertPlainText(text);
}
