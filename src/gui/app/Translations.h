#pragma once

#include <QStringList>

class QCoreApplication;
class QWidget;

// Whether the user's interface languages (most wanted first) ask for German before English.
bool PrefersGerman(const QStringList &uiLanguages);

// Loads our German table and Qt's (standard buttons) into app; false when ours is missing.
bool InstallGermanTranslations(QCoreApplication &app);

// German when the user's interface language is German, else the English source texts; true when
// German was installed.
bool InstallTranslations(QCoreApplication &app);

// Labels under root that show a bare percentage ("100%") take the language's spacing ("100 %" in German).
void ShowPercentLabelsInLanguage(QWidget &root);

// Whether the interface speaks German: our German table was installed by one of the above.
bool GermanInterface();
