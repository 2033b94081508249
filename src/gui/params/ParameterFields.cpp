/*
 * Binds window controls to parameter records and copies values between them. BindParameters runs
 * first and stores each "A1" parameter's table position in its control's tag property.
 * INITIALIZE_EDIT and INITIALIZE_COMBO then use that tag to reach the record, so an untagged
 * control is fatal for them. TransferParameterFields walks the table and sends each named control
 * of one window to the matching function. The direction decides whether the record's Value is
 * shown in the control or read back from it.
 */
#include "gui/params/ParameterFields.h"

#include "core/AppState.h"
#include "core/Prompter.h"
#include "core/params/ParameterControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>
#include <cmath>

namespace {

// Roots are searched in list order, each root's own name before its descendants, and the first
// match wins. Null roots are skipped.
QWidget *findControl(const QList<QWidget *> &roots, const QString &name)
{
    for (QWidget *root : roots) {
        if (!root)
            continue;
        if (root->objectName() == name)
            return root;
        if (auto *w = root->findChild<QWidget *>(name))
            return w;
    }
    return nullptr;
}

// The parameter a control stands for; nullptr for an unbound control or a tag past the table.
ParameterRecord *boundRecord(AppState &app, const QObject &control)
{
    const int tag = ControlTag(control);
    if (tag < 1 || tag > app.params.ParameterCount())
        return nullptr;
    return &app.params[tag];
}

} // namespace

// A control without the property gives an invalid QVariant, which converts to 0.
int ControlTag(const QObject &control)
{
    return control.property(ParameterTagProperty).toInt();
}

// Only records with prefix "A1" are bound. Records with any other prefix keep whatever controls
// they have untagged.
void BindParameters(AppState &app, const QList<QWidget *> &roots)
{
    for (int p = 1; p <= app.params.ParameterCount(); ++p) {
        const ParameterRecord &record = app.params[p];
        if (record.prefixText() != u"A1")
            continue;
        const QString name = ParameterControlName(record.Tag);
        QWidget *control = name.isEmpty() ? nullptr : findControl(roots, name);
        if (!control)
            app.prompter.fatal(MsgIcon::Error,
                               QCoreApplication::translate("ParameterFields", "TAG NUMBER A1 NOT FOUND!"),
                               MsgButtons::Ok);
        // The stored tag is the position p in the table, not record.Tag. This is the index that
        // boundRecord reads back to reach the record.
        control->setProperty(ParameterTagProperty, p);
    }
}

void INITIALIZE_EDIT(AppState &app, QLineEdit &field, TransferDirection direction)
{
    ParameterRecord *record = boundRecord(app, field);
    if (!record)
        app.prompter.fatal(MsgIcon::Warning, QCoreApplication::translate("ParameterFields", "LIST TAG NUMBER = 0"),
                           MsgButtons::Yes);
    // ToFields enables the field and shows Value with the record's own decimals and the project's
    // separators. FromFields stores the parsed text rounded to a 32-bit float.
    if (direction == TransferDirection::ToFields) {
        field.setEnabled(true);
        field.setText(FormatGrouped(record->decimals(), record->Value, app.project.Seps));
        field.update();
    } else {
        record->Value = ToParameterFloat(ParseNumber(field.text(), app.project.Seps));
    }
}

void INITIALIZE_COMBO(AppState &app, QComboBox &list, TransferDirection direction)
{
    ParameterRecord *record = boundRecord(app, list);
    if (!record)
        app.prompter.fatal(MsgIcon::Warning, QCoreApplication::translate("ParameterFields", "TAG NUMBER = 0"),
                           MsgButtons::Yes);
    if (direction == TransferDirection::ToFields) {
        if (record->EditType != 1) {
            const QString tag = QString::number(ControlTag(list));
            app.prompter.fatal(MsgIcon::Warning,
                               QCoreApplication::translate("ParameterFields", "Parameter not of List Type ! = NO : ") +
                                   tag + QCoreApplication::translate("ParameterFields", " TAG NO : ") + tag,
                               MsgButtons::Yes);
        }
        // The value is rounded to the nearest index, so 2.4 selects item 2 and 2.5 selects item 3.
        list.setCurrentIndex(static_cast<int>(std::lround(record->Value)));
        list.setEnabled(true);
    } else {
        // An empty list or one with no current item reports -1, which is stored as -1.0.
        record->Value = static_cast<float>(list.currentIndex());
    }
}

void TransferParameterFields(AppState &app, QWidget &window, TransferDirection direction)
{
    for (int p = 1; p <= app.params.ParameterCount(); ++p) {
        const ParameterRecord &record = app.params[p];
        if (record.prefixText() != u"A1")
            continue;
        const QString name = ParameterControlName(record.Tag);
        if (name.isEmpty())
            continue;
        // Controls of the other window are not found here.
        QWidget *control = window.findChild<QWidget *>(name);
        // The combo box is tested before the line edit. A name that is absent from this window, or
        // that belongs to another widget type, is skipped without a message.
        if (auto *list = qobject_cast<QComboBox *>(control))
            INITIALIZE_COMBO(app, *list, direction);
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            INITIALIZE_EDIT(app, *field, direction);
    }
}
