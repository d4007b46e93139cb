// Rebuilding every record's sort and page key of a generated index of 100,000 records, two ways:
// the one-time re-key on open (every key rebuilt and written back in one statement per record,
// in an open index whose stored key format is older than this program's), and the re-sort of
// the Index menu in the main window (every record saved through the cursor, with the gauge set
// and a commit every 2,000 records).
#include "IndexGenerator.h"

#include "app/data/KeyFormat.h"
#include "app/data/TNP7DB.h"
#include "app/frame/IndexMenu.h"
#include "app/main/frmMain.h"
#include "bench/main/BenchWindow.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/runtime/DateSerial.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_RekeyOutdatedIndex(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    platform::db::Connection& link = index.db->Database()->Link();
    for (auto _ : state) {
        state.PauseTiming();
        link.Exec(QStringLiteral("PRAGMA user_version = 0"));
        state.ResumeTiming();
        if (!TarnIndex::RekeyOutdatedIndex(*index.db)) state.SkipWithError("not re-keyed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Each figure is the median of five runs.
BENCHMARK(BM_RekeyOutdatedIndex)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The re-sort writes the keys the window's sorting makes, which differ from the generated ones
// (made without the index's section groups): one re-sort before the timed ones brings the stored
// keys to those, so each timed re-sort writes back the keys it reads, as each re-key does. The
// window, its copy of the index and that first re-sort are made once for every repetition.
struct ResortWindow {
    QTemporaryDir copy;
    bench::BenchWindow bench;
    bool opened = false;

    explicit ResortWindow(int records) {
        const QString path = copy.filePath(QStringLiteral("Resort.tr7"));
        if (!QFile::copy(bench::Generated(records).path, path)) return;
        bench.window->OpenIndex(path);
        opened = bench.window->mDB()->IsOpen() && TarnIndex::TheIndexMenu().ResortIndex(false) == 0;
    }
    ~ResortWindow() { bench.window->CloseIndex(); }
};
std::unique_ptr<ResortWindow> resortWindow;

void BM_ResortIndex(benchmark::State& state) {
    if (!resortWindow) resortWindow = std::make_unique<ResortWindow>(int(state.range(0)));
    if (!resortWindow->opened) state.SkipWithError("the copied index was not opened");
    for (auto _ : state)
        if (TarnIndex::TheIndexMenu().ResortIndex(false) != 0)
            state.SkipWithError("records left unsorted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The median of three runs: each takes several times a re-key.
BENCHMARK(BM_ResortIndex)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    resortWindow.reset(); // while the application object still stands
    return 0;
}
