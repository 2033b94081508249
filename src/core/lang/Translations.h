#pragma once

#include <QStringList>

class QCoreApplication;

// The German table lives with the core, so that the program and kelvadra-cli speak the same German without
// the command line linking any window.

// Whether the user's interface languages (most wanted first) ask for German before English.
bool PrefersGerman(const QStringList &uiLanguages);

// Loads our German table and Qt's (standard buttons) into app; false when ours is missing.
bool InstallGermanTranslations(QCoreApplication &app);

// German when the user's interface language is German, else the English source texts; true when
// German was installed.
bool InstallTranslations(QCoreApplication &app);

// Whether the interface speaks German: our German table was installed by one of the above.
bool GermanInterface();
