/*
 * Moves settings between the settings store, the setup dialog's fields and the program state.
 * Load_OPT2 fills the fields and state from the store when no project is open, writes everything
 * back through Save_Opt, and then moves the fields into the state. Load_OPT does the same reads
 * for an open project but lets the project's parameters win. Save_Opt stores the dialog's fields
 * and updates the state from them, and StoreProjectSettings stores the open project's units and
 * carbon settings. Every writer opens a Batch, so its writes reach the store together.
 */
#include "core/setup/SettingsTransfers.h"

#include "core/AppState.h"
#include "core/params/CurveParameters.h"
#include "core/params/ParameterNumbers.h"
#include "core/setup/LocaleUnits.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"
#include "core/setup/SetupFieldTransfer.h"
#include "core/setup/SetupFields.h"
#include "core/setup/SetupShow.h"

#include <algorithm>
#include <cmath>

// Drops thousand separators and turns the decimal separator into ".". Example: with "." as the
// thousand separator and "," as the decimal one, "1.234,5" becomes "1234.5". Any other character
// passes through unchanged.
QString StoredNumberText(const QString &fieldText, const Separators &seps)
{
    QString t;
    t.reserve(fieldText.size());
    for (QChar c : fieldText) {
        if (c == seps.thousand)
            continue;
        t += c == seps.decimal ? QChar(u'.') : c;
    }
    return t;
}

