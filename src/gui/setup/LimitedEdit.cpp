/*
 * Keeps the length cap and number mode in a TypingValidator created with a 32767 limit; the
 * accessors only forward to it.
 */
#include "gui/setup/LimitedEdit.h"

#include "gui/params/TypingValidator.h"

LimitedEdit::LimitedEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new TypingValidator(*this, 32767, nullptr))
{
    setValidator(m_validator);
}

int LimitedEdit::typingLimit() const
{
    return m_validator->limit();
}

void LimitedEdit::setTypingLimit(int limit)
{
    m_validator->setLimit(limit);
}

void LimitedEdit::setNumberSeparators(const Separators *seps)
{
    m_validator->setNumberSeparators(seps);
}
