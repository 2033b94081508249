#pragma once

// A fan or pump on its system, normalised to its design point at 100 % flow and full speed (flow, head and
// speed as fractions of the design values).
//   machine at full speed: h(x) = a - (a - 1) x², at speed n: a n² - (a - 1) q²   (a: shut-off ratio)
//   system:                h(q) = hs + (1 - hs) q²                               (hs: static fraction)
struct SystemCurve
{
    double staticFraction = 0;
    double shutoffRatio = 1.25;

    // Where the two meet at flow q: n = sqrt((hs + (a - hs) q²) / a). With hs = 0 exactly q.
    double speedAt(double q) const;
    // The flow at full speed that is similar to flow q at speed n (the affinity laws): x = q / n.
    double equivalentFlow(double q) const;
    // Efficiency relative to the best point, at equivalent flow x: 2x - x² (best point at the design flow).
    static double relativeEfficiency(double x);
    // Shaft power as a fraction of the design shaft power: flow × head / relative efficiency. With hs = 0
    // exactly q³, the cube law.
    double shaftFraction(double q) const;
    // The flow at which the shaft takes a fraction of its design power: the inverse of shaftFraction, which
    // rises with q. Below the power at no flow (the speed that just holds the static head) nothing flows, so 0;
    // above 110 % flow the cube law carries on, so such a power stays beyond the range. With hs = 0 exactly
    // the cube root.
    double flowAtShaftFraction(double share) const;

    double systemHead(double q) const;
    double machineHead(double q, double speed) const;
};

// Below these the machine is flagged: left of half its best flow it recirculates; below a fifth of its speed
// a self-cooled motor runs hot.
inline constexpr double RecirculationFlow = 0.5;
inline constexpr double LowestCoolingSpeed = 0.2;
// The highest flow a reading may show, as a fraction of the design flow.
inline constexpr double HighestLoggedFlow = 1.1;