namespace {

// These limits cut texts only as they go into the state; the store and the fields keep the full
// texts.
constexpr int TitleLength = 30;
constexpr int ClosingLineLength = 80;
constexpr int CustomCurrencyLength = 5;
constexpr int CurrencyTextLength = 10;

// A stored number that a parameter takes: outside the parameter's limits it is repaired like an invalid text.
double readForParameter(SettingsStore &reg, const PreferenceEntry &e, const ParameterRecord &r)
{
    return ReadNumberSetting(reg, e.section, e.name, e.defaultText, r.Min, r.Max);
}

// The stored curves into the working curves (invalid texts are repaired), and the carbon factors.
void readCurvesAndCarbon(AppState &state, SettingsStore &reg)
{
    const ParameterTable &params = state.params;
    // Fills every point of every curve, the Vfd curve included. Load_OPT then replaces what the
    // parameters cover.
    for (int c = 0; c < CurveCount; ++c) {
        const CurveId id = static_cast<CurveId>(c);
        for (int k = 0; k < FlowPointCount; ++k) {
            // Every curve point has the limits of the curve parameters (0 … 1).
            state.curves[id][k] = readForParameter(reg, CurveSetting(id, k), params[VfdParameter]);
        }
    }
    CarbonFactors &carbon = state.project.Carbon;
    // Each factor is bounded by its own parameter's limits, so an out-of-range stored factor is
    // replaced by its default in the store.
    carbon.user = readForParameter(reg, PreferenceDefault(Pref::CarbonUser), params[Param::CarbonUser]);
    carbon.coal = readForParameter(reg, PreferenceDefault(Pref::CarbonCoal), params[Param::CarbonCoal]);
    carbon.naturalGas =
        readForParameter(reg, PreferenceDefault(Pref::CarbonNaturalGas), params[Param::CarbonNaturalGas]);
    carbon.oil = readForParameter(reg, PreferenceDefault(Pref::CarbonOil), params[Param::CarbonOil]);
}

void readSelection(AppState &state, const SettingsStore &reg, SetupFields &fields)
{
    MethodSelection &sel = state.project.Selection;
    sel.damper = ReadBoolPref(reg, Pref::DamperSelected);
    sel.inletVane = ReadBoolPref(reg, Pref::InletVaneSelected);
    sel.valve = ReadBoolPref(reg, Pref::ValveSelected);
    sel.custom1 = ReadBoolPref(reg, Pref::Custom1Selected);
    sel.custom2 = ReadBoolPref(reg, Pref::Custom2Selected);
    // Only the two custom choices are mirrored into fields here; the damper, inlet-vane and valve
    // fields are not set by this function.
    fields.CUST1SELECT = sel.custom1;
    fields.CUST2SELECT = sel.custom2;
}

void readReportTexts(AppState &state, const SettingsStore &reg, SetupFields &fields)
{
    fields.PRBY = ReadStringPref(reg, Pref::OldPreparedBy);
    fields.CompanyInfo = ReadStringPref(reg, Pref::OldCompanyInfo);
    state.prefs.LogoFileName = ReadStringPref(reg, Pref::LogoFile);
    // The field takes the logo name uncut; the closing lines below keep their full text in the
    // fields and at most 80 characters in the state.
    fields.LOGOFILEN = state.prefs.LogoFileName;
    fields.Closing_Line1 = ReadStringPref(reg, Pref::ClosingLine1);
    fields.Closing_Line2 = ReadStringPref(reg, Pref::ClosingLine2);
    state.prefs.ClosingLine1 = fields.Closing_Line1.left(ClosingLineLength);
    state.prefs.ClosingLine2 = fields.Closing_Line2.left(ClosingLineLength);
}

void readOptions(AppState &state, const SettingsStore &reg, SetupFields *fields)
{
    for (int i = 0; i < Preferences::OptionCount; ++i) {
        state.prefs.option(i) = ReadBoolPref(reg, ProgramOption(i));
        // fields is null when called from Load_OPT, which updates the state's options but leaves
        // the option fields as they were.
        if (fields)
            fields->L[i] = state.prefs.option(i);
    }
}

void readUserTexts(const SettingsStore &reg, SetupFields &fields)
{
    // Both loaders call this after readReportTexts, so PRBY and CompanyInfo end with these USER
    // values, or with their empty defaults when missing.
    fields.PRBY = ReadStringPref(reg, Pref::PreparedBy);
    fields.CompanyInfo = ReadStringPref(reg, Pref::CompanyInfo);
}

void readPowerUnit(AppState &state, const SettingsStore &reg, SetupFields &fields)
{
    // The state takes the field's KW after checkPowerUnit, so the field and the project always
    // agree on the unit.
    fields.checkPowerUnit(ReadBoolPref(reg, Pref::PowerInKW));
    state.project.PowerInKW = fields.KW;
}

// A stored choice out of range becomes the dollar, in the store as well.
void readCurrency(AppState &state, SettingsStore &reg, SetupFields &fields)
{
    // The field gets the full custom text; the state keeps at most 5 characters of it.
    const QString custom = ReadStringPref(reg, Pref::CustomCurrency);
    state.project.CustomCurrency = custom.left(CustomCurrencyLength);
    fields.CURRCUSTOM = custom;

    SetupFields::checkOnly(fields.CUR, -1);
    // A stored code that UnitFromCode rejects becomes the dollar and is written back, so the next
    // read finds a valid code.
    const std::optional<Currency> stored = UnitFromCode<Currency>(ReadIntegerPref(reg, Pref::CurrencyMode));
    const Currency mode = stored.value_or(Currency::Dollar);
    if (!stored)
        WriteIntegerPref(reg, Pref::CurrencyMode, UnitCode(mode));
    SetupFields::checkOnly(fields.CUR, UnitCode(mode));
    state.project.ApplyCurrencyMode(mode);
}

// An out-of-range choice checks the first button and leaves the variable as it was.
void readCarbonChoice(AppState &state, const SettingsStore &reg, SetupFields &fields)
{
    SetupFields::checkOnly(fields.CFP, -1);
    // A rejected code checks button 0 and keeps whatever CarbonFootprintMode already held, such as
    // the value from StartFromDefaults or a loaded project; the weight unit below follows the same
    // rule.
    if (const auto fuel = UnitFromCode<CarbonFuel>(ReadIntegerPref(reg, Pref::CarbonMode))) {
        state.project.CarbonFootprintMode = *fuel;
        SetupFields::checkOnly(fields.CFP, UnitCode(*fuel));
    } else {
        SetupFields::checkOnly(fields.CFP, 0);
    }

    SetupFields::checkOnly(fields.W, -1);
    if (const auto weight = UnitFromCode<WeightUnit>(ReadIntegerPref(reg, Pref::CarbonWeightUnit))) {
        state.project.CarbonWeightUnit = *weight;
        SetupFields::checkOnly(fields.W, UnitCode(*weight));
    } else {
        SetupFields::checkOnly(fields.W, 0);
    }
}

} // namespace

