// Rebuilding every record's sort and page key of a generated index of 100,000 records, two ways:
// the one-time re-key on open (every key rebuilt and written back by one statement per record,
// in an open index whose stored key format is older than this program's), and the re-sort of
// the Index menu in the main window (every record saved through the cursor, with the gauge set
// and a commit every 2,000 records). Each also counts the pages it writes to the index file: a
// commit writes every page its records changed, so with every key blanked the re-sort's 50
// commits write each page of the key-order index many times over, where the re-key writes it once.
#include "IndexGenerator.h"

#include "app/data/KeyFormat.h"
#include "app/data/TNP7DB.h"
#include "app/files/ui/IndexMenu.h"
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
#include <sqlite3.h>

namespace {

// Second argument 1: before each run every stored key is blanked (untimed), as when every key is
// out of date after a change of sort method, so that every record is written back. With 0 the
// keys are those the run makes, and a record whose keys do not change is not written.
void BlankEveryKey(benchmark::State& state, platform::db::Connection& link) {
    if (state.range(1) == 0) return;
    link.Exec(QStringLiteral("UPDATE [") + TarnIndex::kIndexTable +
              QStringLiteral("] SET [Sort Key] = '', [Page Key] = ''"));
    link.Touch(TarnIndex::kIndexTable);
}

// The pages written to the index file since the last call.
qint64 RekeyBenchPagesWritten(platform::db::Connection& link) {
    int written = 0, highest = 0;
    sqlite3_db_status(link.Handle(), SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 1);
    return written;
}

void RekeyBenchCountPages(benchmark::State& state, qint64 pages) {
    state.counters["pages_written"] =
        benchmark::Counter(double(pages), benchmark::Counter::kAvgIterations);
}

void BM_RekeyOutdatedIndex(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    platform::db::Connection& link = index.db->Database()->Link();
    qint64 pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BlankEveryKey(state, link);
        link.Exec(QStringLiteral("PRAGMA user_version = 0"));
        RekeyBenchPagesWritten(link);
        state.ResumeTiming();
        if (!TarnIndex::RekeyOutdatedIndex(*index.db)) state.SkipWithError("not re-keyed");
        pages += RekeyBenchPagesWritten(link);
    }
    RekeyBenchCountPages(state, pages);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Each figure is the median of five runs.
BENCHMARK(BM_RekeyOutdatedIndex)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The re-sort makes the keys of the window's sorting, which differ from the generated ones (made
// without the index's section groups): one re-sort before the timed ones brings the stored keys
// to those, as the re-key's do. The window, its copy of the index and that first re-sort are
// made once for every repetition.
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
    if (!resortWindow->opened) {
        state.SkipWithError("the copied index was not opened");
        return;
    }
    platform::db::Connection& link = resortWindow->bench.window->mDB()->Database()->Link();
    qint64 pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BlankEveryKey(state, link);
        RekeyBenchPagesWritten(link);
        state.ResumeTiming();
        if (TarnIndex::TheIndexMenu().ResortIndex(false) != 0)
            state.SkipWithError("records left unsorted");
        pages += RekeyBenchPagesWritten(link);
    }
    RekeyBenchCountPages(state, pages);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The median of five runs; with every key blanked, each commits every 2,000 records.
BENCHMARK(BM_ResortIndex)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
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
