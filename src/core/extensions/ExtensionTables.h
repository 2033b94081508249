#pragma once

#include "core/extensions/ExtensionKey.h"

#include <span>

// Each extension declares its keys in a table of its own file; ExtensionKeys.cpp combines them. One slot per
// extension, so that each can change its own table without touching another's.
std::span<const ExtensionKey> RealisticExtensionKeys(); // RealisticKeys.cpp
std::span<const ExtensionKey> EconomicsExtensionKeys(); // EconomicsKeys.cpp
std::span<const ExtensionKey> DutyExtensionKeys();      // DutyKeys.cpp
