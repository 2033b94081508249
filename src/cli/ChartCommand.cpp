#include "cli/ChartCommand.h"

#include "cli/ConsolePrompter.h"
#include "core/AppState.h"
#include "core/charts/ChartBuilders.h"
#include "core/charts/ChartPicture.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

const char *ChartUsage =
    "usage: kelvadra-cli chart FILE.KVD --data cost|hours|time [--graph-type 1-6] [--flat] --output OUT\n"
    "  Draws one chart of the project file FILE.KVD, opened as `estimate FILE.KVD` opens it: the annual\n"
    "  operating cost, the annual hours or the percentage of time over the flow. --graph-type chooses the\n"
    "  chart kind (1 area, 2 line, 3 horizontal bars, 4 points, 5 vertical bars, 6 fast lines; default 5),\n"
    "  --flat draws it in 2D. OUT ends in .svg, .png or .pdf and gets the chart at its size on the screen.\n"
    "  Exit status: 0 done, 1 the file could not be read or was rejected, or OUT not written, 2 usage.\n";

int Usage()
{
    std::fputs(ChartUsage, stderr);
    return 2;
}

struct ChartRequest
{
    QString project;
    std::optional<GraphData> data;
    ChartView view;
    QString output;
};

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
                return true;
            if (i + 1 >= args.size())
                return false;
            value = args[++i];
            return true;
        };
        if (name == u"--data") {
            if (!takeValue() || !(r.data = DataNamed(value)))
                return std::nullopt;
        } else if (name == u"--graph-type") {
            bool ok = false;
            if (!takeValue())
                return std::nullopt;
            r.view.kind = value.toInt(&ok);
            if (!ok || !IsChartKind(r.view.kind))
                return std::nullopt;
        } else if (name == u"--output") {
            if (!takeValue() || value.isEmpty())
                return std::nullopt;
            r.output = value;
        } else if (a == u"--flat") {
            r.view.view3D = false;
        } else if (a.startsWith(u'-') || !r.project.isEmpty()) {
            return std::nullopt;
        } else {
            r.project = a;
        }
    }
    if (r.project.isEmpty() || !r.data || r.output.isEmpty() || !PictureFormatOf(r.output))
        return std::nullopt;
    return r;
}

} // namespace

int ChartCommand(int argc, char *argv[], const OpenAndEstimate &openAndEstimate)
{
    // Drawing needs fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::optional<ChartRequest> request = Parse(app.arguments().mid(2));
    if (!request)
        return Usage();

    ConsolePrompter prompter;
    AppState state(prompter);
    if (!openAndEstimate(state, request->project, nullptr))
        return 1;
    const ChartModel model = BuildGraph(*request->data, state.estimate, ChartSettings::FromProject(state.project));
    QString error;
    if (!WriteChartPicture(request->output, *PictureFormatOf(request->output), model, request->view, ChartScreenSize,
                           &error)) {
        std::fprintf(stderr, "error: %s: %s\n", qPrintable(request->output), qPrintable(error));
        return 1;
    }
    return 0;
}
