/*
 * Runs the chart subcommand without a window. The arguments after the command word are parsed into
 * a request, and an incomplete request prints usage and exits with 2. The project is then opened
 * and estimated through the caller's OpenAndEstimate, with a ConsolePrompter counting every
 * message so that --strict can refuse. Finally a chart model is built from the chosen data series
 * and the project's chart settings, and written as an SVG, PNG or PDF picture; read or write
 * failures exit with 1.
 */
#include "cli/ChartCommand.h"

#include "cli/CommandArgs.h"
#include "cli/ConsolePrompter.h"
#include "core/AppState.h"
#include "core/charts/ChartBuilders.h"
#include "core/charts/ChartPicture.h"
#include "core/files/RegularFile.h"
#include "core/lang/Translations.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

const char *ChartUsage =
    "usage: kelvadra-cli chart FILE.KVD --data cost|hours|time [--graph-type 1-6] [--flat] [--strict] --output OUT\n"
    "  Draws one chart of the project file FILE.KVD, opened as `estimate FILE.KVD` opens it: the annual\n"
    "  operating cost, the annual hours or the percentage of time over the flow. --graph-type chooses the\n"
    "  chart kind (1 area, 2 line, 3 horizontal bars, 4 points, 5 vertical bars, 6 fast lines; default 5),\n"
    "  --flat draws it in 2D. OUT ends in .svg, .png or .pdf and gets the chart at its size on the screen;\n"
    "  it may not be the project itself. --strict refuses a project with malformed or out-of-range lines.\n"
    "  Exit status: 0 done, 1 the file could not be read or was rejected, or OUT not written, 2 usage.\n";

// Prints this command's usage, followed by the shared --set usage, and returns the usage exit
// status 2.
int Usage()
{
    std::fputs(ChartUsage, stderr);
    std::fputs(SetOptionUsage, stderr);
    return 2;
}

// The parsed request; data stays empty until --data is given, and view starts from ChartView's
// defaults until --graph-type or --flat change it.
struct ChartRequest
{
    QString project;
    std::optional<GraphData> data;
    ChartView view;
    QString output;
    bool strict = false;
    SetOptions sets;
};

// Only the exact lowercase names match, so "Cost" gives nothing, which Parse treats as a usage
// error.
std::optional<GraphData> DataNamed(const QString &name)
{
    if (name == u"cost")
        return GraphData::Cost;
    if (name == u"hours")
        return GraphData::Hours;
    if (name == u"time")
        return GraphData::Time;
    return std::nullopt;
}

// The arguments after "chart"; nothing when they are not a complete, valid request.
std::optional<ChartRequest> Parse(const QStringList &args)
{
    ChartRequest r;
    CommandArgs arg(args);
    while (arg.next()) {
        const QString &name = arg.name();
        if (name == u"--data") {
            const std::optional<QString> data = arg.value();
            // r.data is assigned inside the test, so a missing value or an unknown name rejects
            // the request; a later --data replaces an earlier one.
            if (!data || !(r.data = DataNamed(*data)))
                return std::nullopt;
        } else if (name == u"--graph-type") {
            // number(1, 6) already rejects non-integers and out-of-range values, so "--graph-type
            // 7" never reaches ChartKindFromCode.
            const std::optional<int> code = arg.number(1, 6);
            const std::optional<ChartKind> kind = code ? ChartKindFromCode(*code) : std::nullopt;
            if (!kind)
                return std::nullopt;
            r.view.kind = *kind;
        } else if (name == u"--output") {
            const std::optional<QString> output = arg.value();
            if (!output)
                return std::nullopt;
            r.output = *output;
        } else if (name == u"--set") {
            if (!TakeSetOption(arg, r.sets))
                return std::nullopt;
        } else if (arg.arg() == u"--flat") {
            r.view.view3D = false;
        } else if (arg.arg() == u"--strict") {
            r.strict = true;
        } else if (arg.arg().startsWith(u'-') || !r.project.isEmpty()) {
            return std::nullopt;
        } else {
            r.project = arg.arg();
        }
    }
    // The output's picture format comes from its file name, so a name PictureFormatOf does not
    // recognise is a usage error.
    if (r.project.isEmpty() || !r.data || r.output.isEmpty() || !PictureFormatOf(r.output))
        return std::nullopt;
    return r;
}

} // namespace

int ChartCommand(int argc, char *argv[], const OpenAndEstimate &openAndEstimate)
{
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed only after QT_QPA_PLATFORM is set, because the platform plugin is chosen when
    // the application is created.
    QGuiApplication app(argc, argv);
    InstallTranslations(app);
    // mid(2) drops the program name and the command word.
    const std::optional<ChartRequest> request = Parse(app.arguments().mid(2));
    if (!request)
        return Usage();
    // Checked before the project is opened, so the project can never be overwritten by the
    // picture.
    if (IsSameFile(request->output, request->project)) {
        std::fprintf(stderr, "error: %s: is the project itself, not written\n", qPrintable(request->output));
        return 1;
    }

    ConsolePrompter prompter;
    AppState state(prompter);
    // On failure, openAndEstimate has already said why; RefusedAsStrict only runs after a
    // successful open, and refuses if any message was shown while reading.
    if (!openAndEstimate(state, request->project, request->sets, nullptr) ||
        RefusedAsStrict(prompter, request->strict, request->project))
        return 1;
    // Parse guarantees that data is set, so the dereference is sound; the model uses the estimate
    // just computed into state.
    const ChartModel model = BuildGraph(*request->data, state.estimate, ChartSettings::FromProject(state.project));
    QString error;
    // PictureFormatOf is dereferenced here because Parse has already rejected names that yield no
    // format.
    if (!WriteChartPicture(request->output, *PictureFormatOf(request->output), model, request->view, ChartScreenSize,
                           &error)) {
        std::fprintf(stderr, "error: %s: %s\n", qPrintable(request->output), qPrintable(error));
        return 1;
    }
    return 0;
}
