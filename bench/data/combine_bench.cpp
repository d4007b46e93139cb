// The combine table that the formatted index is generated from, on generated indexes: filling it
// from the "Preview" view and joining the locators of each heading, as one generation does it
// (create, fill, combine, drop), and the fill alone.
#include "IndexGenerator.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "bench/RunBenchmarks.h"
#include "core/format/Sorting.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <limits>

using namespace TarnIndex;

namespace {

// A generated index, open as the main index with the key size and levels its configuration
// would give the views.
struct OpenIndex : bench::OpenIndex {
    explicit OpenIndex(int records) : bench::OpenIndex(records) {
        const auto& sorting = *generated.objects.sorting;
        db->SetSubheadingLevels(sorting.SubheadingLevels());
        App::GridRS()->SetMaxKeySize(sorting.MaxKeySize());
        App::PreviewRS()->Requery();
    }

    qint64 TableRows() {
        auto rs = db->Database()->OpenRecordset(QStringLiteral("CombineTable"));
        const qint64 rows = rs->RecordCount();
        rs->Close();
        return rows;
    }
};

void Drop(benchmark::State& state, TNP7DB& db) {
    qint32 error = 0;
    if (!db.DeleteCombineTable(error)) state.SkipWithError("the combine table was not dropped");
}

void BM_FillAndCombine(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    qint64 rows = 0;
    for (auto _ : state) {
        index.db->CreateCombineTable();
        index.db->PopulateCombineTable(QVariant(0), std::numeric_limits<qint32>::max());
        index.db->CombinePages();
        state.PauseTiming();
        rows = index.TableRows();
        state.ResumeTiming();
        Drop(state, *index.db);
    }
    state.counters["rows after combining"] = double(rows);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillAndCombine)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FillOnly(benchmark::State& state) {
    OpenIndex index(int(state.range(0)));
    for (auto _ : state) {
        index.db->CreateCombineTable();
        index.db->PopulateCombineTable(QVariant(0), std::numeric_limits<qint32>::max());
        Drop(state, *index.db);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillOnly)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
