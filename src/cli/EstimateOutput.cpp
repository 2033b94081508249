#include "cli/EstimateOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray numbers(const Curve &c)
{
    QJsonArray a;
    for (double v : c)
        a.append(v);
    return a;
}

QString pad(const QString &s, int width)
{
    return s.leftJustified(width, u' ');
}

QString padLeft(const QString &s, int width)
{
    return s.rightJustified(width, u' ');
}

QJsonArray costListJson(const ResultsView &view)
{
    QJsonArray costs;
    for (const CostLine &c : view.costList) {
        costs.append(QJsonObject{
            {"method", MethodIdentifier(c.method)}, {"name", c.name}, {"annualCost", c.annualCost}, {"text", c.text}});
    }
    return costs;
}

QJsonArray savingsRowsJson(const ResultsView &view)
{
    QJsonArray rows;
    for (const SavingsLine &r : view.savingsRows) {
        rows.append(QJsonObject{{"method", MethodIdentifier(r.method)},
                                {"name", r.name},
                                {"costSavings", r.savings},
                                {"costText", r.costText},
                                {"energyText", r.energyText},
                                {"carbonText", r.carbonText},
                                {"paybackText", r.paybackText},
                                {"energyRed", r.energyRed},
                                {"carbonRed", r.carbonRed},
                                {"paybackRed", r.paybackRed}});
    }
    return rows;
}

// Every realistic key with the value in effect, defaults included: numbers as numbers, lists as arrays.
QJsonObject realisticInputsJson(const RealisticEstimate &r)
{
    const RealisticInputs &in = r.inputs;
    QJsonArray losses;
    for (double v : in.driveLosses)
        losses.append(v);
    auto onOff = [](bool on) {
        return on ? "on" : "off";
    };
    return QJsonObject{{"model", in.on ? "realistic" : "spec"},
                       {"system.static_fraction", in.staticFraction},
                       {"system.shutoff_ratio", in.shutoffRatio},
                       {"motor.part_load", onOff(in.motorPartLoad)},
                       {"motor.fixed_loss_share", in.fixedLossShare},
                       {"drive.part_load", onOff(in.drivePartLoad)},
                       {"drive.losses", losses}};
}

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
    QJsonArray speed, shaft, motor, drive, input, flag;
    for (const RealisticPoint &p : r.points) {
        speed.append(p.speed);
        shaft.append(p.shaftFraction);
        motor.append(p.motorEfficiency);
        drive.append(p.driveLoss);
        input.append(p.inputPower);
        flag.append(flagOf(p));
    }
    const QJsonObject perPoint{{"speed", speed},     {"shaftFraction", shaft}, {"motorEfficiency", motor},
                               {"driveLoss", drive}, {"inputPower", input},    {"flag", flag}};
    return QJsonObject{{"inputs", realisticInputsJson(r)},
                       {"perPoint", perPoint},
                       {"costList", costListJson(view)},
                       {"savingsRows", savingsRowsJson(view)}};
}

} // namespace

QString EstimateAsText(const CliEstimate &e, const Separators &seps)
{
    QString out;
    out += e.view.flowTitle.trimmed() + u'\n';
    out += QStringLiteral("Annual hours: %1   Price per kWh: %2 %3   Power unit: %4\n\n")
               .arg(e.figures.AnnualHours)
               .arg(e.currencySymbol, FormatGrouped(2, e.figures.PricePerKWh, seps), e.powerInKW ? "kW" : "HP");
    out += QStringLiteral("Annual Energy Cost:\n");
    for (const CostLine &c : e.view.costList)
        out += QStringLiteral("  ") + pad(c.name, 32) + padLeft(c.text, 16) + u'\n';
    out += QStringLiteral("\nAnnual Savings VFD Versus:\n");
    out += QStringLiteral("  ") + pad(QStringLiteral("Control Method"), 30) +
           padLeft(QStringLiteral("Cost Savings"), 16) + padLeft(QStringLiteral("Energy (kWh)"), 16) +
           padLeft(QStringLiteral("CO2 ") + e.view.weightLabel, 16) + padLeft(QStringLiteral("Payback"), 18) + u'\n';
    for (const SavingsLine &r : e.view.savingsRows) {
        out += QStringLiteral("  ") + pad(r.name, 30) + padLeft(r.costText, 16) + padLeft(r.energyText, 16) +
               padLeft(r.carbonText, 16) + padLeft(r.paybackText, 18) + u'\n';
    }
    out += u'\n' + e.view.carbonSentence + u'\n';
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
    return out;
}

QString EstimateAsJson(const CliEstimate &e)
{
    QJsonObject o;
    o[QStringLiteral("application")] = e.app == Application::Fan ? "FAN" : "PUMP";
    o[QStringLiteral("annualHours")] = e.figures.AnnualHours;
    o[QStringLiteral("pricePerKWh")] = e.figures.PricePerKWh;
    o[QStringLiteral("powerUnit")] = e.powerInKW ? "kW" : "HP";
    o[QStringLiteral("currencySymbol")] = e.currencySymbol;

    o[QStringLiteral("costList")] = costListJson(e.view);
    o[QStringLiteral("savingsRows")] = savingsRowsJson(e.view);
    o[QStringLiteral("carbonSentence")] = e.view.carbonSentence;
    o[QStringLiteral("weightLabel")] = e.view.weightLabel;

    QJsonObject perPoint;
    perPoint[QStringLiteral("hours")] = numbers(e.figures.HoursAtPoint);
    for (ControlMethod m : e.perPointMethods) {
        perPoint[MethodIdentifier(m)] = QJsonObject{{"power", numbers(e.figures.power(m))},
                                                    {"costRate", numbers(e.figures.costRate(m))},
                                                    {"cost", numbers(e.figures.cost(m))}};
    }
    o[QStringLiteral("perPoint")] = perPoint;
    if (e.realistic)
        o[QStringLiteral("realistic")] = realisticJson(*e.realistic, e.realisticView);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}
