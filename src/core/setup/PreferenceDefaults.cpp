/*
 * Holds the one table of stored preferences (section, name, kind and default text), indexed by
 * Pref, along with the store reads and writes that take their keys and defaults from it. Curve
 * points are not in the table: CurveSetting builds their entries from the curve defaults, and
 * AllPreferences lists them ahead of the table rows. Numbers are stored as text with "." as the
 * point. ReadNumberSetting repairs a stored number that fails to parse or lies outside its limits
 * by writing the default back.
 */
#include "core/setup/PreferenceDefaults.h"

#include "core/Preferences.h"
#include "core/params/NumberText.h"
#include "core/setup/SettingsStore.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Plain C strings keep the table constexpr; toEntry turns a row into QStrings when it is asked
// for.
struct Row
{
    Pref pref;
    const char *section;
    const char *name;
    SettingKind kind;
    // For the two custom titles this text is also the key that translation looks up.
    const char *defaultText;
};

using K = SettingKind;

// Each preference's default is written here and nowhere else (the curve points come from EfficiencyCurves).
constexpr std::array<Row, PrefCount> Table = {{
    {Pref::DamperSelected, "EFF", "DAMPER", K::Boolean, "1"},
    {Pref::InletVaneSelected, "EFF", "INLETVANE", K::Boolean, "1"},
    {Pref::ValveSelected, "EFF", "VALVE", K::Boolean, "1"},
    {Pref::Custom1Selected, "EFF", "CUSTOM1", K::Boolean, "0"},
    {Pref::Custom2Selected, "EFF", "CUSTOM2", K::Boolean, "0"},
    {Pref::Custom1Title, "EFF", "CUSTOM1TITLE", K::Text, QT_TRANSLATE_NOOP("PreferenceDefaults", "Custom Control 1")},
    {Pref::Custom2Title, "EFF", "CUSTOM2TITLE", K::Text, QT_TRANSLATE_NOOP("PreferenceDefaults", "Custom Control 2")},
    {Pref::CarbonUser, "CARBONFP", "CBFPCONV", K::Number, "1.000"},
    {Pref::CarbonCoal, "CARBONFP", "CBFPCONV1", K::Number, "0.705"},
    {Pref::CarbonNaturalGas, "CARBONFP", "CBFPCONV2", K::Number, "0.419"},
    {Pref::CarbonOil, "CARBONFP", "CBFPCONV3", K::Number, "0.550"},
    {Pref::CarbonMode, "CARBONFP", "CFP", K::Integer, "0"},
    {Pref::CarbonWeightUnit, "CARBONFP", "CFPW", K::Integer, "0"},
    {Pref::CarbonTitle, "CARBONFP", "CFPDES", K::Text, ""},
    {Pref::OldPreparedBy, "CUSTOMREP", "PREP", K::Text, ""},
    {Pref::OldCompanyInfo, "CUSTOMREP", "CPINFO", K::Text, ""},
    {Pref::LogoFile, "CUSTOMREP", "LOGOFN", K::Text, ""},
    {Pref::ClosingLine1, "CUSTOMREP", "CL1", K::Text, ""},
    {Pref::ClosingLine2, "CUSTOMREP", "CL2", K::Text, ""},
    {Pref::PreparedBy, "USER", "PREP", K::Text, ""},
    {Pref::CompanyInfo, "USER", "CPINFO", K::Text, ""},
    {Pref::ShowCustomerInfo, "PROGRAM", "L1", K::Boolean, "1"},
    {Pref::ShowReportTitle, "PROGRAM", "L2", K::Boolean, "1"},
    {Pref::UseCustomLogo, "PROGRAM", "L3", K::Boolean, "0"},
    {Pref::RoundPrices, "PROGRAM", "L4", K::Boolean, "0"},
    {Pref::QuoteFollowUp, "PROGRAM", "L5", K::Boolean, "0"},
    {Pref::ShowWelcome, "PROGRAM", "L6", K::Boolean, "1"},
    {Pref::LetterheadPaper, "PROGRAM", "L7", K::Boolean, "0"},
    {Pref::PowerInKW, "PROGRAM", "PS", K::Boolean, "0"},
    {Pref::CurrencyMode, "PROGRAM", "CS", K::Integer, "1"},
    {Pref::CustomCurrency, "PROGRAM", "CC", K::Text, "-"},
    {Pref::ShowIntroduction, "PRG", "RS", K::Boolean, "1"},
    {Pref::ProgramPath, "PRG", "PROGRAMPATH", K::Text, ""},
    {Pref::ProgramVersion, "PRG", "PROGRAMVERSION", K::Text, ""},
    {Pref::Recent1, "FHIS", "H1", K::Text, ""},
    {Pref::Recent2, "FHIS", "H2", K::Text, ""},
    {Pref::Recent3, "FHIS", "H3", K::Text, ""},
    {Pref::Recent4, "FHIS", "H4", K::Text, ""},
}};

// Row i must hold Pref i, because row() indexes the table by the enum's value. A Pref added
// without a row in the same position makes the static_assert fail the build.
constexpr bool tableInEnumOrder()
{
    for (int i = 0; i < PrefCount; ++i) {
        if (static_cast<int>(Table[i].pref) != i)
            return false;
    }
    return true;
}
static_assert(tableInEnumOrder(), "the preference table is indexed by Pref");

