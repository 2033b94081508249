#pragma once

#include "core/params/NumberText.h"

#include <QValidator>

class QLineEdit;

// Keeps what the user types, pastes or drops into a field within a length limit and, for a number field,
// to digits and the two separators with at most one decimal separator. A text the program sets is never
// touched: only the part an edit inserts is filtered or cut, so a longer stored value stays whole.
class TypingValidator : public QValidator
{
    Q_OBJECT

public:
    // numberSeps null: a text field, limited in length only.
    TypingValidator(QLineEdit &field, int limit, const Separators *numberSeps);

    State validate(QString &input, int &pos) const override;

    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }
    void setNumberSeparators(const Separators *seps) { m_seps = seps; }

    // Installs a validator on field with its maxLength as the typing limit (maxLength itself is lifted, so
    // that a longer text the program sets is not cut). Returns the validator; a second call updates it.
    static TypingValidator *install(QLineEdit &field, const Separators *numberSeps);

private:
    QLineEdit &m_field;
    int m_limit;
    const Separators *m_seps;
    QString m_before; // the text before the edit under validation
};
