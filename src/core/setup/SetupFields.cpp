/*
 * Gives name-based access to the members of SetupFields. Three visitor templates each list one
 * kind of control as name/member pairs: texts, checks and lists. find runs a visitor with a
 * matching lambda and returns a pointer to the member of that name. names runs the same visitor on
 * a default SetupFields and collects the names. A member missing from its visitor can't be found
 * by name and isn't listed, so the visitors must follow the struct.
 */
#include "core/setup/SetupFields.h"

namespace {

// Calls f(name, member) for every entry field and memo; one list serves lookups and names alike.
template<class Fields, class F> void visitTexts(Fields &s, F f)
{
    // Each curve point's name comes from CurvePointName, giving CurveCount × FlowPointCount
    // entries in curve-then-point order.
    for (int c = 0; c < CurveCount; ++c) {
        for (int k = 0; k < FlowPointCount; ++k)
            f(CurvePointName(static_cast<CurveId>(c), k), s.curveTexts[c][k]);
    }
    f(QStringLiteral("CFPLBS"), s.CFPLBS);
    f(QStringLiteral("CFPLBS1"), s.CFPLBS1);
    f(QStringLiteral("CFPLBS2"), s.CFPLBS2);
    f(QStringLiteral("CFPLBS3"), s.CFPLBS3);
    f(QStringLiteral("CFPDES"), s.CFPDES);
    f(QStringLiteral("CURRCUSTOM"), s.CURRCUSTOM);
    f(QStringLiteral("CustomTitle1"), s.CustomTitle1);
    f(QStringLiteral("CustomTitle2"), s.CustomTitle2);
    f(QStringLiteral("LOGOFILEN"), s.LOGOFILEN);
    f(QStringLiteral("Closing_Line1"), s.Closing_Line1);
    f(QStringLiteral("Closing_Line2"), s.Closing_Line2);
    f(QStringLiteral("PRBY"), s.PRBY);
    f(QStringLiteral("CompanyInfo"), s.CompanyInfo);
}

// The same for check boxes and radio buttons.
template<class Fields, class F> void visitChecks(Fields &s, F f)
{
    // Names L1 … L7 map to L[0] … L[6].
    for (int i = 0; i < 7; ++i)
        f(QStringLiteral("L%1").arg(i + 1), s.L[i]);
    f(QStringLiteral("DAMPERSELECT"), s.DAMPERSELECT);
    f(QStringLiteral("INLETVANESELECT"), s.INLETVANESELECT);
    f(QStringLiteral("VALVESELECT"), s.VALVESELECT);
    f(QStringLiteral("CUST1SELECT"), s.CUST1SELECT);
    f(QStringLiteral("CUST2SELECT"), s.CUST2SELECT);
    f(QStringLiteral("KW"), s.KW);
    f(QStringLiteral("HP"), s.HP);
    for (int i = 0; i < 4; ++i)
        f(QStringLiteral("CUR00%1").arg(i + 1), s.CUR[i]);
    for (int i = 0; i < 4; ++i)
        f(QStringLiteral("CFP0%1").arg(i + 1), s.CFP[i]);
    f(QStringLiteral("W01"), s.W[0]);
    f(QStringLiteral("W02"), s.W[1]);
}

// Only the two hidden lists are reachable through listIndex.
template<class Fields, class F> void visitLists(Fields &s, F f)
{
    f(QStringLiteral("CST01"), s.CST01);
    f(QStringLiteral("CST02"), s.CST02);
}

// T must match the member type the visitor passes, with const T for the const lookups. The !found
// test keeps the first match if a name were listed twice. The visitor always walks every member,
// and a name absent from this visitor gives nullptr.
template<class T, class Fields, class Visit> T *find(Fields &s, const QString &name, Visit visit)
{
    T *found = nullptr;
    visit(s, [&](const QString &n, T &member) {
        if (!found && n == name)
            found = &member;
    });
    return found;
}

template<class Visit> QStringList names(Visit visit)
{
    // The visitors need members to hand out, so a default SetupFields is built. Its values are
    // ignored and only the names are kept.
    SetupFields s;
    QStringList list;
    visit(s, [&](const QString &n, auto &) { list << n; });
    return list;
}

} // namespace

QString *SetupFields::text(const QString &name)
{
    return find<QString>(*this, name, [](auto &s, auto f) { visitTexts(s, f); });
}

bool *SetupFields::check(const QString &name)
{
    return find<bool>(*this, name, [](auto &s, auto f) { visitChecks(s, f); });
}

int *SetupFields::listIndex(const QString &name)
{
    return find<int>(*this, name, [](auto &s, auto f) { visitLists(s, f); });
}

const QString *SetupFields::text(const QString &name) const
{
    // The const lookups share the visitors with the mutable ones. Each lookup compares the name
    // against every entry in turn.
    return find<const QString>(*this, name, [](auto &s, auto f) { visitTexts(s, f); });
}

const bool *SetupFields::check(const QString &name) const
{
    return find<const bool>(*this, name, [](auto &s, auto f) { visitChecks(s, f); });
}

const int *SetupFields::listIndex(const QString &name) const
{
    return find<const int>(*this, name, [](auto &s, auto f) { visitLists(s, f); });
}

QStringList SetupFields::textNames()
{
    return names([](auto &s, auto f) { visitTexts(s, f); });
}

QStringList SetupFields::checkNames()
{
    return names([](auto &s, auto f) { visitChecks(s, f); });
}

QStringList SetupFields::listNames()
{
    return names([](auto &s, auto f) { visitLists(s, f); });
}
