#pragma once

#include <array>

class ExtensionSettings;

// The realistic model's settings, as numbers: a project's extension settings with every default filled in.
struct RealisticInputs
{
    bool on = false; // model=realistic
    double staticFraction = 0;
    double shutoffRatio = 1.25;
    bool motorPartLoad = true;
    double fixedLossShare = 0.3;
    bool drivePartLoad = true;
    // % of rated motor output at (speed %, torque %) (0,25) (0,50) (0,100) (50,25) (50,50) (50,100) (90,50) (90,100).
    std::array<double, 8> driveLosses{};

    static RealisticInputs FromSettings(const ExtensionSettings &settings);
};
