#pragma once

#include <array>

// A drive's losses as its data sheet lists them at the eight operating points of IEC 61800-9-2, in % of
// rated motor output, at (speed %, torque %):
//   0: (0,25)  1: (0,50)  2: (0,100)  3: (50,25)  4: (50,50)  5: (50,100)  6: (90,50)  7: (90,100)
// Between the points the losses are interpolated bilinearly on the grid of speeds 0, 50, 90 and torques 25,
// 50, 100. The 90 % row has no 25 % point; it takes the 50 % row's step from 25 to 50 % torque. Above 100 %
// torque and above 90 % speed the last segment is extended; below 25 % torque each row runs straight to its
// no-load loss, the 25-50 % segment extended to zero torque (never below zero).
class DriveLossTable
{
public:
    explicit DriveLossTable(const std::array<double, 8> &losses);

    // The loss in % of rated motor output at speed and torque in % (0 … 100 and a little beyond).
    double lossAt(double speedPercent, double torquePercent) const;

private:
    // One speed row at torques 25, 50, 100.
    using Row = std::array<double, 3>;
    static double alongTorque(const Row &row, double torquePercent);

    std::array<Row, 3> m_rows; // at speeds 0, 50, 90
};
