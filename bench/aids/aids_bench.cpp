// The data-entry aids at 100,000 rows: completion of a typed part (each keystroke timed, the
// 99th percentile reported), recording a use, applying 20 translations once their rows are
// read, migrating a version-6 auto-completion table, and rebuilding the automatic-entry rules
// from every record of a sorted view.
#include "app/aids/AidMigration.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/Translations.h"
#include "app/config/V6Settings.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/jet/FakeJetDatabase.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

using namespace TarnIndex;

namespace {

constexpr int kRows = 100000;

// The heading texts of the generated records, one per level, until there are `count`.
QStringList Headings(int count) {
    QStringList texts;
    for (int n = 0; texts.size() < count; ++n)
        for (const QString& level : bench::Generate(7, n).entry.split(u'\t', Qt::SkipEmptyParts))
            if (texts.size() < count) texts << level;
    return texts;
}

// A file whose auto-completion list holds 100,000 rows, made once for the run.
struct FilledList {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("aids.tr7"));
    QStringList texts = Headings(kRows);
    FilledList() {
        platform::db::DBEngine::CreateDatabase(path)->Close();
        AutoComplete list;
        bool rebuild = false;
        list.Initialize(path, rebuild);
        platform::db::Transaction transaction;
        QRandomGenerator random(1);
        for (const QString& text : texts)
            list.AddWithoutCheck(text, 1 + random.bounded(20), 45000 + random.bounded(1000));
        transaction.Commit();
        list.CloseDataSource();
    }
};
FilledList& Filled() {
    static FilledList filled;
    return filled;
}

// Typed parts of one to four characters taken from the list's own texts.
QStringList TypedParts(const QStringList& texts, int count) {
    QRandomGenerator random(2);
    QStringList parts;
    while (parts.size() < count) {
        const QString& text = texts[random.bounded(int(texts.size()))];
        parts << text.left(1 + random.bounded(4));
    }
    return parts;
}

void BM_CompletionPerKeystroke(benchmark::State& state) {
    FilledList& filled = Filled();
    AutoComplete list;
    bool rebuild = false;
    list.Initialize(filled.path, rebuild);
    list.SetIgnoreCase(state.range(0) != 0);
    const QStringList parts = TypedParts(filled.texts, 1000);
    list.LookupCompletion(parts.first()); // the list is read once, before the first key
    std::vector<double> times;
    qsizetype i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(list.LookupCompletion(parts[i++ % parts.size()]));
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    list.CloseDataSource();
}
BENCHMARK(BM_CompletionPerKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first key after a use was recorded reads the list again.
void BM_CompletionAfterAdd(benchmark::State& state) {
    FilledList& filled = Filled();
    AutoComplete list;
    bool rebuild = false;
    list.Initialize(filled.path, rebuild);
    for (auto _ : state) {
        list.Add(filled.texts[7]);
        benchmark::DoNotOptimize(list.LookupCompletion(QStringLiteral("Sm")));
    }
    list.CloseDataSource();
}
BENCHMARK(BM_CompletionAfterAdd)->Unit(benchmark::kMillisecond);

// Recording a use of a text already in the list (0) or of a new one (1).
void BM_Add(benchmark::State& state) {
    FilledList& filled = Filled();
    AutoComplete list;
    bool rebuild = false;
    list.Initialize(filled.path, rebuild);
    list.SetUpdateEditedEntries(true);
    QRandomGenerator random(3);
    int n = 0;
    for (auto _ : state) {
        const QString text = state.range(0) ? QStringLiteral("New heading %1").arg(n++)
                                            : filled.texts[random.bounded(kRows)];
        list.Add(text, filled.texts[random.bounded(kRows)]);
    }
    list.CloseDataSource();
}
BENCHMARK(BM_Add)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HandleTranslations(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("translations.tr7"));
    platform::db::DBEngine::CreateDatabase(path)->Close();
    Translations table;
    table.Initialize(path);
    for (int i = 0; i < 20; ++i)
        table.AddNew(QStringLiteral("[t%1]").arg(i), QStringLiteral("translation %1").arg(i), true,
                     i % 3 == 0, i % 4 == 0);
    const QString heading = QStringLiteral("Birds of the [t3] region, [t12] and the sea");
    table.HandleTranslations(heading, false, false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(table.HandleTranslations(heading, false, false, false));
    table.CloseDataSource();
}
BENCHMARK(BM_HandleTranslations)->Unit(benchmark::kMicrosecond);

void BM_MigrateAutoComplete(benchmark::State& state) {
    const QStringList texts = Headings(kRows);
    platform::FakeJetDatabase v6;
    v6.AddTable(QStringLiteral("AutoComplete_60"),
                {{QStringLiteral("Text"), platform::JetType::Text, 255},
                 {QStringLiteral("Frequency"), platform::JetType::Long, 4},
                 {QStringLiteral("Last Use"), platform::JetType::DateTime, 8}});
    for (int i = 0; i < kRows; ++i)
        v6.AddRow(QStringLiteral("AutoComplete_60"),
                  {platform::JetValue::OfText(texts[i]), platform::JetValue::OfInteger(i % 7),
                   platform::JetValue::OfDate(45000 + i % 300)});
    const V6AidTargets targets = AidMigrationTargets();
    const V6Settings settings;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("target.tr7"));
        platform::db::DBEngine::CreateDatabase(path)->Close();
        state.ResumeTiming();
        MigrateV6AidTables(v6, path, settings, targets);
    }
}
BENCHMARK(BM_MigrateAutoComplete)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CreateAutoEntryList(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    AutoEntry rules;
    if (!rules.Initialize(index.generated.path)) state.SkipWithError("no AutoEntry table");
    const auto cursor = index.db->OpenTNP7Recordset(QStringLiteral("AutoEntry"), rtSortedView);
    for (auto _ : state)
        if (!rules.CreateAutoEntryList(*cursor)) state.SkipWithError("cancelled");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    index.db->CloseRecordset(cursor);
    rules.CloseDataSource();
}
BENCHMARK(BM_CreateAutoEntryList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
