// Marvolt Kelvadra: start-up.
#include "core/AppState.h"
#include "core/files/TempFolder.h"
#include "core/params/NumberText.h"
#include "core/setup/SettingsStore.h"
#include "gui/app/KelvadraApplication.h"
#include "gui/app/MainWindow.h"
#include "gui/app/ProgramWindows.h"
#include "gui/app/QtUi.h"
#include "gui/app/SplashScreen.h"
#include "gui/app/Translations.h"
#include "gui/look/ProgramLook.h"

#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QStyle>

namespace {

int run(KelvadraApplication &app);

} // namespace

int main(int argc, char **argv)
{
    KelvadraApplication app(argc, argv);
    return run(app);
}

namespace {

int run(KelvadraApplication &app)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Marvolt"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvadra"));
    QCoreApplication::setApplicationVersion(QLatin1String(ProjectState::ProgramVersion));
    QGuiApplication::setApplicationDisplayName(QLatin1String(ProjectState::ProductTitle));
    // The installed menu entry, kelvadra.desktop: desktops show its name and icon for our windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvadra"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icons/kelvadra.svg")));
    ApplyProgramStyle(app);
    InstallTranslations(app);

    QtUi ui;
    AppState state(ui);
    state.project.ProgramFolder = QCoreApplication::applicationDirPath();
    // Removed with its files when run() returns. Without it the report actions say that their pictures
    // cannot be written; nothing falls back to the shared folder.
    const TempFolder temp;
    state.project.TempFolder = temp.path();
    state.project.Seps = ChooseSeparators(QLocale::system());

    // The splash takes the start file from the command line and stays up while the windows are made.
    auto splash = std::make_unique<SplashScreen>(state.project, QCoreApplication::arguments().mid(1));
    splash->showNow();

    SettingsStore reg;
    ProgramWindows windows(state, ui, reg);
    splash.reset();

    MainWindow &main = *windows.main;
    main.resize(1000, 700);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Within the screen, less a guess at the title bar and frame.
        const QRect available = screen->availableGeometry();
        main.resize(main.size().boundedTo(available.size() - QSize(16, 40)).expandedTo(main.minimumSizeHint()));
        main.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, main.size(), available));
    }
    main.show();
    return QApplication::exec();
}

} // namespace
