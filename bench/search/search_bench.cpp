// Pattern matching where plain backtracking is exponential: a pattern of eight stars between
// letters against a 5,000-character field of "a": without the closing "b" (0), with it (1), and
// with the "b" only in the next field (2), where every star position is tried.
#include "app/search/PatternParser.h"

#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

void BM_PatternStarsOnLongField(benchmark::State& state) {
    const QString pattern = QStringLiteral("*a*a*a*a*a*a*a*b");
    QString text(5000, QLatin1Char('a'));
    if (state.range(0)) text += QLatin1Char('b');
    PatternParser parser;
    for (auto _ : state) {
        qint32 placement = 0;
        parser.ParseText(pattern, placement);
        int start = 1;
        int end = 0;
        bool found = false;
        parser.CheckTextForMatch(pattern, text, start, placement, end, found);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PatternStarsOnLongField)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
