// kelvadra-cli: the estimate of a project without a window.
#include "AppState.h"
#include "cli/ConsolePrompter.h"
#include "cli/EstimateOutput.h"
#include "engine/ComputeEstimate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cstdio>

namespace {

const char *Usage = "usage: kelvadra-cli estimate [--pump] [--json]\n"
                    "  Prints the annual costs, savings, energy, CO2 and payback of a project with every default\n"
                    "  (a fan, or a pump with --pump); --json prints one JSON object instead of a table.\n";

int usage()
{
    std::fputs(Usage, stderr);
    return 2;
}

// The state a first start leaves: every preference at its default, curves and factors read back at 3 decimals.
void applyStartupDefaults(AppState &s)
{
    for (int k = 20; k <= 78; ++k) {
        const ParameterRecord &r = s.params[k];
        s.params.setValue(k, RoundHalfAway(r.Value, r.decimals()));
    }
    s.curves = WorkingCurves::AfterStartup();
    s.project.Carbon = CarbonFactors{1.0, 0.705, 0.419, 0.55};
    s.project.CustomTitle1 = QStringLiteral("Custom Control 1");
    s.project.CustomTitle2 = QStringLiteral("Custom Control 2");
    s.project.CarbonFootprintTitle.clear();
}

CliEstimate estimate(AppState &s)
{
    const ProjectState &p = s.project;
    const Application app = p.ApplicationType == 2 ? Application::Pump : Application::Fan;
    const double powerFactor = p.PowerInKW ? 1.0 : 0.7457;
    const EstimateInputs in = EstimateInputs::FromParameters(s.params, p.Seps);
    ComputeEstimate(s.estimate, app, in, s.curves, powerFactor, p.Seps);

    ResultsSettings rs;
    rs.currencySymbol = p.CurrencySymbol;
    rs.seps = p.Seps;
    rs.custom1Enabled = p.Selection.custom1;
    rs.custom2Enabled = p.Selection.custom2;
    rs.customTitle1 = p.CustomTitle1;
    rs.customTitle2 = p.CustomTitle2;
    rs.yearlyIncentive = in.yearlyIncentive;
    rs.carbonSource = p.CarbonFootprintMode;
    rs.factors = p.Carbon;
    rs.userFuelTitle = p.CarbonFootprintTitle;
    rs.weightUnit = p.CarbonWeightUnit;

    CliEstimate out;
    out.app = app;
    out.powerInKW = p.PowerInKW;
    out.figures = s.estimate.of(app);
    out.view = BuildResults(out.figures, app, rs);
    out.currencySymbol = p.CurrencySymbol;
    out.perPointMethods = MethodsWithArrays(app);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication qapp(argc, argv);
    QStringList args = qapp.arguments().mid(1);
    if (args.isEmpty() || args.takeFirst() != QLatin1String("estimate"))
        return usage();
    bool pump = false;
    bool json = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--pump"))
            pump = true;
        else if (a == QLatin1String("--json"))
            json = true;
        else
            return usage();
    }

    ConsolePrompter prompter;
    AppState state(prompter);
    state.params.DefineAllParameters();
    state.project.Seps = ChooseSeparators(QLocale::system());
    applyStartupDefaults(state);
    if (pump) {
        state.project.ApplicationType = 2;
        state.project.ApplicationName = QStringLiteral("PUMP");
    }
    const CliEstimate e = estimate(state);
    const QString text = json ? EstimateAsJson(e) : EstimateAsText(e, state.project.Seps);
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
