// The statistics without line counts, the proofing report and the error scan over a generated
// index of 100,000 records, and in the main window Merge of an orphaned subheading carried by
// 1,000 records and the results window opened on 30,000 results.
#include "bench/data/IndexGenerator.h"

#include "app/commands/LocatorRun.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/main/frmMain.h"
#include "app/reports/ErrorScan.h"
#include "app/reports/ProofingReport.h"
#include "app/reports/StatisticsFigures.h"
#include "app/reports/ui/frmErrorScan.h"
#include "app/reports/ui/frmShowErrors.h"
#include "bench/RunBenchmarks.h"
#include "bench/main/BenchWindow.h"
#include "core/format/iIndexInfo.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/db/Database.h"
#include "platform/runtime/DateSerial.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

constexpr int kRecords = 100000;
// The error scan's index: 3% of its records are cross-references.
constexpr int kCrossReferencesPerCent = 3;

// Every check on, at most five locators, over the settings given.
void ScanWithEveryCheck(ErrorScan& scan, IndexSettings& settings) {
    scan.Init(settings);
    scan.SetCheckForm(true);
    scan.SetCheckXrefFormat(true);
    scan.SetCheckXrefExistence(true);
    scan.SetCheckForCircularXrefs(true);
    scan.SetCheckForOrphans(true);
    scan.SetCheckForQuestionable(true);
    scan.SetCheckForUndifferentiatedLocators(true);
    scan.SetMaxLocators(5);
    scan.ScanForErrors();
}

// Every figure but the line counts, and the report's lines.
void BM_StatisticsWithoutLineCounts(benchmark::State& state) {
    bench::OpenIndex index(kRecords);
    Galley::cLocators& locators = *index.generated.objects.locators;
    qint64 pages = 0;
    for (auto _ : state) {
        StatisticsFigures figures;
        if (!figures.LoadPageOrdered(*index.db->Database())) state.SkipWithError("no records");
        figures.ComputePagesIndexed(locators, true, true);
        figures.ComputeEntriesPerPage();
        figures.ComputeFieldLengths();
        figures.ComputeCrossReferences();
        figures.ComputeDistribution(locators);
        RecordedReport report;
        figures.WritePagesIndexed(report, true);
        figures.WriteCrossReferences(report);
        pages = figures.TotalPages;
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_StatisticsWithoutLineCounts)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// The proofing report of the sorted view (range 0) and the page-ordered view (range 1).
void BM_ProofingReport(benchmark::State& state) {
    bench::OpenIndex index(kRecords);
    QTemporaryDir dir;
    const TarnTextbox::TarnIndexColors colors;
    const TarnTextbox::TarnIndexFonts fonts;
    qint64 entries = 0;
    for (auto _ : state) {
        LocatorRun view(QStringLiteral("ProofingReport"), state.range(0) == 1 ? 2 : 1);
        ProofingReport report;
        report.Generate(dir.filePath(QStringLiteral("Proofing Report.RTF")), *view.View(), colors,
                        fonts);
        entries = qint64(report.Entries().size());
    }
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_ProofingReport)
    ->ArgName("pageorder")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// The error scan with every check on, cross-references looked up and their chains walked.
void BM_ErrorScan(benchmark::State& state) {
    bench::OpenIndex index(kRecords, kCrossReferencesPerCent);
    IndexSettings settings;
    settings.IndexInfo().SetSubheadingLevels(6);
    ErrorScan scan(*index.db);
    for (auto _ : state)
        ScanWithEveryCheck(scan, settings);
    state.counters["results"] = double(scan.ErrorCount());
}
BENCHMARK(BM_ErrorScan)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The main window over the error scan's index.
struct ReportsWindow : bench::BenchWindow {
    ReportsWindow() {
        window->OpenIndex(bench::Generated(kRecords, kCrossReferencesPerCent).path);
        QApplication::processEvents();
    }
    TNP7DB& db() { return *App::DB(); }
    ErrorScan& Scan() {
        ErrorScan& scan = ErrorScanObj();
        ScanWithEveryCheck(scan, window->IndexConfig());
        return scan;
    }
};

// Merge of the orphaned subheading "orchard keepers, pruning" that 1,000 records carry, through
// the results window's scan; each merge is undone, untimed, and the records are taken out after.
void BM_MergeOrphanOf1000Records(benchmark::State& state) {
    ReportsWindow bench;
    const QString path = QStringLiteral("orchard keepers\tpruning");
    TNP7Recordset& grid = *bench.db().GridRS();
    grid.StartTransaction();
    for (int n = 1; n <= 1000; ++n)
        grid.AddEntry(path, QString::number(n));
    // A heading after the run, so the run is not the view's last.
    grid.AddEntry(QStringLiteral("orchard keepers, closing"), QStringLiteral("1"));
    grid.EndTransaction();
    qint32 merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ErrorScan& scan = bench.Scan();
        qint32 result = 0;
        for (qint32 i = 1; i <= scan.ErrorCount() && result == 0; ++i)
            if (scan.ErrorMessageNumber(i) == 10 &&
                scan.ErrorEntry(i).startsWith(QStringLiteral("orchard keepers")))
                result = i;
        state.ResumeTiming();
        merged = scan.MergeOrphan(result);
        state.PauseTiming();
        if (merged != 1000) {
            state.SkipWithError("the run was not merged whole");
            break;
        }
        App::UndoObject().Undo_();
        state.ResumeTiming();
    }
    bench.db().Database()->Execute(QStringLiteral("DELETE FROM [") + kIndexTable +
                                   QStringLiteral("] WHERE [Entry] LIKE 'orchard keepers*'"));
    state.counters["merged"] = double(merged);
}
BENCHMARK(BM_MergeOrphanOf1000Records)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// The results window opened on the scan's results, shown with its first problem selected and
// the views moved to it.
void BM_ResultsWindow(benchmark::State& state) {
    ReportsWindow bench;
    // Headings without a locator, one result each, make up the scan's results to 30,000.
    const qint32 topUp = 30000 - bench.Scan().ErrorCount();
    TNP7Recordset& grid = *bench.db().GridRS();
    grid.StartTransaction();
    for (qint32 n = 1; n <= topUp; ++n)
        grid.AddEntry(QStringLiteral("unfinished heading %1").arg(n), QString());
    grid.EndTransaction();
    bench.Scan();
    qint32 results = 0;
    for (auto _ : state) {
        frmShowErrors::Show();
        QApplication::processEvents();
        state.PauseTiming();
        results = frmShowErrors::Current()->lstErrors()->count();
        delete frmShowErrors::Current();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    bench.db().Database()->Execute(QStringLiteral("DELETE FROM [") + kIndexTable +
                                   QStringLiteral("] WHERE [Entry] LIKE 'unfinished heading *'"));
    state.counters["results"] = double(results);
}
BENCHMARK(BM_ResultsWindow)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
