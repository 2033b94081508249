#include "core/extensions/ExtensionTables.h"

namespace {

// The realistic savings model: the system curve and the part-load losses of motor and drive.
constexpr ExtensionKey Keys[] = {
    {.name = "model", .kind = ExtensionKind::Choice, .defaultValue = "classic", .choices = "classic|realistic"},
    {.name = "system.static_fraction", .kind = ExtensionKind::Number, .defaultValue = "0", .min = 0, .max = 0.95},
    {.name = "system.shutoff_ratio", .kind = ExtensionKind::Number, .defaultValue = "1.25", .min = 1.05, .max = 2.5},
    {.name = "motor.part_load", .kind = ExtensionKind::Choice, .defaultValue = "on", .choices = "on|off"},
    // Core losses are 15-25 % and friction and windage 5-15 % of an induction motor's full-load losses, the
    // rest (stator and rotor I2R, stray load) grows with the load: US DOE / Washington State University,
    // "Energy-Efficient Electric Motor Selection Handbook" (1993) and "Energy Management for Motor Driven
    // Systems" (2000), table of motor loss components. 0.3 is the middle of that range.
    {.name = "motor.fixed_loss_share", .kind = ExtensionKind::Number, .defaultValue = "0.3", .min = 0, .max = 0.8},
    {.name = "drive.part_load", .kind = ExtensionKind::Choice, .defaultValue = "on", .choices = "on|off"},
    // Losses in % of rated motor output at (speed %, torque %) (0,25) (0,50) (0,100) (50,25) (50,50) (50,100)
    // (90,50) (90,100), the eight points of IEC 61800-9-2 (EN 50598-2), which drive makers list per drive.
    // Shaped after the standard's reference drive (RCDM) loss model: a standby loss plus conduction and
    // switching losses that grow with the torque-producing current, and less with speed (output voltage):
    // 0.9 + 0.8 (torque - 0.25) at standstill, plus speed × (0.3 + 0.5 torque). Level: about 75 % of the
    // reference drive's losses at (90,100), the limit of class IE2, for a drive of 7.5-30 kW. At (90,100) that
    // is 0.9 / (0.9 + 0.024) = 97.4 % efficiency, the constant drive efficiency the estimate uses by default.
    {.name = "drive.losses",
     .kind = ExtensionKind::NumberList,
     .defaultValue = "0.9,1.1,1.7,1.1,1.4,2.1,1.6,2.4",
     .min = 0,
     .max = 20,
     .count = 8},
};

} // namespace

std::span<const ExtensionKey> RealisticExtensionKeys()
{
    return Keys;
}
