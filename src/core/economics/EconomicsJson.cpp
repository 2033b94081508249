/*
 * Flattens an economics result into JSON: an inputs object, the drive's life-cycle cost and one
 * object per compared method in the result's order, each with its cash flows as an array.
 */
#include "core/economics/EconomicsJson.h"

#include "core/economics/ComputeEconomics.h"

#include <QJsonArray>

namespace {

QJsonValue optional(const std::optional<double> &v)
{
    // A rate or payback that does not exist becomes JSON null rather than a number.
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject EconomicsJson(const EconomicsResult &r)
{
    const EconomicsInputs &in = r.inputs;
    // Whether economics is on is not written, only the figures the result was computed with.
    QJsonObject inputs{{QStringLiteral("lifeYears"), in.lifeYears},
                       {QStringLiteral("discountRate"), in.discountRate},
                       {QStringLiteral("energyEscalation"), in.energyEscalation},
                       {QStringLiteral("maintenanceDelta"), in.maintenanceDelta},
                       {QStringLiteral("demandRate"), in.demandRate},
                       {QStringLiteral("peakFlow"), r.peakFlow}};
    QJsonArray methods;
    for (const MethodEconomics &m : r.methods) {
        QJsonArray flows;
        for (double f : m.cashFlows)
            flows.append(f);
        methods.append(QJsonObject{{QStringLiteral("method"), MethodIdentifier(m.method)},
                                   {QStringLiteral("energySaving"), m.energySaving},
                                   {QStringLiteral("demandSaving"), m.demandSaving},
                                   {QStringLiteral("npv"), m.npv},
                                   {QStringLiteral("irr"), optional(m.irr)},
                                   {QStringLiteral("discountedPayback"), optional(m.discountedPayback)},
                                   {QStringLiteral("lifeCycleCost"), m.lifeCycleCost},
                                   {QStringLiteral("cashFlows"), flows}});
    }
    return QJsonObject{{QStringLiteral("inputs"), inputs},
                       {QStringLiteral("driveLifeCycleCost"), r.driveLifeCycleCost},
                       {QStringLiteral("methods"), methods}};
}
