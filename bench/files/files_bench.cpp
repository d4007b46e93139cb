// The File menu's open of a generated index of 100,000 records in the main window: from the file
// name to the views ready (configuration loaded, aid tables open, toolbars built, the views rebuilt
// and the start view set), with the window hidden so that no pane is painted. The close between
// opens is not counted.
#include "app/config/IndexSettings.h"
#include "app/config/IndexViewHost.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/IndexMerge.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/ui/JetIndexConversion.h"
#include "app/files/ui/V6IndexConversion.h"
#include "app/main/frmMain.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "platform/jet/FakeJetDatabase.h"
#include "platform/runtime/DateSerial.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

void BM_OpenFile(benchmark::State& state) {
    const QString path = bench::Generated(int(state.range(0))).path;
    bench::BenchWindow bench;
    bench.window->ConnectFileMenu();
    TarnIndex::FileMenu& menu = *bench.window->FileMenuObject();
    // The first open writes the index's configuration, as the program's first open of a new
    // index does; the opens measured then read it.
    menu.OpenFile(path, true);
    menu.CloseFile();
    bench.window->hide();
    for (auto _ : state) {
        menu.OpenFile(path);
        state.PauseTiming();
        if (!bench.window->mDB()->IsOpen()) state.SkipWithError("the index did not open");
        menu.CloseFile();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFile)->Arg(100000)->Unit(benchmark::kMillisecond);

// Compact and Repair of a closed index: the engine's compaction into a new file, its integrity
// check and test open, and the rename over the index. The fresh copy of the generated index each
// round is not counted.
void BM_CompactIndex(benchmark::State& state) {
    const QString source = bench::Generated(int(state.range(0))).path;
    QTemporaryDir folder;
    const QString index = folder.filePath(QStringLiteral("Compacted.tr7"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(index);
        if (!QFile::copy(source, index)) state.SkipWithError("the index was not copied");
        state.ResumeTiming();
        TarnIndex::ReplaceWithCompactedCopy(index, folder.filePath(QStringLiteral("compact.mdb")));
    }
}
BENCHMARK(BM_CompactIndex)->Arg(100000)->Unit(benchmark::kMillisecond);

// Merge of a generated index of 100,000 records into an open index of 1,000: the source opened
// for reading, every record added with keys from the open index's sorting and its undo snapshot,
// as one undo step. A fresh copy of the open index each round is not counted.
void BM_MergeIndexFile(benchmark::State& state) {
    const QString source = bench::Generated(int(state.range(0))).path;
    bench::OpenIndex small(1000);
    small.db->CloseDB();
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("Target.tr7"));
    qint64 merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        qint32 error = 0;
        if (!QFile::copy(small.generated.path, target) || !small.db->OpenDB(target, nullptr, error))
            state.SkipWithError("the open index was not made");
        state.ResumeTiming();
        if (TarnIndex::MergeIndexFile(*small.db, *small.db->GridRS(), source) !=
            TarnIndex::MergeOutcome::Merged)
            state.SkipWithError("the index was not merged");
        state.PauseTiming();
        merged = small.db->GridRS()->RecordCount();
        small.db->CloseDB();
        state.ResumeTiming();
    }
    state.counters["records"] = double(merged);
}
BENCHMARK(BM_MergeIndexFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Jet files in memory holding `records` generated records: an older Jet-format index (its record
// table, configuration and aid tables) and a version-6 index. Jet files of that size cannot be
// written here; the conversions' own work is what these time.
std::shared_ptr<platform::FakeJetDatabase> MakeJetIndex(int records, bool windowsVersion) {
    using platform::JetColumn;
    using platform::JetType;
    using platform::JetValue;
    auto jet = std::make_shared<platform::FakeJetDatabase>();
    const JetValue day = JetValue::OfDate(platform::ToDateSerial(QDateTime(QDate(2003, 1, 2), {})));
    jet->AddTable(QStringLiteral("Index_Configuration"), {{QStringLiteral("Data"), JetType::Memo}});
    jet->AddRow(QStringLiteral("Index_Configuration"), {JetValue::OfText(QStringLiteral(" "))});
    if (windowsVersion) {
        jet->AddTable(QStringLiteral("Index_70"), {{QStringLiteral("Record"), JetType::Long},
                                                   {QStringLiteral("Entry"), JetType::Memo},
                                                   {QStringLiteral("Page")},
                                                   {QStringLiteral("Sort Key")},
                                                   {QStringLiteral("Page Key")},
                                                   {QStringLiteral("Selected"), JetType::Boolean},
                                                   {QStringLiteral("Label"), JetType::Integer},
                                                   {QStringLiteral("Created"), JetType::DateTime},
                                                   {QStringLiteral("Edited"), JetType::DateTime},
                                                   {QStringLiteral("Creator")},
                                                   {QStringLiteral("Editor")},
                                                   {QStringLiteral("ID"), JetType::Long}});
        for (int n = 0; n < records; ++n) {
            const bench::GeneratedRecord record = bench::Generate(7, n);
            jet->AddRow(QStringLiteral("Index_70"),
                        {JetValue::OfInteger(n + 1), JetValue::OfText(record.entry),
                         JetValue::OfText(record.page), JetValue::OfText(record.entry.left(40)),
                         JetValue::OfText(record.page), JetValue::OfBoolean(false),
                         JetValue::OfInteger(0), day, day, JetValue::OfText(QStringLiteral("AB")),
                         JetValue::OfText(QStringLiteral("AB")), JetValue::OfInteger(n + 1)});
        }
        jet->AddTable(QStringLiteral("AutoComplete"),
                      {{QStringLiteral("Text")},
                       {QStringLiteral("Frequency"), JetType::Long},
                       {QStringLiteral("Last Use"), JetType::DateTime}});
        for (int n = 0; n < 500; ++n)
            jet->AddRow(QStringLiteral("AutoComplete"),
                        {JetValue::OfText(bench::Generate(7, n).entry.section(u'\t', 0, 0)),
                         JetValue::OfInteger(1), day});
        return jet;
    }
    jet->AddTable(QStringLiteral("Tarn Index v60"),
                  {{QStringLiteral("Page")},
                   {QStringLiteral("Entry"), JetType::Memo},
                   {QStringLiteral("DateCreated"), JetType::DateTime},
                   {QStringLiteral("DateEdited"), JetType::DateTime},
                   {QStringLiteral("Owner")},
                   {QStringLiteral("Editor")},
                   {QStringLiteral("Deleted"), JetType::Boolean},
                   {QStringLiteral("Marked"), JetType::Boolean}});
    for (int n = 0; n < records; ++n) {
        const bench::GeneratedRecord record = bench::Generate(7, n);
        jet->AddRow(QStringLiteral("Tarn Index v60"),
                    {JetValue::OfText(record.page), JetValue::OfText(record.entry), day, day,
                     JetValue::OfText(QStringLiteral("AB")), JetValue::OfText(QStringLiteral("AB")),
                     JetValue::OfBoolean(false), JetValue::OfBoolean(false)});
    }
    return jet;
}

// Converting an older Jet-format index of 100,000 records into a new index file: every record
// field, the configuration and the aid tables written, the completion list's keys set, the file
// renamed into place. Removing the result each round is not counted.
void BM_ConvertJetIndex(benchmark::State& state) {
    const auto jet = MakeJetIndex(int(state.range(0)), true);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("Book (converted).tr7"));
    for (auto _ : state) {
        QString error;
        if (!TarnIndex::ConvertJetIndex(folder.filePath(QStringLiteral("Book.tr7")), target, error,
                                        [&](const QString&) { return jet; }))
            state.SkipWithError(error.toStdString().c_str());
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertJetIndex)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The window a conversion reports to: settings and section groups only.
class ConversionHost : public TarnIndex::IndexWindowHost {
public:
    TarnIndex::IndexSettings& Settings() override { return settings; }
    TarnIndex::IndexViewHost& SectionGroups() override { return groups; }
    TarnIndex::IndexSettings settings;
    TarnIndex::IndexViewHost groups;
};

// Converting a version-6 index of 100,000 records into a new index file, before its first sort:
// the settings and aid tables, then every record through the new index's view.
void BM_ConvertV6Index(benchmark::State& state) {
    const auto jet = MakeJetIndex(int(state.range(0)), false);
    const bench::SortingObjects objects = bench::MakeSortingObjects();
    QTemporaryDir folder;
    ConversionHost host;
    TarnIndex::TNP7DB db;
    db.SetSortingObj(objects.sorting, objects.locators);
    for (auto _ : state) {
        QString file = folder.filePath(QStringLiteral("Book.trx"));
        if (!TarnIndex::ConvertV6Index(
                host, db, [&](const QString&) { return jet; }, file, false, [] { return false; }))
            state.SkipWithError("the index was not converted");
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertV6Index)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading every field of every row of the largest real Jet fixture through the Jet reader, as a
// conversion reads its source (no real Jet file of an index of 100,000 records can be made here).
void BM_ReadJetFixture(benchmark::State& state) {
    const QString path = QStringLiteral(JET_FIXTURES "/testUnicodeCompV2003.mdb");
    qint64 rows = 0;
    qint64 values = 0;
    for (auto _ : state) {
        rows = values = 0;
        const auto jet = platform::OpenJetDatabase(path);
        for (const QString& table : jet->TableNames())
            for (auto walk = jet->OpenTable(table); !walk->AtEnd(); walk->MoveNext(), ++rows)
                for (int i = 0; i < walk->Columns().size(); ++i)
                    values += walk->Field(i).IsNull() ? 0 : 1;
    }
    state.counters["rows"] = double(rows);
    state.counters["values"] = double(values);
}
BENCHMARK(BM_ReadJetFixture)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
