#pragma once

#include "core/lang/Translations.h"

class QWidget;

// Labels under root that show a bare percentage ("100%") take the language's spacing ("100 %" in German).
void ShowPercentLabelsInLanguage(QWidget &root);
