/*
 * Renders a CLI estimate as an aligned text report or as one JSON object, starting from view lines
 * the core has already formatted. The text form is a header, the annual cost list, the savings
 * table and the carbon sentence, then an optional realistic section and an optional life-cycle
 * economics table. The JSON form holds the same lists with their raw numbers as well as the texts.
 * It adds per-point curves for each method, the realistic inputs and per-point values, and the
 * economics through EconomicsJson. The cost and savings row helpers are shared by both outputs.
 */
#include "cli/EstimateOutput.h"

#include "core/economics/EconomicsJson.h"
#include "core/economics/EconomicsText.h"
#include <QCoreApplication>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Copies each value of the curve, in order, into a JSON array.
QJsonArray numbers(const Curve &c)
{
    QJsonArray a;
    for (double v : c)
        a.append(v);
    return a;
}

// leftJustified pads but does not truncate by default, so a name longer than the width pushes
// later columns to the right.
QString pad(const QString &s, int width)
{
    return s.leftJustified(width, u' ');
}

QString padLeft(const QString &s, int width)
{
    return s.rightJustified(width, u' ');
}

// The table's own words, in the language of the program's windows.
QString words(const char *source)
{
    return QCoreApplication::translate("EstimateOutput", source);
}

QJsonArray costListJson(const ResultsView &view)
{
    QJsonArray costs;
    for (const CostLine &c : view.costList) {
        // method is a stable identifier for programs to read, while name is the display name.
        costs.append(QJsonObject{{QStringLiteral("method"), MethodIdentifier(c.method)},
                                 {QStringLiteral("name"), c.name},
                                 {QStringLiteral("annualCost"), c.annualCost},
                                 {QStringLiteral("text"), c.text}});
    }
    return costs;
}

QJsonArray savingsRowsJson(const ResultsView &view)
{
    QJsonArray rows;
    for (const SavingsLine &r : view.savingsRows) {
        // Each row carries the numeric cost savings, the preformatted texts and the red flags
        // together.
        rows.append(QJsonObject{{QStringLiteral("method"), MethodIdentifier(r.method)},
                                {QStringLiteral("name"), r.name},
                                {QStringLiteral("costSavings"), r.savings},
                                {QStringLiteral("costText"), r.costText},
                                {QStringLiteral("energyText"), r.energyText},
                                {QStringLiteral("carbonText"), r.carbonText},
                                {QStringLiteral("paybackText"), r.paybackText},
                                {QStringLiteral("energyRed"), r.energyRed},
                                {QStringLiteral("carbonRed"), r.carbonRed},
                                {QStringLiteral("paybackRed"), r.paybackRed}});
    }
    return rows;
}

// Every realistic key with the value in effect, defaults included: numbers as numbers, lists as arrays.
QJsonObject realisticInputsJson(const RealisticEstimate &r)
{
    // The drive losses become an array, the part-load switches "on" or "off", and the model
    // "realistic" or "classic".
    const RealisticInputs &in = r.inputs;
    QJsonArray losses;
    for (double v : in.driveLosses)
        losses.append(v);
    auto onOff = [](bool on) {
        return on ? QStringLiteral("on") : QStringLiteral("off");
    };
    return QJsonObject{{QStringLiteral("model"), in.on ? QStringLiteral("realistic") : QStringLiteral("classic")},
                       {QStringLiteral("system.static_fraction"), in.staticFraction},
                       {QStringLiteral("system.shutoff_ratio"), in.shutoffRatio},
                       {QStringLiteral("motor.part_load"), onOff(in.motorPartLoad)},
                       {QStringLiteral("motor.fixed_loss_share"), in.fixedLossShare},
                       {QStringLiteral("drive.part_load"), onOff(in.drivePartLoad)},
                       {QStringLiteral("drive.losses"), losses}};
}

// Gives "recirculation+lowSpeed" when both are set, a single flag when only one is, and an empty
// string when neither is.
QString flagOf(const RealisticPoint &p)
{
    QStringList flags;
    if (p.recirculation)
        flags << QStringLiteral("recirculation");
    if (p.lowSpeed)
        flags << QStringLiteral("lowSpeed");
    return flags.join(u'+');
}

