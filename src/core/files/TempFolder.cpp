#include "core/files/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString TemplateIn(const QString &parent)
{
    const QString folder = parent.isEmpty() ? QDir::tempPath() : parent;
    return QDir(folder).filePath(QStringLiteral("kelvadra-XXXXXX"));
}

} // namespace

TempFolder::TempFolder(const QString &parent)
    : m_dir(TemplateIn(parent))
{
    // QTemporaryDir makes the folder for its owner alone; kept so, whatever the umask.
    if (m_dir.isValid())
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString TempFolder::path() const
{
    return m_dir.isValid() ? m_dir.path() : QString();
}

bool WritePrivateFile(const QString &path, const QByteArray &bytes, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo target(path);
    if (path.isEmpty() || target.isRelative())
        return fail(QString::fromLocal8Bit(std::strerror(ENOENT)));
    // QTemporaryFile makes its file with O_EXCL and mode 0600.
    QTemporaryFile file(target.absolutePath() + QLatin1String("/.") + target.fileName() + QLatin1String(".XXXXXX"));
    if (!file.open())
        return fail(file.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return fail(n < 0 ? file.errorString() : QString::fromLocal8Bit(std::strerror(ENOSPC)));
        done += n;
    }
    if (!file.flush())
        return fail(file.errorString());
    file.close();
    // rename() replaces a file or a link under the name as it is, without following the link.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
}
