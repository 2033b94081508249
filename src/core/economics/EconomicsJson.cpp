#include "core/economics/EconomicsJson.h"

#include "core/economics/ComputeEconomics.h"

#include <QJsonArray>

namespace {

QJsonValue optional(const std::optional<double> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject EconomicsJson(const EconomicsResult &r)
{
    const EconomicsInputs &in = r.inputs;
    QJsonObject inputs{{"lifeYears", in.lifeYears},
                       {"discountRate", in.discountRate},
                       {"energyEscalation", in.energyEscalation},
                       {"maintenanceDelta", in.maintenanceDelta},
                       {"demandRate", in.demandRate},
                       {"peakFlow", r.peakFlow}};
    QJsonArray methods;
    for (const MethodEconomics &m : r.methods) {
        QJsonArray flows;
        for (double f : m.cashFlows)
            flows.append(f);
        methods.append(QJsonObject{{"method", MethodIdentifier(m.method)},
                                   {"energySaving", m.energySaving},
                                   {"demandSaving", m.demandSaving},
                                   {"npv", m.npv},
                                   {"irr", optional(m.irr)},
                                   {"discountedPayback", optional(m.discountedPayback)},
                                   {"lifeCycleCost", m.lifeCycleCost},
                                   {"cashFlows", flows}});
    }
    return QJsonObject{{"inputs", inputs}, {"driveLifeCycleCost", r.driveLifeCycleCost}, {"methods", methods}};
}
