#pragma once

#include <QString>

class QWidget;

// What a user does inside a window, found by object name under root. Each fails the running test
// (and returns false) when the control is missing, hidden or disabled.

// Clicks a button.
bool clickButton(QWidget &root, const QString &name);
// Focuses an entry field, replaces its text as typing or pasting would (textEdited is emitted, the key
// filter is not asked), then moves the focus away so that the field's leave handler runs.
bool typeInto(QWidget &root, const QString &name, const QString &text);
// Focuses an entry field as the user's click or Tab would; for real keystrokes with QTest::keyClicks.
bool focusField(QWidget &root, const QString &name);
// Checks a radio button or check box by clicking it (a check box is only clicked when unchecked).
bool checkButton(QWidget &root, const QString &name);
// Chooses an item of a drop-down list or list box by its text.
bool chooseItem(QWidget &root, const QString &name, const QString &itemText);
