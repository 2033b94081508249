/*
 * Runs the report subcommand: it parses the arguments into a request, reads the stored letterhead
 * and logo once, works out each project's report path and refuses clashes before anything is
 * written, then writes the reports on a pool of threads. Parse checks each option and the
 * combination of targets. WriteOne opens and estimates one project in its own AppState and
 * ConsolePrompter, gathers the report inputs and writes the file. The request, letterhead and logo
 * are only read by the threads; the job counter and failure flag, both atomic, are the only shared
 * state they change.
 */
#include "cli/ReportCommand.h"

#include "cli/CommandArgs.h"
#include "cli/ConsolePrompter.h"
#include "core/AppState.h"
#include "core/charts/ChartView.h"
#include "core/engine/EstimateInputs.h"
#include "core/files/RegularFile.h"
#include "core/lang/Translations.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportExport.h"
#include "core/session/ProjectSession.h"
#include "core/setup/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Printed together with SetOptionUsage by Usage whenever Parse rejects the arguments.
const char *ReportUsage =
    "usage: kelvadra-cli report FILE.KVD --format FORMAT --output OUT [--graph-type 1-6] [--dpi N] [--quality N]\n"
    "                                   [--paper letter|a4] [--strict]\n"
    "       kelvadra-cli report FILE.KVD... --format FORMAT --output-dir DIR [--graph-type 1-6] [--dpi N]\n"
    "                                       [--quality N] [--paper letter|a4] [--strict]\n"
    "  Writes the two-page energy estimation report of a project, as the program's Report page exports it,\n"
    "  without a window. FORMAT is pdf, rtf, html, gif, bmp, jpeg or tiff. The figures come from the project\n"
    "  file alone; the letterhead (customer block and title picture shown or not, custom logo, company\n"
    "  information, prepared-by text) comes from your stored settings. --graph-type chooses the kind of the\n"
    "  three charts (default 5, vertical bars). GIF, BMP and JPEG hold both pages one below the other, TIFF\n"
    "  one page each; --dpi sets their resolution (50-300, default 150), --quality the JPEG quality (1-100,\n"
    "  default 90). --paper a4 places the Letter page on A4, scaled to fit and centred (the RTF gets the A4\n"
    "  page with the same frames); the default is letter. With --output-dir every file gets a report named\n"
    "  after the project with the format's extension (Plant A.KVD gives Plant A.pdf, Plant A.jpg, Plant A.tif,\n"
    "  ...). A report that would replace one of the projects named is refused. --strict refuses a project with\n"
    "  malformed or out-of-range lines instead of reading defaults for them; the other projects are still written.\n"
    "  Exit status: 0 done, 1 a file could not be read or was rejected, or a report not written, 2 usage.\n";

int Usage()
{
    std::fputs(ReportUsage, stderr);
    std::fputs(SetOptionUsage, stderr);
    // 2 is the usage exit status the text promises.
    return 2;
}

// The parsed command line. options carries dpi, JPEG quality and paper; graphType is the kind for
// all three charts; sets holds the --set assignments applied after each project is read.
struct ReportRequest
{
    QStringList projects;
    ReportFormat format = ReportFormat::Pdf;
    ReportExportOptions options;
    QString output;
    QString outputDir;
    ChartKind graphType = ChartKind::Bar;
    bool strict = false;
    SetOptions sets;
};

