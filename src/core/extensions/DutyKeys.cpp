#include "core/extensions/ExtensionTables.h"

namespace {

// Where a duty cycle taken from logged data came from, for the report's line under the duty table.
constexpr ExtensionKey Keys[] = {
    // The log's file name, without its folder.
    {.name = "duty.source", .kind = ExtensionKind::Text, .defaultValue = "", .maxLength = 200},
    // "2024-01-01 00:00 - 2024-12-31 23:45", or "35040 readings" for a log without times.
    {.name = "duty.period", .kind = ExtensionKind::Text, .defaultValue = "", .maxLength = 80},
    // The share of the period with readings, in %.
    {.name = "duty.coverage", .kind = ExtensionKind::Number, .defaultValue = "100", .min = 0, .max = 100},
};

} // namespace

// The logged duty cycle's keys (duty.*).
std::span<const ExtensionKey> DutyExtensionKeys()
{
    return Keys;
}
