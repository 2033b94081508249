/*
 * Builds the frameless start-up window and, from the command line, records which project file to
 * open and whether it exists. The picture comes from ProductArt at the widget's pixel ratio, and
 * showNow centres the window and paints it at once.
 */
#include "gui/app/SplashScreen.h"

#include "gui/app/ProductArt.h"
#include "core/params/ProjectState.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

QString StartFileFromArguments(const QStringList &arguments)
{
    // Arguments are joined with spaces, so a path split at its spaces comes back whole: {"My",
    // "Project.prj"} gives "My Project.prj". No arguments give an empty name.
    return arguments.join(u' ');
}

SplashScreen::SplashScreen(ProjectState &project, const QStringList &arguments, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_image(new QLabel(this))
{
    setObjectName(QStringLiteral("TLOADING"));
    project.StartFile = StartFileFromArguments(arguments);
    const QFileInfo start(project.StartFile);
    // An empty name, a missing path or a folder each leave StartFileExists false.
    project.StartFileExists = !project.StartFile.isEmpty() && start.exists() && !start.isDir();

    m_image->setObjectName(QStringLiteral("Image1"));
    const qreal ratio = devicePixelRatioF();
    m_image->setPixmap(
        ProductArt::splashPicture(QSize(PictureWidth, PictureHeight), ratio, QLatin1String(ProjectState::ProductTitle),
                                  tr("Energy savings of variable speed drives on fans and pumps"),
                                  tr("Version %1  ·  Starting…").arg(QLatin1String(ProjectState::ProgramVersion))));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image);
    // The widget is fixed at the picture's logical size, so the label shows the picture unscaled.
    setFixedSize(PictureWidth, PictureHeight);
}

void SplashScreen::showNow()
{
    // The window is centred on the primary screen's available area; without a screen it stays
    // where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    // Painting now and processing pending events lets the splash appear before start-up work keeps
    // the event loop busy. User input stays queued until later.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
