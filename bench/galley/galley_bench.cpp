// Generation of the finished index from generated indexes of 10,000 and 100,000 records held in
// an in-memory host, per output format. The counter peak_rss_mb is the process's peak resident
// memory after the runs of that benchmark.
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/MemoryIndexHost.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <map>
#include <memory>

namespace {

struct Prepared {
    Galley::MemoryIndexHost host;
    Galley::GalleyEngine engine{&host};
};

// One engine per size, its records generated and sorted once.
Prepared& IndexOf(int records, Galley::OutputFormats format) {
    static std::map<int, std::unique_ptr<Prepared>> prepared;
    auto& slot = prepared[records];
    if (!slot) {
        slot = std::make_unique<Prepared>();
        for (int n = 0; n < records; ++n) {
            const bench::GeneratedRecord record = bench::Generate(7, n);
            slot->host.Add(record.entry, record.page);
        }
        Galley::iIndexInfo index;
        index.SetSubheadingLevels(2);
        slot->engine.SetConfig_IndexInfo(index);
        slot->engine.SetConfig_SortingInfo(Galley::iSortingInfo());
        slot->engine.SetConfig_LocatorInfo(Galley::iLocatorInfo());
        slot->engine.SecGroupCreateDefaultSections();
        slot->host.Sort(slot->engine);
    }
    Galley::iDocumentInfo document;
    document.LoadPreset(format);
    document.SetOutputFormat(format);
    slot->engine.SetConfig_DocumentInfo(document);
    return *slot;
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_Generate(benchmark::State& state, Galley::OutputFormats format) {
    Prepared& p = IndexOf(int(state.range(0)), format);
    QTemporaryDir dir;
    p.engine.SetFilename(dir.filePath(QStringLiteral("index.out")));
    for (auto _ : state) {
        QString status;
        p.engine.GenerateForPrint(status);
        if (!status.isEmpty()) state.SkipWithError(qPrintable(status));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_rss_mb"] = PeakRssMb();
}

BENCHMARK_CAPTURE(BM_Generate, rtf, Galley::PresetRTF)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generate, text, Galley::PresetText)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Generate, html, Galley::PresetHTML)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// One main heading with N locators, one in ten a page range, generated as RTF. The counter
// per_locator is the time per locator, which stays the same as N grows when the cost of a line is
// linear in its length; every size is timed after the same untimed run, over at least a second.
void BM_GenerateOneHeading(benchmark::State& state) {
    const int locators = int(state.range(0));
    Galley::MemoryIndexHost host;
    for (int n = 1; n <= locators; ++n)
        host.Add(QStringLiteral("Apples"),
                 n % 10 == 0 ? QStringLiteral("%1-%2").arg(n).arg(n + 3) : QString::number(n));
    host.Add(QStringLiteral("Bananas"), QStringLiteral("7"));
    Galley::GalleyEngine engine(&host);
    Galley::iIndexInfo index;
    engine.SetConfig_IndexInfo(index);
    engine.SetConfig_SortingInfo(Galley::iSortingInfo());
    engine.SetConfig_LocatorInfo(Galley::iLocatorInfo());
    Galley::iDocumentInfo document;
    document.LoadPreset(Galley::PresetRTF);
    document.SetOutputFormat(Galley::PresetRTF);
    engine.SetConfig_DocumentInfo(document);
    engine.SecGroupCreateDefaultSections();
    host.Sort(engine);
    QTemporaryDir dir;
    engine.SetFilename(dir.filePath(QStringLiteral("index.rtf")));
    // One untimed run first: the first run in a process also pays for the memory it takes from
    // the system (page faults, each costly on a virtual machine), and the largest sizes, timed
    // fewer times, would report that as cost per locator.
    QString warmStatus;
    engine.GenerateForPrint(warmStatus);
    for (auto _ : state) {
        QString status;
        engine.GenerateForPrint(status);
        if (!status.isEmpty()) state.SkipWithError(qPrintable(status));
    }
    state.counters["per_locator"] =
        benchmark::Counter(double(locators), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateOneHeading)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(160000)
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
