#pragma once

#include <QString>
#include <memory>

class QSettings;
class QTemporaryDir;

// The settings store: string values by section and name. On Windows the registry key
// HKEY_CURRENT_USER\SOFTWARE\Marvolt\KVR\SETUP, elsewhere Marvolt/KVR.ini in the user's config folder.
// Every value is a string; failures of the store are swallowed (reads give their default).
// Class id TReg.
class SettingsStore
{
public:
    static constexpr const char *Path = "SOFTWARE\\Marvolt\\KVR\\SETUP";

    // The user's own store.
    SettingsStore();
    // An INI file of the caller's choice (tests, a portable store).
    explicit SettingsStore(const QString &iniFilePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // Where the values live (a file path, or the registry key).
    QString location() const;

    // True when the stored text is an integer above 0; the default when missing or not an integer.
    bool ReadBool(const QString &section, const QString &name, bool defaultValue) const;
    int ReadInteger(const QString &section, const QString &name, int defaultValue) const;
    // The stored text, or the default when the value is missing.
    QString ReadString(const QString &section, const QString &name, const QString &defaultValue) const;

    // Writes reach the store at once, unless a Batch is open: then they reach it when the outermost closes.
    class Batch
    {
    public:
        explicit Batch(SettingsStore &reg);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        SettingsStore &m_reg;
    };

    void WriteBool(const QString &section, const QString &name, bool value);
    void WriteInteger(const QString &section, const QString &name, int value);
    void WriteString(const QString &section, const QString &name, const QString &text);

private:
    // The stored text; false when the value is missing or the store cannot be read.
    bool readText(const QString &section, const QString &name, QString *text) const;
    bool readInteger(const QString &section, const QString &name, int *value) const;

    void flush();

    void openIni(const QString &path);

    std::unique_ptr<QTemporaryDir> m_private; // holds the values when the store's file cannot be used
    std::unique_ptr<QSettings> m_settings;
    int m_openBatches = 0;
};
