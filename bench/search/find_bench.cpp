// The find engine on a generated index of 100,000 records: a search that misses every record,
// plain and with bold and whole word, in the data-entry view and in the edit view.
#include "bench/data/IndexGenerator.h"

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/search/FindReplace.h"
#include "app/search/iSearchData.h"
#include "bench/RunBenchmarks.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

class ModeHost : public DataViewHost {
public:
    explicit ModeHost(qint32 mode) : m_mode(mode) {}
    qint32 PaneMode() const override { return m_mode; }

private:
    qint32 m_mode;
};

// Arguments: styled (0 plain, 1 bold and whole word), pane mode.
void BM_FindMissingEverything(benchmark::State& state) {
    bench::OpenIndex index(100000);
    App::SetViewHost(std::make_shared<ModeHost>(qint32(state.range(1))));
    iSearchData search;
    search.SetFindDataCount(1);
    auto line = search.FindData(1);
    line->SetFindWhat(QStringLiteral("zyzzyva"));
    if (state.range(0) == 1) {
        line->SetBold(true);
        line->SetWholeWord(true);
    }
    FindReplace engine;
    for (auto _ : state) {
        if (engine.Find(search, false, false)) state.SkipWithError("a record matched");
    }
    App::SetViewHost(nullptr);
}
BENCHMARK(BM_FindMissingEverything)
    ->ArgNames({"styled", "mode"})
    ->Args({0, vmSlave})
    ->Args({1, vmSlave})
    ->Args({0, vmMaster})
    ->Args({1, vmMaster})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
