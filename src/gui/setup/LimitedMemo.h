#pragma once

#include <QPlainTextEdit>

// A multi-line text field that takes at most maxLength characters from the keyboard, input methods,
// pastes and drops. A text the program sets is kept whole, as a stored text may be longer.
class LimitedMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

public:
    explicit LimitedMemo(QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many characters may still go in, in place of the selection.
    int room() const;

    int m_maxLength = 32767;
};
