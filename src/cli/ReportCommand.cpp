#include "cli/ReportCommand.h"

#include "cli/CommandArgs.h"
#include "cli/ConsolePrompter.h"
#include "core/AppState.h"
#include "core/charts/ChartView.h"
#include "core/engine/EstimateInputs.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportExport.h"
#include "core/session/ProjectSession.h"
#include "core/setup/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

const char *ReportUsage =
    "usage: kelvadra-cli report FILE.KVD --format FORMAT --output OUT [--graph-type 1-6] [--dpi N] [--quality N]\n"
    "       kelvadra-cli report FILE.KVD... --format FORMAT --output-dir DIR [--graph-type 1-6] [--dpi N]\n"
    "                                       [--quality N]\n"
    "  Writes the two-page energy estimation report of a project, as the program's Report page exports it,\n"
    "  without a window. FORMAT is pdf, rtf, html, gif, bmp, jpeg or tiff. The figures come from the project\n"
    "  file alone; the letterhead (customer block and title picture shown or not, custom logo, company\n"
    "  information, prepared-by text) comes from your stored settings. --graph-type chooses the kind of the\n"
    "  three charts (default 5, vertical bars). GIF, BMP and JPEG hold both pages one below the other, TIFF\n"
    "  one page each; --dpi sets their resolution (50-300, default 150), --quality the JPEG quality (1-100,\n"
    "  default 90). With --output-dir every file gets a report named after the project with the format's\n"
    "  extension (Plant A.KVD gives Plant A.pdf, Plant A.jpg, Plant A.tif, ...).\n"
    "  Exit status: 0 done, 1 a file could not be read or was rejected, or a report not written, 2 usage.\n";

int Usage()
{
    std::fputs(ReportUsage, stderr);
    std::fputs(SetOptionUsage, stderr);
    return 2;
}

struct ReportRequest
{
    QStringList projects;
    ReportFormat format = ReportFormat::Pdf;
    ReportExportOptions options;
    QString output;
    QString outputDir;
    int graphType = 5;
    SetOptions sets;
};

std::optional<ReportRequest> Parse(const QStringList &args)
{
    ReportRequest r;
    bool formatGiven = false;
    CommandArgs arg(args);
    while (arg.next()) {
        const QString &name = arg.name();
        if (name == u"--format") {
            const std::optional<QString> value = arg.value();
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
        } else if (name == u"--output" || name == u"--output-dir") {
            const std::optional<QString> target = arg.value();
            if (!target)
                return std::nullopt;
            (name == u"--output" ? r.output : r.outputDir) = *target;
        } else if (name == u"--graph-type") {
            const std::optional<int> kind = arg.number(1, 6);
            if (!kind || !IsChartKind(*kind))
                return std::nullopt;
            r.graphType = *kind;
        } else if (name == u"--set") {
            if (!TakeSetOption(arg, r.sets))
                return std::nullopt;
        } else if (arg.arg().startsWith(u'-')) {
            return std::nullopt;
        } else {
            r.projects << arg.arg();
        }
    }
    if (r.projects.isEmpty() || !formatGiven)
        return std::nullopt;
    // One target: a file for one project, or a folder for any number.
    if (r.output.isEmpty() == r.outputDir.isEmpty() || (!r.output.isEmpty() && r.projects.size() != 1))
        return std::nullopt;
    return r;
}

// The report of one project into path; false when the project or the file failed (already said why).
bool WriteOne(const QString &project, const QString &path, const ReportRequest &request,
              const ReportLetterhead &letterhead, const OpenAndEstimate &openAndEstimate)
{
    ConsolePrompter prompter;
    AppState state(prompter);
    std::array<QString, 10> customer;
    if (!openAndEstimate(state, project, request.sets, &customer))
        return false;
    const EstimateInputs estimateInputs = EstimateInputs::FromParameters(state.params, state.project.Seps);
    ResultsSettings settings = ResultsSettings::FromProject(state.project);
    settings.yearlyIncentive = estimateInputs.yearlyIncentive;

    ReportInputs inputs = GatherReportInputs(state, CustomerFromFields(customer), letterhead);
    TakeResultsLabels(inputs, ProjectResults(state, settings));
    ReadReportPictures(inputs, letterhead.logoFileName, QString());
    inputs.charts = ReportChartDocuments(state, request.graphType);
    QString error;
    const ReportDocument report = ProduceReportFor(request.format, inputs);
    if (!WriteReportFile(report, request.format, request.options, ProjectBaseName(state.project), path, &error)) {
        std::fprintf(stderr, "error: %s: %s\n", qPrintable(path), qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

int ReportCommand(int argc, char *argv[], const OpenAndEstimate &openAndEstimate)
{
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::optional<ReportRequest> request = Parse(app.arguments().mid(2));
    if (!request)
        return Usage();
    SettingsStore store;
    const ReportLetterhead letterhead = ReportLetterhead::FromStore(store);
    int status = 0;
    QHash<QString, QString> written; // report path → project, so that no report overwrites another
    for (const QString &project : request->projects) {
        QString path = request->output;
        if (path.isEmpty()) {
            ProjectState named;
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
        if (!WriteOne(project, path, *request, letterhead, openAndEstimate))
            status = 1;
    }
    return status;
}
