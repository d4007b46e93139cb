// Parsing and writing coded text: 100,000 headings of three levels with some bold and italic
// text and a hidden sort value, as an index holds them.
#include "core/text/StyleDecoder.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <random>

using namespace TarnTextbox;

namespace {

QStringList MakeHeadings(int records) {
    static const char* const names[] = {"Smith", "Jones", "O'Brien", "Müller", "Dupont", "Garcia"};
    static const char* const topics[] = {"history of",
                                         "trade with",
                                         "economy and society",
                                         "wars (1914-1918)",
                                         "children's literature",
                                         "taxes"};
    static const char* const places[] = {"Rome", "the Netherlands", "St. Louis", "Québec", "Ōsaka"};
    std::mt19937 random(7);
    QStringList levels;
    levels.reserve(records * 3);
    for (int r = 0; r < records; ++r) {
        const QString name = QString::fromUtf8(names[random() % 6]);
        levels << (random() % 3 == 0 ? QStringLiteral("/b1%1/b0, John").arg(name)
                                     : QStringLiteral("%1, Mary %2").arg(name).arg(r % 97));
        levels << QStringLiteral("%1 /i1%2/i0")
                      .arg(QString::fromUtf8(topics[random() % 6]),
                           QString::fromUtf8(places[random() % 5]));
        levels << (random() % 4 == 0
                       ? QStringLiteral("/y2%1/y0The Times, p. %2").arg(r).arg(r % 400)
                       : QStringLiteral("sources, %1-%2").arg(r % 300).arg(r % 300 + 4));
    }
    return levels;
}

void BM_ParseAndWriteHeadings(benchmark::State& state) {
    const QStringList levels = MakeHeadings(int(state.range(0)));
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
