// kelvadra-cli: the estimate of a project without a window.
#include "cli/ChartCommand.h"
#include "cli/CommandArgs.h"
#include "cli/ConsolePrompter.h"
#include "cli/DutyCommand.h"
#include "cli/EstimateOutput.h"
#include "cli/ReportCommand.h"
#include "cli/SetOption.h"
#include "cli/SiteCommand.h"
#include "core/AppState.h"
#include "core/economics/ProjectEconomics.h"
#include "core/engine/EstimateInputs.h"
#include "core/lang/Translations.h"
#include "core/params/ProjectFile.h"
#include "core/session/ProjectSession.h"
#include "core/session/RealisticSession.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cstdio>

namespace {

// Covers all subcommands, although chart, duty, report and site print their own usage when their
// own arguments fail.
const char *Usage =
    "usage: kelvadra-cli estimate [--pump] [--json]\n"
    "       kelvadra-cli estimate FILE.KVD [--json] [--strict]\n"
    "       kelvadra-cli chart FILE.KVD --data cost|hours|time [--graph-type 1-6] [--flat] [--strict] --output OUT\n"
    "       kelvadra-cli report FILE.KVD... --format pdf|rtf|html|gif|bmp|jpeg|tiff (--output OUT | --output-dir DIR)\n"
    "                           [--graph-type 1-6] [--dpi 50-300] [--quality 1-100] [--strict]\n"
    "       kelvadra-cli site PATH... --format pdf|xlsx|csv|json --output OUT [--recursive] [--paper a4|letter]\n"
    "       kelvadra-cli duty LOG.csv --column NAME|N --kind flow|speed|position|power [--time-column NAME|N|none]\n"
    "                         [--rated VALUE] [--json] [--apply FILE.KVD]\n"
    "       kelvadra-cli estimate|chart|report|site ... [--set KEY=VALUE]...\n"
    "  Prints the annual costs, savings, energy, CO2 and payback of a project: with every default (a fan,\n"
    "  or a pump with --pump), or of the project file FILE.KVD, opened as the program opens it. A file's\n"
    "  figures come from the file alone, never from the user's settings. --json prints one JSON object\n"
    "  instead of a table. A file with malformed or out-of-range lines is read with defaults for them, as\n"
    "  the program reads it; --strict refuses it instead. Exit status: 0 done, 1 the file could not be read\n"
    "  or was rejected, 2 usage.\n";

int usage()
{
    std::fputs(Usage, stderr);
    std::fputs(SetOptionUsage, stderr);
    return 2;
}

// Opens a project as the program's open command does.
bool openProject(AppState &s, const QString &path, std::array<QString, 10> *customerFields = nullptr)
{
    const ProjectReadResult loaded = OpenProject(s, path, s.prompter);
    if (!loaded)
        return false;
    // A file of another application may open successfully but has no estimate, so it is refused
    // here with an error through the prompter.
    if (!HasEstimate(loaded)) {
        s.prompter.message(MsgIcon::Error, QStringLiteral("Only fan and pump projects have an estimate."),
                           MsgButtons::Ok);
        return false;
    }
    // customerFields is optional: the report path asks for it, while the estimate command does
    // not.
    if (customerFields)
        *customerFields = loaded.customerFields();
    return true;
}

// ComputeProjectEstimate fills s.estimate first; the figures, results view, realistic view and
// economics are then read from that state, so the computation must run before them.
CliEstimate estimate(AppState &s)
{
    const ProjectState &p = s.project;
    const Application app = ApplicationOf(p);
    const EstimateInputs in = EstimateInputs::FromParameters(s.params, p.Seps);
    ComputeProjectEstimate(s, in);

    // The incentive derived from the parameters replaces the one in the project's results
    // settings, as WriteOne does, so the printed views and the economics use one figure.
    ResultsSettings rs = ResultsSettings::FromProject(p);
    rs.yearlyIncentive = in.yearlyIncentive;

    CliEstimate out;
    out.app = app;
    out.powerInKW = p.PowerInKW;
    out.figures = s.estimate.of(app);
    out.view = ProjectResults(s, rs);
    out.currencySymbol = p.CurrencySymbol;
    out.perPointMethods = MethodsWithArrays(app);
    // Empty unless the project switches the realistic model on, and its view is built only in that
    // case.
    out.realistic = ProjectRealistic(s);
    if (out.realistic)
        out.realisticView = RealisticResults(s, *out.realistic, rs);
    out.economics = ProjectEconomics(s, out.view, in.yearlyIncentive);
    return out;
}

// The chart command's project: opened and estimated as `estimate FILE.KVD` does it.
bool openAndEstimate(AppState &state, const QString &file, const SetOptions &sets,
                     std::array<QString, 10> *customerFields)
{
    // Fresh parameters, local separators and startup defaults are set before the open, so the
    // file's values land over a known baseline; the --set assignments follow the open so they
    // override the file.
    state.params.DefineAllParameters();
    state.project.Seps = ChooseSeparators(QLocale::system());
    ApplyStartupDefaults(state);
    if (!openProject(state, file, customerFields))
        return false;
    ApplySetOptions(sets, state.project);
    // The returned printout is dropped; callers use the estimate left in state.
    estimate(state);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Dispatch uses the raw first argument before any application object exists, because these
    // subcommands set up their own. site is given no opener, since ReadSite reads its files
    // itself.
    if (argc > 1 && qstrcmp(argv[1], "chart") == 0)
        return ChartCommand(argc, argv, openAndEstimate);
    if (argc > 1 && qstrcmp(argv[1], "duty") == 0)
        return DutyCommand(argc, argv, openAndEstimate);
    if (argc > 1 && qstrcmp(argv[1], "report") == 0)
        return ReportCommand(argc, argv, openAndEstimate);
    if (argc > 1 && qstrcmp(argv[1], "site") == 0)
        return SiteCommand(argc, argv);
    // Only estimate is left; it draws nothing, so a core application is enough.
    QCoreApplication qapp(argc, argv);
    InstallTranslations(qapp);
    QStringList args = qapp.arguments().mid(1);
    // takeFirst removes the subcommand word, so the loop sees only options and the file.
    if (args.isEmpty() || args.takeFirst() != QLatin1String("estimate"))
        return usage();
    bool pump = false;
    bool json = false;
    bool strict = false;
    QString file;
    SetOptions sets;
    CommandArgs arg(args);
    while (arg.next()) {
        const QString &a = arg.arg();
        if (a == QLatin1String("--pump")) {
            pump = true;
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--strict")) {
            strict = true;
        } else if (arg.name() == QLatin1String("--set")) {
            if (!TakeSetOption(arg, sets))
                return usage();
        } else if (a.startsWith(u'-') || !file.isEmpty()) {
            return usage();
        } else {
            file = a;
        }
    }
    if (pump && !file.isEmpty())
        return usage(); // the file names its application

    ConsolePrompter prompter;
    AppState state(prompter);
    state.params.DefineAllParameters();
    state.project.Seps = ChooseSeparators(QLocale::system());
    ApplyStartupDefaults(state);
    if (!file.isEmpty()) {
        // Either failure gives status 1, as the usage text promises.
        if (!openProject(state, file) || RefusedAsStrict(prompter, strict, file))
            return 1;
    } else if (pump) {
        // With no file the defaults stay, and --pump switches the application before the estimate;
        // without it the defaults give a fan.
        SetLoadedApplication(state.project, 2);
    }
    ApplySetOptions(sets, state.project);
    const CliEstimate e = estimate(state);
    // The table uses the locale separators chosen above, while the JSON form takes none.
    const QString text = json ? EstimateAsJson(e) : EstimateAsText(e, state.project.Seps);
    // The result goes to stdout as UTF-8; errors and usage go to stderr.
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
