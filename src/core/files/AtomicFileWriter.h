#pragma once

#include <QByteArray>
#include <QString>

// Writes every file the program makes (projects, exports, chart pictures, attachments) in one piece: the new
// content goes to a temporary file beside the old one and replaces it only when complete, so a failure
// leaves no partial file and the old one whole. A target that exists but is not a regular file (a device,
// a FIFO, or a link to one) is refused. A file is never rewritten in place: where no temporary file can be
// made beside the target (a read-only folder), the write is refused and the target left as it was. On
// failure, *error holds the system's words for it.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

// Whether a path names something that a save may replace: nothing yet, or a regular file.
bool IsReplaceableFile(const QString &path);
