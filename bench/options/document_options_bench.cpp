// The document options dialog over the main window and a generated index of 100,000 records,
// on its "Headers and Footers" page: a keystroke in the right-caption box, which stores the
// caption into the working copy, followed by the whole page preview painted at once (margins,
// columns, header and footer bands).
#include "app/options/frmOptionsDocument.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "bench/options/CaptionTyping.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "core/format/iDocumentInfo.h"

#include <QApplication>

namespace {

void BM_CaptionKeystrokeAndPreviewRepaint(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    bench.window->OpenIndex(path);
    {
        TarnIndex::frmOptionsDocument dialog(bench.window.get());
        dialog.show();
        QApplication::processEvents();
        dialog.tabOptions->SetCurrentTab(TarnIndex::frmOptionsDocument::tabHeaderFooter);
        QApplication::processEvents();
        auto* caption =
            dialog.findChild<TarnTextbox::TarnTextbox*>(QStringLiteral("txtRightCaption"));
        bench::CaptionTyping typing(*caption);
        for (auto _ : state) {
            typing.Keystroke(state);
            dialog.picPreview->repaint();
        }
        bench::CaptionTyping::CheckReached(state, *dialog.WorkingCopy().Header());
        if (!dialog.Geometry()) state.SkipWithError("the preview drew no page");
        dialog.reject();
    }
    bench.window->CloseIndex();
}
BENCHMARK(BM_CaptionKeystrokeAndPreviewRepaint)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
