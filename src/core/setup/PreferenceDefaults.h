#pragma once

#include "core/engine/EfficiencyCurves.h"

#include <QString>
#include <limits>
#include <vector>

class SettingsStore;

// How a value's text is read.
enum class SettingKind { Number, Boolean, Integer, Text };

// One stored preference with the text used when it is missing.
struct PreferenceEntry
{
    QString section;
    QString name;
    SettingKind kind;
    QString defaultText;
};

// The stored preferences other than the curve points, by purpose.
enum class Pref {
    // EFF
    DamperSelected,
    InletVaneSelected,
    ValveSelected,
    Custom1Selected,
    Custom2Selected,
    Custom1Title,
    Custom2Title,
    // CARBONFP
    CarbonUser,
    CarbonCoal,
    CarbonNaturalGas,
    CarbonOil,
    CarbonMode,
    CarbonWeightUnit,
    CarbonTitle,
    // CUSTOMREP (PREP and CPINFO are older copies of the USER values, read but not written)
    OldPreparedBy,
    OldCompanyInfo,
    LogoFile,
    ClosingLine1,
    ClosingLine2,
    // USER
    PreparedBy,
    CompanyInfo,
    // PROGRAM: the options L1 … L7 in order, then units and currency
    ShowCustomerInfo,
    ShowReportTitle,
    UseCustomLogo,
    RoundPrices,
    QuoteFollowUp,
    ShowWelcome,
    LetterheadPaper,
    PowerInKW,
    CurrencyMode,
    CustomCurrency,
    // PRG
    ShowIntroduction,
    ProgramPath,
    ProgramVersion,
    // FHIS
    Recent1,
    Recent2,
    Recent3,
    Recent4,
};
inline constexpr int PrefCount = static_cast<int>(Pref::Recent4) + 1;

PreferenceEntry PreferenceDefault(Pref pref);
// The setting of curve point k (section EFF, named like its setup field).
PreferenceEntry CurveSetting(CurveId id, int k);
// Option L1 … L7 (index 0 … 6).
Pref ProgramOption(int index);
// Recent project 1 … 4 (index 0 … 3).
Pref RecentProject(int index);
// Every stored preference: the curve points first, then the rest in table order.
std::vector<PreferenceEntry> AllPreferences();

// Reads and writes with the table's defaults.
bool ReadBoolPref(const SettingsStore &reg, Pref pref);
int ReadIntegerPref(const SettingsStore &reg, Pref pref);
QString ReadStringPref(const SettingsStore &reg, Pref pref);
void WriteBoolPref(SettingsStore &reg, Pref pref, bool value);
void WriteIntegerPref(SettingsStore &reg, Pref pref, int value);
void WriteStringPref(SettingsStore &reg, Pref pref, const QString &text);

// A stored number ("." as the decimal point). A text that is no number, or a number outside min … max, is
// replaced by the default text in the store, and the default's number is returned.
double ReadNumberSetting(SettingsStore &reg, const QString &section, const QString &name, const QString &defaultText,
                         double min = -std::numeric_limits<double>::max(),
                         double max = std::numeric_limits<double>::max());
double ReadNumberPref(SettingsStore &reg, Pref pref);
