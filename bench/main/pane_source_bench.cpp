// The formatted-index pane filled through the main window's record source from the "Preview" view
// of a generated index of 100,000 records: drawn from the first record, and showing records in a
// fixed pseudo-random order centred, painted and made current.
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/main/PaneSource.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/galley/PaneBench.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kRecords = 100000;

struct Prepared {
    bench::OpenIndex index{kRecords};
    TarnIndex::MainPaneHost host{TarnIndex::PaneRole::Preview};
    std::vector<qint32> records;
};

// The open index and the record numbers of its view, kept for the life of the process as the pane
// that reads it is.
Prepared& Index() {
    static Prepared* p = nullptr;
    if (!p) {
        p = new Prepared;
        auto& view = *p->index.db->PreviewRS();
        for (view.MoveFirst(); !view.EOF_(); view.MoveNext())
            p->records.push_back(view.Record());
    }
    return *p;
}

Galley::GalleyPane& Pane() {
    static Galley::GalleyPane* pane = bench::MakePane(Index().host);
    return *pane;
}

void BM_PaneFillFromTop(benchmark::State& state) {
    Galley::GalleyPane& pane = Pane();
    for (auto _ : state) {
        pane.Initialize();
        benchmark::DoNotOptimize(pane.LineIndex());
    }
}

void BM_PaneShowRecord(benchmark::State& state) {
    bench::ShowRecords(state, Pane(), Index().records);
}

BENCHMARK(BM_PaneFillFromTop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaneShowRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
