// The one-time re-key on open: every record's sort and page key rebuilt and written back, in an
// open generated index whose stored key format is older than this program's.
#include "IndexGenerator.h"

#include "app/data/KeyFormat.h"
#include "app/data/TNP7DB.h"
#include "bench/RunBenchmarks.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_RekeyOutdatedIndex(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    platform::db::Connection& link = index.db->Database()->Link();
    for (auto _ : state) {
        state.PauseTiming();
        link.Exec(QStringLiteral("PRAGMA user_version = 0"));
        state.ResumeTiming();
        if (!TarnIndex::RekeyOutdatedIndex(*index.db)) state.SkipWithError("not re-keyed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Each figure is the median of five runs.
BENCHMARK(BM_RekeyOutdatedIndex)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
