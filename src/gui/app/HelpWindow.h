#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

// The page of a help topic: the topic with ".htm" appended unless it already ends so.
QString HelpPageName(const QString &topic);
// The help page shipped with the program for topic: the German one ("qrc:/help/de/…") when the
// interface is German and the page exists in German, else the English one ("qrc:/help/…"); empty
// when there is none.
QUrl HelpPageUrl(const QString &topic);

// The help window: one page of the program's help at a time, with its links followed inside.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    void showPage(const QUrl &page);
    QUrl page() const;

private:
    QTextBrowser *m_browser;
};
