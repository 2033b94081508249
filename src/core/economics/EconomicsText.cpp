/*
 * Formats the economics figures for display: translated labels, money with the currency symbol and
 * no decimals, rates and paybacks with their own wording where they do not exist, and the one-line
 * summary of the assumptions.
 */
#include "core/economics/EconomicsText.h"

#include <QCoreApplication>

EconomicsTexts EconomicsTexts::Translated()
{
    EconomicsTexts t;
    t.years = QCoreApplication::translate("AnalysisWindow", " Years", "IDS_173");
    t.never = QCoreApplication::translate("AnalysisWindow", "Never", "IDS_172");
    t.immediately = QCoreApplication::translate("AnalysisWindow", "Immediately", "Payback at once");
    t.none = QCoreApplication::translate("Economics", "None", "No rate of return");
    t.assumptions = QCoreApplication::translate("Economics", "%1 years, %2 % discount, energy %3 %/year");
    t.demand = QCoreApplication::translate("Economics", ", demand %1 per kW and month");
    return t;
}

QString EconomicsMoneyText(double value, const QString &currencySymbol, const Separators &seps)
{
    QString text = currencySymbol;
    text += u' ';
    // Zero decimals: the amount shows in whole currency units after the symbol and a space.
    AppendGrouped(text, 0, value, seps);
    return text;
}

QString PercentText(double fraction, const Separators &seps)
{
    QString text = FormatGrouped(2, fraction * 100, seps);
    // Trailing zeros are trimmed only when there is a decimal separator, so "100" keeps its zeros
    // while "6.50" becomes "6.5" and "6.00" becomes "6".
    if (text.contains(seps.decimal)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(seps.decimal))
            text.chop(1);
    }
    // A small negative fraction can trim to "-0", which is shown as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

MethodEconomicsText EconomicsTextOf(const MethodEconomics &m, const QString &currencySymbol, const Separators &seps,
                                    const EconomicsTexts &texts)
{
    MethodEconomicsText t;
    t.npv = EconomicsMoneyText(m.npv, currencySymbol, seps);
    t.lifeCycleCost = EconomicsMoneyText(m.lifeCycleCost, currencySymbol, seps);
    if (m.irr) {
        t.irr = FormatGrouped(2, *m.irr * 100, seps) + QStringLiteral(" %");
    } else {
        t.irr = texts.none;
        t.irrRed = true;
    }
    if (!m.discountedPayback) {
        t.discountedPayback = texts.never;
        t.paybackRed = true;
    } else if (*m.discountedPayback == 0) {
        t.discountedPayback = texts.immediately;
    } else {
        t.discountedPayback = FormatGrouped(3, *m.discountedPayback, seps) + texts.years;
    }
    return t;
}

QString AssumptionsLine(const EconomicsInputs &in, const QString &currencySymbol, const Separators &seps,
                        const EconomicsTexts &texts)
{
    const QString escalation = PercentText(in.energyEscalation, seps);
    QString line =
        texts.assumptions.arg(in.lifeYears)
            .arg(PercentText(in.discountRate, seps), in.energyEscalation >= 0 ? u'+' + escalation : escalation);
    if (in.demandRate > 0) {
        QString rate = currencySymbol;
        rate += u' ';
        rate += FormatGrouped(2, in.demandRate, seps);
        line += texts.demand.arg(rate);
    }
    return line;
}
