#include "cli/ReportCommand.h"

#include "cli/ConsolePrompter.h"
#include "core/AppState.h"
#include "core/charts/ChartView.h"
#include "core/engine/EstimateInputs.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportPdf.h"
#include "core/session/ProjectSession.h"
#include "core/setup/TReg.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

const char *ReportUsage =
    "usage: kelvadra-cli report FILE.KVD --format pdf --output OUT [--graph-type 1-6]\n"
    "       kelvadra-cli report FILE.KVD... --format pdf --output-dir DIR [--graph-type 1-6]\n"
    "  Writes the two-page energy estimation report of a project, as the program's Report page does, without\n"
    "  a window. The figures come from the project file alone; the letterhead (customer block and title\n"
    "  picture shown or not, custom logo, company information, prepared-by text) comes from your stored\n"
    "  settings. --graph-type chooses the kind of the three charts (default 5, vertical bars). With\n"
    "  --output-dir every file gets a report named after the project (Plant A.KVD gives Plant A.pdf).\n"
    "  Exit status: 0 done, 1 a file could not be read or was rejected, or a report not written, 2 usage.\n";

int Usage()
{
    std::fputs(ReportUsage, stderr);
    return 2;
}

struct ReportRequest
{
    QStringList projects;
    QString format;
    QString output;
    QString outputDir;
    int graphType = 5;
};

std::optional<ReportRequest> Parse(const QStringList &args)
{
    ReportRequest r;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // An option's value follows it as the next argument or after "=".
        QString name = a, value;
        bool valueInline = false;
        if (a.startsWith(QLatin1String("--")) && a.contains(u'=')) {
            name = a.section(u'=', 0, 0);
            value = a.section(u'=', 1);
            valueInline = true;
        }
        auto takeValue = [&]() -> bool {
            if (valueInline)
                return !value.isEmpty();
            if (i + 1 >= args.size())
                return false;
            value = args[++i];
            return !value.isEmpty();
        };
        if (name == u"--format") {
            if (!takeValue())
                return std::nullopt;
            r.format = value.toLower();
        } else if (name == u"--output") {
            if (!takeValue())
                return std::nullopt;
            r.output = value;
        } else if (name == u"--output-dir") {
            if (!takeValue())
                return std::nullopt;
            r.outputDir = value;
        } else if (name == u"--graph-type") {
            bool ok = false;
            if (!takeValue())
                return std::nullopt;
            r.graphType = value.toInt(&ok);
            if (!ok || !IsChartKind(r.graphType))
                return std::nullopt;
        } else if (a.startsWith(u'-')) {
            return std::nullopt;
        } else {
            r.projects << a;
        }
    }
    if (r.projects.isEmpty() || r.format != u"pdf")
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
    if (!openAndEstimate(state, project, &customer))
        return false;
    const EstimateInputs estimateInputs = EstimateInputs::FromParameters(state.params, state.project.Seps);
    ResultsSettings settings = ResultsSettings::FromProject(state.project);
    settings.yearlyIncentive = estimateInputs.yearlyIncentive;

    ReportInputs inputs = GatherReportInputs(state, CustomerFromFields(customer), letterhead);
    TakeResultsLabels(inputs, ProjectResults(state, settings));
    ReadReportPictures(inputs, letterhead.logoFileName, QString());
    inputs.charts = ReportChartDocuments(state, request.graphType);
    QString error;
    if (!WriteReportPdf(ProduceReport(inputs), ProjectBaseName(state.project), path, &error)) {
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
    TReg store;
    const ReportLetterhead letterhead = ReportLetterhead::FromStore(store);
    int status = 0;
    QHash<QString, QString> written; // report path → project, so that no report overwrites another
    for (const QString &project : request->projects) {
        QString path = request->output;
        if (path.isEmpty()) {
            ProjectState named;
            named.ProjectFileName = project;
            path = QDir(request->outputDir).filePath(ProjectBaseName(named) + QLatin1String(".pdf"));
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
