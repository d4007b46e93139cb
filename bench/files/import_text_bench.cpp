// The delimited text import of 100,000 generated records (every field in double quotes, a line
// of field names) into a new index, in one transaction as the import run holds it: reading the
// lines, the code detection, cutting the fields, the mapping and adding each record with its
// undo snapshot, as one undo step. Creating the empty index each round is not counted.
#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/files/ImportExport_Text.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/DateSerial.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

class NoRun : public TarnIndex::ImportRun {
public:
    bool Canceled() override { return false; }
    void WriteError(qint32, const QString&, const QString&) override {}
    void SetProgressMax(qint64) override {}
    void SetProgressValue(qint64) override {}
};

QByteArray GeneratedCsv(int records) {
    QString text = QStringLiteral("\"Main\",\"Sub1\",\"Sub2\",\"Page\"\r\n");
    for (int n = 0; n < records; ++n) {
        const bench::GeneratedRecord record = bench::Generate(7, n);
        QStringList fields = TarnIndex::SplitEntry(record.entry, TarnIndex::smGivenSize, 2, 0);
        fields.append(record.page);
        for (QString& field : fields)
            field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

// The mapping of a file the delimited export wrote with two subheading levels.
TarnIndex::DelimitedImportSettings ExportedMapping() {
    TarnIndex::DelimitedImportSettings settings;
    settings.Delimiter = QStringLiteral(",");
    settings.Quoted = true;
    settings.HasFieldNames = true;
    settings.FieldListIndex = {1, 2, 3, 0, 0, 0, 0};
    settings.PageListIndex = 4;
    return settings;
}

void BM_ImportDelimitedText(benchmark::State& state) {
    using namespace TarnIndex;
    const QByteArray bytes = GeneratedCsv(int(state.range(0)));
    const DelimitedImportSettings settings = ExportedMapping();
    const bench::SortingObjects objects = bench::MakeSortingObjects();
    const Galley::iLocatorInfo locatorSettings;
    QTemporaryDir folder;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_shared<TNP7DB>();
        db->SetSortingObj(objects.sorting, objects.locators);
        const QString path = folder.filePath(QStringLiteral("Import%1.tr7").arg(round++));
        bench::CreateIndex(*db, path, 0);
        App::DB() = db;
        Undo& undo = App::UndoObject();
        ExchangeContext context = MakeExchangeContext(*db->GridRS(), undo, 2, locatorSettings);
        NoRun run;
        ImportExport_Text reader;
        qint16 levels = 0;
        state.ResumeTiming();

        QString failure;
        RunImportStep(
            undo,
            [&] {
                reader.ImportBytes(run, context, bytes, settings, levels);
                return true;
            },
            failure);

        state.PauseTiming();
        if (db->GridRS()->RecordCount() != state.range(0)) state.SkipWithError("records were lost");
        db->CloseDB();
        App::DB().reset();
        QFile::remove(path);
        state.ResumeTiming();
    }
}
// The reader alone: the records are only counted.
void BM_ReadDelimitedText(benchmark::State& state) {
    const QByteArray bytes = GeneratedCsv(int(state.range(0)));
    TarnIndex::DelimitedImportSettings settings = ExportedMapping();
    for (auto _ : state) {
        qint32 added = 0;
        TarnIndex::ExchangeContext context;
        context.AddRecord = [&added](const QString&, const QString&) { return ++added; };
        NoRun run;
        TarnIndex::ImportExport_Text reader;
        qint16 levels = 0;
        reader.ImportBytes(run, context, bytes, settings, levels);
        if (added != state.range(0)) state.SkipWithError("records were lost");
    }
}
BENCHMARK(BM_ReadDelimitedText)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_ImportDelimitedText)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: record dates do not read the time zone again each time.
    platform::CacheLocalTimeZone();
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