PreferenceEntry toEntry(const Row &r)
{
    // The custom curves' default titles are the only defaults in the user's language.
    const bool title = r.pref == Pref::Custom1Title || r.pref == Pref::Custom2Title;
    // QT_TRANSLATE_NOOP only marks the two titles for extraction; the lookup happens here at run
    // time, under the same "PreferenceDefaults" context.
    return {QLatin1String(r.section), QLatin1String(r.name), r.kind,
            title ? QCoreApplication::translate("PreferenceDefaults", r.defaultText)
                  : QString::fromLatin1(r.defaultText)};
}

const Row &row(Pref pref)
{
    // There is no range check here: pref must be an enumerator below PrefCount.
    return Table[static_cast<int>(pref)];
}

} // namespace

PreferenceEntry PreferenceDefault(Pref pref)
{
    return toEntry(row(pref));
}

PreferenceEntry CurveSetting(CurveId id, int k)
{
    return {QStringLiteral("EFF"), CurvePointName(id, k), SettingKind::Number,
            QString::fromLatin1(DefaultCurveTexts(id)[k])};
}

Pref ProgramOption(int index)
{
    Q_ASSERT(index >= 0 && index < Preferences::OptionCount);
    // Relies on ShowCustomerInfo through LetterheadPaper being consecutive in Pref: index 0 gives
    // ShowCustomerInfo and index 6 gives LetterheadPaper.
    return static_cast<Pref>(static_cast<int>(Pref::ShowCustomerInfo) + index);
}

Pref RecentProject(int index)
{
    Q_ASSERT(index >= 0 && index <= static_cast<int>(Pref::Recent4) - static_cast<int>(Pref::Recent1));
    // Index 0 … 3 maps onto Recent1 … Recent4, which are consecutive in Pref.
    return static_cast<Pref>(static_cast<int>(Pref::Recent1) + index);
}

std::vector<PreferenceEntry> AllPreferences()
{
    std::vector<PreferenceEntry> all;
    // Reserves exactly the number of entries pushed below: every curve's points plus one entry per
    // table row.
    all.reserve(CurveCount * FlowPointCount + PrefCount);
    for (int c = 0; c < CurveCount; ++c) {
        for (int k = 0; k < FlowPointCount; ++k)
            all.push_back(CurveSetting(static_cast<CurveId>(c), k));
    }
    for (const Row &r : Table)
        all.push_back(toEntry(r));
    return all;
}

bool ReadBoolPref(const SettingsStore &reg, Pref pref)
{
    const Row &r = row(pref);
    // A default text such as "1" reads as true because its integer is above 0, the same rule
    // ReadBool applies to stored text.
    return reg.ReadBool(QLatin1String(r.section), QLatin1String(r.name), QLatin1String(r.defaultText).toInt() > 0);
}

int ReadIntegerPref(const SettingsStore &reg, Pref pref)
{
    const Row &r = row(pref);
    return reg.ReadInteger(QLatin1String(r.section), QLatin1String(r.name), QLatin1String(r.defaultText).toInt());
}

QString ReadStringPref(const SettingsStore &reg, Pref pref)
{
    // The default as the user's language gives it (the custom curves' titles), not the table's raw text.
    const Row &r = row(pref);
    return reg.ReadString(QLatin1String(r.section), QLatin1String(r.name), toEntry(r).defaultText);
}

void WriteBoolPref(SettingsStore &reg, Pref pref, bool value)
{
    const Row &r = row(pref);
    reg.WriteBool(QLatin1String(r.section), QLatin1String(r.name), value);
}

void WriteIntegerPref(SettingsStore &reg, Pref pref, int value)
{
    const Row &r = row(pref);
    reg.WriteInteger(QLatin1String(r.section), QLatin1String(r.name), value);
}

void WriteStringPref(SettingsStore &reg, Pref pref, const QString &text)
{
    const Row &r = row(pref);
    reg.WriteString(QLatin1String(r.section), QLatin1String(r.name), text);
}

namespace {

// A stored number: "." as the point, no grouping; surrounding blanks are tolerated.
bool storedNumber(const QString &text, double *value)
{
    // Blanks are trimmed first. Any comma then rejects the text, so "1,5" is no number even where
    // a comma is the decimal point.
    const QString t = text.trimmed();
    if (t.contains(u','))
        return false;
    bool ok = false;
    const double v = ParseNumber(t, Separators{}, &ok);
    // A number too large for a double reads as the largest one: that is no stored number either.
    if (!ok || !(std::fabs(v) < std::numeric_limits<double>::max()))
        return false;
    *value = v;
    return true;
}

} // namespace

double ReadNumberSetting(SettingsStore &reg, const QString &section, const QString &name, const QString &defaultText,
                         double min, double max)
{
    double v = 0;
    // Example: a stored "1.5" read with limits 0 … 1 is out of range, so the default text replaces
    // it in the store and the default's number is returned.
    if (storedNumber(reg.ReadString(section, name, defaultText), &v) && v >= min && v <= max)
        return v;
    // Writing the default back repairs the store, so the next read finds valid text.
    reg.WriteString(section, name, defaultText);
    // If the default text is itself no number, v keeps 0, because storedNumber only sets it on
    // success.
    storedNumber(defaultText, &v);
    return v;
}

double ReadNumberPref(SettingsStore &reg, Pref pref)
{
    const PreferenceEntry e = PreferenceDefault(pref);
    // Reads with the full double range as limits, so only unparsable text is repaired.
    return ReadNumberSetting(reg, e.section, e.name, e.defaultText);
}
