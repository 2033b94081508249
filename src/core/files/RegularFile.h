#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The whole content of a file that is not a project (a logo, a chart picture, a desktop entry), read only
// when the path names a regular file of at most maxBytes: a device (/dev/zero) would fill the memory and a
// FIFO would never end. None when the file is missing, not regular, larger or unreadable.
std::optional<QByteArray> ReadRegularFile(const QString &path, qint64 maxBytes);

// Whether two paths name the same file, also through links (symbolic or hard); false when either is missing.
bool IsSameFile(const QString &a, const QString &b);
