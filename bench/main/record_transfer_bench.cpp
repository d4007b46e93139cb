// Pasting 5,000 records through the grid into a generated index of 100,000 records, as the main
// window hosts it: one transaction for the records, then one undo step. Each paste is undone
// outside the timing, so every repetition pastes into the same index.
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "app/main/GridSource.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "controls/grid/Ledger.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 100000;
constexpr int kPasted = 5000;

void BM_PasteRecords(benchmark::State& state) {
    bench::OpenIndex index{kRecords};
    qint32 level = 0;
    index.db->RequeryRecordsets(false, 0, -1, level);
    TarnIndex::IndexSettings settings;
    Ledger::Ledger grid;
    TarnIndex::MainGridHost host(grid, settings);
    grid.SetHost(&host);
    grid.resize(800, 400);
    grid.InitFromUserDB();
    for (Ledger::Bookmark record = 1; record <= kPasted; ++record)
        grid.SelectedRecs_Add(record);
    grid.SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
    if (!grid.CopySelectedRecords()) state.SkipWithError("the records were not copied");
    for (auto _ : state) {
        grid.PasteRecords();
        state.PauseTiming();
        TarnIndex::App::UndoObject().Undo_();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PasteRecords)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
