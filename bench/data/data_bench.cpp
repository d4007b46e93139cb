// The index database layer on generated indexes of realistic headings and locators: creating and
// filling, opening with the three standing views, switching the view order, adding a record and
// editing a heading with its key upkeep.
#include "IndexGenerator.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/OpenWithViews.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

using bench::OpenIndex;

void BM_CreateAndFill(benchmark::State& state) {
    const int records = int(state.range(0));
    const auto objects = bench::MakeSortingObjects();
    for (auto _ : state) {
        QTemporaryDir dir;
        TNP7DB db;
        db.SetSortingObj(objects.sorting, objects.locators);
        bench::CreateIndex(db, dir.filePath(QStringLiteral("Filled.tr7")), records);
        db.CloseDB();
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_CreateAndFill)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenWithViews(benchmark::State& state) {
    bench::TimeOpenWithViews(state);
}
BENCHMARK(BM_OpenWithViews)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The parts of an open, for comparison: one view of each kind and the undo journal.
void BM_OpenParts(benchmark::State& state) {
    bench::GeneratedIndex& prepared = bench::Generated(100000);
    const int part = int(state.range(0));
    for (auto _ : state) {
        auto database = platform::db::DBEngine::OpenDatabase(prepared.path);
        if (part == 0) {
            auto rs = database->OpenRecordset(QStringLiteral("SELECT * FROM [") + kIndexTable +
                                                  QStringLiteral("] ORDER BY [Record]"),
                                              platform::db::dbOpenDynaset);
        } else if (part == 1) {
            auto rs =
                database->OpenRecordset(QStringLiteral("SELECT * FROM [") + kIndexTable +
                                            QStringLiteral("] ORDER BY [Sort Key],[Page Key]"),
                                        platform::db::dbOpenDynaset);
        } else if (part == 2) {
            auto rs = database->OpenRecordset(kIndexTable, platform::db::dbOpenTable);
            rs->SetIndex(QStringLiteral("As Entered"));
        } else {
            Undo journal;
            journal.CreateUndoDatabase(prepared.path);
            journal.CloseUndoDatabase();
        }
        database->Close();
    }
}
BENCHMARK(BM_OpenParts)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_SwitchViewOrder(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    auto& grid = *index.db->GridRS();
    const qint32 order = qint32(state.range(1));
    for (auto _ : state) {
        grid.SetSortMethod(order);
        grid.MoveFirst();
        state.PauseTiming();
        grid.SetSortMethod(smAsEntered);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchViewOrder)
    ->Args({100000, smSorted})
    ->Args({100000, smPageOrdered})
    ->Unit(benchmark::kMillisecond);

// The view-order commands: every view rebuilt and the panes refreshed.
void BM_ViewOrderCommand(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    for (auto _ : state) {
        index.db->ViewPageOrdered(false);
        index.db->ViewSorted(false);
    }
}
BENCHMARK(BM_ViewOrderCommand)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AddOneRecord(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    auto& grid = *index.db->GridRS();
    int n = 0;
    for (auto _ : state) {
        const auto record = bench::Generate(99, n++);
        grid.AddEntry(record.entry, record.page);
    }
}
BENCHMARK(BM_AddOneRecord)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_EditOneHeading(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    auto& grid = *index.db->GridRS();
    grid.SetAbsolutePosition(state.range(0) / 2);
    int n = 0;
    for (auto _ : state)
        grid.SetMain(QStringLiteral("harbours %1").arg(n++ % 50));
}
BENCHMARK(BM_EditOneHeading)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One keystroke of typing a heading into the seek bar: the closest entry of the typed prefix.
void BM_ClosestEntryPerKeystroke(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    auto& preview = *index.db->PreviewRS();
    QStringList typed;
    for (int n = 0; n < 200; ++n) {
        const QString entry = bench::Generate(31, n).entry;
        for (int length = 1; length <= entry.size(); ++length)
            typed << entry.left(length);
    }
    qsizetype next = 0;
    for (auto _ : state) {
        bool exactOnly = false;
        benchmark::DoNotOptimize(preview.GotoClosestEntry(typed[next], exactOnly));
        next = (next + 1) % typed.size();
    }
}
BENCHMARK(BM_ClosestEntryPerKeystroke)->Arg(100000)->Unit(benchmark::kMillisecond);

// Grouping on a text condition, then ending the group.
void BM_GroupOnLikeAndUngroup(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    for (auto _ : state) {
        qint32 error = 0;
        if (!index.db->GroupOnSQL(QStringLiteral("[Entry] LIKE '*harbour*'"), error))
            state.SkipWithError("empty group");
        index.db->Ungroup();
    }
    state.counters["records"] = double(index.db->GridRS()->RecordCount());
}
BENCHMARK(BM_GroupOnLikeAndUngroup)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