void Load_OPT2(AppState &state, SettingsStore &reg, SetupFields &fields)
{
    // The Batch holds every write in this load, including those of Save_Opt and its own nested
    // Batch. The count of open batches makes only this outermost one flush, when the function
    // returns.
    const SettingsStore::Batch batch(reg);
    // The fields start from the current state, then the store's values overwrite them piece by
    // piece; Set_Fields runs again in the other direction at the end.
    Set_Fields(state, fields, TransferDirection::ToFields);
    readCurvesAndCarbon(state, reg);
    readSelection(state, reg, fields);

    state.project.CustomTitle1 = ReadStringPref(reg, Pref::Custom1Title);
    state.project.CustomTitle2 = ReadStringPref(reg, Pref::Custom2Title);
    // The fields keep the full titles, while the state keeps at most 30 characters.
    fields.CustomTitle1 = state.project.CustomTitle1;
    fields.CustomTitle2 = state.project.CustomTitle2;
    state.project.CustomTitle1.truncate(TitleLength);
    state.project.CustomTitle2.truncate(TitleLength);

    readReportTexts(state, reg, fields);
    readOptions(state, reg, &fields);
    readUserTexts(reg, fields);
    // Must come before readPowerUnit and readCurrency, so that a first start reads the locale's
    // units rather than the table's defaults. Load_OPT does not seed.
    SeedUnitsFromLocale(reg, QLocale::system());
    readPowerUnit(state, reg, fields);
    readCurrency(state, reg, fields);
    readCarbonChoice(state, reg, fields);
    state.project.CarbonFootprintTitle = ReadStringPref(reg, Pref::CarbonTitle);
    fields.CFPDES = state.project.CarbonFootprintTitle;

    // The curve fields must show the curves just read, because Save_Opt below parses those field
    // texts back into the store and into state.curves.
    ShowCurveFields(state, fields);
    // Writing everything back creates the values a first start does not find.
    Save_Opt(state, reg, fields);
    // Runs after Save_Opt, so the state takes the values the fields hold once everything has been
    // stored.
    Set_Fields(state, fields, TransferDirection::FromFields);
}

void Load_OPT(AppState &state, SettingsStore &reg, SetupFields &fields)
{
    const SettingsStore::Batch batch(reg);
    // The stored curves are still read, so that invalid texts get repaired, but the project's values win.
    readCurvesAndCarbon(state, reg);
    readSelection(state, reg, fields);
    // Runs after readCurvesAndCarbon and readSelection, so the project's parameters replace the
    // curves it covers, the custom selections and the carbon factors just read. Damper, inlet-vane
    // and valve selections stay as the store gave them.
    TakeSettingsFromParameters(state);
    // The custom fields follow the project's values, not the store's values that readSelection put
    // there.
    fields.CUST1SELECT = state.project.Selection.custom1;
    fields.CUST2SELECT = state.project.Selection.custom2;

    readReportTexts(state, reg, fields);
    readOptions(state, reg, nullptr);
    readUserTexts(reg, fields);
    readPowerUnit(state, reg, fields);
    readCurrency(state, reg, fields);
    readCarbonChoice(state, reg, fields);
    state.project.CarbonFootprintTitle = ReadStringPref(reg, Pref::CarbonTitle);
    fields.CFPDES = state.project.CarbonFootprintTitle;
    // The titles of the open project, which the next save writes.
    fields.CustomTitle1 = state.project.CustomTitle1;
    fields.CustomTitle2 = state.project.CustomTitle2;
}

void StoreProjectSettings(const AppState &state, SettingsStore &reg)
{
    const SettingsStore::Batch batch(reg);
    const ProjectState &project = state.project;
    WriteBoolPref(reg, Pref::PowerInKW, project.PowerInKW);
    WriteIntegerPref(reg, Pref::CurrencyMode, UnitCode(project.CurrencyMode));
    WriteStringPref(reg, Pref::CustomCurrency, project.CustomCurrency);
    WriteIntegerPref(reg, Pref::CarbonMode, UnitCode(project.CarbonFootprintMode));
    WriteIntegerPref(reg, Pref::CarbonWeightUnit, UnitCode(project.CarbonWeightUnit));
    WriteStringPref(reg, Pref::CarbonTitle, project.CarbonFootprintTitle);
    // Factors are written from the parameters with each parameter's decimals, not from
    // project.Carbon.
    const std::pair<Pref, int> factors[] = {{Pref::CarbonUser, Param::CarbonUser},
                                            {Pref::CarbonCoal, Param::CarbonCoal},
                                            {Pref::CarbonNaturalGas, Param::CarbonNaturalGas},
                                            {Pref::CarbonOil, Param::CarbonOil}};
    for (const auto &[pref, parameter] : factors) {
        const ParameterRecord &r = state.params[parameter];
        WriteStringPref(reg, pref, PlainDecimalText(r.Value, r.decimals()));
    }
}

