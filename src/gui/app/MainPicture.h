#pragma once

#include <QWidget>

class QCommandLinkButton;
class LinkLabel;

// The main window's picture area: the product, what it does, and the three ways to begin.
class MainPicture : public QWidget
{
    Q_OBJECT

public:
    explicit MainPicture(QWidget *parent = nullptr);

    // The link to the maker's web site at the lower left.
    LinkLabel &link() const { return *m_link; }

signals:
    void newProjectClicked();
    void openProjectClicked();
    void programSetupClicked();

public:
    // Wide enough for the cards, high enough for the wrapped texts at that width.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCommandLinkButton *m_new;
    QCommandLinkButton *m_open;
    QCommandLinkButton *m_setup;
    LinkLabel *m_link;
};
