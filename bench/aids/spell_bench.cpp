// Spell checking: loading the en_US dictionary with its affix rules, and the spell check of
// every record of a generated index of 100,000 records, each unknown word answered Ignore All
// (no dialog), so the run is the check of records without misspellings.
#include "bench/data/IndexGenerator.h"

#include "app/aids/SpellCheckRecords.h"
#include "app/aids/SpellChecking.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "bench/RunBenchmarks.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/spell/SpellDictionary.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

const QString kEnUS = QStringLiteral("/usr/share/hunspell/en_US.dic");

void BM_LoadDictionary(benchmark::State& state) {
    for (auto _ : state) {
        platform::SpellDictionary dictionary(kEnUS);
        benchmark::DoNotOptimize(dictionary.Check(QStringLiteral("index")));
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond)->Repetitions(5);

class IgnoreAll : public SpellCheckHandler {
public:
    SpellAnswer Ask(const QString&, int, int, const QStringList&) override {
        ++asked;
        return {SpellAnswer::IgnoreAll, {}};
    }
    int asked = 0;
};

void BM_SpellCheckRecords(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    platform::SpellDictionary dictionary(kEnUS);
    IgnoreAll handler;
    platform::RichTextBox box;
    const TarnTextbox::TarnIndexFonts fonts;
    const TarnTextbox::TarnIndexColors colors;
    for (auto _ : state) {
        SpellChecking checker(dictionary, handler);
        SpellCheckRecords(*index.db->GridRS(), checker, box, fonts, colors);
    }
    state.counters["words asked"] = handler.asked;
}
BENCHMARK(BM_SpellCheckRecords)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
