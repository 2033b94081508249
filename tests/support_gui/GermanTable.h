#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Installs a translator for as long as it lives.
class ScopedTranslator
{
public:
    bool load(const QString &path)
    {
        if (!m_translator.load(path))
            return false;
        QCoreApplication::installTranslator(&m_translator);
        m_installed = true;
        return true;
    }
    ~ScopedTranslator()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

// The compiled German table: the program's own, or one named by KELVADRA_DE_QM.
inline QString GermanTable()
{
    const QString own = qEnvironmentVariable("KELVADRA_DE_QM");
    return own.isEmpty() ? QStringLiteral(":/i18n/kelvadra_de.qm") : own;
}
