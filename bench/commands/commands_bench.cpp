// The record commands on generated indexes of 10,000 and 100,000 records: selecting a heading
// of 5,000 records, a pane heading command over a heading of 1,000 records (its selection,
// undo step, snapshots and rewrites), checking a typed cross-reference, and the grid's edit
// dispatcher over 1,000 marked rows.
#include "bench/data/IndexGenerator.h"

#include "app/commands/CommandServices.h"
#include "app/commands/CrossReferences.h"
#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGL.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/commands/GridEditDispatch.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "bench/RunBenchmarks.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <map>

using namespace TarnIndex;

namespace {

using bench::OpenIndex;

// Adds `count` records of one heading, "<name> / docks / berth n", to the generated index once
// for the run (a benchmark runs several times on the same file); the first one's number.
qint32 AddHeading(TNP7DB& db, const QString& name, int count) {
    static std::map<QString, qint32> added;
    const QString key = db.FullPath() + u'|' + name;
    if (const auto it = added.find(key); it != added.end()) return it->second;
    auto& grid = *db.GridRS();
    qint32 first = 0;
    grid.StartTransaction();
    for (int n = 0; n < count; ++n) {
        const qint32 added = grid.AddEntry(name + QStringLiteral("\tdocks\tberth %1\t").arg(n),
                                           QString::number(n + 1));
        if (first == 0) first = added;
    }
    grid.EndTransaction();
    qint32 level = hlUnknownLevel;
    db.RequeryRecordsets(false, 0, -1, level);
    added[key] = first;
    return first;
}

void BM_SelectHeading(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    const qint32 start = AddHeading(*index.db, QStringLiteral("Wharfage works"), 5000);
    RecordList list;
    for (auto _ : state) {
        App::EditFunctionsObj().SelectHeading(start, 0, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["records"] = double(list.size());
}
BENCHMARK(BM_SelectHeading)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Swapping levels 0 and 1 of a heading of 1,000 records through the pane's command; each run
// swaps them back.
void BM_SwapHeading(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    const qint32 start = AddHeading(*index.db, QStringLiteral("Quayside"), 1000);
    for (auto _ : state) {
        qint32 level = 1;
        qint32 shown = 0;
        App::EditFunctionsGLObj().CMDDoEdit(gecSwap, start, level, shown, -1, 0, {}, false, false);
        if (shown == 0) state.SkipWithError("nothing was swapped");
    }
}
BENCHMARK(BM_SwapHeading)->Arg(100000)->Unit(benchmark::kMillisecond);

// Checking a typed cross-reference whose target exists (a main heading and a subheading path),
// and one whose target does not (answered by a stand-in for the dialog).
void BM_VerifyCrossReference(benchmark::State& state) {
    OpenIndex index(int(state.range(1)));
    AddHeading(*index.db, QStringLiteral("Wharfage works"), 5000);
    Services().AskBadCrossReference = [](const QString&) { return QStringLiteral("Ignore"); };
    const QString pages[] = {QStringLiteral("see also Wharfage works"),
                             QStringLiteral("see Wharfage works, docks, berth 3"),
                             QStringLiteral("see Wharfage walls")};
    const QString page = pages[state.range(0)];
    QStringList targets;
    for (auto _ : state)
        benchmark::DoNotOptimize(VerifyCrossReference(page, targets, {}));
    Services() = {};
}
BENCHMARK(BM_VerifyCrossReference)
    ->ArgNames({"kind", "records"})
    ->Args({0, 100000})
    ->Args({1, 100000})
    ->Args({2, 100000})
    ->Unit(benchmark::kMillisecond);

// The grid's edit dispatcher swapping levels 0 and 1 of 1,000 marked rows (each run swaps them
// back): the snapshots, rewrites and the one undo step, with the redraws the work itself asks
// for counted (the grid is redrawn once afterwards by the dispatcher's caller).
class RedrawCounter : public DataViewHost {
public:
    void GridRefresh(bool) override { ++redraws; }
    void RedrawGalley(bool, bool) override { ++redraws; }
    int redraws = 0;
};

void BM_DoEditMarkedRows(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    const qint32 start = AddHeading(*index.db, QStringLiteral("Anchorage"), 1000);
    auto host = std::make_shared<RedrawCounter>();
    App::SetViewHost(host);
    GridEditRequest request;
    request.Code = ecSwap;
    request.PresetLevel = 1;
    request.CurrentRecNo = start;
    for (qint32 n = 0; n < 1000; ++n)
        request.Marked.push_back(start + n);
    for (auto _ : state) {
        if (!RunGridEdit(request, {}).Ran) state.SkipWithError("nothing was swapped");
    }
    state.counters["redraws per run"] = double(host->redraws) / double(state.iterations());
    App::SetViewHost(nullptr);
}
BENCHMARK(BM_DoEditMarkedRows)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
