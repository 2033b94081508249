/*
 * Runs the duty subcommand. It parses options into a DutyRequest, then, with --apply, opens the
 * project first so that its extension settings, overlaid by --set, steer how power readings become
 * flow. The log is previewed to learn its format, columns and time column, the value and time
 * columns are resolved, and ReadDutyLog computes the duty cycle. Warnings go to stderr and the
 * text or JSON report to stdout. The project is written only after that, so a log that cannot be
 * read never changes it.
 */
#include "cli/DutyCommand.h"

#include "cli/CommandArgs.h"
#include "cli/ConsolePrompter.h"
#include "cli/DutyOutput.h"
#include "cli/SetOption.h"
#include "core/AppState.h"
#include "core/dutylog/DutyLogReader.h"
#include "core/dutylog/DutyLogSource.h"
#include "core/dutylog/DutyLogWarnings.h"
#include "core/dutylog/LogNumber.h"
#include "core/dutylog/PowerToFlow.h"
#include "core/params/ParameterNumbers.h"
#include "core/params/ProjectFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

const char *DutyUsage =
    "usage: kelvadra-cli duty LOG.csv --column NAME|N --kind flow|speed|position|power [--time-column NAME|N|none]\n"
    "                         [--rated VALUE] [--json] [--apply FILE.KVD] [--set KEY=VALUE]...\n"
    "  Reads a log of readings (CSV with comma, semicolon or tab; '.' or ',' decimals; UTF-8 or Windows-1252;\n"
    "  with or without a header line) and prints the duty cycle it implies at the ten flow points, with the\n"
    "  hours off, the period, the coverage, the gaps, the readings left out and the implied annual hours.\n"
    "  --column names the value column by its header or its number from 1; --kind says what it holds: flow\n"
    "  in %, or in units with --rated the design flow; speed in %, or in Hz with --rated the rated frequency;\n"
    "  damper or valve position in % (taken as the same % of flow); power in kW with --rated the rated power\n"
    "  (flow by the cube law, or by the system curve when the realistic model is on: model=realistic and\n"
    "  system.static_fraction, system.shutoff_ratio of the project given with --apply, or with --set). Each\n"
    "  reading counts for the time to the next one, at most three median intervals; the time column is\n"
    "  found by itself, or named with --time-column (none: equal weights). --json prints one JSON object.\n"
    "  --apply writes the percentages into the project FILE.KVD, as saving does; --set only steers the\n"
    "  reading and is not written. Exit status: 0 done, 1 the log or project could not be read or written,\n"
    "  2 usage.\n";

// Prints this command's usage, followed by the shared --set usage, and returns the usage exit
// status 2.
int Usage()
{
    std::fputs(DutyUsage, stderr);
    std::fputs(SetOptionUsage, stderr);
    return 2;
}

// An empty string means the option was not given; an empty timeColumn means auto-detect, while
// "none" means equal weights.
struct DutyRequest
{
    QString log;
    QString column;
    std::optional<LogValueKind> kind;
    QString timeColumn;
    std::optional<double> rated;
    bool json = false;
    QString apply;
    SetOptions sets;
};

std::optional<DutyRequest> Parse(const QStringList &args)
{
    DutyRequest r;
    CommandArgs arg(args);
    while (arg.next()) {
        const QString &name = arg.name();
        // All five of these options need a value; a missing or empty one rejects the request.
        if (name == u"--column" || name == u"--time-column" || name == u"--apply" || name == u"--kind" ||
            name == u"--rated") {
            const std::optional<QString> value = arg.value();
            if (!value)
                return std::nullopt;
            if (name == u"--column")
                r.column = *value;
            else if (name == u"--time-column")
                r.timeColumn = *value;
            else if (name == u"--apply")
                r.apply = *value;
            else if (name == u"--kind" && !(r.kind = LogValueKindNamed(*value)))
                return std::nullopt;
            else if (name == u"--rated") {
                // A comma is taken as the decimal separator only when there is no dot: "7,5" is
                // read with ',', while "7.5" and "1,500.5" are read with '.'.
                const QByteArray text = value->toUtf8();
                r.rated = ParseLogNumber(text, text.contains(',') && !text.contains('.') ? ',' : '.');
                // !(x > 0) also rejects NaN, besides zero and negative values.
                if (!r.rated || !(*r.rated > 0))
                    return std::nullopt;
            }
        } else if (name == u"--set") {
            if (!TakeSetOption(arg, r.sets))
                return std::nullopt;
        } else if (arg.arg() == u"--json") {
            r.json = true;
        } else if (arg.arg().startsWith(u'-') || !r.log.isEmpty()) {
            return std::nullopt;
        } else {
            r.log = arg.arg();
        }
    }
    if (r.log.isEmpty() || r.column.isEmpty() || !r.kind)
        return std::nullopt;
    // Power readings need a rated power to become flow, while positions are already percentages,
    // so a rating given with them is refused.
    if (*r.kind == LogValueKind::Power && !r.rated)
        return std::nullopt;
    if (*r.kind == LogValueKind::Position && r.rated)
        return std::nullopt;
    return r;
}

// Reports a log error for the file and returns exit status 1.
int Fail(const QString &file, const LogError &e)
{
    std::fprintf(stderr, "error: %s: %s\n", qPrintable(file), qPrintable(e.text()));
    return 1;
}

// The project --apply writes, opened before the log is read: its extension settings say how power becomes
// flow, and a file that is no project is never written.
struct TargetProject
{
    // The prompter is declared before state because state is constructed with a reference to it,
    // and members are built in declaration order.
    ConsolePrompter prompter;
    AppState state{prompter};
    // Filled by openProject with the project's customer texts, and written back unchanged by
    // ApplyToProject.
    std::array<QString, 10> customer;
};

