#pragma once

#include <QLineEdit>
#include <functional>

// An entry field that takes at most typingLimit characters from the user. Unlike QLineEdit's maxLength, a
// longer text that the program sets (a stored value, a project's) is shown and kept whole.
class LimitedEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)

public:
    explicit LimitedEdit(QWidget *parent = nullptr);

    int typingLimit() const { return m_limit; }
    void setTypingLimit(int limit) { m_limit = limit; }

    // The characters the user may put in, by typing, pasting or dropping; others are left out of what
    // an edit inserts. Without a rule every character is taken.
    void setAcceptedCharacters(std::function<bool(QChar)> accepts) { m_accepts = std::move(accepts); }

private:
    void limitEdit(const QString &text);

    int m_limit = 32767;
    std::function<bool(QChar)> m_accepts;
    QString m_before; // the text before the user's edit
};
