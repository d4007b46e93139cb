// Parsing and writing coded text: 100,000 headings of three levels with some bold and italic
// text and a hidden sort value, as an index holds them.
#include "bench/HeadingCorpus.h"
#include "core/text/StyleDecoder.h"

#include <QStringList>
#include <benchmark/benchmark.h>

using namespace TarnTextbox;

namespace {

void BM_ParseAndWriteHeadings(benchmark::State& state) {
    const QStringList levels = MakeHeadingLevels(int(state.range(0)));
    qint64 characters = 0;
    for (const QString& level : levels)
        characters += level.size();
    StyleDecoder decoder;
    for (auto _ : state) {
        for (const QString& level : levels) {
            decoder.SetTarnText(level);
            benchmark::DoNotOptimize(decoder.TarnText());
        }
    }
    state.counters["chars"] = double(characters);
    // Time per character of coded text.
    state.counters["per_char"] =
        benchmark::Counter(double(characters), benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseAndWriteHeadings)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
