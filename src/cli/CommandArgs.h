#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Walks the arguments of a command: options whose value follows as the next argument or after "="
// ("--output OUT", "--output=OUT"), flags and plain words.
class CommandArgs
{
public:
    explicit CommandArgs(const QStringList &args)
        : m_args(args)
    {
    }

    // Moves to the next argument; false after the last.
    bool next();
    // The argument as given.
    const QString &arg() const { return m_args[m_at]; }
    // The option's name: "--output" of "--output=OUT", otherwise the argument itself.
    const QString &name() const { return m_name; }
    // The option's value, after "=" or as the next argument; nothing when it is missing or empty.
    std::optional<QString> value();
    // The value as a whole number from low to high; nothing otherwise.
    std::optional<int> number(int low, int high);

private:
    QStringList m_args;
    qsizetype m_at = -1;
    QString m_name;
    std::optional<QString> m_inlineValue;
};
