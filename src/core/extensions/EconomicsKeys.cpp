#include "core/extensions/ExtensionTables.h"

namespace {

// The life-cycle economics of the drive; the defaults and their sources are those of EconomicsInputs.
constexpr ExtensionKey Keys[] = {
    {.name = "economics", .kind = ExtensionKind::Choice, .defaultValue = "off", .choices = "off|on"},
    {.name = "economics.life_years", .kind = ExtensionKind::Number, .defaultValue = "15", .min = 1, .max = 40},
    {.name = "economics.discount_rate", .kind = ExtensionKind::Number, .defaultValue = "0.06", .min = 0, .max = 0.5},
    {.name = "economics.energy_escalation",
     .kind = ExtensionKind::Number,
     .defaultValue = "0.02",
     .min = -0.1,
     .max = 0.3},
    {.name = "economics.maintenance_delta",
     .kind = ExtensionKind::Number,
     .defaultValue = "0",
     .min = -1e7,
     .max = 1e7},
    {.name = "economics.demand_rate", .kind = ExtensionKind::Number, .defaultValue = "0", .min = 0, .max = 1000},
    // 0: the highest flow point that has hours; a flow from 10 to 100 % otherwise.
    {.name = "economics.peak_flow", .kind = ExtensionKind::Number, .defaultValue = "0", .min = 0, .max = 100},
};

} // namespace

std::span<const ExtensionKey> EconomicsExtensionKeys()
{
    return Keys;
}
