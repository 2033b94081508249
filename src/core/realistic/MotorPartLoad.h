#pragma once

// An induction motor's losses at part load: a share s of its full-load losses is fixed (iron, friction,
// windage), the rest grows with the square of the load (copper and stray losses follow the current).
//   λ(L) = λ1 (s + (1 - s) L²), λ1 = 1/η1 - 1, all per unit of rated output; η(L) = L / (L + λ(L)).
struct MotorPartLoad
{
    double fullLoadEfficiency = 0.95; // η1
    double fixedLossShare = 0.3;      // s

    double lossesAt(double load) const;
    // Electrical input per unit of rated output: L + λ(L).
    double inputAt(double load) const { return load + lossesAt(load); }
    double efficiencyAt(double load) const;
};
