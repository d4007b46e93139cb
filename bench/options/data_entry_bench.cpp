// The data-entry options dialog's Create From Index over another index file of 100,000 records:
// the automatic entries of the open index rebuilt from the other file's records, with the open
// index still usable afterwards.
#include "app/aids/AidObjects.h"
#include "app/aids/AutoEntry.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/options/frmOptionsDataEntry.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "platform/system/Prompts.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Answers "Create from external index?" with Yes and the file dialog with the other index.
class OtherIndexPrompts : public platform::PromptHandler {
public:
    explicit OtherIndexPrompts(QString path) : m_path(std::move(path)) {}
    int MessageBox(const platform::MessageRequest&) override { return platform::vbYes; }
    std::optional<QString> InputBox(const platform::InputRequest&) override { return {}; }
    std::optional<QString> OpenFile(const platform::FileRequest&) override { return m_path; }

private:
    QString m_path;
};

bool OpenIndexUsable() {
    const auto grid = TarnIndex::App::GridRS();
    if (!TarnIndex::App::OpenDB() || !grid || grid->RecordCount() == 0) return false;
    grid->MoveFirst();
    return !grid->EOF_();
}

void BM_CreateAutoEntriesFromOtherIndex(benchmark::State& state) {
    const QString other = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    const QString open = bench::Generated(10000).path;
    bench.window->OpenIndex(open);
    // The window's plain open leaves the aid tables to the File menu's open.
    if (!TarnIndex::App::AutoEntryObj().Initialize(open)) {
        state.SkipWithError("the automatic entries of the open index are not available");
        return;
    }
    const auto previous = platform::SetPromptHandler(std::make_shared<OtherIndexPrompts>(other));
    TarnIndex::frmOptionsDataEntry dialog(*TarnIndex::Application::Views().Settings,
                                          bench.window.get());
    TarnIndex::AutoEntry& entries = TarnIndex::App::AutoEntryObj();
    for (auto _ : state) {
        // A rule of the open index's own, which the rebuild replaces.
        state.PauseTiming();
        entries.AddNew(QStringLiteral("planted"), 0, QStringLiteral(" "));
        state.ResumeTiming();
        dialog.cmdCreateFromIndex_Click();
    }
    QString heading, promote;
    qint16 action = 0;
    for (bool end = entries.GetFirst(heading, action, promote); !end;
         end = entries.GetNext(heading, action, promote))
        if (heading == QLatin1String("planted")) state.SkipWithError("the rules were not rebuilt");
    if (!OpenIndexUsable()) state.SkipWithError("the open index is no longer usable");
    platform::SetPromptHandler(previous);
    bench.window->CloseIndex();
}
BENCHMARK(BM_CreateAutoEntriesFromOtherIndex)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
