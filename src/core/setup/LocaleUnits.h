#pragma once

#include <QLocale>
#include <QString>

class SettingsStore;

// The units a new user of a desktop in that locale expects: horsepower only in the United States (or where the
// US customary system is the measure), and the locale's currency (euro, dollar, pound, or its own symbol as the
// user-defined one).
struct LocaleUnits
{
    bool powerInKW = false;
    int currencyMode = 1; // 0 euro, 1 dollar, 2 pound, 3 user defined
    QString customCurrency = QStringLiteral("-");
};

LocaleUnits UnitsForLocale(const QLocale &locale);

// On a first start (neither unit stored yet) stores the locale's units, so that they become the program's
// units; stored settings are left alone. True when it stored them.
bool SeedUnitsFromLocale(SettingsStore &reg, const QLocale &locale);
