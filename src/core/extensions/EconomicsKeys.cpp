#include "core/extensions/ExtensionTables.h"

// The economics extension's keys (economics.*).
std::span<const ExtensionKey> EconomicsExtensionKeys()
{
    return {};
}
