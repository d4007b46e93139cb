// Parsing and writing 100,000 headings of three levels through the client library's StyledText
// and through the program's StyleDecoder: the client's edition is to cost no more than the
// program's.
#include "bench/HeadingCorpus.h"
#include "client/Quill10.h"
#include "core/text/StyleDecoder.h"

#include <benchmark/benchmark.h>

namespace {

template <class Decoder> void ParseAndWrite(benchmark::State& state, Decoder& decoder) {
    const QStringList levels = MakeHeadingLevels(int(state.range(0)));
    for (auto _ : state) {
        for (const QString& level : levels) {
            decoder.SetTarnText(level);
            benchmark::DoNotOptimize(decoder.TarnText());
        }
    }
}

void BM_StyleDecoder(benchmark::State& state) {
    TarnTextbox::StyleDecoder decoder;
    ParseAndWrite(state, decoder);
}
BENCHMARK(BM_StyleDecoder)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StyledText(benchmark::State& state) {
    Quill10::StyledText text;
    ParseAndWrite(state, text);
}
BENCHMARK(BM_StyledText)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
