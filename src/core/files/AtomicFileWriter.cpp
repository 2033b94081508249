#include "core/files/AtomicFileWriter.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

bool IsReplaceableFile(const QString &path)
{
    // QFileInfo follows links, so a link to a device counts as the device.
    const QFileInfo info(path);
    return !info.exists() || info.isFile() || info.isDir();
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // A folder fails in the open below with the system's own words.
    if (!IsReplaceableFile(path))
        return fail(QString::fromLocal8Bit(std::strerror(EPERM)));
    QSaveFile file(path);
    // A write in place that fails half-way (a full disk, a kill) would destroy the old file.
    file.setDirectWriteFallback(false);
    // Unbuffered, so a short write (a full disk) shows in the count: a buffered one can pass commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n < 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason);
        }
        if (n == 0) {
            // Nothing more fits and the system named no reason: the disk or the file-size limit is full.
            file.cancelWriting();
            return fail(QString::fromLocal8Bit(std::strerror(ENOSPC)));
        }
        done += n;
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
