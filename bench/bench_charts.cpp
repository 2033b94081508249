// Time of a chart: the model built from an estimate and painted into a 900 × 500 image, and its SVG
// picture written. A fan with both custom curves: five series.
#include "core/charts/ChartBuilders.h"
#include "core/charts/ChartPicture.h"
#include "core/engine/ComputeEstimate.h"
#include "core/params/ParameterTable.h"

#include "QuietPrompter.h"

#include "OffscreenBenchmarkMain.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Built at the start of each benchmark function, outside the timed loop, so the estimate and its
// inputs are ready before any timing starts. Google Benchmark may call a function more than once,
// and each call builds a new fixture.
struct Fixture
{
    // Filled once by ComputeEstimate in the constructor, then read by BuildCostGraph on every
    // iteration.
    EnergyEstimate estimate;
    ChartSettings settings;

    // The prompter and parameter table are needed only to produce the estimate's inputs, and they
    // go out of scope when the constructor returns.
    Fixture()
    {
        QuietPrompter prompter;
        ParameterTable table(prompter);
        table.DefineAllParameters();
        // These settings are set before ComputeEstimate because settings.seps is passed to it. The
        // same settings are later passed to BuildCostGraph in every benchmark.
        settings.custom1Enabled = settings.custom2Enabled = true;
        settings.customTitle1 = QStringLiteral("Custom Control 1");
        settings.customTitle2 = QStringLiteral("Custom Control 2");
        ComputeEstimate(estimate, Application::Fan, EstimateInputs::FromParameters(table, settings.seps),
                        WorkingCurves::AfterStartup(), 0.7457, settings.seps);
    }
};

// range(0): chart kind; range(1): 0 flat, 1 orthogonal 3D, 2 rotated 3D, 3 orthogonal 3D with hatches.
void BuildAndPaint(benchmark::State &state)
{
    const Fixture f;
    ChartView view;
    // range(1) picks the view: 0 gives a flat chart, 1 gives 3D orthogonal, 2 gives 3D with
    // orthogonal off (rotated at 330), and 3 gives 3D orthogonal with the pattern on.
    view.kind = static_cast<ChartKind>(state.range(0));
    view.view3D = state.range(1) != 0;
    view.orthogonal = state.range(1) != 2;
    view.rotation = 330;
    view.pattern = state.range(1) == 3;
    // The image is allocated once, so each iteration only builds the model and paints over the
    // same pixels.
    QImage image(900, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const ChartModel model = BuildCostGraph(f.estimate, f.settings);
        // The painter is created inside the loop so it is destroyed, and its painting ended,
        // within each timed iteration.
        QPainter painter(&image);
        PaintChart(painter, QRectF(0, 0, 900, 500), model, view);
    }
}
// Produces 6 kinds × 2 views, which is 12 runs, plus three single runs: rotated bar, hatched bar
// and hatched horizontal bar. That makes 15 runs in all.
BENCHMARK(BuildAndPaint)
    ->ArgsProduct({{ChartKindCode(ChartKind::Area), ChartKindCode(ChartKind::Line),
                    ChartKindCode(ChartKind::HorizontalBar), ChartKindCode(ChartKind::Point),
                    ChartKindCode(ChartKind::Bar), ChartKindCode(ChartKind::FastLine)},
                   {0, 1}})
    ->Args({ChartKindCode(ChartKind::Bar), 2})
    ->Args({ChartKindCode(ChartKind::Bar), 3})
    ->Args({ChartKindCode(ChartKind::HorizontalBar), 3})
    ->Unit(benchmark::kMillisecond);

void WriteSvg(benchmark::State &state)
{
    const Fixture f;
    QTemporaryDir dir;
    // The same file is overwritten on every iteration. It is deleted with the temporary folder
    // when the function returns.
    const QString path = dir.filePath(QStringLiteral("RUVAV_EE1.WMF"));
    ChartView view;
    view.pattern = state.range(0) != 0;
    for (auto _ : state) {
        const ChartModel model = BuildCostGraph(f.estimate, f.settings);
        // A failed write marks the run as an error instead of reporting a time for it.
        if (!WriteChartPicture(path, PictureFormat::Svg, model, view, QSize(900, 500)))
            state.SkipWithError("cannot write the picture");
    }
}
// Arg 0 gives a plain picture and Arg 1 gives one with the pattern on.
BENCHMARK(WriteSvg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same picture made in memory only: what the chart costs without the disk.
void SvgInMemory(benchmark::State &state)
{
    const Fixture f;
    ChartView view;
    view.pattern = state.range(0) != 0;
    for (auto _ : state) {
        const ChartModel model = BuildCostGraph(f.estimate, f.settings);
        // DoNotOptimize keeps the returned bytes from being discarded as unused.
        benchmark::DoNotOptimize(ChartPictureBytes(PictureFormat::Svg, model, view, QSize(900, 500)));
    }
}
BENCHMARK(SvgInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // QGuiApplication is enough here: images, painters and fonts need it, but no widget is
    // created.
    return RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
