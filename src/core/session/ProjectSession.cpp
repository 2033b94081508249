#include "core/session/ProjectSession.h"

#include "core/AppState.h"
#include "core/engine/ComputeEstimate.h"
#include "core/engine/EstimateInputs.h"
#include "core/setup/PreferenceDefaults.h"

#include <QFileInfo>
#include <cmath>

namespace {

constexpr int VfdParameter = 20;
constexpr int FirstEditedCurveParameter = 21;
constexpr CurveId EditedCurves[] = {CurveId::Damper, CurveId::Vane, CurveId::Valve, CurveId::Custom1, CurveId::Custom2};

double defaultNumber(Pref pref)
{
    return PreferenceDefault(pref).defaultText.toDouble();
}

} // namespace

void ApplyStartupDefaults(AppState &s)
{
    for (int k = VfdParameter; k <= 78; ++k) {
        const ParameterRecord &r = s.params[k];
        s.params.setValue(k, RoundHalfAway(r.Value, r.decimals()));
    }
    s.curves = WorkingCurves::AfterStartup();
    s.params.setValue(VfdParameter, s.curves.driveEfficiency());
    int number = FirstEditedCurveParameter;
    for (CurveId id : EditedCurves) {
        for (double v : s.curves[id])
            s.params.setValue(number++, v);
    }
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
    s.project.CarbonFootprintMode = PreferenceDefault(Pref::CarbonMode).defaultText.toInt();
    s.project.CarbonWeightUnit = PreferenceDefault(Pref::CarbonWeightUnit).defaultText.toInt();
    s.project.Extensions.clear();
}

void TakeSettingsFromParameters(AppState &s)
{
    const ParameterTable &t = s.params;
    s.curves[CurveId::Vfd].fill(t.value(VfdParameter));
    int number = FirstEditedCurveParameter;
    for (CurveId id : EditedCurves) {
        for (int k = 0; k < FlowPointCount; ++k)
            s.curves[id][k] = t.value(number++);
    }
    s.project.Selection.custom1 = std::lround(t.value(71)) > 0;
    s.project.Selection.custom2 = std::lround(t.value(72)) > 0;
    s.project.Carbon = CarbonFactors{t.value(74), t.value(76), t.value(77), t.value(78)};
}

double PowerFactorFor(bool powerInKW)
{
    return powerInKW ? 1.0 : 0.7457;
}

Application ApplicationOf(const ProjectState &project)
{
    return project.ApplicationType == 2 ? Application::Pump : Application::Fan;
}

QString ProjectBaseName(const ProjectState &project)
{
    return project.ProjectFileName.isEmpty() ? QStringLiteral("Brisel_Project")
                                             : QFileInfo(project.ProjectFileName).completeBaseName();
}

bool SetLoadedApplication(ProjectState &project, int loadedApplication)
{
    if (loadedApplication != 1 && loadedApplication != 2)
        return false;
    project.ApplicationType = loadedApplication;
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
    return BuildResults(s.estimate.of(app), app, settings);
}
