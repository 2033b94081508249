#pragma once

#include "core/economics/ComputeEconomics.h"
#include "core/params/NumberText.h"

#include <QString>

// The figures as the window, the report and the CLI show them, by the program's number rules.
struct EconomicsTexts
{
    QString years; // " Years", as the payback column
    QString never;
    QString immediately;
    QString none;        // no rate of return
    QString assumptions; // "%1 years, %2 % discount, energy %3 %/year"
    QString demand;      // ", demand %1 per kW and month"

    static EconomicsTexts Translated();
};

struct MethodEconomicsText
{
    QString npv;
    QString irr;
    bool irrRed = false;
    QString discountedPayback;
    bool paybackRed = false;
    QString lifeCycleCost;
};

MethodEconomicsText EconomicsTextOf(const MethodEconomics &m, const QString &currencySymbol, const Separators &seps,
                                    const EconomicsTexts &texts);

QString EconomicsMoneyText(double value, const QString &currencySymbol, const Separators &seps);

// A fraction as a percentage with at most two decimals and no trailing zeros: 0.06 → "6", 0.065 → "6.5".
QString PercentText(double fraction, const Separators &seps);

// The assumptions in one line: "15 years, 6 % discount, energy +2 %/year".
QString AssumptionsLine(const EconomicsInputs &in, const QString &currencySymbol, const Separators &seps,
                        const EconomicsTexts &texts);
