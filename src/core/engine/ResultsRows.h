#pragma once

#include "core/engine/EnergyEstimate.h"
#include "core/params/NumberText.h"
#include "core/params/ProjectState.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The fixed texts of the results in the current language, looked up once rather than for every row.
struct ResultsTexts
{
    std::array<QString, ControlMethodCount> methodNames; // custom curves: filled from the titles
    QString fanTitle;
    QString pumpTitle;
    QString years;
    QString never;
    QString carbonSentenceStart;
    std::array<QString, 3> fuels;   // coal, natural gas, oil
    std::array<QString, 2> weights; // lbs, kg
    // Words the results assemble: a negative saving, a payback at once, and the joins of the carbon sentence.
    QString none = QStringLiteral("None");
    QString immediately = QStringLiteral("Immediately");
    QString carbonAt = QStringLiteral(" at ");
    QString carbonPerKWh = QStringLiteral(" of CO2/kWh");

    static ResultsTexts Translated();
};

// What the results page needs besides the estimate.
struct ResultsSettings
{
    ResultsTexts texts = ResultsTexts::Translated();
    QString currencySymbol = QStringLiteral("$");
    Separators seps;
    bool custom1Enabled = false;
    bool custom2Enabled = false;
    QString customTitle1;
    QString customTitle2;
    bool yearlyIncentive = false;
    // The checked fuel choice of the setup; none when no fuel is checked.
    std::optional<CarbonFuel> carbonSource = CarbonFuel::Coal;
    CarbonFactors factors;
    QString userFuelTitle; // the description of the user-defined fuel
    WeightUnit weightUnit = WeightUnit::Pounds;

    // Currency, separators, custom curves, carbon factors, fuel and weight unit as the project holds them;
    // the incentive kind is the caller's to set.
    static ResultsSettings FromProject(const ProjectState &project);
};

// One position of the annual-cost list.
struct CostLine
{
    ControlMethod method = ControlMethod::NoSpeedControl;
    QString name;
    double annualCost = 0;
    QString text;
};

// One row of the savings of the VFD against another method.
struct SavingsLine
{
    ControlMethod method = ControlMethod::NoSpeedControl;
    QString name;
    double savings = 0; // unrounded
    QString costText;
    QString energyText;
    bool energyRed = false;
    QString carbonText;
    bool carbonRed = false;
    QString paybackText;
    bool paybackRed = false;
};

// The results page as text: the lists in display order and everything around them.
struct ResultsView
{
    QString flowTitle;
    QList<CostLine> costList;       // cheapest first
    QList<SavingsLine> savingsRows; // largest saving first
    int panelHeight = 0;
    int carbonSentenceTop = 0;
    bool carbonKnown = true; // false: no fuel chosen, the page keeps its previous carbon texts
    QString carbonSentence;
    QString weightLabel;
};

// The line of a cost list or of savings rows that belongs to m; null when the view has none for it.
template<class Line> const Line *LineOf(const QList<Line> &lines, ControlMethod m)
{
    for (const Line &line : lines) {
        if (line.method == m)
            return &line;
    }
    return nullptr;
}

inline constexpr int CostPositions = 6;
inline constexpr int SavingsPositions = 5;

ResultsView BuildResults(const EstimateFigures &estimate, Application app, const ResultsSettings &settings);

// The savings panel's height and the carbon sentence's top for a number of rows (2 … 5).
int ResultPanelHeight(int rows);
int CarbonSentenceTop(int rows);

// Payback text as shown ("0.149 Years", "Immediately", "Never"); red unless it is a time or "Immediately".
QString PaybackText(double savings, const EstimateFigures &e, bool yearlyIncentive, const ResultsSettings &settings,
                    bool *red);
