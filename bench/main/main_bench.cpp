// The main window over a generated index of 100,000 records: opening the index until the window
// has painted it, and one record typed into the grid's new row ("Cats", Tab, "12") and the row
// left with Down, without paint events (the grid's own drawing into its picture is counted).
#include "app/config/PreferenceStore.h"
#include "app/data/TNP7DB.h"
#include "app/main/frmMain.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/grid/TypingCycle.h"
#include "controls/grid/Ledger.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A window started in a home of its own, with no dialog in the way and no index open.
struct BenchWindow {
    QTemporaryDir home;
    std::unique_ptr<TarnIndex::frmMain> window;

    BenchWindow() {
        qputenv("TARN_HOME", home.path().toUtf8());
        TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Initials"),
                             QStringLiteral("ABC"));
        TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Name"),
                             QStringLiteral("A. B. Cole"));
        TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), false);
        TarnIndex::WriteBoolean(QStringLiteral("Editing Options"),
                                QStringLiteral("AutoLoad Last Index"), false);
        window = std::make_unique<TarnIndex::frmMain>();
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
    }
};

void BM_OpenIndexToPaintedWindow(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    BenchWindow bench;
    for (auto _ : state) {
        bench.window->OpenIndex(path);
        benchmark::DoNotOptimize(bench.window->grab());
        state.PauseTiming();
        bench.window->CloseIndex();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenIndexToPaintedWindow)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_TypeRecordAndLeaveRow(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    BenchWindow bench;
    bench.window->OpenIndex(path);
    Ledger::Ledger& grid = *bench.window->Grid();
    QWidget* editor = bench::PrepareNewRow(grid);
    if (!editor) state.SkipWithError("the new row is not current");
    for (auto _ : state) {
        bench::TypeRecordAndLeaveRow(grid, editor);
    }
    bench.window->CloseIndex();
}
BENCHMARK(BM_TypeRecordAndLeaveRow)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
