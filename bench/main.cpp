// The benchmarks: the fixed rows register themselves, and those of the modes come from the table of modes.

#include <benchmark/benchmark.h>

#include "bench/ModeBench.h"
#include "bench/Quiet.h"

int main(int argc, char** argv) {
    std::filesystem::create_directories(gamelayer::bench::workingFolder());
    gamelayer::bench::registerEveryMode();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
