#include "core/setup/SettingsStore.h"

#include "core/files/AtomicFileWriter.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QString key(const QString &section, const QString &name)
{
    return section + u'/' + name;
}

} // namespace

SettingsStore::SettingsStore()
{
#ifdef Q_OS_WIN
    m_settings = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + QLatin1String(Path),
                                             QSettings::NativeFormat);
    // Only the current user's values count, as with the registry key.
    m_settings->setFallbacksEnabled(false);
#else
    openIni(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Marvolt/KVR.ini"));
#endif
}

SettingsStore::SettingsStore(const QString &iniFilePath)
{
    openIni(iniFilePath);
}

void SettingsStore::openIni(const QString &path)
{
    // A FIFO or a device in the file's place would block the start and be replaced by the next write: it is
    // left alone, and this run keeps its values in a private file, starting from the defaults.
    QString usable = path;
    if (!IsReplaceableFile(path)) {
        m_private = std::make_unique<QTemporaryDir>();
        usable = m_private->filePath(QStringLiteral("KVR.ini"));
    }
    m_settings = std::make_unique<QSettings>(usable, QSettings::IniFormat);
    m_settings->setFallbacksEnabled(false);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::location() const
{
    return m_settings->fileName();
}

bool SettingsStore::readText(const QString &section, const QString &name, QString *text) const
{
    if (m_settings->status() == QSettings::FormatError)
        return false;
    const QVariant v = m_settings->value(key(section, name));
    if (!v.isValid())
        return false;
    // An INI line edited by hand without quotes around a comma reads as a list: keep it as one text.
    if (v.metaType().id() == QMetaType::QStringList)
        *text = v.toStringList().join(QStringLiteral(", "));
    else
        *text = v.toString();
    return true;
}

bool SettingsStore::readInteger(const QString &section, const QString &name, int *value) const
{
    QString text;
    if (!readText(section, name, &text))
        return false;
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

bool SettingsStore::ReadBool(const QString &section, const QString &name, bool defaultValue) const
{
    int v = 0;
    return readInteger(section, name, &v) ? v > 0 : defaultValue;
}

int SettingsStore::ReadInteger(const QString &section, const QString &name, int defaultValue) const
{
    int v = 0;
    return readInteger(section, name, &v) ? v : defaultValue;
}

QString SettingsStore::ReadString(const QString &section, const QString &name, const QString &defaultValue) const
{
    QString text;
    return readText(section, name, &text) ? text : defaultValue;
}

void SettingsStore::WriteBool(const QString &section, const QString &name, bool value)
{
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsStore::WriteInteger(const QString &section, const QString &name, int value)
{
    WriteString(section, name, QString::number(value));
}

void SettingsStore::WriteString(const QString &section, const QString &name, const QString &text)
{
    m_settings->setValue(key(section, name), text);
    if (m_openBatches == 0)
        flush();
}

void SettingsStore::flush()
{
    // A store that cannot be written is ignored, as a failing registry write is.
    m_settings->sync();
}

SettingsStore::Batch::Batch(SettingsStore &reg)
    : m_reg(reg)
{
    ++m_reg.m_openBatches;
}

SettingsStore::Batch::~Batch()
{
    if (--m_reg.m_openBatches == 0)
        m_reg.flush();
}
