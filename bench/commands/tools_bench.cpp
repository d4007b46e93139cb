// The Tools menu's record-wide tools on generated indexes of 10,000 and 100,000 records:
// rebuilding the auto-completion list from every heading level and cross-reference (in one
// transaction, and for comparison one Add per text as the list's own add makes them), and
// removing duplicate records from the pane's view.
#include "bench/data/IndexGenerator.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/ui/AutoCompleteRebuild.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "bench/RunBenchmarks.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

IndexSettings AllLevels() {
    IndexSettings settings;
    settings.AutoCompleteEnable.fill(true);
    settings.AutoCompleteXrefs = true;
    return settings;
}

void BM_UpdateAutoCompleteList(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    bool rebuild = false;
    if (!App::AutoCompleteObj().Initialize(index.generated.path, rebuild))
        state.SkipWithError("no AutoComplete table");
    const IndexSettings settings = AllLevels();
    for (auto _ : state)
        UpdateAutoCompleteList(true, settings);
    App::AutoCompleteObj().CloseDataSource();
}
BENCHMARK(BM_UpdateAutoCompleteList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The list made by one Add per text outside a transaction, as a rebuild made it before.
void BM_AutoCompleteByAdds(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    AutoComplete& list = App::AutoCompleteObj();
    bool rebuild = false;
    if (!list.Initialize(index.generated.path, rebuild)) state.SkipWithError("no table");
    auto& rs = *index.db->GridRS();
    for (auto _ : state) {
        list.DataSrc().Clear();
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
            list.Add(rs.Main(), {}, false, true);
            for (int level = 1; level <= 6; ++level)
                list.Add(rs.Sub(level), {}, false, true);
            list.Add(rs.Page(), {}, true, true);
        }
    }
    list.CloseDataSource();
}
BENCHMARK(BM_AutoCompleteByAdds)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RemoveDuplicateRecords(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    IndexSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(RemoveDuplicateRecords(settings));
}
BENCHMARK(BM_RemoveDuplicateRecords)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
