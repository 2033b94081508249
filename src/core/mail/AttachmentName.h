#pragma once

#include <QString>

// The file name of the report attached to a mail, from what the user typed: a name only (no folder), without
// characters that mail programs or file systems refuse, ending in ".pdf". Empty or unusable text gives
// fallbackBase + ".pdf".
QString AttachmentFileName(const QString &typed, const QString &fallbackBase);

// The subject a mail of the report starts with: "Energy estimation — " and the project's name.
QString DefaultMailSubject(const QString &projectName);
