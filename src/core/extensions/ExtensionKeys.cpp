/*
 * Gathers the key tables of the three extensions into one list, built once on first use, and
 * indexes that list by name for lookup.
 */
#include "core/extensions/ExtensionKeys.h"

#include "core/extensions/ExtensionTables.h"

#include <QHash>

const QList<const ExtensionKey *> &AllExtensionKeys()
{
    // A function-local static is built once, on the first call; the order is realistic, economics,
    // duty, each table in its own order.
    static const QList<const ExtensionKey *> all = [] {
        QList<const ExtensionKey *> keys;
        for (const auto table : {RealisticExtensionKeys(), EconomicsExtensionKeys(), DutyExtensionKeys()}) {
            for (const ExtensionKey &key : table)
                keys << &key;
        }
        return keys;
    }();
    return all;
}

const ExtensionKey *FindExtensionKey(const QString &name)
{
    // A name listed twice maps to the later key, since insert replaces.
    static const QHash<QString, const ExtensionKey *> byName = [] {
        QHash<QString, const ExtensionKey *> map;
        for (const ExtensionKey *key : AllExtensionKeys())
            map.insert(key->keyName(), key);
        return map;
    }();
    return byName.value(name, nullptr);
}