QJsonObject realisticJson(const RealisticEstimate &r, const ResultsView &view)
{
    // Per-point values are written as parallel arrays, so index i of each array belongs to the
    // same point.
    QJsonArray speed, shaft, motor, drive, input, flag;
    for (const RealisticPoint &p : r.points) {
        speed.append(p.speed);
        shaft.append(p.shaftFraction);
        motor.append(p.motorEfficiency);
        drive.append(p.driveLoss);
        input.append(p.inputPower);
        flag.append(flagOf(p));
    }
    const QJsonObject perPoint{{QStringLiteral("speed"), speed},           {QStringLiteral("shaftFraction"), shaft},
                               {QStringLiteral("motorEfficiency"), motor}, {QStringLiteral("driveLoss"), drive},
                               {QStringLiteral("inputPower"), input},      {QStringLiteral("flag"), flag}};
    return QJsonObject{{QStringLiteral("inputs"), realisticInputsJson(r)},
                       {QStringLiteral("perPoint"), perPoint},
                       {QStringLiteral("costList"), costListJson(view)},
                       {QStringLiteral("savingsRows"), savingsRowsJson(view)}};
}

// The column widths are 30, 16, 12, 18 and 18; the drive row below pads 46 blanks (16 + 12 + 18)
// so that its life-cycle cost lands under the last column.
QString economicsText(const EconomicsResult &r, const CliEstimate &e, const Separators &seps)
{
    const EconomicsTexts texts = EconomicsTexts::Translated();
    QString out = QStringLiteral("\nLife-Cycle Economics (") +
                  AssumptionsLine(r.inputs, e.currencySymbol, seps, texts) + QStringLiteral("):\n");
    out += QStringLiteral("  ") + pad(QStringLiteral("Control Method"), 30) + padLeft(QStringLiteral("NPV"), 16) +
           padLeft(QStringLiteral("IRR"), 12) + padLeft(QStringLiteral("Disc. Payback"), 18) +
           padLeft(QStringLiteral("Life-Cycle Cost"), 18) + u'\n';
    // Looping over the savings rows keeps the savings table's order and names; a method with no
    // savings row is not printed.
    for (const SavingsLine &line : e.view.savingsRows) {
        for (const MethodEconomics &m : r.methods) {
            if (m.method != line.method)
                continue;
            const MethodEconomicsText t = EconomicsTextOf(m, e.currencySymbol, seps, texts);
            out += QStringLiteral("  ") + pad(line.name, 30) + padLeft(t.npv, 16) + padLeft(t.irr, 12) +
                   padLeft(t.discountedPayback, 18) + padLeft(t.lifeCycleCost, 18) + u'\n';
        }
    }
    out += QStringLiteral("  ") + pad(MethodDisplayName(ControlMethod::VariableSpeedDrive, {}, {}), 30) +
           padLeft(QString(), 46) + padLeft(EconomicsMoneyText(r.driveLifeCycleCost, e.currencySymbol, seps), 18) +
           u'\n';
    return out;
}

} // namespace

