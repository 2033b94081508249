/*
 * Keeps the fixed four-entry recent list and decides which entries get a menu item and how their
 * captions read.
 */
#include "gui/app/RecentProjects.h"

#include <QFileInfo>

void PushRecentProject(RecentList &list, const QString &path)
{
    // Copying from the end downward moves each entry before it is overwritten; the last entry is
    // lost.
    for (std::size_t i = list.size() - 1; i > 0; --i)
        list[i] = list[i - 1];
    list[0] = path;
}

void RemoveRecentDuplicates(RecentList &list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = 0; j < list.size(); ++j) {
            // The first occurrence survives: {a, b, a, b} becomes {a, b, empty, empty}. Empty
            // entries never clear others.
            if (j != i && !list[i].isEmpty() && list[j] == list[i])
                list[j].clear();
        }
    }
}

bool ShowsInRecentMenu(const QString &entry)
{
    if (entry.isEmpty() || entry.startsWith(u'*'))
        return false;
    const QFileInfo info(entry);
    return info.exists() && !info.isDir();
}

QString RecentMenuCaption(const QString &path)
{
    QString caption = path;
    caption.replace(u'&', QLatin1String("&&"));
    return caption;
}
