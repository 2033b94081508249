/*
 * Maps help topics to pages built into the program's resources and shows them in a dialog.
 * HelpPageName adds the ".htm" ending, and HelpPageUrl picks the German or English page or returns
 * nothing. HelpWindow::showPage loads a page into a text browser, which follows links itself and
 * keeps the history behind the Back button.
 */
#include "gui/app/HelpWindow.h"

#include "core/params/ProjectState.h"
#include "gui/app/Translations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

QString HelpPageName(const QString &topic)
{
    // The check ignores case: "Intro.HTM" is returned as it is, while "Intro" becomes "Intro.htm".
    if (topic.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        return topic;
    return topic + QLatin1String(".htm");
}

QUrl HelpPageUrl(const QString &topic)
{
    const QString name = HelpPageName(topic.trimmed());
    // A topic names a page, never a path.
    if (name.contains(u'/') || name.contains(u'\\'))
        return {};
    // The help speaks the interface's language; a page not written in German yet is shown in English.
    if (GermanInterface() && QFile::exists(QLatin1String(":/help/de/") + name))
        return QUrl(QLatin1String("qrc:/help/de/") + name);
    if (QFile::exists(QLatin1String(":/help/") + name))
        return QUrl(QLatin1String("qrc:/help/") + name);
    // Empty when neither language has the page; callers check for that, as the Contents button
    // does.
    return {};
}

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("%1 Help").arg(QLatin1String(ProjectState::ProductTitle)));
    m_browser->setObjectName(QStringLiteral("HelpText"));
    // Links are followed inside the browser. External links are not handed to another program.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(true);

    auto *contents = new QPushButton(tr("C&ontents"), this);
    contents->setObjectName(QStringLiteral("HelpContents"));
    auto *back = new QPushButton(tr("&Back"), this);
    back->setObjectName(QStringLiteral("HelpBack"));
    // Starts disabled; the browser's backwardAvailable signal enables it once there is a page to
    // go back to.
    back->setEnabled(false);
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    close->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addLayout(buttons);
    resize(640, 560);

    connect(contents, &QPushButton::clicked, this, [this] {
        const QUrl home = HelpPageUrl(QStringLiteral("HLP_CONTENTS"));
        if (!home.isEmpty())
            showPage(home);
    });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    // Closes the window without accepting, so it can be shown again later with its history.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void HelpWindow::showPage(const QUrl &page)
{
    m_browser->setSource(page);
    // A page opens at its top (or its anchor), also when it was shown before and scrolled.
    if (page.fragment().isEmpty()) {
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->verticalScrollBar()->setValue(m_browser->verticalScrollBar()->minimum());
    }
}

QUrl HelpWindow::page() const
{
    return m_browser->source();
}
