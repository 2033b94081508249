// Marvolt Kelvadra: start-up.
#include "AppState.h"
#include "app/KelvadraApplication.h"
#include "app/ProgramStyle.h"
#include "app/ProgramWindows.h"
#include "app/QtUi.h"
#include "app/TForm1.h"
#include "app/TLOADING.h"
#include "app/Translations.h"
#include "params/NumberText.h"
#include "setup/TReg.h"

#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QStyle>

int main(int argc, char **argv)
{
    KelvadraApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Marvolt"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvadra"));
    QCoreApplication::setApplicationVersion(QLatin1String(ProjectState::ProgramVersion));
    QGuiApplication::setApplicationDisplayName(QLatin1String(ProjectState::ProductTitle));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icons/kelvadra.svg")));
    ApplyProgramStyle(app);
    InstallTranslations(app);

    QtUi ui;
    AppState state(ui);
    state.project.ProgramFolder = QCoreApplication::applicationDirPath();
    state.project.TempFolder = QDir::tempPath();
    state.project.Seps = ChooseSeparators(QLocale::system());

    // The splash takes the start file from the command line and stays up while the windows are made.
    auto splash = std::make_unique<TLOADING>(state.project, QCoreApplication::arguments().mid(1));
    splash->showNow();

    TReg reg;
    ProgramWindows windows(state, ui, reg);
    splash.reset();

    TForm1 &main = *windows.main;
    main.resize(1000, 700);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        main.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, main.size(), screen->availableGeometry()));
    main.show();
    return QApplication::exec();
}
