// Reading and writing RTF of index-sized texts, and measuring text on a drawing surface.
#include "platform/draw/PainterSurface.h"
#include "platform/richtext/RichTextDocument.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// An RTF document of `entries` paragraphs shaped like formatted index entries.
QByteArray IndexRtf(int entries) {
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}"
        "{\\f2 Courier New;}}{\\colortbl;\\red0\\green192\\blue0;\\red255\\green0\\blue0;}"
        "\\fs20 ";
    for (int i = 0; i < entries; ++i) {
        rtf += "{\\b Heading " + QByteArray::number(i) +
               "}, caf\\'e9 {\\i see also} \\ldblquote "
               "{\\f1 Subheading}\\rdblquote  {\\cf1 ignored} {\\up4 2} \\u945? " +
               QByteArray::number(i % 400 + 1) + "\\endash " + QByteArray::number(i % 400 + 9) +
               "\\par ";
    }
    return rtf + "}";
}

void BM_ReadRtf(benchmark::State& state) {
    const QByteArray rtf = IndexRtf(int(state.range(0)));
    for (auto _ : state) {
        platform::RichTextDocument document;
        document.LoadRtf(rtf);
        benchmark::DoNotOptimize(document.Length());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtf)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WriteRtf(benchmark::State& state) {
    platform::RichTextDocument document;
    document.LoadRtf(IndexRtf(int(state.range(0))));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString rtf = document.Rtf();
        bytes += rtf.size();
        benchmark::DoNotOptimize(rtf);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WriteRtf)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Runs(benchmark::State& state) {
    platform::RichTextDocument document;
    document.LoadRtf(IndexRtf(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(document.Runs().size());
}
BENCHMARK(BM_Runs)->Arg(1)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TextWidth(benchmark::State& state) {
    QImage image(10, 10, QImage::Format_RGB32);
    platform::PainterSurface surface(&image);
    surface.SetFontName(QStringLiteral("Times New Roman"));
    surface.SetFontSize(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(surface.TextWidth(u"Indexing, back-of-book, 12\u201314"));
}
BENCHMARK(BM_TextWidth);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
