#pragma once

// The VFD's payback against one method.
struct Payback
{
    enum Kind { Years, Immediately, Never } kind = Never;
    double years = 0;
};

// savings S, motor power P, incentive I per unit of power, VFD cost V.
Payback ComputePayback(double savings, double motorPower, double incentive, double vfdCost, bool yearlyIncentive);
