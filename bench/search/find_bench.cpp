// The find engine on a generated index of 100,000 records: a search that misses every record,
// plain and with bold and whole word, in the data-entry view and in the edit view; Replace All
// of 10,000 hits.
#include "bench/data/IndexGenerator.h"

#include "app/config/iSearchData.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/search/FindReplace.h"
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

// Replace All over 10,000 records that each hold the found text once, one undo step; each run
// replaces the text of the run before, so the index returns to where it began every two runs.
void BM_ReplaceAllTenThousand(benchmark::State& state) {
    bench::OpenIndex index(100000);
    static bool added = false;
    auto& grid = *index.db->GridRS();
    if (!added) {
        grid.StartTransaction();
        for (int n = 0; n < 10000; ++n)
            grid.AddEntry(QStringLiteral("Harbour dues\tberth %1\t").arg(n),
                          QString::number(n + 1));
        grid.EndTransaction();
        qint32 level = hlUnknownLevel;
        index.db->RequeryRecordsets(false, 0, -1, level);
        added = true;
    }
    App::SetViewHost(std::make_shared<ModeHost>(vmSlave));
    iSearchData search;
    search.SetFindDataCount(1);
    search.SetReplaceDataCount(1);
    search.SetSearchType(1);
    const QString words[2] = {QStringLiteral("berth"), QStringLiteral("mooring")};
    int turn = 0;
    FindReplace engine;
    for (auto _ : state) {
        search.FindData(1)->SetFindWhat(words[turn]);
        search.ReplaceData(1)->SetReplaceWith(words[1 - turn]);
        turn = 1 - turn;
        if (!engine.Find(search, false, false)) state.SkipWithError("no hit");
        engine.ReplaceAll();
        if (engine.ReplaceCount() != 10000) state.SkipWithError("not every hit was replaced");
    }
    App::SetViewHost(nullptr);
}
BENCHMARK(BM_ReplaceAllTenThousand)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
