#include "core/params/ProjectState.h"

#include "core/params/ProjectFile.h"

#include <QCoreApplication>

void ProjectState::ApplyCurrencyMode(int mode)
{
    CurrencyMode = mode;
    switch (mode) {
    case 0:
        CurrencySymbol = QStringLiteral(u"\u20AC");
        CurrencySubUnit = QCoreApplication::translate("ProjectState", "Cents");
        break;
    case 1:
        CurrencySymbol = QStringLiteral("$");
        CurrencySubUnit = QCoreApplication::translate("ProjectState", "Cents");
        break;
    case 2:
        CurrencySymbol = QStringLiteral(u"\u00A3");
        CurrencySubUnit = QCoreApplication::translate("ProjectState", "Pence");
        break;
    default:
        CurrencySymbol = CutText(CustomCurrency, 10);
        CurrencySubUnit = CutText(CustomCurrency + QStringLiteral("/100"), 10);
        break;
    }
}
