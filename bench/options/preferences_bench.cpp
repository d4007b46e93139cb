// Reset Creator of the preferences' User Info sheet over an open index of 100,000 records, and
// the Undo that puts every record's creator back.
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/options/PreferencesUserInfoSheet.h"
#include "bench/data/IndexGenerator.h"
#include "platform/runtime/DateSerial.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ResetCreator(benchmark::State& state) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    bench::OpenIndex index(int(state.range(0)));
    TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
    for (auto _ : state) {
        TarnIndex::ResetRecordInitials(*TarnIndex::App::PreviewRS(), undo, false,
                                       QStringLiteral("RC"));
        state.PauseTiming();
        undo.Undo_();
        state.ResumeTiming();
    }
    if (undo.NextRedoActionDescription() != QLatin1String("Redo Reset Creator"))
        state.SkipWithError("the reset was not one undoable action");
}
BENCHMARK(BM_ResetCreator)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

void BM_UndoResetCreator(benchmark::State& state) {
    platform::CacheLocalTimeZone();
    bench::OpenIndex index(int(state.range(0)));
    TarnIndex::Undo& undo = TarnIndex::App::UndoObject();
    const std::shared_ptr<TarnIndex::TNP7Recordset> view = TarnIndex::App::PreviewRS();
    for (auto _ : state) {
        state.PauseTiming();
        TarnIndex::ResetRecordInitials(*view, undo, false, QStringLiteral("RC"));
        state.ResumeTiming();
        undo.Undo_();
    }
    view->MoveFirst();
    if (view->Creator() == QLatin1String("RC")) state.SkipWithError("the creators stayed reset");
}
BENCHMARK(BM_UndoResetCreator)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

} // namespace
