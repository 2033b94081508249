#pragma once

#include <QString>
#include <array>

using RecentList = std::array<QString, 4>;

// Puts path first and moves the others down one place; the last entry drops out.
void PushRecentProject(RecentList &list, const QString &path);

// Empties every later entry that equals an earlier one exactly (case-sensitive).
void RemoveRecentDuplicates(RecentList &list);

// Whether an entry has a menu item: it names an existing file and is not marked with a leading "*".
bool ShowsInRecentMenu(const QString &entry);

// A path as a menu caption: "&" would otherwise underline the next letter.
QString RecentMenuCaption(const QString &path);
