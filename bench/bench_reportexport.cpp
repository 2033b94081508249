// Time of an export: the fan project at its defaults, its report produced with the three charts, and the
// bytes of each export format made in memory (the file write is left out: it is the disk's time).
#include "core/AppState.h"
#include "core/engine/EstimateInputs.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportExport.h"
#include "core/session/ProjectSession.h"

#include "QuietPrompter.h"

#include "OffscreenBenchmarkMain.h"
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

ChartView BarView()
{
    ChartView view;
    view.kind = ChartKind::Bar;
    return view;
}

ReportInputs FanInputs()
{
    QuietPrompter prompter;
    AppState state(prompter);
    state.params.DefineAllParameters();
    ApplyStartupDefaults(state);
    SetLoadedApplication(state.project, 1);
    const EstimateInputs in = EstimateInputs::FromParameters(state.params, state.project.Seps);
    ComputeProjectEstimate(state, in);
    ResultsSettings settings = ResultsSettings::FromProject(state.project);
    settings.yearlyIncentive = in.yearlyIncentive;
    ReportInputs inputs = GatherReportInputs(state, ReportCustomer{}, ReportLetterhead{});
    TakeResultsLabels(inputs, ProjectResults(state, settings));
    inputs.charts = ReportCharts(state, BarView());
    return inputs;
}

// range(0): the format, in the order of the format list.
void ExportBytes(benchmark::State &state)
{
    const auto format = ReportFormat(state.range(0));
    const ReportInputs inputs = FanInputs();
    state.SetLabel(ReportFormatName(format).toStdString());
    for (auto _ : state) {
        const ReportDocument report = ProduceReportFor(format, inputs);
        QString error;
        benchmark::DoNotOptimize(ReportFileBytes(report, format, {}, QStringLiteral("Brisel_Project"), &error));
    }
}
BENCHMARK(ExportBytes)->DenseRange(0, ReportFormatCount - 1)->Unit(benchmark::kMillisecond);

// The three charts' models, which every report builds first.
void ReportChartModels(benchmark::State &state)
{
    QuietPrompter prompter;
    AppState app(prompter);
    app.params.DefineAllParameters();
    ApplyStartupDefaults(app);
    SetLoadedApplication(app.project, 1);
    ComputeProjectEstimate(app, EstimateInputs::FromParameters(app.params, app.project.Seps));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportCharts(app, BarView()));
}
BENCHMARK(ReportChartModels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
