/*
 * Sets the currency mode together with the symbol and sub-unit name that belong to it.
 */
#include "core/params/ProjectState.h"

#include "core/params/ProjectFile.h"

#include <QCoreApplication>

void ProjectState::ApplyCurrencyMode(Currency mode)
{
    CurrencyMode = mode;
    switch (mode) {
    case Currency::Euro:
        CurrencySymbol = QStringLiteral(u"\u20AC");
        CurrencySubUnit = QCoreApplication::translate("ProjectState", "Cents");
        break;
    case Currency::Dollar:
        CurrencySymbol = QStringLiteral("$");
        CurrencySubUnit = QCoreApplication::translate("ProjectState", "Cents");
        break;
    case Currency::Pound:
        CurrencySymbol = QStringLiteral(u"\u00A3");
        CurrencySubUnit = QCoreApplication::translate("ProjectState", "Pence");
        break;
    case Currency::UserDefined:
        // For a user-defined currency, both strings come from CustomCurrency through CutText with
        // 10. For "ABC" the symbol is "ABC" and the sub-unit is "ABC/100".
        CurrencySymbol = CutText(CustomCurrency, 10);
        CurrencySubUnit = CutText(CustomCurrency + QStringLiteral("/100"), 10);
        break;
    }
}
