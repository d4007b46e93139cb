// The label commands over 100,000 generated records in the main window's data-entry view: a
// label toggled on every row marked, and Next Labeled Record from the view's last record to its
// only carrier near the top (a search past the end and round again).
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/frmMain.h"
#include "app/search/ui/LabelsMenu.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "controls/grid/Ledger.h"
#include "core/text/TarnIndexColors.h"
#include "platform/runtime/DateSerial.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

class QuietPrompts : public platform::PromptHandler {
public:
    int MessageBox(const platform::MessageRequest& request) override {
        return platform::DefaultButton(request.buttons);
    }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return {}; }
};

struct LabelsWindow : bench::BenchWindow {
    LabelsWindow() { window->OpenIndex(bench::Generated(100000).path); }
    TarnIndex::TNP7Recordset& View() { return *TarnIndex::App::DB()->GridRS(); }
};

void BM_ToggleLabelOnMarkedRows(benchmark::State& state) {
    LabelsWindow bench;
    Ledger::Ledger& grid = *bench.window->Grid();
    TarnIndex::TNP7Recordset& view = bench.View();
    for (view.MoveFirst(); !view.EOF_(); view.MoveNext())
        grid.SelectedRecs_Add(view.Record());
    grid.SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
    state.counters["rows"] = double(grid.SelectedRecs_Count());
    // On, then off again: every pass changes every marked row.
    for (auto _ : state)
        TarnIndex::TheLabelsMenu().ToggleLabel(4);
}

void BM_NextLabeledRecordOverWrap(benchmark::State& state) {
    LabelsWindow bench;
    Ledger::Ledger& grid = *bench.window->Grid();
    TarnIndex::TNP7Recordset& view = bench.View();
    view.MoveFirst();
    for (int i = 0; i < 10; ++i)
        view.MoveNext();
    const qint32 carrier = view.Record();
    view.SetLabelID(qint16(TarnIndex::Application::Views().Colors->ActiveLabelIndex()));
    view.MoveLast();
    const qint32 last = view.Record();
    for (auto _ : state) {
        grid.SetRowBookmark(last);
        TarnIndex::TheLabelsMenu().NextActiveLabel();
        if (grid.RowBookmark() != carrier) state.SkipWithError("the carrier was not found");
    }
}

BENCHMARK(BM_ToggleLabelOnMarkedRows)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_NextLabeledRecordOverWrap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    platform::SetPromptHandler(std::make_shared<QuietPrompts>());
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
