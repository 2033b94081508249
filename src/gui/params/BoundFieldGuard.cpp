#include "gui/params/BoundFieldGuard.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "gui/params/FieldRules.h"
#include "core/params/ParameterControls.h"
#include "gui/params/ParameterFields.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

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
    field.setText(check.text);
    app.project.ProjectModified = true;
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
