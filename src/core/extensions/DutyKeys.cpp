#include "core/extensions/ExtensionTables.h"

// The logged duty cycle's keys (duty.*).
std::span<const ExtensionKey> DutyExtensionKeys()
{
    return {};
}
