// Record orders and groupings of the main window over 100,000 generated records: Sorted and Page
// order switched keeping the record and the marks, a group on text, a group on a locator range
// and the orphan scan.
#include "app/config/PreferenceStore.h"
#include "app/data/TNP7DB.h"
#include "app/main/frmMain.h"
#include "app/search/ui/GroupMenu.h"
#include "app/search/LocatorMatch.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "app/search/ui/frmGroupOrphanSubs.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "controls/grid/Ledger.h"
#include "platform/runtime/DateSerial.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using TarnIndex::TheViewsAndGrouping;

// Answers every notice at once.
class QuietPrompts : public platform::PromptHandler {
public:
    int MessageBox(const platform::MessageRequest& request) override {
        return platform::DefaultButton(request.buttons);
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return {}; }
};

struct ViewsWindow : bench::BenchWindow {
    ViewsWindow() {
        window->OpenIndex(bench::Generated(100000).path);
        QApplication::processEvents();
    }
    TarnIndex::TNP7DB& db() { return *window->mDB(); }
    // Back to the whole index in entry order.
    void Reset() {
        db().ViewAsEntered(false);
        TheViewsAndGrouping().InitCurrentViewMode(TarnIndex::vmAsEntered);
    }
};

void BM_SortedPageOrderKeepingRecordAndMarks(benchmark::State& state) {
    ViewsWindow bench;
    TarnIndex::ProgramPreferences().SeekCurrent = true;
    Ledger::Ledger& grid = *bench.window->Grid();
    grid.SetRowBookmark(50000);
    for (const qint32 record : {10, 20000, 50000, 99000})
        grid.SelectedRecs_Add(record);
    grid.SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
    qint32 mode = TarnIndex::vmSorted;
    for (auto _ : state) {
        TheViewsAndGrouping().SetViewMode(mode, QString(), false);
        if (grid.RowBookmark() != 50000 || grid.SelectedRecs_Count() != 4)
            state.SkipWithError("the record or the marks were lost");
        mode = mode == TarnIndex::vmSorted ? TarnIndex::vmPageOrdered : TarnIndex::vmSorted;
    }
}

void BM_GroupOnText(benchmark::State& state) {
    ViewsWindow bench;
    for (auto _ : state) {
        TheViewsAndGrouping().ViewGrouped(QStringLiteral("history"), true, false);
        state.PauseTiming();
        if (!bench.db().Grouped()) state.SkipWithError("nothing grouped");
        bench.Reset();
        state.ResumeTiming();
    }
}

void BM_GroupOnLocator(benchmark::State& state) {
    ViewsWindow bench;
    TarnIndex::LocatorRequest request;
    request.From = 100;
    request.To = 120;
    request.IncludeRange = true;
    for (auto _ : state) {
        if (!TarnIndex::GroupOnLocatorRequest(request)) state.SkipWithError("nothing grouped");
        state.PauseTiming();
        bench.Reset();
        state.ResumeTiming();
    }
}

void BM_OrphanScan(benchmark::State& state) {
    ViewsWindow bench;
    for (auto _ : state) {
        TarnIndex::frmGroupOrphanSubs::ScanForOrphans();
        state.PauseTiming();
        bench.Reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SortedPageOrderKeepingRecordAndMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupOnText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupOnLocator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrphanScan)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    platform::SetPromptHandler(std::make_shared<QuietPrompts>());
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
