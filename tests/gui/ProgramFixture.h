#pragma once

// The whole program as start-up builds it, over a scripted door and a settings file of its own.

#include "core/AppState.h"
#include "ScriptedUi.h"
#include "gui/analysis/AnalysisWindow.h"
#include "gui/app/ProgramWindows.h"
#include "gui/app/MainWindow.h"
#include "gui/app/SplashScreen.h"
#include "core/setup/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

struct ProgramFixture
{
    // arguments: the command line after the program's name; preset: settings stored before the start.
    explicit ProgramFixture(const QStringList &arguments = {}, const std::function<void(SettingsStore &)> &preset = {})
    {
        state.project.ProgramFolder = dir.filePath(QStringLiteral("program"));
        state.project.TempFolder = dir.path();
        reg = std::make_unique<SettingsStore>(iniPath());
        if (preset)
            preset(*reg);
        SplashScreen splash(state.project, arguments);
        windows = std::make_unique<ProgramWindows>(state, ui, *reg);
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("KVR.ini")); }
    MainWindow &main() const { return *windows->main; }
    AnalysisWindow &analysis() const { return *windows->analysis; }

    // A stored value as a fresh look at the file shows it; "<missing>" when there is none.
    QString stored(const QString &section, const QString &name) const
    {
        SettingsStore fresh(iniPath());
        return fresh.ReadString(section, name, QStringLiteral("<missing>"));
    }

    // A copy of a fixture project under this fixture's folder (relative paths allowed).
    QString copyFixture(const QString &fixture, const QString &as) const
    {
        const QString target = dir.filePath(as);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(KELVADRA_FIXTURES "/") + fixture, target))
            qWarning("cannot copy fixture %s", qPrintable(fixture));
        return target;
    }

    QTemporaryDir dir;
    ScriptedUi ui;
    AppState state{ui};
    std::unique_ptr<SettingsStore> reg;
    std::unique_ptr<ProgramWindows> windows;
};

// Closes a modal window of ours the way its Esc key does.
inline void CloseWindow(QDialog &dialog)
{
    dialog.reject();
}
