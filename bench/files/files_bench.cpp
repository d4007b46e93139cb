// The File menu's open of a generated index of 100,000 records in the main window: from the file
// name to the views ready (configuration loaded, aid tables open, toolbars built, the views rebuilt
// and the start view set), with the window hidden so that no pane is painted. The close between
// opens is not counted.
#include "app/data/TNP7DB.h"
#include "app/files/FileMenu.h"
#include "app/main/frmMain.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

void BM_OpenFile(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    bench.window->ConnectFileMenu();
    TarnIndex::FileMenu& menu = *bench.window->FileMenuObject();
    // The first open writes the index's configuration, as the program's first open of a new
    // index does; the opens measured then read it.
    menu.OpenFile(path, true);
    menu.CloseFile();
    bench.window->hide();
    for (auto _ : state) {
        menu.OpenFile(path);
        state.PauseTiming();
        if (!bench.window->mDB()->IsOpen()) state.SkipWithError("the index did not open");
        menu.CloseFile();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFile)->Arg(100000)->Unit(benchmark::kMillisecond);

// Compact and Repair of a closed index: the engine's compaction into a new file, its integrity
// check and test open, and the rename over the index. The fresh copy of the generated index each
// round is not counted.
void BM_CompactIndex(benchmark::State& state) {
    const QString source = bench::Generated(int(state.range(0))).path;
    QTemporaryDir folder;
    const QString index = folder.filePath(QStringLiteral("Compacted.tr7"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(index);
        if (!QFile::copy(source, index)) state.SkipWithError("the index was not copied");
        state.ResumeTiming();
        TarnIndex::ReplaceWithCompactedCopy(index, folder.filePath(QStringLiteral("compact.mdb")));
    }
}
BENCHMARK(BM_CompactIndex)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
