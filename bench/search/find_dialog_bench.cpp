// A search that misses every one of 100,000 generated records in the main window's data-entry
// view: run through the find dialog (Find pressed, the message loop served between slices of the
// search), and by the engine alone over the same window with the message loop never served.
#include "app/config/iSearchData.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/main/frmMain.h"
#include "app/main/frmMainViewHost.h"
#include "app/search/FindReplace.h"
#include "app/search/ui/frmFind.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "controls/findreplace/TarnFindControl.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kMissing = QStringLiteral("zyzzyva");

// Answers the end-of-index notice at once.
class QuietPrompts : public platform::PromptHandler {
public:
    int MessageBox(const platform::MessageRequest& request) override {
        return platform::DefaultButton(request.buttons);
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return {}; }
};

// The main window's own answers, with the message loop never served: the engine alone.
class NoYieldHost : public TarnIndex::MainViewHost {
public:
    using MainViewHost::MainViewHost;
    void YieldToEvents() override {}
};

// The main window over the generated index, with the find dialog open on the missing word.
struct DialogWindow : bench::BenchWindow {
    DialogWindow() {
        window->OpenIndex(bench::Generated(100000).path);
        TarnIndex::frmFind& dialog = window->FindDialog();
        dialog.SetMode(0);
        dialog.show();
        QApplication::processEvents();
        dialog.SetFindWhat(kMissing);
    }
};

void BM_FindThroughDialog(benchmark::State& state) {
    DialogWindow bench;
    TarnIndex::frmFind& dialog = bench.window->FindDialog();
    for (auto _ : state) {
        dialog.cmdFind_Click();
        if (dialog.cmdFind()->text() != QStringLiteral("Find"))
            state.SkipWithError("a record matched");
    }
}

void BM_FindByEngineAlone(benchmark::State& state) {
    DialogWindow bench;
    TarnIndex::App::SetViewHost(std::make_shared<NoYieldHost>(*bench.window));
    TarnIndex::iSearchData search;
    search.SetFindDataCount(1);
    search.FindData(1)->SetFindWhat(kMissing);
    TarnIndex::FindReplace engine;
    for (auto _ : state) {
        if (engine.Find(search, false, true)) state.SkipWithError("a record matched");
    }
}

// Taken in turns, so that the machine's load falls on both alike.
BENCHMARK(BM_FindByEngineAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindThroughDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetPromptHandler(std::make_shared<QuietPrompts>());
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
