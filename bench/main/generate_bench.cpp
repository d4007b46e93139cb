// The finished index generated as Index > Generate makes it: the main window's pane over a real
// index file, in data-entry view with lone subheadings merged. The index holds a book's entries
// (bench/data/BookEntries.h) with subheadings one, two or three levels deep, one main heading in
// twenty holding all its entries under one subheading path of its own; its levels are set
// through the Index menu, which resorts it, as an import that sets them does.
//
// BM_GenerateInWindow/FORMAT/LEVELS: 100,000 entries, each run timed beside makeindex sorting
// and writing the same entries (vs_makeindex: our share of its time; below 1 is faster).
// BM_GenerateGrowth/LEVELS and BM_FirstPaintGrowth/LEVELS: generating the index, and opening it
// until the window has painted it, at 25,000 and at 100,000 entries in each run; growth is the
// time at 100,000 over the time at 25,000 (4 is linear).
#include "app/commands/ui/ConfigPush.h"
#include "app/config/IndexSettings.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/frmMain.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/BookEntries.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "core/format/iDocumentInfo.h"
#include "platform/system/ModalDialogs.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr int kLonePerCent = 5;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// An index file of the book's entries and the same entries for makeindex, made on first use.
struct BookIndex {
    QTemporaryDir dir;
    QString path;
};

BookIndex& BookIndexOf(bench::BenchWindow& window, int levels, int records) {
    static std::map<std::pair<int, int>, std::unique_ptr<BookIndex>> made;
    auto& slot = made[{levels, records}];
    if (slot) return *slot;
    slot = std::make_unique<BookIndex>();
    slot->path = slot->dir.filePath(QStringLiteral("Book.tr7"));
    std::vector<bench::book::Entry> entries;
    entries.reserve(size_t(records));
    for (int n = 0; n < records; ++n)
        entries.push_back(bench::book::MakeEntry(n, records, levels, kLonePerCent));
    {
        const bench::SortingObjects objects = bench::MakeSortingObjects();
        TarnIndex::TNP7DB db;
        db.SetSortingObj(objects.sorting, objects.locators);
        qint32 error = 0;
        if (!db.CreateIndexDatabase(slot->path, error) || !db.OpenDB(slot->path, nullptr, error))
            throw std::runtime_error("the index could not be created");
        auto& grid = *db.GridRS();
        for (size_t start = 0; start < entries.size(); start += 2000) {
            grid.StartTransaction();
            for (size_t n = start; n < std::min(entries.size(), start + 2000); ++n)
                grid.AddEntry(entries[n].heading, entries[n].page);
            grid.EndTransaction();
        }
        db.CloseDB();
    }
    QFile idx(slot->dir.filePath(QStringLiteral("entries.idx")));
    if (idx.open(QIODevice::WriteOnly)) idx.write(bench::book::MakeindexInput(entries));
    // The levels set as the indexer sets them; the resort's notice is passed over.
    window.window->OpenIndex(slot->path);
    {
        platform::UnattendedPrompts unattended;
        TarnIndex::TheIndexMenu().SubheadingLevels(qint16(levels));
    }
    window.window->CloseIndex();
    return *slot;
}

void SetOutputFormat(Galley::OutputFormats format) {
    TarnIndex::IndexSettings* settings = TarnIndex::Application::Views().Settings;
    if (!settings) throw std::runtime_error("no index is open");
    settings->DocumentInfo().LoadPreset(format);
    settings->DocumentInfo().SetOutputFormat(format);
    TarnIndex::Initializers::ApplyConfigToViews();
}

// Index > Generate, forced, on the open index; its time in seconds.
double Generate() {
    const auto start = std::chrono::steady_clock::now();
    TarnIndex::TheIndexMenu().GenerateIndex(true);
    return Seconds(start);
}

double RunMakeindex(const QString& folder) {
    const QString makeindex = QStandardPaths::findExecutable(QStringLiteral("makeindex"));
    if (makeindex.isEmpty()) return -1;
    const auto start = std::chrono::steady_clock::now();
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(makeindex, {QStringLiteral("-q"), QStringLiteral("-o"),
                              QStringLiteral("entries.ind"), QStringLiteral("entries.idx")});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return -1;
    return Seconds(start);
}

void BM_GenerateInWindow(benchmark::State& state, Galley::OutputFormats format) {
    const int levels = int(state.range(0));
    bench::BenchWindow window;
    BookIndex& book = BookIndexOf(window, levels, 100000);
    window.window->OpenIndex(book.path);
    SetOutputFormat(format);
    double ours = 0;
    double theirs = 0;
    for (auto _ : state) {
        const double made = RunMakeindex(book.dir.path());
        if (made < 0) {
            state.SkipWithError("makeindex failed or is not installed (texlive-binaries)");
            break;
        }
        theirs += made;
        const double generated = Generate();
        ours += generated;
        state.SetIterationTime(generated);
    }
    window.window->CloseIndex();
    if (theirs > 0) {
        state.counters["makeindex_ms"] = 1000.0 * theirs / double(state.iterations());
        state.counters["vs_makeindex"] = ours / theirs;
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}

// Each run times Step(levels, records) at both sizes; the time reported is the larger size's.
template <typename Step> void TimeGrowth(benchmark::State& state, Step step) {
    const int levels = int(state.range(0));
    bench::BenchWindow window;
    BookIndexOf(window, levels, 25000);
    BookIndexOf(window, levels, 100000);
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small += step(window, BookIndexOf(window, levels, 25000));
        const double time = step(window, BookIndexOf(window, levels, 100000));
        large += time;
        state.SetIterationTime(time);
    }
    if (small > 0) {
        state.counters["ms_25000"] = 1000.0 * small / double(state.iterations());
        state.counters["growth"] = large / small;
    }
}

void BM_GenerateGrowth(benchmark::State& state) {
    TimeGrowth(state, [](bench::BenchWindow& window, BookIndex& book) {
        window.window->OpenIndex(book.path);
        SetOutputFormat(Galley::PresetRTF);
        const double time = Generate();
        window.window->CloseIndex();
        return time;
    });
}

void BM_FirstPaintGrowth(benchmark::State& state) {
    TimeGrowth(state, [](bench::BenchWindow& window, BookIndex& book) {
        const auto start = std::chrono::steady_clock::now();
        window.window->OpenIndex(book.path);
        benchmark::DoNotOptimize(window.window->Preview()->grab());
        const double time = Seconds(start);
        window.window->CloseIndex();
        return time;
    });
}

BENCHMARK(BM_GenerateGrowth)->DenseRange(1, 3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPaintGrowth)->DenseRange(1, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::pair<const char*, Galley::OutputFormats> formats[] = {
        {"rtf", Galley::PresetRTF},
        {"text", Galley::PresetText},
        {"html", Galley::PresetHTML},
        {"tagged", Galley::PresetQuarkXPress}};
    for (const auto& [name, format] : formats)
        benchmark::RegisterBenchmark((std::string("BM_GenerateInWindow/") + name).c_str(),
                                     BM_GenerateInWindow, format)
            ->DenseRange(1, 3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
