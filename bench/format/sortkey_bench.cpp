// Re-keying an index: the sort key and page key of every record, built as the record cursor
// builds them, over generated records of three heading levels with mixed locators.
#include "core/format/SectionGroups.h"
#include "core/format/Sorting.h"
#include "core/format/cLocators.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iSortingInfo.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Record {
    QString entry;
    QString page;
};

const QStringList kWords = {"Abbey",         "agriculture",       "Bach, Johann Sebastian",
                            "banking",       "The Beatles",       "canals",
                            "Chicago",       "/i1Das Kapital/i0", "dates",
                            "École normale", "economy",           "Élan",
                            "the Fens",      "forestry",          "Gandhi, Mohandas",
                            "harbours",      "Henry VIII",        "industry",
                            "St. Louis",     "McDonald, Ramsay",  "mining",
                            "New Deal",      "newspapers",        "O'Brien, Flann",
                            "railways",      "Route 66",          "/b1schools/b0",
                            "1920s",         "taxation",          "Zürich"};

std::vector<Record> Generate(int count) {
    std::mt19937 random(20240601);
    const auto pick = [&](const QStringList& list) { return list[int(random() % list.size())]; };
    std::vector<Record> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int page = int(random() % 900) + 1;
        QString locator;
        switch (random() % 10) {
        case 0:
            locator = "see " + pick(kWords);
            break;
        case 1:
            locator = "see also " + pick(kWords);
            break;
        case 2:
            locator = QString::number(page) + "-" + QString::number(page + int(random() % 12));
            break;
        case 3:
            locator = "/b1" + QString::number(page) + "/b0";
            break;
        case 4:
            locator = "xiv";
            break;
        case 5:
            locator = "p. " + QString::number(page) + "n";
            break;
        default:
            locator = QString::number(page);
            break;
        }
        records.push_back({pick(kWords) + "\t" + pick(kWords) + " " + QString::number(i % 97) +
                               "\t" + pick(kWords),
                           locator});
    }
    return records;
}

// A sorter and locator parser set up from an index's default settings.
struct Keys {
    Keys() {
        const Galley::iSortingInfo info;
        Galley::Sorting& s = *sorter;
        s.SetSortMethod(info.SortMethod());
        s.SetSortArabic(info.SortArabic());
        s.SetSortRoman(info.SortRoman());
        s.SetSortDates(info.SortDates());
        s.SetNameIndex(true);
        s.SetIgnoreTextInParens(info.IgnoreTextInParens());
        s.SetSortLeadingSymbols(info.SortLeadingSymbols());
        s.SetRecognizeFormatting(info.RecognizeFormatting());
        s.SetIgnoredChars(info.IgnoredChars());
        s.SetSpaceChars(info.SpaceChars());
        s.SetSymbolChars(info.SymbolChars());
        s.SetFullStopChars(info.FullStopChars());
        s.SetSubheadingLevels(2);
        s.SetUseLocatorFormatPriority(true);
        s.SetFormatPriorities("0\t1\t2\t3");
        Galley::SectionGroups groups;
        groups.CreateDefaultSections();
        s.UpdateSectionGroups(groups);
        s.SetLocatorInfo(Galley::iLocatorInfo());
        locs.SetSorting(sorter);
    }
    std::shared_ptr<Galley::Sorting> sorter = std::make_shared<Galley::Sorting>();
    Galley::cLocators locs;
};

const std::vector<Record>& Records() {
    static const std::vector<Record> records = Generate(100000);
    return records;
}

void BM_MakeSortKey(benchmark::State& state) {
    Keys keys;
    const std::vector<Record>& records = Records();
    for (auto _ : state)
        for (const Record& r : records)
            benchmark::DoNotOptimize(keys.sorter->MakeSortKey(r.entry, r.page, keys.locs));
    state.SetItemsProcessed(state.iterations() * qint64(records.size()));
}

void BM_MakePageKey(benchmark::State& state) {
    Keys keys;
    const std::vector<Record>& records = Records();
    bool seek = false;
    for (auto _ : state)
        for (const Record& r : records)
            benchmark::DoNotOptimize(keys.sorter->MakePageKey(r.page, keys.locs, seek));
    state.SetItemsProcessed(state.iterations() * qint64(records.size()));
}

// The full re-key of 100,000 records: both keys of each.
void BM_ReKeyIndex(benchmark::State& state) {
    Keys keys;
    const std::vector<Record>& records = Records();
    bool seek = false;
    for (auto _ : state) {
        for (const Record& r : records) {
            benchmark::DoNotOptimize(keys.sorter->MakeSortKey(r.entry, r.page, keys.locs));
            benchmark::DoNotOptimize(keys.sorter->MakePageKey(r.page, keys.locs, seek));
        }
    }
    state.SetItemsProcessed(state.iterations() * qint64(records.size()));
}

// A heading of 8,000 leading ignored words: leaving them out takes time in proportion to the
// heading's length.
void BM_IgnoredWords(benchmark::State& state) {
    Keys keys;
    QString heading;
    for (int i = 0; i < state.range(0); ++i)
        heading += QStringLiteral("the ");
    heading += QStringLiteral("end");
    bool seek = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            keys.sorter->SortField(heading, Galley::stHeadingLevels(1), false, seek));
}

} // namespace

// Each figure is the median of five runs.
BENCHMARK(BM_MakeSortKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_MakePageKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_ReKeyIndex)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_IgnoredWords)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1000)
    ->Arg(8000)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK_MAIN();
