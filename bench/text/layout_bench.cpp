// Laying out coded text as the formatted-index pane does for every line it shows: the line
// count and one line of an entry cut to a column, and the entry drawn with word wrap, on a real
// font. Entries of 1,000, 4,000 and 16,000 words show how the time grows with the text; the
// 800-locator entry is a long heading as an index holds one.
#include "core/text/TextAndFormatting.h"

#include "bench/RunBenchmarks.h"
#include "platform/draw/PainterSurface.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// A column 4 inches wide, in twips.
constexpr int kColumn = 5760;

// An entry of `words` words with the codes a heading carries: some words bold, italic or in
// small capitals, a hidden sort value now and then; or, `plain`, without codes.
QString Entry(int words, bool plain) {
    static const char* const vocabulary[] = {"history",    "of",  "trade",     "with", "Rome",
                                             "economy",    "and", "society",   "wars", "taxes",
                                             "well-known", "St.", "children's"};
    QString text;
    for (int i = 0; i < words; ++i) {
        const QString word = QString::fromLatin1(vocabulary[i % 13]);
        if (plain)
            text += word;
        else if (i % 7 == 1)
            text += "/b1" + word + "/b0";
        else if (i % 11 == 4)
            text += "/i1" + word + "/i0";
        else if (i % 29 == 9)
            text += "/c1" + word + "/c0";
        else if (i % 31 == 5)
            text += "/y2" + word + "/y0";
        else
            text += word;
        text += ' ';
    }
    return text.trimmed();
}

// A heading followed by 800 locators, some of them bold or italic, about 5,400 characters.
QString LocatorEntry() {
    QString text = QStringLiteral("/b1Smith, John/b0 (1820\u20131895), economist, ");
    for (int i = 0; i < 800; ++i) {
        const int page = 3 + i * 4;
        if (i % 9 == 2)
            text += QStringLiteral("/b1%1/b0").arg(page);
        else if (i % 13 == 5)
            text += QStringLiteral("/i1%1/i0").arg(page);
        else if (i % 5 == 1)
            text += QStringLiteral("%1\u2013%2").arg(page).arg(page + 2);
        else
            text += QString::number(page);
        if (i < 799) text += QStringLiteral(", ");
    }
    return text;
}

struct Layout {
    QImage image{800, 600, QImage::Format_ARGB32_Premultiplied};
    platform::PainterSurface canvas{&image};
    TarnTextbox::TextAndFormatting text;
    Layout() {
        text.SetCanvas(&canvas);
        text.SetDefaultFont(QStringLiteral("Times New Roman"));
        text.SetDefaultFontSize(10);
        text.SetWordWrap(true);
    }
};

QString EntryOf(const benchmark::State& state) {
    return state.range(0) == 0 ? LocatorEntry() : Entry(int(state.range(0)), state.range(1) != 0);
}

void BM_LineCount(benchmark::State& state) {
    Layout layout;
    const QString entry = EntryOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.text.LineCount(entry, kColumn, 360));
    state.counters["chars"] = double(entry.size());
}

// The last line, so that every line is cut.
void BM_GetLine(benchmark::State& state) {
    Layout layout;
    const QString entry = EntryOf(state);
    const qint32 last = layout.text.LineCount(entry, kColumn, 360);
    for (auto _ : state)
        benchmark::DoNotOptimize(layout.text.GetLine(entry, kColumn, 360, last));
    state.counters["lines"] = double(last);
}

// Drawn below the visible area, as the pane measures an entry's lines.
void BM_WriteParagraph(benchmark::State& state) {
    Layout layout;
    const QString entry = EntryOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            layout.text.WriteParagraph(entry, 1000, 0, 100000000, kColumn, 0, 360));
    state.counters["lines"] = double(layout.text.LinesPrinted());
}

// Words 0: the 800-locator entry; otherwise the number of words, with codes or plain.
#define TARN_LAYOUT_SIZES(name)                                                                    \
    BENCHMARK(name)                                                                                \
        ->ArgNames({"words", "plain"})                                                             \
        ->Args({0, 0})                                                                             \
        ->ArgsProduct({{1000, 4000, 16000}, {0, 1}})                                               \
        ->Unit(benchmark::kMillisecond)

TARN_LAYOUT_SIZES(BM_LineCount);
TARN_LAYOUT_SIZES(BM_GetLine);
TARN_LAYOUT_SIZES(BM_WriteParagraph);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