void Save_Opt(AppState &state, SettingsStore &reg, SetupFields &fields)
{
    const SettingsStore::Batch batch(reg);
    const Separators &seps = state.project.Seps;
    ProjectState &project = state.project;

    // Each point is stored as its field text in stored form and parsed into the working curve with
    // the project's separators. The next load's ReadNumberSetting repairs any text outside the
    // curve limits.
    for (int c = 0; c < CurveCount; ++c) {
        const CurveId id = static_cast<CurveId>(c);
        for (int k = 0; k < FlowPointCount; ++k) {
            const PreferenceEntry e = CurveSetting(id, k);
            reg.WriteString(e.section, e.name, StoredNumberText(fields.curve(id, k), seps));
            state.curves[id][k] = ParseNumber(fields.curve(id, k), seps);
        }
    }

    WriteStringPref(reg, Pref::Custom1Title, fields.CustomTitle1);
    WriteStringPref(reg, Pref::Custom2Title, fields.CustomTitle2);
    project.CustomTitle1 = fields.CustomTitle1.left(TitleLength);
    project.CustomTitle2 = fields.CustomTitle2.left(TitleLength);

    WriteBoolPref(reg, Pref::DamperSelected, fields.DAMPERSELECT);
    WriteBoolPref(reg, Pref::InletVaneSelected, fields.INLETVANESELECT);
    WriteBoolPref(reg, Pref::ValveSelected, fields.VALVESELECT);
    WriteBoolPref(reg, Pref::Custom1Selected, fields.CUST1SELECT);
    WriteBoolPref(reg, Pref::Custom2Selected, fields.CUST2SELECT);
    project.Selection = {fields.DAMPERSELECT, fields.INLETVANESELECT, fields.VALVESELECT, fields.CUST1SELECT,
                         fields.CUST2SELECT};

    for (int i = 0; i < Preferences::OptionCount; ++i)
        WriteBoolPref(reg, ProgramOption(i), fields.L[i]);

    // When the first checked carbon button gives a code that UnitFromCode rejects, or none is
    // checked, the fuel falls back to coal.
    const CarbonFuel fuel = UnitFromCode<CarbonFuel>(SetupFields::firstChecked(fields.CFP)).value_or(CarbonFuel::Coal);
    WriteIntegerPref(reg, Pref::CarbonMode, UnitCode(fuel));
    project.CarbonFootprintMode = fuel;
    // Kilograms only when the second weight button is checked and the first is not; both checked,
    // or neither, stores pounds.
    const WeightUnit weight = fields.W[1] && !fields.W[0] ? WeightUnit::Kilograms : WeightUnit::Pounds;
    WriteIntegerPref(reg, Pref::CarbonWeightUnit, UnitCode(weight));
    project.CarbonWeightUnit = weight;

    WriteStringPref(reg, Pref::CarbonTitle, fields.CFPDES);
    project.CarbonFootprintTitle = fields.CFPDES;
    WriteStringPref(reg, Pref::CarbonUser, StoredNumberText(fields.CFPLBS, seps));
    WriteStringPref(reg, Pref::CarbonCoal, StoredNumberText(fields.CFPLBS1, seps));
    WriteStringPref(reg, Pref::CarbonNaturalGas, StoredNumberText(fields.CFPLBS2, seps));
    WriteStringPref(reg, Pref::CarbonOil, StoredNumberText(fields.CFPLBS3, seps));

    WriteBoolPref(reg, Pref::PowerInKW, fields.KW);
    project.PowerInKW = fields.KW;

    // Only the first checked button counts. The custom text enters the state only when that button
    // is the user-defined one: CustomCurrency keeps 5 characters and CurrencySymbol up to 10.
    const std::optional<Currency> currency = UnitFromCode<Currency>(SetupFields::firstChecked(fields.CUR));
    if (currency == Currency::UserDefined)
        project.CustomCurrency = fields.CURRCUSTOM.left(CustomCurrencyLength);
    // With no choice checked the dollar applies, in the store and in the program alike.
    const Currency mode = currency.value_or(Currency::Dollar);
    WriteIntegerPref(reg, Pref::CurrencyMode, UnitCode(mode));
    project.ApplyCurrencyMode(mode);
    // Assigned after ApplyCurrencyMode, so the field's text is the symbol that remains.
    if (currency == Currency::UserDefined)
        project.CurrencySymbol = fields.CURRCUSTOM.left(CurrencyTextLength);
    // The custom text is stored even when another currency is chosen, so it is still there if the
    // user switches back.
    WriteStringPref(reg, Pref::CustomCurrency, fields.CURRCUSTOM);

    for (int i = 0; i < Preferences::OptionCount; ++i)
        state.prefs.option(i) = fields.L[i];

    WriteStringPref(reg, Pref::LogoFile, fields.LOGOFILEN);
    state.prefs.LogoFileName = fields.LOGOFILEN;
    WriteStringPref(reg, Pref::ClosingLine1, fields.Closing_Line1);
    WriteStringPref(reg, Pref::ClosingLine2, fields.Closing_Line2);
    state.prefs.ClosingLine1 = fields.Closing_Line1.left(ClosingLineLength);
    state.prefs.ClosingLine2 = fields.Closing_Line2.left(ClosingLineLength);

    WriteStringPref(reg, Pref::PreparedBy, fields.PRBY);
    WriteStringPref(reg, Pref::CompanyInfo, fields.CompanyInfo);

    // CST01 and CST02 mirror the custom selections as 1 or 0 and go into the parameters that
    // TakeSettingsFromParameters reads back.
    fields.CST01 = project.Selection.custom1 ? 1 : 0;
    fields.CST02 = project.Selection.custom2 ? 1 : 0;
    state.params.setValue(Param::Custom1Selected, fields.CST01);
    state.params.setValue(Param::Custom2Selected, fields.CST02);

    // The state's factors are parsed from the same field texts that were just stored.
    CarbonFactors &carbon = project.Carbon;
    carbon.coal = ParseNumber(fields.CFPLBS1, seps);
    carbon.naturalGas = ParseNumber(fields.CFPLBS2, seps);
    carbon.oil = ParseNumber(fields.CFPLBS3, seps);
    carbon.user = ParseNumber(fields.CFPLBS, seps);
}

