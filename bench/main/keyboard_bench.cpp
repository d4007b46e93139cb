// The typing aids and the Edit menu's refresh in the main window over a generated index of
// 100,000 records: one seek keystroke, one acronym expanded out of 1,000, and the Edit menu
// brought up to date as on every cell change.
#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/TypingAids.h"
#include "app/main/BrowsePane.h"
#include "app/main/frmMain.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Each keystroke adds a letter to the seek text; every fourth starts a new seek.
void BM_SeekPerKeystroke(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    TarnIndex::MainBrowse& browse = bench.window->BrowseRoutines();
    const QString letters = QStringLiteral("smit");
    int typed = 0;
    for (auto _ : state) {
        browse.IncrementalSeek(letters.mid(typed % 4, 1), true);
        if (++typed % 4 == 0) {
            state.PauseTiming();
            browse.IncrementalSeek(QStringLiteral("clear"), true);
            state.ResumeTiming();
        }
    }
    bench.window->CloseIndex();
}
BENCHMARK(BM_SeekPerKeystroke)->Arg(100000)->Unit(benchmark::kMillisecond);

// An acronym typed before a space, looked up among 1,000 and expanded in the box.
void BM_AcronymExpansion(benchmark::State& state) {
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Aids.tr7"));
    platform::db::DBEngine::CreateDatabase(path)->Close();
    TarnIndex::Acronyms& acronyms = TarnIndex::App::AcronymsObj();
    acronyms.Initialize(path);
    for (int i = 0; i < int(state.range(0)); ++i)
        acronyms.AddNew(QStringLiteral("a%1").arg(i), QStringLiteral("Acronym number %1").arg(i),
                        true);
    TarnTextbox::TarnTextbox box;
    for (auto _ : state) {
        state.PauseTiming();
        box.SetText(QStringLiteral("see a777"));
        box.SetSelStart(8);
        int key = ' ';
        state.ResumeTiming();
        TarnIndex::Application::ExpandAcronymAtCursor(box, key);
        if (key != 0) state.SkipWithError("the acronym was not expanded");
    }
    acronyms.CloseDataSource();
}
BENCHMARK(BM_AcronymExpansion)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EditMenuUpdateMenus(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    for (auto _ : state)
        TarnIndex::EditMenuObj().UpdateMenus();
    bench.window->CloseIndex();
}
BENCHMARK(BM_EditMenuUpdateMenus)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
