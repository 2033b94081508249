#pragma once

// What the life-cycle figures assume, beyond the estimate itself. The method is the discounted life-cycle
// cost of NIST Handbook 135 (Fuller & Petersen, "Life-Cycle Costing Manual for the Federal Energy Management
// Program", 1996) as Europump and the Hydraulic Institute apply it to pumps ("Pump Life Cycle Costs", 2001):
// year-0 investment plus the present value of each later year's energy, demand and maintenance costs.
struct EconomicsInputs
{
    bool on = false;
    // A low-voltage drive's service life: 15 years is the upper end of the 7 – 15 years quoted in practice and
    // what drive makers reach with capacitors and fans renewed (Danfoss, "A Lifetime of Confusion", 2014).
    int lifeYears = 15;
    // A commercial cost of capital: NIST Handbook 135 discounts public money at a real 3 %, firms ask about
    // twice that for a small plant investment.
    double discountRate = 0.06;
    // Yearly change of the energy price: the 2 % inflation target of the ECB and the US Federal Reserve, that
    // is energy keeping its real price.
    double energyEscalation = 0.02;
    // Yearly maintenance of the drive option minus the other method's, in the project's currency.
    double maintenanceDelta = 0;
    // Currency per kW of the month's peak, per month; 0 leaves demand charges out.
    double demandRate = 0;
    // Flow in percent at which the month's peak occurs; 0 takes the highest flow point that has hours.
    double peakFlow = 0;
};
