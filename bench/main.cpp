// The benchmarks: the fixed rows register themselves, and those of the modes come from the table of modes.

#include <benchmark/benchmark.h>

#include "bench/ModeBench.h"

int main(int argc, char** argv) {
    gamelayer::bench::registerEveryMode();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
