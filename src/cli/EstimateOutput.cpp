#include "cli/EstimateOutput.h"

#include "core/economics/EconomicsJson.h"
#include "core/economics/EconomicsText.h"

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

QString economicsText(const EconomicsResult &r, const CliEstimate &e, const Separators &seps)
{
    const EconomicsTexts texts = EconomicsTexts::Translated();
    QString out = QStringLiteral("\nLife-Cycle Economics (") +
                  AssumptionsLine(r.inputs, e.currencySymbol, seps, texts) + QStringLiteral("):\n");
    out += QStringLiteral("  ") + pad(QStringLiteral("Control Method"), 30) + padLeft(QStringLiteral("NPV"), 16) +
           padLeft(QStringLiteral("IRR"), 12) + padLeft(QStringLiteral("Disc. Payback"), 18) +
           padLeft(QStringLiteral("Life-Cycle Cost"), 18) + u'\n';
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
    if (e.economics)
        out += economicsText(*e.economics, e, seps);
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

    QJsonArray costs;
    for (const CostLine &c : e.view.costList) {
        costs.append(QJsonObject{
            {"method", MethodIdentifier(c.method)}, {"name", c.name}, {"annualCost", c.annualCost}, {"text", c.text}});
    }
    o[QStringLiteral("costList")] = costs;

    QJsonArray rows;
    for (const SavingsLine &r : e.view.savingsRows) {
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
    o[QStringLiteral("savingsRows")] = rows;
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
    if (e.economics)
        o[QStringLiteral("economics")] = EconomicsJson(*e.economics);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}
