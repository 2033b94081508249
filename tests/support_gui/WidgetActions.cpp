/*
 * Drives controls the way a user would. Each action finds its control by object name through
 * usable, moves the focus as a click would, then fires the control's own click or signals. On any
 * failure it reports through QTest::qFail and returns false, leaving it to the caller to stop.
 */
#include "WidgetActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

void fail(const QString &text)
{
    QTest::qFail(qPrintable(text), __FILE__, __LINE__);
}

// The named control, when a user could reach it.
template<class T> T *usable(QWidget &root, const QString &name)
{
    // Root is checked first, so a window that is itself the named control is found; findChild then
    // searches all descendants.
    T *w = root.objectName() == name ? qobject_cast<T *>(&root) : nullptr;
    if (!w)
        w = root.findChild<T *>(name);
    if (!w) {
        fail(QStringLiteral("no control %1 of type %2 in %3")
                 .arg(name, T::staticMetaObject.className(), root.objectName()));
        return nullptr;
    }
    // isVisible is false when any ancestor is hidden, so a control on a hidden page fails here.
    if (!w->isVisible() || !w->isEnabled()) {
        fail(QStringLiteral("control %1 is hidden or disabled").arg(name));
        return nullptr;
    }
    return w;
}

// Gives the control the focus the way a click does, so the control that had it sees it leave.
bool takeFocus(QWidget &w, Qt::FocusReason reason)
{
    QWidget *window = w.window();
    // setFocus only gives real focus in the active window, so the window is activated first. The
    // return value reports whether the focus arrived.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    w.setFocus(reason);
    return w.hasFocus();
}

} // namespace

bool clickButton(QWidget &root, const QString &name)
{
    auto *button = usable<QAbstractButton>(root, name);
    if (!button)
        return false;
    // A button without click focus leaves the focus where it is, as a mouse click on it would.
    if (button->focusPolicy() & Qt::ClickFocus)
        takeFocus(*button, Qt::MouseFocusReason);
    button->click();
    return true;
}

bool focusField(QWidget &root, const QString &name)
{
    auto *field = usable<QLineEdit>(root, name);
    if (!field)
        return false;
    if (!takeFocus(*field, Qt::MouseFocusReason)) {
        fail(QStringLiteral("field %1 cannot take the focus").arg(name));
        return false;
    }
    return true;
}

bool typeInto(QWidget &root, const QString &name, const QString &text)
{
    if (!focusField(root, name))
        return false;
    // focusField succeeded, so the field exists. selectAll followed by insert replaces the whole
    // text in one edit, and clearFocus runs the field's leave handler.
    auto *field = root.objectName() == name ? qobject_cast<QLineEdit *>(&root) : root.findChild<QLineEdit *>(name);
    field->selectAll();
    field->insert(text);
    field->clearFocus();
    return true;
}

bool checkButton(QWidget &root, const QString &name)
{
    auto *button = usable<QAbstractButton>(root, name);
    if (!button)
        return false;
    if (!button->isCheckable()) {
        fail(QStringLiteral("button %1 cannot be checked").arg(name));
        return false;
    }
    if (button->focusPolicy() & Qt::ClickFocus)
        takeFocus(*button, Qt::MouseFocusReason);
    // A checked button is not clicked again, so a check box stays checked instead of toggling off.
    if (!button->isChecked())
        button->click();
    return true;
}

bool chooseItem(QWidget &root, const QString &name, const QString &itemText)
{
    QWidget *w = root.objectName() == name ? &root : root.findChild<QWidget *>(name);
    // The type check picks the kind of list; usable then repeats the lookup to apply the
    // visibility and enabled checks.
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (!usable<QComboBox>(root, name))
            return false;
        const int index = combo->findText(itemText);
        if (index < 0) {
            fail(QStringLiteral("list %1 has no item \"%2\"").arg(name, itemText));
            return false;
        }
        takeFocus(*combo, Qt::MouseFocusReason);
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated or textActivated, so both are emitted here
        // as a user's choice would emit them.
        emit combo->activated(index);
        emit combo->textActivated(itemText);
        return true;
    }
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        if (!usable<QListWidget>(root, name))
            return false;
        const QList<QListWidgetItem *> items = list->findItems(itemText, Qt::MatchExactly);
        if (items.isEmpty()) {
            fail(QStringLiteral("list %1 has no item \"%2\"").arg(name, itemText));
            return false;
        }
        takeFocus(*list, Qt::MouseFocusReason);
        list->setCurrentItem(items.first());
        // setCurrentItem does not emit itemClicked, so it is emitted here as a click would emit
        // it.
        emit list->itemClicked(items.first());
        return true;
    }
    fail(QStringLiteral("no list %1 in %2").arg(name, root.objectName()));
    return false;
}
