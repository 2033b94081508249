#pragma once

#include <benchmark/benchmark.h>

#include <vector>

// Runs the registered benchmarks inside an application of type App on the offscreen platform: text needs a
// font database and windows need an application, but no screen is needed.
template<typename App> int RunOffscreenBenchmarks(int argc, char **argv)
{
    std::vector<char *> qtArgs = {argv[0], const_cast<char *>("-platform"), const_cast<char *>("offscreen")};
    int qtArgc = static_cast<int>(qtArgs.size());
    App app(qtArgc, qtArgs.data());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
