// A search that misses every one of 100,000 generated records, run through the find dialog of
// the main window (Find pressed, the message loop served between slices of the search) and by
// the engine alone in the data-entry view with nothing to yield to.
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/main/frmMain.h"
#include "app/search/FindReplace.h"
#include "app/search/frmFind.h"
#include "app/search/iSearchData.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "controls/findreplace/TarnFindControl.h"
#include "platform/system/Prompts.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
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

class DataEntryHost : public TarnIndex::DataViewHost {
public:
    qint32 PaneMode() const override { return TarnIndex::vmSlave; }
};

void BM_FindThroughDialog(benchmark::State& state) {
    const QString path = bench::Generated(100000).path;
    QTemporaryDir home;
    qputenv("TARN_HOME", home.path().toUtf8());
    TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Initials"),
                         QStringLiteral("ABC"));
    TarnIndex::WriteText(QStringLiteral("IndexerInfo"), QStringLiteral("Name"),
                         QStringLiteral("A. B. Cole"));
    TarnIndex::WriteBoolean(QStringLiteral("Tips"), QStringLiteral("Show Tips"), false);
    TarnIndex::WriteBoolean(QStringLiteral("Editing Options"),
                            QStringLiteral("AutoLoad Last Index"), false);
    auto previous = platform::SetPromptHandler(std::make_shared<QuietPrompts>());
    auto window = std::make_unique<TarnIndex::frmMain>();
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    window->OpenIndex(path);
    TarnIndex::frmFind& dialog = window->FindDialog();
    dialog.SetMode(0);
    dialog.show();
    QApplication::processEvents();
    dialog.SetFindWhat(kMissing);
    for (auto _ : state) {
        dialog.cmdFind_Click();
        if (dialog.cmdFind()->text() != QStringLiteral("Find"))
            state.SkipWithError("a record matched");
    }
    dialog.hide();
    window->CloseIndex();
    window.reset();
    platform::SetPromptHandler(previous);
}
BENCHMARK(BM_FindThroughDialog)->Unit(benchmark::kMillisecond);

void BM_FindByEngineAlone(benchmark::State& state) {
    bench::OpenIndex index(100000);
    TarnIndex::App::SetViewHost(std::make_shared<DataEntryHost>());
    auto previous = platform::SetPromptHandler(std::make_shared<QuietPrompts>());
    TarnIndex::iSearchData search;
    search.SetFindDataCount(1);
    search.FindData(1)->SetFindWhat(kMissing);
    TarnIndex::FindReplace engine;
    for (auto _ : state) {
        if (engine.Find(search, false, false)) state.SkipWithError("a record matched");
    }
    platform::SetPromptHandler(previous);
    TarnIndex::App::SetViewHost(nullptr);
}
BENCHMARK(BM_FindByEngineAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
