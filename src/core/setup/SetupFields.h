#pragma once

#include "core/engine/EfficiencyCurves.h"

#include <QString>
#include <QStringList>
#include <array>

// The contents of the setup dialog's controls, named like them. The dialog copies this to and from its
// widgets; the settings transfers work on it. The initial values are the dialog's design-time states.
struct SetupFields
{
    // The 60 curve fields (VFDE100 … C2E10), by curve and point (0 = 100 % flow).
    std::array<std::array<QString, FlowPointCount>, CurveCount> curveTexts;
    QString &curve(CurveId id, int k) { return curveTexts[static_cast<int>(id)][k]; }
    const QString &curve(CurveId id, int k) const { return curveTexts[static_cast<int>(id)][k]; }

    QString CFPLBS = QStringLiteral("1.000");
    QString CFPLBS1;
    QString CFPLBS2;
    QString CFPLBS3;
    QString CFPDES;
    QString CURRCUSTOM = QStringLiteral("-");
    QString CustomTitle1;
    QString CustomTitle2;
    QString LOGOFILEN;
    QString Closing_Line1;
    QString Closing_Line2;
    QString PRBY;        // memo
    QString CompanyInfo; // memo

    // Check boxes L1 … L7.
    std::array<bool, 7> L = {true, false, false, false, false, true, false};
    bool DAMPERSELECT = false;
    bool INLETVANESELECT = false;
    bool VALVESELECT = false;
    bool CUST1SELECT = false;
    bool CUST2SELECT = false;

    // Radio groups: power unit, currency CUR001 … CUR004, fuel CFP01 … CFP04, weight unit W01 / W02.
    bool KW = false;
    bool HP = true;
    std::array<bool, 4> CUR = {false, true, false, false};
    std::array<bool, 4> CFP = {true, false, false, false};
    std::array<bool, 2> W = {true, false};

    // The hidden lists "Disabled" / "Enabled" (parameters 71 and 72).
    int CST01 = 0;
    int CST02 = 0;

    // Checks one radio button of a group and unchecks the others; -1 unchecks them all.
    template<std::size_t N> static void checkOnly(std::array<bool, N> &group, int index)
    {
        for (std::size_t i = 0; i < N; ++i)
            group[i] = static_cast<int>(i) == index;
    }
    // The first checked button of a group, or -1.
    template<std::size_t N> static int firstChecked(const std::array<bool, N> &group)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (group[i])
                return static_cast<int>(i);
        }
        return -1;
    }
    void checkPowerUnit(bool inKW)
    {
        KW = inKW;
        HP = !inKW;
    }

    // The controls by name, for copying to and from widgets; nullptr for a name that is not of that kind.
    QString *text(const QString &controlName);
    bool *check(const QString &controlName);
    int *listIndex(const QString &controlName);
    const QString *text(const QString &controlName) const;
    const bool *check(const QString &controlName) const;
    const int *listIndex(const QString &controlName) const;
    // Names of the entry fields and memos, the check boxes and radio buttons, and the lists.
    static QStringList textNames();
    static QStringList checkNames();
    static QStringList listNames();
};
