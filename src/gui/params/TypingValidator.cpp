#include "gui/params/TypingValidator.h"

#include "gui/params/FieldRules.h"

#include <QLineEdit>
#include <algorithm>

TypingValidator::TypingValidator(QLineEdit &field, int limit, const Separators *numberSeps)
    : QValidator(&field)
    , m_field(field)
    , m_limit(limit)
    , m_seps(numberSeps)
    , m_before(field.text())
{
    // Validation runs before textChanged, so m_before is still the text the edit started from.
    connect(&field, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
    // A filtered edit is set as a whole new text, which would clear the field's modified flag.
    connect(&field, &QLineEdit::textEdited, &field, [&field] { field.setModified(true); });
}

TypingValidator *TypingValidator::install(QLineEdit &field, const Separators *numberSeps)
{
    auto *validator = qobject_cast<TypingValidator *>(const_cast<QValidator *>(field.validator()));
    const int limit = field.maxLength();
    field.setMaxLength(32767);
    if (validator) {
        if (limit < 32767)
            validator->setLimit(limit);
        return validator;
    }
    validator = new TypingValidator(field, limit, numberSeps);
    field.setValidator(validator);
    return validator;
}

QValidator::State TypingValidator::validate(QString &input, int &pos) const
{
    // setText clears the undo history before it validates; a user's edit always leaves a step to undo.
    if (!m_field.isUndoAvailable() || input == m_before)
        return Acceptable;

    // What the edit inserted lies between the parts it left as they were.
    qsizetype prefix = 0;
    while (prefix < input.size() && prefix < m_before.size() && input[prefix] == m_before[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < input.size() - prefix && suffix < m_before.size() - prefix &&
           input[input.size() - 1 - suffix] == m_before[m_before.size() - 1 - suffix])
        ++suffix;
    QString inserted = input.mid(prefix, input.size() - prefix - suffix);
    const bool insertedSomething = !inserted.isEmpty();

    if (m_seps) {
        inserted.removeIf([this](QChar c) { return c == u'\b' || !TypedCharacterPasses(c, *m_seps); });
        // One decimal separator in all: a second one in the insertion, or one beside the kept one, is dropped.
        bool seen = input.left(prefix).contains(m_seps->decimal) || input.right(suffix).contains(m_seps->decimal);
        inserted.removeIf([this, &seen](QChar c) {
            if (c != m_seps->decimal)
                return false;
            const bool drop = seen;
            seen = true;
            return drop;
        });
    }
    // Thousands separators take no room: a number field holds as many digits as its limit, so that
    // "150,000" in a field of six is the number typed, not "150,00".
    auto counted = [this](QStringView text) {
        return m_seps ? text.size() - text.count(m_seps->thousand) : text.size();
    };
    qsizetype room = std::max<qsizetype>(0, m_limit - counted(QStringView(input).left(prefix)) -
                                                counted(QStringView(input).right(suffix)));
    qsizetype kept = 0;
    for (; kept < inserted.size() && room > 0; ++kept) {
        if (!m_seps || inserted[kept] != m_seps->thousand)
            --room;
    }
    inserted.truncate(kept);

    const QString result = input.left(prefix) + inserted + input.right(suffix);
    if (result == input)
        return Acceptable;
    // Nothing of what the edit brought got in: refuse it whole, so a selection it would replace stays.
    if (insertedSomething && inserted.isEmpty())
        return Invalid;
    input = result;
    pos = static_cast<int>(prefix + inserted.size());
    return Acceptable;
}
