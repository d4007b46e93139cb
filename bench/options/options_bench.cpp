// The index options dialog over the main window and a generated index of 100,000 records:
// opening it until its Sorting tab is filled and its preview set up, and one rebuild of the
// preview (one screenful, locators combined) after a change; filling its style list from 200
// user-defined styles in the program preferences.
#include "app/options/UserIndexStyles.h"
#include "app/options/frmIndexOptions.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "core/format/iIndexInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace {

void BM_OpenIndexOptions(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    for (auto _ : state) {
        auto dialog = std::make_unique<TarnIndex::frmIndexOptions>(bench.window.get());
        dialog->show();
        QApplication::processEvents();
        state.PauseTiming();
        if (!dialog->picSorting->isVisible()) state.SkipWithError("the Sorting tab is not shown");
        dialog.reset();
        state.ResumeTiming();
    }
    bench.window->CloseIndex();
}
BENCHMARK(BM_OpenIndexOptions)->Arg(100000)->Unit(benchmark::kMillisecond);

// Each iteration changes the ignored characters, which asks for a refresh, and waits for the
// rebuild; the refresh delay is 0.
void BM_PreviewRebuild(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    TarnIndex::frmIndexOptions dialog(bench.window.get());
    dialog.show();
    QApplication::processEvents();
    dialog.chkSortByPage->setChecked(true);
    dialog.chkCombineLocators->setChecked(true);
    dialog.SetPreviewDelay(0);
    const QString texts[] = {QStringLiteral("-'"), QStringLiteral("-")};
    int turn = 0;
    for (auto _ : state) {
        const int before = dialog.PreviewRebuilds();
        dialog.txtIgnoredChars->setText(texts[turn++ % 2]);
        while (dialog.PreviewRebuilds() == before)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    bench.window->CloseIndex();
}
BENCHMARK(BM_PreviewRebuild)->Arg(100000)->Unit(benchmark::kMillisecond);

// The style list refilled from the stored styles: the built-in entries and every stored name,
// the styles saved whole (120 keys each).
void BM_FillIndexStyleList(benchmark::State& state) {
    const int styles = int(state.range(0));
    const QString path = bench::Generated(10000).path;
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    Galley::iIndexInfo style;
    for (int n = 1; n <= styles; ++n) {
        bool exists = false;
        style.SetSubheadingLevels(qint16(n % 7));
        TarnIndex::UserIndexStyles::Save(QStringLiteral("Style %1").arg(n), style, false, exists);
    }
    TarnIndex::frmIndexOptions dialog(bench.window.get());
    for (auto _ : state) {
        dialog.FillIndexStyleList();
        if (dialog.cboIndexStyle->count() != 8 + styles) state.SkipWithError("styles missing");
    }
    bench.window->CloseIndex();
}
BENCHMARK(BM_FillIndexStyleList)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
