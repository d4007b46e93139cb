// The undo history on a generated index of 10,000 records: recording one cell edit as an undo
// step (the step, the record's snapshot, the edit and the commit that covers the index and the
// journal), and undoing and redoing a replacement in every record.
#include "bench/data/IndexGenerator.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "bench/RunBenchmarks.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

using bench::OpenIndex;

// A cell of the grid saved as the main window saves it: an "Edit Record" step with the
// record's snapshot, then the edit.
void BM_RecordCellEdit(benchmark::State& state) {
    OpenIndex index(10000);
    auto& view = *index.db->UndoRS();
    Undo& undo = App::UndoObject();
    int n = 0;
    for (auto _ : state) {
        const qint32 record = 1 + (n * 7919) % 10000;
        UndoScope step(undo, uaRecordsEdited, QStringLiteral("Edit Record"), record, 0);
        undo.AddUndoRecord(record, 0, false);
        view.SeekRecord(record);
        view.SetMain(QStringLiteral("harbours %1").arg(n++ % 50));
        step.End();
    }
}
BENCHMARK(BM_RecordCellEdit)->Unit(benchmark::kMicrosecond);

// The same edit without an undo step, for comparison.
void BM_UnrecordedCellEdit(benchmark::State& state) {
    OpenIndex index(10000);
    auto& view = *index.db->UndoRS();
    int n = 0;
    for (auto _ : state) {
        view.SeekRecord(1 + (n * 7919) % 10000);
        view.SetMain(QStringLiteral("harbours %1").arg(n++ % 50));
    }
}
BENCHMARK(BM_UnrecordedCellEdit)->Unit(benchmark::kMicrosecond);

// "Replace All" in every record of the index, recorded as one step; range(0) 0 times Undo, 1
// times Redo (the other runs untimed between iterations).
void BM_UndoRedoReplacement(benchmark::State& state) {
    OpenIndex index(int(state.range(1)));
    auto& view = *index.db->UndoRS();
    Undo& undo = App::UndoObject();
    {
        UndoScope step(undo, uaRecordsEdited, QStringLiteral("Replace All"));
        for (view.MoveFirst(); !view.EOF_(); view.MoveNext()) {
            undo.AddUndoRecord(view.Record(), hlPageLevel, false);
            view.SetPage(view.Page() + QStringLiteral(", 999"));
        }
        step.End();
    }
    const bool timeRedo = state.range(0) == 1;
    for (auto _ : state) {
        if (timeRedo) state.PauseTiming();
        undo.Undo_();
        if (timeRedo) state.ResumeTiming();
        if (!timeRedo) state.PauseTiming();
        undo.Redo();
        if (!timeRedo) state.ResumeTiming();
    }
    if (undo.NextUndoActionDescription() != QStringLiteral("Undo Replace All"))
        state.SkipWithError("the replacement did not come back");
}
BENCHMARK(BM_UndoRedoReplacement)
    ->ArgNames({"redo", "records"})
    ->Args({0, 10000})
    ->Args({1, 10000})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
