/*
 * Copies the program state into SetupFields for display. FillSetupFields sets the power unit and
 * currency buttons and the option check boxes, then lets ShowCurveFields format the curves and
 * carbon factors. It then copies the titles, selections and report texts. Numbers use the
 * project's separators, and only the prepared-by and company texts are read from the settings
 * store.
 */
#include "core/setup/SetupShow.h"

#include "core/AppState.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsStore.h"
#include "core/setup/SetupFields.h"

void ShowCurveFields(const AppState &state, SetupFields &fields)
{
    const Separators &seps = state.project.Seps;
    for (int c = 0; c < CurveCount; ++c) {
        const CurveId id = static_cast<CurveId>(c);
        for (int k = 0; k < FlowPointCount; ++k)
            fields.curve(id, k) = FormatGrouped(3, state.curves[id][k], seps);
    }
    const CarbonFactors &carbon = state.project.Carbon;
    fields.CFPLBS = FormatGrouped(3, carbon.user, seps);
    fields.CFPLBS1 = FormatGrouped(3, carbon.coal, seps);
    fields.CFPLBS2 = FormatGrouped(3, carbon.naturalGas, seps);
    fields.CFPLBS3 = FormatGrouped(3, carbon.oil, seps);
}

void FillSetupFields(const AppState &state, const SettingsStore &reg, SetupFields &fields)
{
    const ProjectState &project = state.project;
    // Checking kW unchecks HP; unchecking it leaves HP as the last load set it.
    fields.KW = project.PowerInKW;
    if (fields.KW)
        fields.HP = false;
    // A UnitCode outside 0 … 3 leaves every currency button unchecked.
    SetupFields::checkOnly(fields.CUR, UnitCode(project.CurrencyMode));

    // Only the first Preferences::OptionCount check boxes are set; any others keep the values the
    // fields already held.
    for (int i = 0; i < Preferences::OptionCount; ++i)
        fields.L[i] = state.prefs.option(i);

    ShowCurveFields(state, fields);

    fields.CustomTitle1 = project.CustomTitle1;
    fields.CustomTitle2 = project.CustomTitle2;
    fields.DAMPERSELECT = project.Selection.damper;
    fields.INLETVANESELECT = project.Selection.inletVane;
    fields.VALVESELECT = project.Selection.valve;
    fields.CUST1SELECT = project.Selection.custom1;
    fields.CUST2SELECT = project.Selection.custom2;

    fields.LOGOFILEN = state.prefs.LogoFileName;
    fields.Closing_Line1 = state.prefs.ClosingLine1;
    fields.Closing_Line2 = state.prefs.ClosingLine2;

    // Read from the store rather than the program state, unlike the other texts.
    fields.PRBY = ReadStringPref(reg, Pref::PreparedBy);
    fields.CompanyInfo = ReadStringPref(reg, Pref::CompanyInfo);
}
