#pragma once

#include <QObject>

struct AppState;
class QKeyEvent;
class QLineEdit;
class QWidget;
struct Separators;

// How a left field that the user emptied is treated.
enum class EmptyField {
    Check, // the analysis window: read as 0 and pulled into the limits
    Keep,  // the setup dialog: left empty (the next transfer stores 0)
};

// Whether a key press on a bound field is dropped: a typed character other than a digit, backspace or
// a separator. Navigation, Tab, Enter, Delete and shortcuts (copy, paste …) are keys, not characters.
bool DropsKey(const QKeyEvent &event, const Separators &seps);

// The range check of a bound field that was left: the corrected text, a beep when the value lay
// outside the limits, and the project marked as modified. The parameter's Value is not touched.
void CheckFieldRange(AppState &app, QLineEdit &field, EmptyField empty);

// The same for window's focused field, if it is a bound one: a window that closes or hands the focus to
// another window runs this first, so a typed value never reaches its parameter unchecked.
void CheckFocusedField(AppState &app, QWidget &window, EmptyField empty);

// Watches bound entry fields: filters their keys and checks the range whenever one is left for
// another control of the window (not when the window itself loses the focus or a menu pops up).
class BoundFieldGuard : public QObject
{
    Q_OBJECT

public:
    BoundFieldGuard(AppState &app, EmptyField empty, QObject *parent = nullptr);

    void guard(QLineEdit &field);
    // Guards every entry field on window that shows a parameter.
    void guardWindow(QWidget &window);

signals:
    // After the range check of a left field; the analysis window adds its duty-cycle refresh here.
    void fieldLeft(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppState &m_app;
    EmptyField m_empty;
};
