/*
 * Makes a QLabel act as a link. It is drawn underlined in the link colour and switches to a hover
 * colour and the hand cursor while the pointer is over it. A left press followed by a left release
 * inside it, or Return, Enter or Space while it has focus, calls activate(). activate() either
 * emits clicked() when no URL is set, or hands the URL to the UiDoor and warns if it cannot be
 * opened. Entering the label saves the colour and cursor, and leaving restores them; leaving also
 * cancels a pending press.
 */
#include "gui/app/LinkLabel.h"

#include "gui/app/UiDoor.h"
#include "gui/look/ProgramLook.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
    , m_hoverColor(ProgramColours::linkHover())
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    // Plain text keeps markup-like characters in the link text from being read as rich text.
    setTextFormat(Qt::PlainText);
    setTextColour(ProgramColours::link());
    // Reachable by Tab as well, so that a keyboard user can follow the link.
    setFocusPolicy(Qt::TabFocus);
    // The height comes from the size hint with the underlined font; the width of 50 is only a
    // starting size until a layout resizes the label.
    resize(50, sizeHint().height());
}

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : LinkLabel(parent)
{
    setText(text);
}

void LinkLabel::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor LinkLabel::textColour() const
{
    return palette().color(QPalette::WindowText);
}

void LinkLabel::activate()
{
    // With no URL the label is just a clickable label. With a URL but no door set, nothing happens
    // at all.
    if (m_url.isEmpty()) {
        emit clicked();
        return;
    }
    if (m_ui && !m_ui->openUrl(QUrl(m_url)))
        m_ui->message(MsgIcon::Warning, tr("The address %1 could not be opened.").arg(m_url), MsgButtons::Ok);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    // The guard keeps a second enter without a leave from saving the hover colour as the colour to
    // restore.
    if (!m_hovering) {
        m_hovering = true;
        m_savedColour = textColour();
        m_savedCursor = cursor();
        setTextColour(m_hoverColor);
        setCursor(Qt::PointingHandCursor);
    }
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    if (m_hovering) {
        m_hovering = false;
        setTextColour(m_savedColour);
        setCursor(m_savedCursor);
    }
    // A press that leaves the label is dropped, so coming back in and releasing does not activate
    // it.
    m_pressed = false;
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press recorded here, a left release, and the release point inside the
    // label. Dragging out and releasing elsewhere does nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) {
        event->accept();
        activate();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        event->accept();
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    // The base class paints the text first, so the focus frame is drawn over it.
    QLabel::paintEvent(event);
    // Plain labels show no keyboard focus: draw the style's focus frame.
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}
