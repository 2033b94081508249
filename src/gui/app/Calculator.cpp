/*
 * Finds a desktop calculator: a per-platform list of program names, each looked up in turn in the
 * search paths. The first one found wins, and the result is empty when none is found.
 */
#include "gui/app/Calculator.h"

#include <QStandardPaths>

QStringList CalculatorPrograms()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("calc.exe")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("xcalc")};
#endif
}

QString FindCalculator(const QStringList &searchPaths)
{
    for (const QString &name : CalculatorPrograms()) {
        const QString path = QStandardPaths::findExecutable(name, searchPaths);
        if (!path.isEmpty())
            return path;
    }
    return {};
}
