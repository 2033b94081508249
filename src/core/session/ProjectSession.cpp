/*
 * Builds the project side of the application state: start-up defaults, loading a project file into
 * parameters and project settings, and running the estimate and its results rows. Opening resets
 * through StartFromDefaults, which ends in ApplyStartupDefaults, then runs the file's load pass,
 * then SetLoadedApplication and TakeSettingsFromParameters. That order makes the working curves
 * follow what the file put into the parameters. The estimate functions read the curves, power unit
 * and separators held in the same state.
 */
#include "core/session/ProjectSession.h"

#include "core/AppState.h"
#include "core/engine/ComputeEstimate.h"
#include "core/engine/EstimateInputs.h"
#include "core/files/SafeFileName.h"
#include "core/params/CurveParameters.h"
#include "core/params/ProjectFile.h"
#include "core/setup/PreferenceDefaults.h"
#include "core/setup/SettingsTransfers.h"

#include <QFileInfo>
#include <cmath>

namespace {

double defaultNumber(Pref pref)
{
    return PreferenceDefault(pref).defaultText.toDouble();
}

} // namespace

void ApplyStartupDefaults(AppState &s)
{
    // Each parameter from VfdParameter through 78 passes through RoundHalfAway at its own
    // decimals, so its value matches what its field shows.
    for (int k = VfdParameter; k <= 78; ++k) {
        const ParameterRecord &r = s.params[k];
        s.params.setValue(k, RoundHalfAway(r.Value, r.decimals()));
    }
    s.curves = WorkingCurves::AfterStartup();
    // Written after the rounding loop, so the fresh curves' drive efficiency replaces whatever the
    // loop left in VfdParameter.
    s.params.setValue(VfdParameter, s.curves.driveEfficiency());
    // Edited curves go point by point into consecutive parameters from FirstEditedCurveParameter.
    // The order of EditedCurves and of each curve's points decides which parameter holds which
    // point, and TakeSettingsFromParameters reads them back in that same order.
    int number = FirstEditedCurveParameter;
    for (CurveId id : EditedCurves) {
        for (double v : s.curves[id])
            s.params.setValue(number++, v);
    }
    // The carbon factors come from the preference table's default texts, not from the user's
    // stored preferences.
    s.project.Carbon = CarbonFactors{defaultNumber(Pref::CarbonUser), defaultNumber(Pref::CarbonCoal),
                                     defaultNumber(Pref::CarbonNaturalGas), defaultNumber(Pref::CarbonOil)};
    s.project.CustomTitle1 = PreferenceDefault(Pref::Custom1Title).defaultText;
    s.project.CustomTitle2 = PreferenceDefault(Pref::Custom2Title).defaultText;
    s.project.CarbonFootprintTitle = PreferenceDefault(Pref::CarbonTitle).defaultText;
}

void StartFromDefaults(AppState &s)
{
    s.params.ResetToDefaults();
    ApplyStartupDefaults(s);
    // A default code that UnitFromCode rejects falls back to coal here, and to pounds for the
    // weight unit below.
    s.project.CarbonFootprintMode =
        UnitFromCode<CarbonFuel>(PreferenceDefault(Pref::CarbonMode).defaultText.toInt()).value_or(CarbonFuel::Coal);
    s.project.CarbonWeightUnit = UnitFromCode<WeightUnit>(PreferenceDefault(Pref::CarbonWeightUnit).defaultText.toInt())
                                     .value_or(WeightUnit::Pounds);
    s.project.Extensions.clear();
}

ProjectReadResult OpenProject(AppState &s, const QString &path, Prompter &prompter, bool withCheckPass)
{
    // When the check pass fails, the function returns before StartFromDefaults, so the reset is
    // never reached.
    if (withCheckPass && !ReadProjectFile(path, ReadPass::Check, s.params, s.project, prompter))
        return {};
    StartFromDefaults(s);
    ProjectReadResult loaded = ReadProjectFile(path, ReadPass::Load, s.params, s.project, prompter);
    if (!loaded)
        return loaded;
    // Only codes 1 and 2 set the application; callers such as OpenProjectFile use HasEstimate to
    // turn the others away.
    SetLoadedApplication(s.project, loaded.LoadedApplication);
    // Must follow the load pass, because it copies the freshly loaded parameters into the working
    // curves, custom selections and carbon factors.
    TakeSettingsFromParameters(s);
    return loaded;
}

double PowerFactorFor(bool powerInKW)
{
    return powerInKW ? 1.0 : 0.7457;
}

Application ApplicationOf(const ProjectState &project)
{
    return project.ApplicationType;
}

QString ProjectBaseName(const ProjectState &project)
{
    // completeBaseName drops only the last suffix: "plant.v2.kvr" gives "plant.v2".
    return project.ProjectFileName.isEmpty() ? QStringLiteral("Brisel_Project")
                                             : QFileInfo(project.ProjectFileName).completeBaseName();
}

bool HasEstimate(const ProjectReadResult &loaded)
{
    return loaded.LoadedApplication == 1 || loaded.LoadedApplication == 2;
}

QString ProposedProjectBaseName(const ProjectState &project, const QString &projectName)
{
    // The typed project name counts only while the project has no file; if SafeFileBaseName leaves
    // nothing of it, ProjectBaseName decides.
    if (project.ProjectFileName.isEmpty()) {
        const QString typed = SafeFileBaseName(projectName);
        if (!typed.isEmpty())
            return typed;
    }
    return ProjectBaseName(project);
}

bool SetLoadedApplication(ProjectState &project, int loadedApplication)
{
    if (loadedApplication != 1 && loadedApplication != 2)
        return false;
    project.ApplicationType = Application(loadedApplication);
    project.ApplicationName = loadedApplication == 1 ? QStringLiteral("FAN") : QStringLiteral("PUMP");
    return true;
}

void ComputeProjectEstimate(AppState &s, const EstimateInputs &inputs, Application app)
{
    ComputeEstimate(s.estimate, app, inputs, s.curves, PowerFactorFor(s.project.PowerInKW), s.project.Seps);
}

void ComputeProjectEstimate(AppState &s, const EstimateInputs &inputs)
{
    ComputeProjectEstimate(s, inputs, ApplicationOf(s.project));
}

ResultsView ProjectResults(const AppState &s, const ResultsSettings &settings)
{
    const Application app = ApplicationOf(s.project);
    // Rows come from the estimate slot of the current application, which ComputeProjectEstimate
    // fills.
    return BuildResults(s.estimate.of(app), app, settings);
}
