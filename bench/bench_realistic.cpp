// Time of the realistic model beside the estimate: a pump with 40 % static head and both part-load switches on,
// against the estimate alone. The realistic figures should stay within three times the estimate's time.
#include "core/engine/ComputeEstimate.h"
#include "core/params/ParameterTable.h"
#include "core/realistic/RealisticEstimate.h"

#include "QuietPrompter.h"

#include <benchmark/benchmark.h>

namespace {

// Members are initialized in declaration order. The prompter must therefore come before the table
// that takes it, and the table before the inputs read from it.
struct PumpProject
{
    QuietPrompter prompter;
    ParameterTable table{prompter};
    Separators seps;
    EstimateInputs in;
    WorkingCurves curves = WorkingCurves::AfterStartup();
    RealisticInputs realistic;

    PumpProject()
    {
        // The parameters must be defined before FromParameters reads them into the estimate's
        // inputs.
        table.DefineAllParameters();
        in = EstimateInputs::FromParameters(table, seps);
        realistic.on = true;
        realistic.staticFraction = 0.4;
        // These are eight drive-loss values, passed unchanged to every realistic computation.
        realistic.driveLosses = {0.9, 1.1, 1.7, 1.1, 1.4, 2.1, 1.6, 2.4};
    }
};

// This is the baseline: the estimate for the pump alone, which the other two runs are compared
// against.
void ClassicEstimate(benchmark::State &state)
{
    PumpProject p;
    EnergyEstimate estimate;
    for (auto _ : state) {
        ComputeEstimate(estimate, Application::Pump, p.in, p.curves, 0.7457, p.seps);
        benchmark::DoNotOptimize(estimate);
    }
}
BENCHMARK(ClassicEstimate);

void RealisticBesideIt(benchmark::State &state)
{
    PumpProject p;
    EnergyEstimate estimate;
    // The estimate is computed once, outside the loop, so only the realistic model is timed.
    ComputeEstimate(estimate, Application::Pump, p.in, p.curves, 0.7457, p.seps);
    for (auto _ : state) {
        RealisticEstimate r =
            ComputeRealisticEstimate(estimate.of(Application::Pump), Application::Pump, p.realistic, 0.7457);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(RealisticBesideIt);

// Both are computed on each iteration. This time can be compared with the sum of the two runs
// above.
void ClassicAndRealistic(benchmark::State &state)
{
    PumpProject p;
    EnergyEstimate estimate;
    for (auto _ : state) {
        ComputeEstimate(estimate, Application::Pump, p.in, p.curves, 0.7457, p.seps);
        RealisticEstimate r =
            ComputeRealisticEstimate(estimate.of(Application::Pump), Application::Pump, p.realistic, 0.7457);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(ClassicAndRealistic);

} // namespace

BENCHMARK_MAIN();