QString EstimateAsText(const CliEstimate &e, const Separators &seps)
{
    QString out;
    out += e.view.flowTitle.trimmed() + u'\n';
    // Fills in the annual hours, the currency symbol, the price grouped with 2 decimals, and kW or
    // HP.
    out += words(QT_TRANSLATE_NOOP("EstimateOutput", "Annual hours: %1   Price per kWh: %2 %3   Power unit: %4"))
               .arg(e.figures.AnnualHours)
               .arg(e.currencySymbol, FormatGrouped(2, e.figures.PricePerKWh, seps),
                    e.powerInKW ? QStringLiteral("kW") : QStringLiteral("HP")) +
           QStringLiteral("\n\n");
    out += words(QT_TRANSLATE_NOOP("EstimateOutput", "Annual Energy Cost:")) + u'\n';
    for (const CostLine &c : e.view.costList)
        out += QStringLiteral("  ") + pad(c.name, 32) + padLeft(c.text, 16) + u'\n';
    out += u'\n' + words(QT_TRANSLATE_NOOP("EstimateOutput", "Annual Savings VFD Versus:")) + u'\n';
    // The header widths 30, 16, 16, 16 and 18 match the row widths below, so the headers line up
    // over the values.
    out += QStringLiteral("  ") + pad(words(QT_TRANSLATE_NOOP("EstimateOutput", "Control Method")), 30) +
           padLeft(words(QT_TRANSLATE_NOOP("EstimateOutput", "Cost Savings")), 16) +
           padLeft(words(QT_TRANSLATE_NOOP("EstimateOutput", "Energy (kWh)")), 16) +
           padLeft(QStringLiteral("CO2 ") + e.view.weightLabel, 16) +
           padLeft(words(QT_TRANSLATE_NOOP("EstimateOutput", "Payback")), 18) + u'\n';
    for (const SavingsLine &r : e.view.savingsRows) {
        out += QStringLiteral("  ") + pad(r.name, 30) + padLeft(r.costText, 16) + padLeft(r.energyText, 16) +
               padLeft(r.carbonText, 16) + padLeft(r.paybackText, 18) + u'\n';
    }
    out += u'\n' + e.view.carbonSentence + u'\n';
    // The realistic section uses realisticView and appears only when a realistic estimate exists.
    if (e.realistic) {
        out += QStringLiteral("\nRealistic savings (system curve and part-load losses):\n");
        for (const CostLine &c : e.realisticView.costList)
            out += QStringLiteral("  ") + pad(c.name, 32) + padLeft(c.text, 16) + u'\n';
        out += QStringLiteral("Savings VFD versus:\n");
        for (const SavingsLine &r : e.realisticView.savingsRows) {
            out += QStringLiteral("  ") + pad(r.name, 30) + padLeft(r.costText, 16) + padLeft(r.energyText, 16) +
                   padLeft(r.carbonText, 16) + padLeft(r.paybackText, 18) + u'\n';
        }
    }
    if (e.economics)
        out += economicsText(*e.economics, e, seps);
    return out;
}

QString EstimateAsJson(const CliEstimate &e)
{
    QJsonObject o;
    // Any application other than Fan is written as "PUMP".
    o[QStringLiteral("application")] = e.app == Application::Fan ? QStringLiteral("FAN") : QStringLiteral("PUMP");
    o[QStringLiteral("annualHours")] = e.figures.AnnualHours;
    o[QStringLiteral("pricePerKWh")] = e.figures.PricePerKWh;
    o[QStringLiteral("powerUnit")] = e.powerInKW ? QStringLiteral("kW") : QStringLiteral("HP");
    o[QStringLiteral("currencySymbol")] = e.currencySymbol;

    o[QStringLiteral("costList")] = costListJson(e.view);
    o[QStringLiteral("savingsRows")] = savingsRowsJson(e.view);
    o[QStringLiteral("carbonSentence")] = e.view.carbonSentence;
    o[QStringLiteral("weightLabel")] = e.view.weightLabel;

    QJsonObject perPoint;
    perPoint[QStringLiteral("hours")] = numbers(e.figures.HoursAtPoint);
    // The hours are shared by all methods; each method in perPointMethods gets its power,
    // cost-rate and cost curves under its identifier.
    for (ControlMethod m : e.perPointMethods) {
        perPoint[MethodIdentifier(m)] = QJsonObject{{QStringLiteral("power"), numbers(e.figures.power(m))},
                                                    {QStringLiteral("costRate"), numbers(e.figures.costRate(m))},
                                                    {QStringLiteral("cost"), numbers(e.figures.cost(m))}};
    }
    o[QStringLiteral("perPoint")] = perPoint;
    if (e.realistic)
        o[QStringLiteral("realistic")] = realisticJson(*e.realistic, e.realisticView);
    if (e.economics)
        o[QStringLiteral("economics")] = EconomicsJson(*e.economics);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}
