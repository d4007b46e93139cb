// The program's own delimited text at 100,000 generated records: writing the "Grid" view to a
// file, and reading that file into an empty index as the import run does (one undo step over
// every record added, each record with its keys and its undo snapshot). Opening and closing the
// empty index between reads are not counted.
#include "bench/data/IndexGenerator.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/files/ImportExport_TN7.h"
#include "bench/RunBenchmarks.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/DateSerial.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

class NoRun : public ImportRun {
public:
    bool Canceled() override { return false; }
    void WriteError(qint32, const QString&, const QString&) override {}
    void SetProgressMax(qint64) override {}
    void SetProgressValue(qint64) override {}
};

// The generated index written as own text once.
QByteArray ExportedText(int records) {
    static QByteArray bytes;
    if (!bytes.isEmpty()) return bytes;
    bench::OpenIndex index(records);
    Galley::iLocatorInfo settings;
    ExchangeContext context =
        MakeExchangeContext(*index.db->GridRS(), App::UndoObject(), 6, settings);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Out.txttarn7"));
    QString error;
    if (!ExportAsTN7Text(context, file, error)) return {};
    QFile in(file);
    if (in.open(QIODevice::ReadOnly)) bytes = in.readAll();
    return bytes;
}

void BM_ExportOwnText(benchmark::State& state) {
    bench::OpenIndex index(int(state.range(0)));
    Galley::iLocatorInfo settings;
    ExchangeContext context =
        MakeExchangeContext(*index.db->GridRS(), App::UndoObject(), 6, settings);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Out.txttarn7"));
    for (auto _ : state) {
        QString error;
        if (!ExportAsTN7Text(context, file, error)) state.SkipWithError("the export failed");
    }
}
BENCHMARK(BM_ExportOwnText)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ImportOwnText(benchmark::State& state) {
    const int records = int(state.range(0));
    const QByteArray bytes = ExportedText(records);
    if (bytes.isEmpty()) state.SkipWithError("the file was not written");
    const bench::SortingObjects objects = bench::MakeSortingObjects();
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("Empty.tr7"));
    {
        TNP7DB maker;
        maker.SetSortingObj(objects.sorting, objects.locators);
        bench::CreateIndex(maker, empty, 0);
        maker.CloseDB();
    }
    const QString path = folder.filePath(QStringLiteral("Import.tr7"));
    Galley::iLocatorInfo settings;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        QFile::copy(empty, path);
        auto db = std::make_shared<TNP7DB>();
        db->SetSortingObj(objects.sorting, objects.locators);
        qint32 error = 0;
        if (!db->OpenDB(path, nullptr, error)) state.SkipWithError("the index did not open");
        App::DB() = db;
        Undo& undo = App::UndoObject();
        state.ResumeTiming();

        ExchangeContext context = MakeExchangeContext(*db->GridRS(), undo, 6, settings);
        UndoScope step(undo, uaRecordsAdded, QStringLiteral("Import Records"));
        NoRun run;
        ImportExport_TN7().ImportBytes(run, context, bytes);
        step.End();

        state.PauseTiming();
        if (db->GridRS()->RecordCount() != records) state.SkipWithError("records are missing");
        db->CloseDB();
        App::DB().reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportOwnText)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: record dates do not read the time zone again each time.
    platform::CacheLocalTimeZone();
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
