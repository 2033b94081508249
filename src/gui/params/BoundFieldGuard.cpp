#include "gui/params/BoundFieldGuard.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "core/params/ParameterControls.h"
#include "gui/params/FieldRules.h"
#include "gui/params/ParameterFields.h"
#include "gui/params/TypingValidator.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The text a bound field was last given by the program or left with; an edit is measured against it. Not the
// text on taking the focus: a user may type, switch to another program and come back.
constexpr char TextOnEntryProperty[] = "textOnEntry";

bool isShortcut(const QKeyEvent &event)
{
    static constexpr QKeySequence::StandardKey editing[] = {QKeySequence::Copy,  QKeySequence::Cut,
                                                            QKeySequence::Paste, QKeySequence::SelectAll,
                                                            QKeySequence::Undo,  QKeySequence::Redo};
    for (QKeySequence::StandardKey key : editing) {
        if (event.matches(key))
            return true;
    }
    // Ctrl without Alt is a shortcut; Ctrl+Alt is AltGr on Windows and types characters.
    const Qt::KeyboardModifiers mods = event.modifiers();
    return ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) || (mods & Qt::MetaModifier);
}

} // namespace

bool DropsKey(const QKeyEvent &event, const Separators &seps)
{
    if (isShortcut(event))
        return false;
    for (QChar c : event.text()) {
        // Control characters (Tab, Enter, Escape, Delete) belong to keys the field or window handles.
        if (c.category() == QChar::Other_Control && c != u'\b')
            continue;
        if (!TypedCharacterPasses(c, seps))
            return true;
    }
    return false;
}

void CheckFieldRange(AppState &app, QLineEdit &field, EmptyField empty)
{
    const int tag = ControlTag(field);
    if (tag < 1 || tag > app.params.ParameterCount())
        return;
    if (empty == EmptyField::Keep && field.text().isEmpty())
        return;
    const RangeCheck check = CheckRangeText(field.text(), app.params[tag], app.project.Seps);
    if (check.beep)
        app.prompter.beep();
    // Only a changed value marks the project: moving through the fields changes nothing.
    const QVariant entered = field.property(TextOnEntryProperty);
    const bool changed =
        entered.isValid() ? check.text != entered.toString() : field.isModified() || check.text != field.text();
    if (changed)
        app.project.ProjectModified = true;
    field.setText(check.text);
    field.setProperty(TextOnEntryProperty, check.text);
}

void CheckFocusedField(AppState &app, QWidget &window, EmptyField empty)
{
    auto *field = qobject_cast<QLineEdit *>(window.focusWidget());
    if (field && ControlTag(*field) > 0)
        CheckFieldRange(app, *field, empty);
}

BoundFieldGuard::BoundFieldGuard(AppState &app, EmptyField empty, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_empty(empty)
{
}

void BoundFieldGuard::guard(QLineEdit &field)
{
    field.installEventFilter(this);
    // Pasted and dropped text obeys the key filter too; the length limit holds for the user only.
    TypingValidator::install(field, &m_app.project.Seps);
    // A text the program sets (setText clears the modified flag) is the new starting point of the field.
    connect(&field, &QLineEdit::textChanged, &field, [&field] {
        if (!field.isModified())
            field.setProperty(TextOnEntryProperty, field.text());
    });
}

void BoundFieldGuard::guardWindow(QWidget &window)
{
    for (int p = 1; p <= m_app.params.ParameterCount(); ++p) {
        const QString name = ParameterControlName(m_app.params[p].Tag);
        if (name.isEmpty())
            continue;
        if (auto *field = window.findChild<QLineEdit *>(name))
            guard(*field);
    }
}

bool BoundFieldGuard::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return DropsKey(*static_cast<QKeyEvent *>(event), m_app.project.Seps);
    case QEvent::InputMethod: {
        // Composed characters (dead keys, input methods) obey the same rule as typed ones.
        auto *im = static_cast<QInputMethodEvent *>(event);
        QString kept;
        for (QChar c : im->commitString()) {
            if (TypedCharacterPasses(c, m_app.project.Seps))
                kept += c;
        }
        if (kept != im->commitString())
            im->setCommitString(kept, im->replacementStart(), im->replacementLength());
        return false;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        CheckFieldRange(m_app, *field, m_empty);
        emit fieldLeft(field);
        return false;
    }
    default:
        return false;
    }
}
