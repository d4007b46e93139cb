// The finished index of 100,000 entries of a book's index, generated in each output format, timed
// side by side with makeindex sorting and writing the same entries. Each run generates the index
// once and runs makeindex once on a file of the same entries, so both see the same machine load;
// the time reported is the generation's, and the counter vs_makeindex its share of makeindex's
// time (below 1 is faster). The entries: many headings with a few locators and a few with
// thousands, subheadings to two levels, one locator in ten a page range, three in a hundred a
// cross-reference. The engine's sort keys are made before the runs, as an index holds them.
#include "bench/RunBenchmarks.h"
#include "bench/data/BookEntries.h"

#include "controls/galley/GalleyEngine.h"
#include "controls/galley/MemoryIndexHost.h"
#include "core/format/Sorting.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>

namespace {

using bench::book::Entry;
using bench::book::MakeEntry;
using bench::book::MakeindexInput;

// The entries in an engine's in-memory host, sorted, and the same entries for makeindex.
struct Prepared {
    Galley::MemoryIndexHost host;
    Galley::GalleyEngine engine{&host};
    QTemporaryDir dir;
    QString idx;
};

Prepared& PreparedOf(int records) {
    static std::map<int, std::unique_ptr<Prepared>> prepared;
    auto& slot = prepared[records];
    if (slot) return *slot;
    slot = std::make_unique<Prepared>();
    std::vector<Entry> entries;
    entries.reserve(size_t(records));
    for (int n = 0; n < records; ++n) {
        entries.push_back(MakeEntry(n, records));
        slot->host.Add(entries.back().heading, entries.back().page);
    }
    Galley::iIndexInfo index;
    index.SetSubheadingLevels(2);
    slot->engine.SetConfig_IndexInfo(index);
    slot->engine.SetConfig_SortingInfo(Galley::iSortingInfo());
    slot->engine.SetConfig_LocatorInfo(Galley::iLocatorInfo());
    slot->engine.SecGroupCreateDefaultSections();
    slot->host.Sort(slot->engine);
    slot->idx = slot->dir.filePath(QStringLiteral("entries.idx"));
    QFile file(slot->idx);
    if (file.open(QIODevice::WriteOnly)) file.write(MakeindexInput(entries));
    return *slot;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_GenerateAgainstMakeindex(benchmark::State& state, Galley::OutputFormats format) {
    const QString makeindex = QStandardPaths::findExecutable(QStringLiteral("makeindex"));
    if (makeindex.isEmpty()) {
        state.SkipWithError("makeindex is not installed (Debian package texlive-binaries)");
        return;
    }
    Prepared& p = PreparedOf(int(state.range(0)));
    Galley::iDocumentInfo document;
    document.LoadPreset(format);
    document.SetOutputFormat(format);
    p.engine.SetConfig_DocumentInfo(document);
    p.engine.SetFilename(p.dir.filePath(QStringLiteral("index.out")));
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // makeindex writes only below its working folder.
        QProcess process;
        process.setWorkingDirectory(p.dir.path());
        process.start(makeindex, {QStringLiteral("-q"), QStringLiteral("-o"),
                                  QStringLiteral("entries.ind"), QStringLiteral("entries.idx")});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("makeindex failed");
            break;
        }
        const double made = Seconds(start);
        theirs += made;
        start = std::chrono::steady_clock::now();
        QString status;
        p.engine.GenerateForPrint(status);
        const double generated = Seconds(start);
        if (!status.isEmpty()) {
            state.SkipWithError(qPrintable(status));
            break;
        }
        ours += generated;
        state.SetIterationTime(generated);
    }
    if (theirs > 0) {
        state.counters["makeindex_ms"] = 1000.0 * theirs / double(state.iterations());
        state.counters["vs_makeindex"] = ours / theirs;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK_CAPTURE(BM_GenerateAgainstMakeindex, rtf, Galley::PresetRTF)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateAgainstMakeindex, text, Galley::PresetText)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateAgainstMakeindex, html, Galley::PresetHTML)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateAgainstMakeindex, tagged, Galley::PresetQuarkXPress)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
