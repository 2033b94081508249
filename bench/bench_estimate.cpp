// Time of one estimate with its results rows: a fan with both custom curves enabled.
#include "core/engine/ComputeEstimate.h"
#include "core/engine/ResultsRows.h"
#include "core/params/ParameterTable.h"

#include "core/Prompter.h"

#include "QuietPrompter.h"

#include <benchmark/benchmark.h>

namespace {

// Only the loop is timed. The table, inputs and settings are prepared once before it.
void EstimateWithResults(benchmark::State &state)
{
    QuietPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    const Separators seps;
    const EstimateInputs in = EstimateInputs::FromParameters(table, seps);
    WorkingCurves curves = WorkingCurves::AfterStartup();
    // Custom1 gets ten points, falling from 1.0 to 0.1 in steps of 0.1, instead of its startup
    // values.
    curves[CurveId::Custom1] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    ResultsSettings rs;
    rs.custom1Enabled = rs.custom2Enabled = true;
    rs.customTitle1 = QStringLiteral("Custom Control 1");
    rs.customTitle2 = QStringLiteral("Custom Control 2");
    rs.factors = CarbonFactors{1.0, 0.705, 0.419, 0.55};
    // One estimate is reused. Each iteration recomputes it for the fan, overwriting the last
    // result.
    EnergyEstimate estimate;
    for (auto _ : state) {
        ComputeEstimate(estimate, Application::Fan, in, curves, 0.7457, seps);
        // The results are built only from the fan's part of the estimate.
        ResultsView view = BuildResults(estimate.of(Application::Fan), Application::Fan, rs);
        benchmark::DoNotOptimize(view);
    }
}
BENCHMARK(EstimateWithResults);

// This is the same computation without BuildResults and with unchanged startup curves. Comparing
// the two runs shows roughly what the results rows add, although the Custom1 curve differs between
// them.
void EstimateOnly(benchmark::State &state)
{
    QuietPrompter prompter;
    ParameterTable table(prompter);
    table.DefineAllParameters();
    const Separators seps;
    const EstimateInputs in = EstimateInputs::FromParameters(table, seps);
    const WorkingCurves curves = WorkingCurves::AfterStartup();
    EnergyEstimate estimate;
    for (auto _ : state) {
        ComputeEstimate(estimate, Application::Fan, in, curves, 0.7457, seps);
        benchmark::DoNotOptimize(estimate);
    }
}
BENCHMARK(EstimateOnly);

} // namespace

BENCHMARK_MAIN();
