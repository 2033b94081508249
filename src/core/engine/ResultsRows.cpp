/*
 * Turns one application's estimate figures into the results page texts. The cost list covers every
 * compared method, cheapest first. The savings rows set the drive against each other method,
 * largest first, with energy, carbon and payback texts and red flags for negative or never values.
 * Fixed words come from ResultsTexts, and the panel height and carbon sentence position follow
 * from the savings row count.
 */
#include "core/engine/ResultsRows.h"

#include "core/engine/Payback.h"
#include "core/engine/SelectionSort.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The symbol, a space, then the amount grouped with no decimals.
QString money(const QString &symbol, double v, const Separators &seps)
{
    QString text;
    text.reserve(symbol.size() + 20);
    text += symbol;
    text += u' ';
    AppendGrouped(text, 0, v, seps);
    return text;
}

} // namespace

int ResultPanelHeight(int rows)
{
    // Counts outside 2…5 are clamped, and each row past 2 adds 25, so 4 rows give 55 + 50 = 105.
    return 55 + (std::clamp(rows, 2, 5) - 2) * 25;
}

int CarbonSentenceTop(int rows)
{
    static constexpr int tops[] = {405, 431, 456, 481};
    return tops[std::clamp(rows, 2, 5) - 2];
}

ResultsTexts ResultsTexts::Translated()
{
    ResultsTexts t;
    // Custom names are left empty here because BuildResults takes them from the settings' titles.
    for (int m = 0; m < ControlMethodCount; ++m)
        t.methodNames[m] = MethodDisplayName(static_cast<ControlMethod>(m), QString(), QString());
    t.fanTitle = QCoreApplication::translate("AnalysisWindow", "Payback Estimation: Fan Application ", "IDS_115");
    t.pumpTitle = QCoreApplication::translate("AnalysisWindow", "Payback Estimation: Pump Application ", "IDS_120");
    t.years = QCoreApplication::translate("AnalysisWindow", " Years", "IDS_173");
    t.never = QCoreApplication::translate("AnalysisWindow", "Never", "IDS_172");
    t.carbonSentenceStart = QCoreApplication::translate(
        "ProgramSetupDialog", "Carbon Dioxide (CO2) savings estimation based on electricity produced from");
    t.fuels = {QCoreApplication::translate("ProgramSetupDialog", "Coal"),
               QCoreApplication::translate("ProgramSetupDialog", "Natural Gas"),
               QCoreApplication::translate("ProgramSetupDialog", "Oil")};
    t.weights = {QCoreApplication::translate("ProgramSetupDialog", "Lbs"),
                 QCoreApplication::translate("ProgramSetupDialog", "Kg")};
    t.none = QCoreApplication::translate("AnalysisWindow", "None", "Negative saving");
    t.immediately = QCoreApplication::translate("AnalysisWindow", "Immediately", "Payback at once");
    t.carbonAt = QCoreApplication::translate("AnalysisWindow", " at ", "Carbon sentence before the factor");
    t.carbonPerKWh = QCoreApplication::translate("AnalysisWindow", " of CO2/kWh", "Carbon sentence after the unit");
    return t;
}

ResultsSettings ResultsSettings::FromProject(const ProjectState &p)
{
    ResultsSettings s;
    s.currencySymbol = p.CurrencySymbol;
    s.seps = p.Seps;
    s.custom1Enabled = p.Selection.custom1;
    s.custom2Enabled = p.Selection.custom2;
    s.customTitle1 = p.CustomTitle1;
    s.customTitle2 = p.CustomTitle2;
    s.carbonSource = p.CarbonFootprintMode;
    s.factors = p.Carbon;
    s.userFuelTitle = p.CarbonFootprintTitle;
    s.weightUnit = p.CarbonWeightUnit;
    return s;
}

QString PaybackText(double savings, const EstimateFigures &e, bool yearlyIncentive, const ResultsSettings &s, bool *red)
{
    // The flag is written on every call, so red must point to a valid bool; only Never sets it
    // true.
    const Payback p = ComputePayback(savings, e.MotorPower, e.Incentive, e.VfdCost, yearlyIncentive);
    *red = p.kind == Payback::Never;
    switch (p.kind) {
    case Payback::Years: {
        QString text;
        text.reserve(24 + s.texts.years.size());
        // Years get 3 decimals followed by the translated years word.
        AppendGrouped(text, 3, p.years, s.seps);
        text += s.texts.years;
        return text;
    }
    case Payback::Immediately:
        return s.texts.immediately;
    case Payback::Never:
        break;
    }
    return s.texts.never;
}

