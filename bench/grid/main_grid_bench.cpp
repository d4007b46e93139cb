// The data-entry grid over the main window's host and a generated index: one record typed into
// the new row ("Cats", Tab, "12") and the row left with Down, which adds the record, saves its
// fields through the "Grid" cursor and teaches the auto-complete list. No paint event is
// delivered; the grid's own drawing into its picture is counted.
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/main/GridSource.h"
#include "controls/grid/Ledger.h"

#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/grid/TypingCycle.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_TypeRecordAndLeaveRow(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    TarnIndex::IndexSettings settings;
    settings.AutoCompleteEnable.fill(true);
    auto& list = TarnIndex::App::AutoCompleteObj();
    bool rebuild = false;
    list.Initialize(index.generated.path, rebuild);

    Ledger::Ledger grid;
    TarnIndex::MainGridHost host(grid, settings);
    grid.SetHost(&host);
    grid.SetAllowEdit(true);
    grid.resize(800, 600);
    grid.show();
    grid.InitFromUserDB();
    QWidget* editor = bench::PrepareNewRow(grid);
    if (!editor) state.SkipWithError("the new row is not current");

    const qint64 before = TarnIndex::App::GridRS()->RecordCount();
    for (auto _ : state) {
        bench::TypeRecordAndLeaveRow(grid, editor);
    }
    const qint64 added = TarnIndex::App::GridRS()->RecordCount() - before;
    if (added != qint64(state.iterations())) state.SkipWithError("not every record was added");
    grid.SetHost(nullptr);
    list.CloseDataSource();
}
BENCHMARK(BM_TypeRecordAndLeaveRow)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
