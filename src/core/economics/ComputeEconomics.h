#pragma once

#include "core/economics/EconomicsInputs.h"
#include "core/economics/EnergyBasis.h"

#include <QList>
#include <optional>

// The incentive as the estimate treats it: an amount once in year 0, or the same amount every year.
struct IncentiveTerms
{
    double amount = 0; // motor power × incentive per unit of power
    bool yearly = false;
};

// The drive against one other method over the evaluation period.
struct MethodEconomics
{
    ControlMethod method = ControlMethod::NoSpeedControl;
    double energySaving = 0; // year 1; later years escalate
    double demandSaving = 0; // every year
    QList<double> cashFlows; // year 0 … life
    double npv = 0;
    std::optional<double> irr;               // fraction
    std::optional<double> discountedPayback; // years
    double lifeCycleCost = 0;                // of this method alone
};

struct EconomicsResult
{
    EconomicsInputs inputs;
    double peakFlow = 100; // percent, as resolved
    double driveLifeCycleCost = 0;
    QList<MethodEconomics> methods; // in the order asked for
};

// Cash flows, NPV, IRR, discounted payback and life-cycle costs of the drive against each method in
// methods, from the year-one basis, the drive's price and the incentive.
EconomicsResult ComputeEconomics(const EconomicsInputs &in, const EnergyBasis &basis, const MethodList &methods,
                                 double vfdCost, const IncentiveTerms &incentive);

// The same straight from an estimate: its own costs, its motor power and incentive, its VFD cost.
EconomicsResult ComputeEconomics(const EconomicsInputs &in, const EstimateFigures &e, const MethodList &methods,
                                 bool yearlyIncentive);

// The same from the realistic model: its costs and the kW it finds at the peak flow, the estimate's investment.
EconomicsResult ComputeEconomics(const EconomicsInputs &in, const RealisticEstimate &r, const MethodList &methods,
                                 bool yearlyIncentive);

// Running sums of each year's flow at its present value, year 0 first: the cumulative cash flow a chart draws.
// It crosses 0 where the discounted payback says.
QList<double> CumulativeFlows(const QList<double> &flows, double rate);