// Writes the duty cycle into the project as the program's save does.
bool ApplyToProject(const QString &path, TargetProject &target, const QString &logName, const DutyLogResult &result)
{
    // Sets the FlowPointCount duty parameters that follow Param::FirstDutyPoint, records the log
    // as the duty source in the extensions, and rebuilds the info texts: slots 0 to 9 hold the
    // customer texts in order, and 10 and 11 the custom titles. The result is WriteProjectFile's,
    // which reports problems through the target's prompter.
    AppState &state = target.state;
    for (int k = 0; k < FlowPointCount; ++k)
        state.params.setValue(Param::FirstDutyPoint + k, result.percent[k]);
    RecordDutyLogSource(state.project.Extensions, logName, result);
    ProjectInfoTexts info;
    std::copy(target.customer.cbegin(), target.customer.cend(), info.begin());
    info[10] = state.project.CustomTitle1;
    info[11] = state.project.CustomTitle2;
    return WriteProjectFile(path, state.params, state.project, info, target.prompter);
}

} // namespace

int DutyCommand(int argc, char *argv[], const OpenAndEstimate &openProject)
{
    QCoreApplication app(argc, argv);
    const std::optional<DutyRequest> request = Parse(app.arguments().mid(2));
    if (!request)
        return Usage();
    const DutyRequest &q = *request;
    // Compares resolved paths, so a relative path or a link to the log is caught as well.
    if (!q.apply.isEmpty() && QFileInfo(q.apply).canonicalFilePath() == QFileInfo(q.log).canonicalFilePath()) {
        std::fprintf(stderr, "error: %s: the log is the project to write\n", qPrintable(q.apply));
        return 1;
    }

    std::unique_ptr<TargetProject> target;
    ExtensionSettings settings;
    if (!q.apply.isEmpty()) {
        // The project state exists only with --apply; it is opened with no --set options, so they
        // steer the reading but are never written into it.
        target = std::make_unique<TargetProject>();
        if (!openProject(target->state, q.apply, {}, &target->customer))
            return 1;
        settings = target->state.project.Extensions;
    }
    // --set is applied after the project's settings, so it wins over the file's values; without
    // --apply it overlays the defaults.
    for (const ExtensionAssignment &a : q.sets)
        settings.set(a.key, a.value);

    QFile file(q.log);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "error: %s: %s\n", qPrintable(q.log), qPrintable(file.errorString()));
        return 1;
    }
    LogError error;
    // The preview yields the file format, the column names, sample rows and any time column found
    // on its own.
    const std::optional<LogPreview> preview = PreviewLog(file, &error);
    if (!preview)
        return Fail(q.log, error);
    LogChoice choice;
    // The column is matched by header text or by its number counting from 1.
    const std::optional<int> column = LogColumnNamed(*preview, q.column);
    if (!column)
        return Fail(q.log, {0, QStringLiteral("no column \"%1\"; the columns are: %2")
                                   .arg(q.column, preview->columns.join(QStringLiteral(", ")))});
    choice.valueColumn = *column;
    // Three cases: no --time-column uses the detected column and format, "none" leaves the time
    // column empty for equal weights, and a named column must hold readable times.
    if (q.timeColumn.isEmpty()) {
        choice.timeColumn = preview->timeColumn;
        choice.timeFormat = preview->timeFormat;
    } else if (q.timeColumn != u"none") {
        choice.timeColumn = LogColumnNamed(*preview, q.timeColumn);
        if (!choice.timeColumn)
            return Fail(q.log, {0, QStringLiteral("no column \"%1\"; the columns are: %2")
                                       .arg(q.timeColumn, preview->columns.join(QStringLiteral(", ")))});
        // The time format is detected from the preview rows of the named column; a row too short
        // gives an empty sample.
        QList<QByteArray> sample;
        for (const QStringList &row : preview->rows)
            sample.append(row.value(*choice.timeColumn).toUtf8());
        choice.timeFormat = DetectLogTimeFormat({sample.cbegin(), sample.cend()}, true);
        if (choice.timeFormat == LogTimeFormat::None)
            return Fail(q.log, {0, QStringLiteral("column \"%1\" holds no dates and times that can be read")
                                       .arg(preview->columns[*choice.timeColumn])});
    }
    // When there is no time column the optional is empty and never equals the value column.
    if (choice.timeColumn == choice.valueColumn)
        return Fail(q.log, {0, QStringLiteral("the time column is the value column")});
    choice.conversion.kind = *q.kind;
    choice.conversion.rated = q.rated;
    // Sets the power-to-flow model from the effective settings onto the conversion before reading.
    PowerToFlow::OfProject(settings).applyTo(choice.conversion);

    const std::optional<DutyLogResult> result = ReadDutyLog(file, preview->format, choice, &error);
    if (!result)
        return Fail(q.log, error);

    // DutySource's timeColumn stays empty when readings are weighted equally.
    DutySource source{QFileInfo(q.log).fileName(), preview->columns[choice.valueColumn],
                      choice.timeColumn ? preview->columns[*choice.timeColumn] : QString(),
                      choice.conversion.description()};
    // Numbers in the warnings and the text report use the default locale; the JSON output does not
    // use it.
    const QLocale locale;
    const QStringList warnings = DutyLogWarnings(*result, locale);
    for (const QString &w : warnings)
        std::fprintf(stderr, "warning: %s\n", qPrintable(w));
    const QString text = q.json ? DutyAsJson(source, *result, warnings) : DutyAsText(source, *result, locale);
    std::fputs(text.toUtf8().constData(), stdout);

    // The project is written last, so a write failure exits with 1 even though the report has
    // already been printed.
    if (target && !ApplyToProject(q.apply, *target, source.file, *result))
        return 1;
    return 0;
}
