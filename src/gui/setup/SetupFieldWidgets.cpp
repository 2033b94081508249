/*
 * Binds each SetupFields name to the dialog widget of that name once, by kind, then copies between
 * the struct and those widgets: read builds a fresh struct, write pushes one back. Names with no
 * matching widget go to m_missing and are skipped both ways, so read leaves their struct values as
 * constructed.
 */
#include "gui/setup/SetupFieldWidgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

SetupFieldWidgets::SetupFieldWidgets(QWidget &dialog)
{
    for (const QString &name : SetupFields::textNames()) {
        // A text name takes a line edit first, then a plain-text edit.
        if (auto *edit = dialog.findChild<QLineEdit *>(name))
            m_edits.append({name, edit});
        else if (auto *memo = dialog.findChild<QPlainTextEdit *>(name))
            m_memos.append({name, memo});
        else
            m_missing.append(name);
    }
    for (const QString &name : SetupFields::checkNames()) {
        auto *button = dialog.findChild<QAbstractButton *>(name);
        // A button that cannot be checked counts as missing.
        if (button && button->isCheckable())
            m_checks.append({name, button});
        else
            m_missing.append(name);
    }
    for (const QString &name : SetupFields::listNames()) {
        if (auto *list = dialog.findChild<QComboBox *>(name))
            m_lists.append({name, list});
        else
            m_missing.append(name);
    }
}

SetupFields SetupFieldWidgets::read() const
{
    SetupFields fields;
    for (const auto &[name, edit] : m_edits)
        *fields.text(name) = edit->text();
    for (const auto &[name, memo] : m_memos)
        *fields.text(name) = memo->toPlainText();
    for (const auto &[name, button] : m_checks)
        *fields.check(name) = button->isChecked();
    for (const auto &[name, list] : m_lists)
        *fields.listIndex(name) = list->currentIndex();
    return fields;
}

void SetupFieldWidgets::write(const SetupFields &fields) const
{
    for (const auto &[name, edit] : m_edits) {
        const QString &text = *fields.text(name);
        // Unchanged texts are not set again, which would reset their cursor and undo history.
        if (edit->text() != text)
            edit->setText(text);
    }
    for (const auto &[name, memo] : m_memos) {
        const QString &text = *fields.text(name);
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    }
    // An exclusive radio button refuses to be unchecked: lift the rule while the states are set.
    QList<QAbstractButton *> exclusive;
    for (const auto &[name, button] : m_checks) {
        if (button->autoExclusive()) {
            button->setAutoExclusive(false);
            exclusive.append(button);
        }
    }
    for (const auto &[name, button] : m_checks)
        button->setChecked(*fields.check(name));
    // Only the buttons that were exclusive get the rule back.
    for (QAbstractButton *button : exclusive)
        button->setAutoExclusive(true);
    // An index of -1 leaves the list with no selection.
    for (const auto &[name, list] : m_lists)
        list->setCurrentIndex(*fields.listIndex(name));
}
