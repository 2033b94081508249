// kelvadra-cli: the estimate of a project without a window.
#include "core/AppState.h"
#include "cli/ChartCommand.h"
#include "cli/ConsolePrompter.h"
#include "cli/EstimateOutput.h"
#include "core/engine/ComputeEstimate.h"
#include "core/params/ProjectFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <cstdio>

namespace {

const char *Usage =
    "usage: kelvadra-cli estimate [--pump] [--json]\n"
    "       kelvadra-cli estimate FILE.KVD [--json]\n"
    "       kelvadra-cli chart FILE.KVD --data cost|hours|time [--graph-type 1-6] [--flat] --output OUT\n"
    "  Prints the annual costs, savings, energy, CO2 and payback of a project: with every default (a fan,\n"
    "  or a pump with --pump), or of the project file FILE.KVD, opened as the program opens it. A file's\n"
    "  figures come from the file alone, never from the user's settings. --json prints one JSON object\n"
    "  instead of a table. Exit status: 0 done, 1 the file could not be read or was rejected, 2 usage.\n";

int usage()
{
    std::fputs(Usage, stderr);
    return 2;
}

// The state a first start leaves: every preference at its default, curves and factors read back at 3 decimals
// and copied into parameters 20-78 as the setup fields show them.
void applyStartupDefaults(AppState &s)
{
    for (int k = 20; k <= 78; ++k) {
        const ParameterRecord &r = s.params[k];
        s.params.setValue(k, RoundHalfAway(r.Value, r.decimals()));
    }
    s.curves = WorkingCurves::AfterStartup();
    s.project.Carbon = CarbonFactors{1.0, 0.705, 0.419, 0.55};
    s.params.setValue(20, s.curves.driveEfficiency());
    int number = 21;
    for (CurveId id : {CurveId::Damper, CurveId::Vane, CurveId::Valve, CurveId::Custom1, CurveId::Custom2}) {
        for (double v : s.curves[id])
            s.params.setValue(number++, v);
    }
    s.project.CustomTitle1 = QStringLiteral("Custom Control 1");
    s.project.CustomTitle2 = QStringLiteral("Custom Control 2");
    s.project.CarbonFootprintTitle.clear();
}

// The engine's working copies as the program takes them from the parameters once a project is open.
void takeSettingsFromParameters(AppState &s)
{
    const ParameterTable &t = s.params;
    auto curve = [&](CurveId id, int first) {
        for (int k = 0; k < FlowPointCount; ++k)
            s.curves[id][k] = static_cast<double>(t.value(first + k));
    };
    for (int k = 0; k < FlowPointCount; ++k)
        s.curves[CurveId::Vfd][k] = static_cast<double>(t.value(20));
    curve(CurveId::Damper, 21);
    curve(CurveId::Vane, 31);
    curve(CurveId::Valve, 41);
    curve(CurveId::Custom1, 51);
    curve(CurveId::Custom2, 61);
    s.project.Carbon = CarbonFactors{t.value(74), t.value(76), t.value(77), t.value(78)};
    s.project.Selection.custom1 = std::lround(t.value(71)) > 0;
    s.project.Selection.custom2 = std::lround(t.value(72)) > 0;
}

// Opens a project as the program's open command does: the check pass, then the load pass.
bool openProject(AppState &s, const QString &path)
{
    if (!ReadProjectFile(path, ReadPass::Check, s.params, s.project, s.prompter))
        return false;
    const ProjectReadResult loaded = ReadProjectFile(path, ReadPass::Load, s.params, s.project, s.prompter);
    if (!loaded)
        return false;
    switch (loaded.LoadedApplication) {
    case 1:
        s.project.ApplicationType = 1;
        s.project.ApplicationName = QStringLiteral("FAN");
        break;
    case 2:
        s.project.ApplicationType = 2;
        s.project.ApplicationName = QStringLiteral("PUMP");
        break;
    default:
        s.prompter.message(MsgIcon::Error, QStringLiteral("Only fan and pump projects have an estimate."),
                           MsgButtons::Ok);
        return false;
    }
    takeSettingsFromParameters(s);
    return true;
}

CliEstimate estimate(AppState &s)
{
    const ProjectState &p = s.project;
    const Application app = p.ApplicationType == 2 ? Application::Pump : Application::Fan;
    const double powerFactor = p.PowerInKW ? 1.0 : 0.7457;
    const EstimateInputs in = EstimateInputs::FromParameters(s.params, p.Seps);
    ComputeEstimate(s.estimate, app, in, s.curves, powerFactor, p.Seps);

    ResultsSettings rs = ResultsSettings::FromProject(p);
    rs.yearlyIncentive = in.yearlyIncentive;

    CliEstimate out;
    out.app = app;
    out.powerInKW = p.PowerInKW;
    out.figures = s.estimate.of(app);
    out.view = BuildResults(out.figures, app, rs);
    out.currencySymbol = p.CurrencySymbol;
    out.perPointMethods = MethodsWithArrays(app);
    return out;
}

// The chart command's project: opened and estimated as `estimate FILE.KVD` does it.
bool openAndEstimate(AppState &state, const QString &file)
{
    state.params.DefineAllParameters();
    state.project.Seps = ChooseSeparators(QLocale::system());
    applyStartupDefaults(state);
    if (!openProject(state, file))
        return false;
    estimate(state);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "chart") == 0)
        return ChartCommand(argc, argv, openAndEstimate);
    QCoreApplication qapp(argc, argv);
    QStringList args = qapp.arguments().mid(1);
    if (args.isEmpty() || args.takeFirst() != QLatin1String("estimate"))
        return usage();
    bool pump = false;
    bool json = false;
    QString file;
    for (const QString &a : args) {
        if (a == QLatin1String("--pump"))
            pump = true;
        else if (a == QLatin1String("--json"))
            json = true;
        else if (a.startsWith(u'-') || !file.isEmpty())
            return usage();
        else
            file = a;
    }
    if (pump && !file.isEmpty())
        return usage(); // the file names its application

    ConsolePrompter prompter;
    AppState state(prompter);
    state.params.DefineAllParameters();
    state.project.Seps = ChooseSeparators(QLocale::system());
    applyStartupDefaults(state);
    if (!file.isEmpty()) {
        if (!openProject(state, file))
            return 1;
    } else if (pump) {
        state.project.ApplicationType = 2;
        state.project.ApplicationName = QStringLiteral("PUMP");
    }
    const CliEstimate e = estimate(state);
    const QString text = json ? EstimateAsJson(e) : EstimateAsText(e, state.project.Seps);
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
