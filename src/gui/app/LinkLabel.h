#pragma once

#include <QColor>
#include <QCursor>
#include <QLabel>

class UiDoor;

// A label that reads as a link: underlined and blue, with a hover colour and the hand cursor. A click
// hands URL to the desktop through the door to the user; without a URL it is a plain clickable label.
// Class id TLink.
class LinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString URL READ url WRITE setUrl)
    Q_PROPERTY(QColor HoverColor READ hoverColor WRITE setHoverColor)

public:
    explicit LinkLabel(QWidget *parent = nullptr);
    LinkLabel(const QString &text, QWidget *parent = nullptr);

    // The door that opens the URL; a link without one opens nothing.
    void setUi(UiDoor *ui) { m_ui = ui; }

    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &colour) { m_hoverColor = colour; }

    // What a click does: open the URL, or report the click when there is none.
    void activate();

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setTextColour(const QColor &colour);
    QColor textColour() const;

    UiDoor *m_ui = nullptr;
    QString m_url;
    QColor m_hoverColor;
    QColor m_savedColour;
    QCursor m_savedCursor;
    bool m_hovering = false;
    bool m_pressed = false;
};
