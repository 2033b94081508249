#pragma once

#include "core/setup/SetupFields.h"

#include <QList>
#include <QPair>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The setup dialog's controls behind the fields of SetupFields, found once by their names; copies the
// struct to and from them.
class SetupFieldWidgets
{
public:
    explicit SetupFieldWidgets(QWidget &dialog);

    SetupFields read() const;
    // Radio buttons take the struct's states as they stand, also none checked in a group.
    void write(const SetupFields &fields) const;

    // Names of the struct's fields that have no control of the right kind on the dialog.
    QStringList missing() const { return m_missing; }

private:
    QList<QPair<QString, QLineEdit *>> m_edits;
    QList<QPair<QString, QPlainTextEdit *>> m_memos;
    QList<QPair<QString, QAbstractButton *>> m_checks;
    QList<QPair<QString, QComboBox *>> m_lists;
    QStringList m_missing;
};
