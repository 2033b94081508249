#pragma once

#include <QLineEdit>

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

private:
    void limitEdit(const QString &text);

    int m_limit = 32767;
    QString m_before; // the text before the user's edit
};