void SET_DEFAULT(AppState &state, SetupFields &fields)
{
    for (int c = 0; c < CurveCount; ++c) {
        const CurveId id = static_cast<CurveId>(c);
        // Only the curves, the custom selections and the titles are reset. Nothing is written to
        // the store here, so the defaults are stored only by a following save.
        state.curves[id] = DefaultCurve(id);
    }
    // The carbon factors keep their values, and 3 decimals as everywhere else, so that a following
    // "&Ok" stores them unrounded.
    ShowCurveFields(state, fields);

    fields.CUST1SELECT = false;
    fields.CUST2SELECT = false;
    fields.CST01 = 0;
    fields.CST02 = 0;
    state.project.Selection.custom1 = false;
    state.project.Selection.custom2 = false;
    state.project.CustomTitle1.clear();
    state.project.CustomTitle2.clear();
    fields.CustomTitle1.clear();
    fields.CustomTitle2.clear();
}

void TakeSettingsFromParameters(AppState &s)
{
    const ParameterTable &t = s.params;
    // The Vfd curve is one value repeated at every point, taken from VfdParameter.
    s.curves[CurveId::Vfd].fill(t.value(VfdParameter));
    // Reads the edited-curve points in the same order ApplyStartupDefaults wrote them, starting at
    // FirstEditedCurveParameter.
    int number = FirstEditedCurveParameter;
    for (CurveId id : EditedCurves) {
        for (int k = 0; k < FlowPointCount; ++k)
            s.curves[id][k] = t.value(number++);
    }
    // lround(v) > 0 decides the selection: 0.4 reads as not selected, while 0.5 and 1 read as
    // selected.
    s.project.Selection.custom1 = std::lround(t.value(Param::Custom1Selected)) > 0;
    s.project.Selection.custom2 = std::lround(t.value(Param::Custom2Selected)) > 0;
    s.project.Carbon = CarbonFactors{t.value(Param::CarbonUser), t.value(Param::CarbonCoal),
                                     t.value(Param::CarbonNaturalGas), t.value(Param::CarbonOil)};
}
