#pragma once

#include <QLineEdit>

class TypingValidator;
struct Separators;

// An entry field that takes at most typingLimit characters from the user. Unlike QLineEdit's maxLength, a
// longer text that the program sets (a stored value, a project's) is shown and kept whole.
class LimitedEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)

public:
    explicit LimitedEdit(QWidget *parent = nullptr);

    int typingLimit() const;
    void setTypingLimit(int limit);
    // Makes it a number field: what the user puts in keeps only digits and the separators (one decimal).
    void setNumberSeparators(const Separators *seps);

private:
    TypingValidator *m_validator;
};