// Returns nullopt on any bad value, unknown option, missing format or missing project. Any word
// not starting with '-' is taken as a project path, so several projects may be named.
std::optional<ReportRequest> Parse(const QStringList &args)
{
    ReportRequest r;
    bool formatGiven = false;
    CommandArgs arg(args);
    while (arg.next()) {
        const QString &name = arg.name();
        if (name == u"--format") {
            const std::optional<QString> value = arg.value();
            // A missing value and an unknown format name both end as nullopt, and so both give the
            // usage exit.
            const std::optional<ReportFormat> format = value ? ReportFormatFromName(*value) : std::nullopt;
            if (!format)
                return std::nullopt;
            r.format = *format;
            formatGiven = true;
        } else if (name == u"--dpi") {
            const std::optional<int> dpi = arg.number(ReportMinDpi, ReportMaxDpi);
            if (!dpi)
                return std::nullopt;
            r.options.dpi = *dpi;
        } else if (name == u"--quality") {
            const std::optional<int> quality = arg.number(1, 100);
            if (!quality)
                return std::nullopt;
            r.options.jpegQuality = *quality;
        } else if (name == u"--paper") {
            const std::optional<QString> value = arg.value();
            const std::optional<ReportPaper> paper = value ? ReportPaperFromName(*value) : std::nullopt;
            if (!paper)
                return std::nullopt;
            r.options.paper = *paper;
        } else if (name == u"--output" || name == u"--output-dir") {
            // Both target options share one branch; the conditional picks which field the value
            // fills, and a repeated option keeps its last value.
            const std::optional<QString> target = arg.value();
            if (!target)
                return std::nullopt;
            (name == u"--output" ? r.output : r.outputDir) = *target;
        } else if (name == u"--graph-type") {
            // Codes 1 to 6 are mapped through ChartKindFromCode; a code it does not map also
            // rejects the command.
            const std::optional<int> code = arg.number(1, 6);
            const std::optional<ChartKind> kind = code ? ChartKindFromCode(*code) : std::nullopt;
            if (!kind)
                return std::nullopt;
            r.graphType = *kind;
        } else if (name == u"--strict") {
            r.strict = true;
        } else if (name == u"--set") {
            if (!TakeSetOption(arg, r.sets))
                return std::nullopt;
        } else if (arg.arg().startsWith(u'-')) {
            // Any other dash-led word is an unknown option.
            return std::nullopt;
        } else {
            r.projects << arg.arg();
        }
    }
    // format starts as Pdf, but formatGiven still makes --format compulsory.
    if (r.projects.isEmpty() || !formatGiven)
        return std::nullopt;
    // One target: a file for one project, or a folder for any number.
    if (r.output.isEmpty() == r.outputDir.isEmpty() || (!r.output.isEmpty() && r.projects.size() != 1))
        return std::nullopt;
    return r;
}

