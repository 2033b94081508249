#pragma once

#include "core/params/TransferDirection.h"

#include <QList>

struct AppState;
class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

// The dynamic property that binds a control to its parameter: the 1-based position in the table.
inline constexpr char ParameterTagProperty[] = "tag";

// The control's tag; 0 when it is not bound.
int ControlTag(const QObject &control);

// Tags the control of every "A1" parameter, found by name among the window roots (and the roots
// themselves). A parameter without a control there is fatal: "TAG NUMBER A1 NOT FOUND!".
void BindParameters(AppState &app, const QList<QWidget *> &roots);

// Copies one value: ToFields table to field, FromFields field to table (no range check; empty text gives 0).
// An unbound field is fatal: "LIST TAG NUMBER = 0".
void INITIALIZE_EDIT(AppState &app, QLineEdit &field, TransferDirection direction);
// The same for a list whose item index is the value; fatal for an unbound list ("TAG NUMBER = 0")
// and, from the table, for a parameter that is not of list type.
void INITIALIZE_COMBO(AppState &app, QComboBox &list, TransferDirection direction);

// Applies INITIALIZE_EDIT / INITIALIZE_COMBO to every parameter control on window, in table order
// (the work of set_fields / Set_Fields).
void TransferParameterFields(AppState &app, QWidget &window, TransferDirection direction);
