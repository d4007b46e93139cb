#pragma once

// Opening a generated index with its three standing views and the undo journal, without a
// window: timed by the data benchmarks and beside the window's open to its first paint.
#include "app/data/TNP7DB.h"
#include "bench/data/IndexGenerator.h"

#include <benchmark/benchmark.h>

namespace bench {

inline void TimeOpenWithViews(benchmark::State& state) {
    GeneratedIndex& prepared = Generated(int(state.range(0)));
    TarnIndex::TNP7DB db;
    db.SetSortingObj(prepared.objects.sorting, prepared.objects.locators);
    for (auto _ : state) {
        qint32 error = 0;
        if (!db.OpenDB(prepared.path, nullptr, error)) state.SkipWithError("open failed");
        state.PauseTiming();
        db.CloseDB();
        state.ResumeTiming();
    }
}

} // namespace bench
