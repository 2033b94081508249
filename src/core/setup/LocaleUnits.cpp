#include "core/setup/LocaleUnits.h"

#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"

namespace {

// As long as the setup dialog's own currency field holds.
constexpr int CustomCurrencyLength = 5;

} // namespace

LocaleUnits UnitsForLocale(const QLocale &locale)
{
    LocaleUnits u;
    // The C locale (and one without a country) says nothing of units: the program's own defaults.
    if (locale.language() == QLocale::C || locale.territory() == QLocale::AnyTerritory)
        return u;
    // The country decides: a US desktop measuring in metric (LC_MEASUREMENT of "C") still rates motors in HP.
    u.powerInKW =
        locale.territory() != QLocale::UnitedStates && locale.measurementSystem() != QLocale::ImperialUSSystem;
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    if (code == u"EUR") {
        u.currencyMode = 0;
    } else if (code == u"GBP") {
        u.currencyMode = 2;
    } else if (code != u"USD") {
        const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
        const QString own = symbol.isEmpty() || symbol.size() > CustomCurrencyLength ? code : symbol;
        if (!own.isEmpty() && own.size() <= CustomCurrencyLength) {
            u.currencyMode = 3;
            u.customCurrency = own;
        }
    }
    return u;
}

bool SeedUnitsFromLocale(SettingsStore &reg, const QLocale &locale)
{
    static const QString missing = QStringLiteral("\x01");
    const PreferenceEntry power = PreferenceDefault(Pref::PowerInKW);
    const PreferenceEntry currency = PreferenceDefault(Pref::CurrencyMode);
    if (reg.ReadString(power.section, power.name, missing) != missing ||
        reg.ReadString(currency.section, currency.name, missing) != missing)
        return false;
    const LocaleUnits u = UnitsForLocale(locale);
    WriteBoolPref(reg, Pref::PowerInKW, u.powerInKW);
    WriteIntegerPref(reg, Pref::CurrencyMode, u.currencyMode);
    // A user-defined currency stored before is kept unless the locale names one of its own.
    if (u.currencyMode == 3)
        WriteStringPref(reg, Pref::CustomCurrency, u.customCurrency);
    return true;
}
