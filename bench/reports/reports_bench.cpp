// The statistics without line counts and the proofing report over a generated index of 100,000
// records.
#include "bench/data/IndexGenerator.h"

#include "app/commands/LocatorRun.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/reports/ProofingReport.h"
#include "app/reports/StatisticsFigures.h"
#include "bench/RunBenchmarks.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "platform/db/Database.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

constexpr int kRecords = 100000;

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

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
