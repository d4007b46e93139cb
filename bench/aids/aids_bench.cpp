// The data-entry aids on generated indexes: rebuilding the automatic-entry rules from every
// record of a sorted view.
#include "app/aids/AutoEntry.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

void BM_CreateAutoEntryList(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    AutoEntry rules;
    if (!rules.Initialize(index.generated.path)) state.SkipWithError("no AutoEntry table");
    const auto cursor = index.db->OpenTNP7Recordset(QStringLiteral("AutoEntry"), rtSortedView);
    for (auto _ : state)
        if (!rules.CreateAutoEntryList(*cursor)) state.SkipWithError("cancelled");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    index.db->CloseRecordset(cursor);
    rules.CloseDataSource();
}
BENCHMARK(BM_CreateAutoEntryList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
