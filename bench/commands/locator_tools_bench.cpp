// The locator tools over every record of a generated index of 100,000 records: Renumber Pages,
// adding and removing volume labels, Repaginate, and the Undo of a whole renumbering.
#include "bench/data/IndexGenerator.h"

#include "app/commands/RenumberPages.h"
#include "app/commands/Repaginate.h"
#include "app/commands/VolumeLabels.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/Undo.h"
#include "bench/RunBenchmarks.h"
#include "core/format/cLocators.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

constexpr int kRecords = 100000;

// The generated index with volume (":") and chapter (";") labels recognised.
struct LabelledIndex : bench::OpenIndex {
    LabelledIndex() : bench::OpenIndex(kRecords) {
        Galley::cLocators& locators = *generated.objects.locators;
        locators.Section(1)->SetEnabled(true);
        locators.Section(2)->SetEnabled(true);
        locators.Section(2)->SetInputDelim(QStringLiteral(";"));
        locators.Section(2)->SetOutputDelim(QStringLiteral(";"));
    }
};

void BM_RenumberPages(benchmark::State& state) {
    LabelledIndex index;
    qint64 changed = 0;
    for (auto _ : state)
        changed = RenumberPages({0, false, 1, 1000000, 1}).Changed;
    state.counters["changed"] = double(changed);
}
BENCHMARK(BM_RenumberPages)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Undo of a renumbering of the whole index; the Redo between runs is not timed.
void BM_UndoRenumberPages(benchmark::State& state) {
    LabelledIndex index;
    RenumberPages({0, false, 1, 1000000, 1});
    Undo& undo = App::UndoObject();
    for (auto _ : state) {
        undo.Undo_();
        state.PauseTiming();
        undo.Redo();
        state.ResumeTiming();
    }
    if (undo.NextUndoActionDescription() != QStringLiteral("Undo Renumber Pages"))
        state.SkipWithError("the renumbering did not come back");
}
BENCHMARK(BM_UndoRenumberPages)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Adding the volume label IV to every locator, then (range 1) removing it again.
void BM_VolumeLabels(benchmark::State& state) {
    LabelledIndex index;
    const bool remove = state.range(0) == 1;
    qint64 changed = 0;
    for (auto _ : state) {
        // Each run starts from the other state, so every locator changes.
        state.PauseTiming();
        AddRemoveLabels(!remove, 1, QStringLiteral("IV"));
        state.ResumeTiming();
        changed = AddRemoveLabels(remove, 1, QStringLiteral("IV")).Changed;
    }
    state.counters["changed"] = double(changed);
}
BENCHMARK(BM_VolumeLabels)
    ->ArgName("remove")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// Repaginating the whole index after the chapter label 2 was put in (untimed).
void BM_Repaginate(benchmark::State& state) {
    LabelledIndex index;
    qint64 changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AddRemoveLabels(false, 2, QStringLiteral("2"));
        state.ResumeTiming();
        changed = Repaginate({1, false, true, 0});
    }
    state.counters["changed"] = double(changed);
}
BENCHMARK(BM_Repaginate)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
