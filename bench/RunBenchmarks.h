#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// The body of a benchmark executable's main(): the Qt application object the code under test
// needs, then the benchmarks named on the command line.
template <typename Application> int RunBenchmarks(int argc, char** argv) {
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
