/*
 * Runs the site subcommand: it parses paths, format, output, recursion and paper, expands the
 * paths into project files, reads every project into one SiteRead and writes that in the chosen
 * format. Paths that could not be listed and projects that failed to read are merged into one
 * failure list, printed to stderr and reported as exit status 1, while the readable projects still
 * go into the output. Only the PDF format reads the stored letterhead; CSV and JSON are written
 * through WriteFileAtomically.
 */
#include "cli/SiteCommand.h"

#include "cli/CommandArgs.h"
#include "core/engine/ResultsRows.h"
#include "core/files/AtomicFileWriter.h"
#include "core/reports/ProjectReport.h"
#include "core/setup/SettingsStore.h"
#include "core/site/SiteReader.h"
#include "core/site/SiteReport.h"
#include "core/site/SiteScriptData.h"
#include "core/site/SiteXlsx.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <optional>

namespace {

const char *SiteUsage =
    "usage: kelvadra-cli site PATH... --format pdf|xlsx|csv|json --output OUT [--recursive] [--paper a4|letter]\n"
    "  Rolls up many projects: each PATH is a project file or a folder of them (its .KVD files, with those of\n"
    "  its subfolders when --recursive is given). Every project is opened as the program opens it and gives one\n"
    "  row: project, customer, application, motor power, annual hours, the cost with the drive and with the\n"
    "  cheapest alternative, the cost savings, energy, CO2 and payback; the totals sum the rows and give the\n"
    "  payback of the sums. pdf is the site report (a summary page with the totals and three charts, then the\n"
    "  table; --paper sets its paper, by default A4 where the system measures in metric units, else Letter),\n"
    "  with the letterhead of your stored settings; xlsx a workbook with the sheets Projects, Per point and\n"
    "  Assumptions; csv the table (UTF-8, one header line, \".\" decimals); json the table with its totals and\n"
    "  the files that could not be read. Files that cannot be read are named on stderr with the reason and\n"
    "  left out of the totals.\n"
    "  Exit status: 0 done, 1 a project could not be read (the others are still reported) or OUT not written,\n"
    "  2 usage.\n";

// Unlike the other commands, this usage omits the --set text, and Parse has no --set branch, so
// --set is rejected here.
int Usage()
{
    std::fputs(SiteUsage, stderr);
    return 2;
}

enum class SiteFormat { Pdf, Xlsx, Csv, Json };

struct SiteRequest
{
    QStringList paths;
    SiteFormat format = SiteFormat::Pdf;
    QString output;
    bool recursive = false;
    // Starts from SiteDefaultPageSize; --paper replaces it.
    QPageSize::PageSizeId paper = SiteDefaultPageSize();
};

std::optional<SiteRequest> Parse(const QStringList &args)
{
    SiteRequest r;
    bool formatGiven = false;
    CommandArgs arg(args);
    while (arg.next()) {
        const QString &name = arg.name();
        if (name == u"--format") {
            // A missing value becomes an empty string, which matches no format and rejects the
            // command; matching ignores case, so PDF or Csv also work.
            const QString value = arg.value().value_or(QString()).toLower();
            if (value == u"pdf")
                r.format = SiteFormat::Pdf;
            else if (value == u"xlsx")
                r.format = SiteFormat::Xlsx;
            else if (value == u"csv")
                r.format = SiteFormat::Csv;
            else if (value == u"json")
                r.format = SiteFormat::Json;
            else
                return std::nullopt;
            formatGiven = true;
        } else if (name == u"--output") {
            const std::optional<QString> target = arg.value();
            if (!target)
                return std::nullopt;
            r.output = *target;
        } else if (name == u"--recursive" && arg.arg() == name) {
            r.recursive = true;
        } else if (name == u"--paper") {
            const QString value = arg.value().value_or(QString()).toLower();
            if (value == u"a4")
                r.paper = QPageSize::A4;
            else if (value == u"letter")
                r.paper = QPageSize::Letter;
            else
                return std::nullopt;
        } else if (arg.arg().startsWith(u'-')) {
            return std::nullopt;
        } else {
            r.paths << arg.arg();
        }
    }
    // --output is compulsory, because this command has no --output-dir form.
    if (r.paths.isEmpty() || !formatGiven || r.output.isEmpty())
        return std::nullopt;
    return r;
}

// Writes the whole roll-up to request.output; on false, error holds the writer's reason.
bool Write(const SiteRequest &request, const SiteRead &read, QString *error)
{
    switch (request.format) {
    case SiteFormat::Pdf: {
        SettingsStore store;
        const ReportLetterhead letterhead = ReportLetterhead::FromStore(store);
        // Numbers follow the separators of the system locale, and the PDF's title is the output
        // file's base name.
        const SiteReportLayout layout = BuildSiteReport(read, letterhead, SiteLetterheadLogo(letterhead),
                                                        ChooseSeparators(QLocale::system()), request.paper);
        return WriteSiteReportPdf(layout, QFileInfo(request.output).completeBaseName(), request.output, error);
    }
    case SiteFormat::Xlsx:
        return WriteSiteXlsx(read, request.output, error);
    case SiteFormat::Csv:
        return WriteFileAtomically(request.output, SiteCsvBytes(read.projects), error);
    case SiteFormat::Json:
        return WriteFileAtomically(request.output, SiteJsonBytes(read), error);
    }
    // Reached only if format holds a value outside the enum.
    return false;
}

} // namespace

int SiteCommand(int argc, char *argv[])
{
    // The report draws with fonts but never needs a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::optional<SiteRequest> request = Parse(app.arguments().mid(2));
    if (!request)
        return Usage();

    // Collects the paths that could not be listed, so they can be reported beside the projects
    // that fail to read.
    QList<SiteFailure> missing;
    const QStringList files = SiteProjectFiles(request->paths, request->recursive, &missing);
    const QString target = QFileInfo(request->output).absoluteFilePath();
    for (const QString &file : files) {
        // A target that is also one of the inputs ends the run before anything is read, with the
        // usage status 2; paths are compared in absolute form.
        if (QFileInfo(file).absoluteFilePath() == target) {
            std::fprintf(stderr, "error: %s: the output would replace one of the projects\n", qPrintable(file));
            return 2;
        }
    }
    SiteRead read = ReadSite(files, ResultsTexts::Translated(), ChooseSeparators(QLocale::system()));
    // Listing failures are placed before reading failures in one list, which is printed here and
    // also passed to Write, so the JSON output can list the unreadable files.
    read.failures = missing + read.failures;
    for (const SiteFailure &f : read.failures)
        std::fprintf(stderr, "error: %s: %s\n", qPrintable(f.path), qPrintable(f.reason));
    for (const SiteProject &p : read.projects) {
        for (const QString &w : p.warnings)
            std::fprintf(stderr, "warning: %s: %s\n", qPrintable(p.path), qPrintable(w));
    }
    // Stops only when nothing at all was found. Missing paths already count as failures, so in
    // that case the output is still written and lists those failures.
    if (files.isEmpty() && missing.isEmpty()) {
        std::fputs("error: no project files (.KVD) were found\n", stderr);
        return 1;
    }
    QString error;
    if (!Write(*request, read, &error)) {
        std::fprintf(stderr, "error: %s: %s\n", qPrintable(request->output), qPrintable(error));
        return 1;
    }
    // The output was written, but any failure still makes the status 1.
    return read.failures.isEmpty() ? 0 : 1;
}
