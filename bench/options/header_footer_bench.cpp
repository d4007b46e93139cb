// A keystroke in the right-caption box of the Headers and Footers page, which stores the caption
// into the working copy, followed by the repaint of both bands of the page preview: a Letter page
// with 0.75-inch margins in a preview box of 218 by 282 pixels.
#include "app/options/DocumentOptionsPages.h"
#include "app/options/HeaderFooterPage.h"
#include "bench/RunBenchmarks.h"
#include "bench/options/CaptionTyping.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeaderInfo.h"
#include "platform/runtime/Numbers.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

TarnIndex::PreviewGeometry LetterGeometry(int w, int h) {
    const double width = 8.5, height = 11, margin = 0.75;
    TarnIndex::PreviewGeometry g;
    g.W = w;
    g.H = h;
    g.Sx = float(w / width);
    g.Sy = float(h / height);
    g.L = int(platform::RoundHalfEven(margin * g.Sx));
    g.R = int(platform::RoundHalfEven(w - margin * g.Sx));
    g.T = int(platform::RoundHalfEven(margin * g.Sy));
    g.B = int(platform::RoundHalfEven(h - margin * g.Sy));
    g.PageHeightInches = height;
    return g;
}

void BM_CaptionKeystrokeAndBandRepaint(benchmark::State& state) {
    Galley::iDocumentInfo working;
    working.Header()->Font()->SetName(QStringLiteral("Times New Roman"));
    working.Header()->Font()->SetSize(12);
    working.Footer()->Font()->SetName(QStringLiteral("Arial"));
    working.Footer()->Font()->SetSize(10);
    working.Footer()->SetRightCaption(QStringLiteral("Draft index"));
    working.SetPageNoStyle(Galley::pnsArabic);
    TarnIndex::HeaderFooterPage page(working, nullptr);
    page.FillLists();
    page.show();
    QApplication::processEvents();
    page.LoadHeaderFooterControls(1);
    auto* caption = page.findChild<TarnTextbox::TarnTextbox*>(QStringLiteral("txtRightCaption"));
    bench::CaptionTyping typing(*caption);
    const TarnIndex::PreviewGeometry geometry = LetterGeometry(218, 282);
    QImage preview(geometry.W, geometry.H, QImage::Format_RGB32);
    for (auto _ : state) {
        typing.Keystroke(state);
        preview.fill(Qt::white);
        QPainter painter(&preview);
        page.DrawHeaderPreview(painter, geometry);
        page.DrawFooterPreview(painter, geometry);
        painter.end();
    }
    bench::CaptionTyping::CheckReached(state, *working.Header());
}
BENCHMARK(BM_CaptionKeystrokeAndBandRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
