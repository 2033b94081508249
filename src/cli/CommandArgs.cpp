/*
 * A cursor over a command's arguments: next() advances and splits "--name=value", value() takes
 * that inline value or else consumes the following argument, and number() reads the value as a
 * bounded integer.
 */
#include "cli/CommandArgs.h"

bool CommandArgs::next()
{
    // m_at starts at -1, so the first call lands on index 0.
    if (++m_at >= m_args.size())
        return false;
    const QString &a = m_args[m_at];
    m_name = a;
    m_inlineValue.reset();
    if (a.startsWith(QLatin1String("--")) && a.contains(u'=')) {
        m_name = a.section(u'=', 0, 0);
        m_inlineValue = a.section(u'=', 1);
    }
    return true;
}

std::optional<QString> CommandArgs::value()
{
    QString v;
    if (m_inlineValue)
        v = *m_inlineValue;
    else if (m_at + 1 < m_args.size())
        v = m_args[++m_at];
    // An empty inline value, as in "--output=", counts as missing, just like an absent next
    // argument.
    if (v.isEmpty())
        return std::nullopt;
    return v;
}

std::optional<int> CommandArgs::number(int low, int high)
{
    const std::optional<QString> v = value();
    bool ok = false;
    const int n = v ? v->toInt(&ok) : 0;
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}
