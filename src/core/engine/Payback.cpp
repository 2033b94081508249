/*
 * Works out the years until the drive pays for itself, with the incentive taken as motor power
 * times rate.
 */
#include "core/engine/Payback.h"

Payback ComputePayback(double savings, double motorPower, double incentive, double vfdCost, bool yearlyIncentive)
{
    const double incentiveAmount = motorPower * incentive;
    Payback p;
    if (yearlyIncentive) {
        const double yearly = savings + incentiveAmount;
        if (yearly > 0) {
            p.kind = Payback::Years;
            p.years = vfdCost / yearly;
        }
        return p;
    }
    if (savings > 0) {
        // For example, savings 200, incentive 50 on 10 units and cost 800 give (800 − 500) / 200 =
        // 1.5 years; yearly gives 800 / 700.
        const double net = vfdCost - incentiveAmount;
        if (net > 0) {
            p.kind = Payback::Years;
            p.years = net / savings;
        } else {
            p.kind = Payback::Immediately;
        }
    }
    return p;
}
