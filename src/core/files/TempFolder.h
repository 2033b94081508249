#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The program's own temporary folder: made afresh for each run inside the shared temporary area (mode 0700,
// a new random name, so a folder left by a crashed run is never taken up again) and removed with everything
// in it when the run ends. The chart pictures, the mail attachment and the mail text live here, where no
// other user can plant a link, read a file or take a name away.
class TempFolder
{
public:
    // Inside parent, by default the system's temporary folder (TMPDIR).
    explicit TempFolder(const QString &parent = QString());

    bool isValid() const { return m_dir.isValid(); }
    // Empty when the folder could not be made.
    QString path() const;
    // The system's reason when the folder could not be made.
    QString errorString() const { return m_dir.errorString(); }

private:
    QTemporaryDir m_dir;
};

// Writes bytes to path inside a private folder: a new file is made exclusively with mode 0600 beside it,
// filled, and renamed over path. Whatever had the name before (an older picture, a link) is replaced, never
// followed or written through. A relative path is refused, so that an unusable folder never falls back to
// the working folder. On failure *error holds the system's words and path is left as it was.
bool WritePrivateFile(const QString &path, const QByteArray &bytes, QString *error);
