// Time of the energy estimation report of the default fan project: produced afresh from the template with its
// three charts, and written as a two-page PDF in memory.
#include "core/AppState.h"
#include "core/engine/EstimateInputs.h"
#include "core/reports/ProjectReport.h"
#include "core/reports/ReportPdf.h"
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

struct Fixture
{
    QuietPrompter prompter;
    AppState state{prompter};

    Fixture()
    {
        state.params.DefineAllParameters();
        ApplyStartupDefaults(state);
        ComputeProjectEstimate(state, EstimateInputs::FromParameters(state.params, state.project.Seps));
    }

    ReportInputs inputs() const
    {
        ReportInputs in = GatherReportInputs(state, ReportCustomer{}, ReportLetterhead{});
        TakeResultsLabels(in, ProjectResults(state, ResultsSettings::FromProject(state.project)));
        return in;
    }
};

// The report with freshly built charts, as every report action makes it.
void ProduceWithCharts(benchmark::State &state)
{
    const Fixture f;
    for (auto _ : state) {
        ReportInputs in = f.inputs();
        in.charts = ReportCharts(f.state, BarView());
        benchmark::DoNotOptimize(ProduceReport(in));
    }
}
BENCHMARK(ProduceWithCharts)->Unit(benchmark::kMillisecond);

// Producing and writing the PDF, the charts drawn on its pages: what an export costs once the charts are built.
void ProduceAndWritePdf(benchmark::State &state)
{
    const Fixture f;
    ReportInputs in = f.inputs();
    in.charts = ReportCharts(f.state, BarView());
    for (auto _ : state) {
        const QByteArray pdf = ReportPdfBytes(ProduceReport(in), QStringLiteral("Brisel_Project"));
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(ProduceAndWritePdf)->Unit(benchmark::kMillisecond);

// The same without charts: what the text, lines and title picture cost.
void PdfWithoutCharts(benchmark::State &state)
{
    const Fixture f;
    const ReportInputs in = f.inputs();
    for (auto _ : state) {
        const QByteArray pdf = ReportPdfBytes(ProduceReport(in), QStringLiteral("Brisel_Project"));
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(PdfWithoutCharts)->Unit(benchmark::kMillisecond);

// The whole of it: charts, production and PDF.
void WholeReportPdf(benchmark::State &state)
{
    const Fixture f;
    for (auto _ : state) {
        ReportInputs in = f.inputs();
        in.charts = ReportCharts(f.state, BarView());
        const QByteArray pdf = ReportPdfBytes(ProduceReport(in), QStringLiteral("Brisel_Project"));
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(WholeReportPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
