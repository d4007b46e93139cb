// The styled text box's coded text, read and written as the grid's cell editor does on every
// keystroke: directly through the runs, and the RTF way for comparison.
#include "controls/textbox/TarnTextbox.h"
#include "core/text/RTFParser.h"

#include "bench/RunBenchmarks.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// A heading of `words` words with the codes a realistic heading carries.
QString Heading(int words) {
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i % 7 == 1) text += "/b1";
        text += i % 5 == 3 ? "/i1caf\u00e9/i0" : QStringLiteral("word%1").arg(i);
        if (i % 7 == 1) text += "/b0";
        if (i % 11 == 4) text += " /y1ignored/y0";
        text += ' ';
    }
    return text.trimmed();
}

void BM_TextTarnGet(benchmark::State& state) {
    TarnTextbox::TarnTextbox box;
    box.SetTextTarn(Heading(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(box.TextTarn());
}
BENCHMARK(BM_TextTarnGet)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_TextTarnGetThroughRtf(benchmark::State& state) {
    TarnTextbox::TarnTextbox box;
    box.SetTextTarn(Heading(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(box.RTFToTarn(box.CurrentRichTextBox().TextRTF()));
}
BENCHMARK(BM_TextTarnGetThroughRtf)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_TextTarnSet(benchmark::State& state) {
    TarnTextbox::TarnTextbox box;
    const QString text = Heading(int(state.range(0)));
    for (auto _ : state)
        box.SetTextTarn(text);
}
BENCHMARK(BM_TextTarnSet)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_TypeAndRead(benchmark::State& state) {
    TarnTextbox::TarnTextbox box;
    box.SetTextTarn(Heading(8));
    platform::RichTextBox& inner = box.CurrentRichTextBox();
    inner.SetSelStart(20);
    // A character typed and taken back again, the coded text and caret read after each.
    for (auto _ : state) {
        inner.insertPlainText(QStringLiteral("x"));
        benchmark::DoNotOptimize(box.TextTarn());
        benchmark::DoNotOptimize(box.SelStartTarn());
        inner.textCursor().deletePreviousChar();
        benchmark::DoNotOptimize(box.TextTarn());
    }
}
BENCHMARK(BM_TypeAndRead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
