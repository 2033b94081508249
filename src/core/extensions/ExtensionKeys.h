#pragma once

#include "core/extensions/ExtensionKey.h"

#include <QList>

// Every extension key the program knows, the tables of all extensions together, in a fixed order.
const QList<const ExtensionKey *> &AllExtensionKeys();

// The key of that name; null for a name no extension knows.
const ExtensionKey *FindExtensionKey(const QString &name);