// The report of one project into path; false when the project or the file failed (already said why).
bool WriteOne(const QString &project, const QString &path, const ReportRequest &request,
              const ReportLetterhead &letterhead, const QImage &logo, const OpenAndEstimate &openAndEstimate)
{
    // Each call owns its prompter and AppState, so calls running on different threads share no
    // project state.
    ConsolePrompter prompter;
    AppState state(prompter);
    // Filled by openAndEstimate with the project's customer block, which CustomerFromFields turns
    // into the report's customer.
    std::array<QString, 10> customer;
    // RefusedAsStrict is checked only after a successful open, because || stops at the first true
    // operand.
    if (!openAndEstimate(state, project, request.sets, &customer) || RefusedAsStrict(prompter, request.strict, project))
        return false;
    // Named after its file, as the window names what it exports.
    state.project.ProjectFileName = project;
    // The incentive derived from the parameters replaces the one the project's results settings
    // start with, so the results view and the economics use one figure.
    const EstimateInputs estimateInputs = EstimateInputs::FromParameters(state.params, state.project.Seps);
    ResultsSettings settings = ResultsSettings::FromProject(state.project);
    settings.yearlyIncentive = estimateInputs.yearlyIncentive;

    // The view must exist before the labels and economics are taken from it; both are added on top
    // of what GatherReportInputs collected.
    ReportInputs inputs = GatherReportInputs(state, CustomerFromFields(customer), letterhead);
    const ResultsView view = ProjectResults(state, settings);
    TakeResultsLabels(inputs, view);
    TakeEconomics(inputs, state, view, settings.yearlyIncentive);
    // The logo read once in ReportCommand is assigned here for every report, instead of reading
    // the file per project.
    inputs.logo = logo;
    ChartView chartView;
    chartView.kind = request.graphType;
    // Only the chart kind comes from --graph-type; the other ChartView fields keep their defaults.
    inputs.charts = ReportCharts(state, chartView);
    QString error;
    const ReportDocument report = ProduceReportFor(request.format, inputs);
    // ProjectBaseName names the document itself; on failure the path and error are printed and the
    // report counts as failed.
    if (!WriteReportFile(report, request.format, request.options, ProjectBaseName(state.project), path, &error)) {
        std::fprintf(stderr, "error: %s: %s\n", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

// The platform variable is set before the QGuiApplication exists, since Qt chooses its platform
// plugin when the application is constructed.
int ReportCommand(int argc, char *argv[], const OpenAndEstimate &openAndEstimate)
{
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallTranslations(app);
    // mid(2) drops the program name and the word report.
    const std::optional<ReportRequest> request = Parse(app.arguments().mid(2));
    if (!request)
        return Usage();
    // The letterhead comes from the stored settings, never from the project files.
    SettingsStore store;
    const ReportLetterhead letterhead = ReportLetterhead::FromStore(store);
    // The logo is read once for the whole run, not once per report.
    ReportInputs logoOnly;
    logoOnly.useCustomLogo = letterhead.useCustomLogo;
    // ReadReportLogo fills logoOnly.logo; only that field is used afterwards.
    ReadReportLogo(logoOnly, letterhead.logoFileName);
    int status = 0;
    QHash<QString, QString> written; // report path → project, so that no report overwrites another
    // Every target is known before anything is written, so that no report replaces a project still to be read.
    QList<std::pair<QString, QString>> jobs; // project, report path
    for (const QString &project : request->projects) {
        QString path = request->output;
        // With --output the single project writes to that path. With --output-dir the name comes
        // from the project's file name and the format, and absolute paths catch collisions:
        // a/Plant A.KVD and b/Plant A.KVD both give DIR/Plant A.pdf, so the second is refused with
        // status 1 while the first is still written.
        if (path.isEmpty()) {
            ProjectState named;
            // A blank ProjectState carrying only the file name lets ReportExportFileName derive
            // the report name without opening the project.
            named.ProjectFileName = project;
            path = QDir(request->outputDir).filePath(ReportExportFileName(named, request->format));
            const QString key = QFileInfo(path).absoluteFilePath();
            if (written.contains(key)) {
                std::fprintf(stderr, "error: %s: %s already writes %s\n", qPrintable(project), qPrintable(written[key]),
                             qPrintable(path));
                status = 1;
                continue;
            }
            written.insert(key, project);
        }
        // The path is compared with every project named, not just this one, so no report can
        // overwrite a project that another job has yet to read.
        const auto input = std::find_if(request->projects.cbegin(), request->projects.cend(),
                                        [&path](const QString &p) { return IsSameFile(path, p); });
        if (input != request->projects.cend()) {
            std::fprintf(stderr, "error: %s: is the project %s, not written\n", qPrintable(path), qPrintable(*input));
            status = 1;
            continue;
        }
        jobs.append({project, path});
    }
    // Each report stands alone: a batch keeps every core busy, each thread taking the next project in turn.
    std::atomic_int next = 0;
    std::atomic_bool failed = false;
    auto work = [&] {
        // The loop fetches a new index after each job and stops once it passes the last job.
        for (int i = next++; i < jobs.size(); i = next++) {
            // failed only ever changes from false to true, so the order in which threads set it
            // does not matter.
            if (!WriteOne(jobs[i].first, jobs[i].second, *request, letterhead, logoOnly.logo, openAndEstimate))
                failed = true;
        }
    };
    // The pool is the ideal thread count capped at the number of jobs and at least 1: 8 cores and
    // 3 jobs give 3 threads, and 0 jobs give 1 thread, which finds nothing to do.
    const int threads =
        std::clamp(QThread::idealThreadCount(), 1, static_cast<int>(std::max<qsizetype>(jobs.size(), 1)));
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    // The calling thread works too, which is why only threads - 1 helpers are started.
    work();
    for (std::thread &helper : helpers)
        helper.join();
    // Path clashes found while planning and reports that failed both end with status 1.
    if (failed)
        status = 1;
    return status;
}
