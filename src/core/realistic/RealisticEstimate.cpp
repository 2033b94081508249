/*
 * Recomputes an estimate's cost figures with the realistic model. For the variable speed drive,
 * each flow point takes its speed and shaft power from the system curve, and its input from the
 * motor's and drive's part-load losses; the switches for each model can fall back to the constant
 * efficiencies. Throttling methods and custom curves keep their shaft power from the estimate and
 * change only the motor input. Every point's rate is rounded and costed the way the estimate does
 * it, then summed into the annual cost.
 */
#include "core/realistic/RealisticEstimate.h"

#include "core/engine/EfficiencyCurves.h"
#include "core/params/NumberText.h"
#include "core/realistic/DriveLossTable.h"
#include "core/realistic/MotorPartLoad.h"
#include "core/realistic/SystemCurve.h"

RealisticEstimate ComputeRealisticEstimate(const EstimateFigures &classic, Application app, const RealisticInputs &in,
                                           double powerFactor)
{
    // Starts from a copy of the estimate, so any field not overwritten below keeps the estimate's
    // value.
    RealisticEstimate r;
    r.inputs = in;
    EstimateFigures &e = r.figures;
    e = classic;

    const double P = classic.MotorPower;
    const double motorEff = classic.MotorEfficiency;
    const double driveEff = classic.DriveEfficiency;
    // The power factor converts the project's power unit to kW, as the inputKW lines below also
    // use it, so perKWh prices one unit of input power.
    const double perKWh = powerFactor * classic.PricePerKWh;
    const SystemCurve system{in.staticFraction, in.shutoffRatio};
    const MotorPartLoad motor{motorEff, in.fixedLossShare};
    const DriveLossTable drive(in.driveLosses);
    // The motor's efficiency at a load: following the load, or the constant one of the estimate.
    auto motorEffAt = [&](double load) {
        return in.motorPartLoad ? motor.efficiencyAt(load) : motorEff;
    };

    // Rounds the hourly rate half away from zero to two decimals before multiplying by the hours,
    // so the annual sum adds up rounded point costs.
    auto finishPoint = [&](ControlMethod m, int k, double rawRate) {
        const int mi = static_cast<int>(m);
        e.CostRate[mi][k] = RoundHalfAway(rawRate, 2);
        e.CostAtPoint[mi][k] = e.CostRate[mi][k] * e.HoursAtPoint[k];
    };

    // Only methods that MethodsWithArrays gives for the application are recomputed.
    for (ControlMethod m : MethodsWithArrays(app)) {
        const int mi = static_cast<int>(m);
        for (int k = 0; k < FlowPointCount; ++k) {
            const double q = FlowFraction(k);
            if (m == ControlMethod::VariableSpeedDrive) {
                RealisticPoint &p = r.points[k];
                p.speed = system.speedAt(q);
                p.equivalentFlow = system.equivalentFlow(q);
                p.shaftFraction = system.shaftFraction(q);
                p.recirculation = p.equivalentFlow < RecirculationFlow;
                p.lowSpeed = p.speed < LowestCoolingSpeed;
                p.motorEfficiency = motorEffAt(p.shaftFraction);
                const double shaft = p.shaftFraction * P;
                double rawRate = 0;
                if (in.drivePartLoad) {
                    // Shaft power over speed gives torque as a fraction of rated torque: shaft
                    // 0.125 at speed 0.5 is torque 0.25, so 25 %. At zero speed the torque is
                    // taken as 0.
                    const double torque = p.speed > 0 ? p.shaftFraction / p.speed : 0;
                    p.driveLoss = drive.lossAt(p.speed * 100, torque * 100);
                    const double motorInput = in.motorPartLoad ? motor.inputAt(p.shaftFraction) * P : shaft / motorEff;
                    // The drive loss is a percentage of rated output, so 2 % of P is added as
                    // 0.02·P.
                    p.inputPower = motorInput + p.driveLoss / 100 * P;
                    rawRate = p.inputPower * perKWh;
                } else {
                    // The estimate's own order of operations, so that the cent rounding comes out alike.
                    const double base = shaft * powerFactor * classic.PricePerKWh;
                    const double motorInput = in.motorPartLoad ? motor.inputAt(p.shaftFraction) * P : shaft / motorEff;
                    p.inputPower = motorInput / driveEff;
                    // With the constant drive efficiency, the loss is worked back from the input
                    // so that the point still shows one.
                    p.driveLoss = (p.inputPower - motorInput) / P * 100;
                    // Without motor part load the rate is the estimate's own formula, base over
                    // both efficiencies; with it, the rate is the part-load input times the price.
                    rawRate = in.motorPartLoad ? p.inputPower * perKWh : base / (motorEff * driveEff);
                }
                // Kept beside the realistic input: the estimate's cube-law power divided by the
                // two constant efficiencies.
                p.cubeLawInput = classic.power(m)[k] / (motorEff * driveEff);
                // The drive's shaft power at each point is replaced by the system-curve figure.
                e.PowerAtPoint[mi][k] = shaft;
                r.inputKW[mi][k] = p.inputPower * powerFactor;
                finishPoint(m, k, rawRate);
            } else {
                // Throttled: the curve sets the shaft power, the motor's part-load efficiency its input.
                const double shaft = classic.power(m)[k];
                const double base = shaft * powerFactor * classic.PricePerKWh;
                // Shaft power over rated power is the motor's load fraction; with P zero the load
                // is taken as 0.
                const double rawRate =
                    in.motorPartLoad ? motor.inputAt(P > 0 ? shaft / P : 0) * P * perKWh : base / motorEff;
                r.inputKW[mi][k] =
                    (in.motorPartLoad ? motor.inputAt(P > 0 ? shaft / P : 0) * P : shaft / motorEff) * powerFactor;
                finishPoint(m, k, rawRate);
            }
        }
        // The annual cost is recomputed from the point costs that were just rounded.
        double sum = 0;
        for (int k = 0; k < FlowPointCount; ++k)
            sum += e.CostAtPoint[mi][k];
        e.AnnualCost[mi] = sum;
    }
    return r;
}