ResultsView BuildResults(const EstimateFigures &e, Application app, const ResultsSettings &s)
{
    ResultsView view;
    view.flowTitle = app == Application::Fan ? s.texts.fanTitle : s.texts.pumpTitle;
    // This list drives both tables, so disabled custom curves appear in neither, although their
    // costs are computed.
    const MethodList compared = MethodsCompared(app, s.custom1Enabled, s.custom2Enabled);
    auto name = [&](ControlMethod m) {
        if (m == ControlMethod::CustomCurve1)
            return s.customTitle1;
        if (m == ControlMethod::CustomCurve2)
            return s.customTitle2;
        return s.texts.methodNames[static_cast<int>(m)];
    };

    view.costList.reserve(compared.size());
    for (ControlMethod m : compared)
        view.costList.append({m, name(m), e.annualCost(m), money(s.currencySymbol, e.annualCost(m), s.seps)});
    // Ascending by unrounded annual cost; equal costs may leave their compared order because
    // SelectionSort swaps.
    SelectionSort(
        view.costList, [](const CostLine &c) { return c.annualCost; }, false);

    // Each saving is measured against the drive's annual cost, so a negative saving means the
    // method costs less than the drive.
    const double vfdCost = e.annualCost(ControlMethod::VariableSpeedDrive);
    QList<SavingsLine> rows;
    rows.reserve(compared.size());
    for (ControlMethod m : compared) {
        if (m == ControlMethod::VariableSpeedDrive)
            continue;
        SavingsLine row;
        row.method = m;
        row.name = name(m);
        row.savings = e.annualCost(m) - vfdCost;
        rows.append(row);
    }
    // The key is the saving in whole units, a half going to the even neighbour.
    SelectionSort(
        rows, [](const SavingsLine &r) { return std::nearbyint(r.savings); }, true);

    const bool haveCarbon = s.carbonSource.has_value();
    // Without a fuel the factor stays 0 and the carbon branch below never runs, so carbon texts
    // remain empty.
    const double factor = haveCarbon ? s.factors.forFuel(*s.carbonSource) : 0;
    for (SavingsLine &row : rows) {
        row.costText = money(s.currencySymbol, row.savings, s.seps);
        row.paybackText = PaybackText(row.savings, e, s.yearlyIncentive, s, &row.paybackRed);
        if (e.PricePerKWh == 0) {
            // No price, no energy figure to derive: a dash rather than a division by zero.
            row.energyText = row.carbonText = QStringLiteral("-");
            continue;
        }
        // Savings divided by price give the kWh saved: 85 saved at 0.085 per kWh is 1000 kWh.
        const double energy = row.savings / e.PricePerKWh;
        row.energyRed = energy < 0;
        row.energyText = row.energyRed ? s.texts.none : FormatGrouped(0, energy, s.seps);
        if (haveCarbon) {
            const double carbon = energy * factor;
            row.carbonRed = carbon < 0;
            row.carbonText = row.carbonRed ? s.texts.none : FormatGrouped(0, carbon, s.seps);
        }
    }
    view.savingsRows = rows;
    // Rows range from 2 (pump, no custom curves) to 5 (fan with both custom curves on).
    view.panelHeight = ResultPanelHeight(static_cast<int>(rows.size()));
    view.carbonSentenceTop = CarbonSentenceTop(static_cast<int>(rows.size()));

    // The weight word picked by the unit code is shared by the label and the carbon sentence.
    const QString weight = s.texts.weights[UnitCode(s.weightUnit)];
    view.weightLabel = u'(' + weight + u')';
    view.carbonKnown = haveCarbon;
    if (haveCarbon) {
        // A user-defined fuel shows the project's own title; the other fuels use their translated
        // names.
        const QString source =
            s.carbonSource == CarbonFuel::UserDefined ? s.userFuelTitle : s.texts.fuels[UnitCode(*s.carbonSource)];
        QString &sentence = view.carbonSentence;
        sentence.reserve(s.texts.carbonSentenceStart.size() + source.size() + weight.size() + 40);
        sentence += s.texts.carbonSentenceStart;
        sentence += u' ';
        sentence += source;
        sentence += s.texts.carbonAt;
        // The factor is shown with 3 decimals between the at and per-kWh joins.
        AppendGrouped(sentence, 3, factor, s.seps);
        sentence += u' ';
        sentence += weight;
        sentence += s.texts.carbonPerKWh;
    }
    return view;
}
