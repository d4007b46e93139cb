// CINDEX and MACREX backups, delimited text, texts with earlier codes and XML records of a
// generated index of 100,000 records: writing the "Grid" view to a file, and reading a file into
// a new empty index as the import run does (one undo step "Import Records", each record added
// with its snapshot). Making the empty index is not counted. The readers alone, their records
// kept in memory, the XML tokenizer, and the search for the locator part of a long MACREX line.
#include "bench/data/IndexGenerator.h"

#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/files/ExportText.h"
#include "app/files/ImportExport_Cindex.h"
#include "app/files/ImportExport_Macrex.h"
#include "app/files/XMLReader.h"
#include "app/files/XML_ExchangeWriter.h"
#include "bench/RunBenchmarks.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "platform/runtime/DateSerial.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <stdexcept>

using namespace TarnIndex;

namespace {

using Writer = bool (*)(ExchangeContext&, const QString&, QString&);

ExchangeContext ContextOver(TNP7DB& db, const bench::SortingObjects& objects) {
    ExchangeContext context;
    context.Records = db.GridRS().get();
    context.Locators = objects.locators;
    context.SubheadingLevels = db.SubheadingLevels();
    return context;
}

class QuietRun : public ImportRun {
public:
    bool Canceled() override { return false; }
    void WriteError(qint32, const QString&, const QString&) override {}
    void SetProgressMax(qint64) override {}
    void SetProgressValue(qint64) override {}
};

void Export(benchmark::State& state, Writer write) {
    bench::OpenIndex index(int(state.range(0)));
    ExchangeContext context = ContextOver(*index.db, index.generated.objects);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("backup"));
    for (auto _ : state) {
        QString error;
        if (!write(context, path, error)) state.SkipWithError("the file was not written");
    }
}

// The file each writer makes of the generated index, made once.
const QString& Backup(Writer write, int records) {
    static QTemporaryDir folder;
    static std::map<std::pair<Writer, int>, QString> files;
    QString& path = files[{write, records}];
    if (path.isEmpty()) {
        bench::OpenIndex index(records);
        ExchangeContext context = ContextOver(*index.db, index.generated.objects);
        path = folder.filePath(QStringLiteral("backup%1").arg(files.size()));
        QString error;
        if (!write(context, path, error)) throw std::runtime_error("the backup was not written");
    }
    return path;
}

template <class Reader> void Import(benchmark::State& state, Writer write) {
    const QString& file = Backup(write, int(state.range(0)));
    const bench::SortingObjects objects = bench::MakeSortingObjects();
    QTemporaryDir folder;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_shared<TNP7DB>();
        db->SetSortingObj(objects.sorting, objects.locators);
        db->SetUserInitials(QStringLiteral("BEN"));
        App::DB() = db;
        const QString path = folder.filePath(QStringLiteral("Import%1.tr7").arg(round++));
        qint32 error = 0;
        if (!db->CreateIndexDatabase(path, error) || !db->OpenDB(path, nullptr, error))
            state.SkipWithError("the index was not created");
        ExchangeContext context = ContextOver(*db, objects);
        Undo& undo = App::UndoObject();
        // Records are added as the import run adds them.
        const Galley::iLocatorInfo locatorSettings;
        const ExchangeContext made =
            MakeExchangeContext(*db->GridRS(), undo, context.SubheadingLevels, locatorSettings);
        context.AddRecord = made.AddRecord;
        context.AddStampedRecord = made.AddStampedRecord;
        state.ResumeTiming();

        UndoScope step(undo, uaRecordsAdded, QStringLiteral("Import Records"));
        QuietRun run;
        Reader reader;
        reader.Import(run, context, file);
        step.End();

        state.PauseTiming();
        if (reader.ImportFailed()) state.SkipWithError("the import failed");
        db->CloseDB();
        App::DB().reset();
        QFile::remove(path);
        state.ResumeTiming();
    }
}

// The reader alone, its records kept in memory: what the reading costs beside adding the records.
template <class Reader> void ReadIntoMemory(benchmark::State& state, Writer write) {
    const QString& file = Backup(write, int(state.range(0)));
    ExchangeContext context;
    context.Locators = bench::MakeSortingObjects().locators;
    context.SubheadingLevels = 6;
    qint32 added = 0;
    context.AddRecord = [&](const QString&, const QString&) { return ++added; };
    for (auto _ : state) {
        QuietRun run;
        Reader reader;
        reader.Import(run, context, file);
    }
}

// XML records through the same runs: the writer with default fonts and heading styles, the
// reader, which never fails as a whole.
bool ExportXml(ExchangeContext& Context, const QString& Path, QString& Error) {
    static const Galley::iIndexInfo info;
    QString path = Path;
    return ExportAsXML(Context, info, path, Error);
}
struct XmlImport {
    void Import(ImportRun& Run, ExchangeContext& Context, const QString& Path) {
        reader.ImportAsXML(Run, Context, Path);
    }
    bool ImportFailed() const { return false; }
    XMLReader reader;
};

void BM_ExportCindex(benchmark::State& state) {
    Export(state, ExportAsCindex);
}
void BM_ExportMacrex(benchmark::State& state) {
    Export(state, ExportAsMacrex);
}
void BM_ImportCindex(benchmark::State& state) {
    Import<ImportExport_Cindex>(state, ExportAsCindex);
}
void BM_ImportMacrex(benchmark::State& state) {
    Import<ImportExport_Macrex>(state, ExportAsMacrex);
}
void BM_ReadCindex(benchmark::State& state) {
    ReadIntoMemory<ImportExport_Cindex>(state, ExportAsCindex);
}
void BM_ReadMacrex(benchmark::State& state) {
    ReadIntoMemory<ImportExport_Macrex>(state, ExportAsMacrex);
}
BENCHMARK(BM_ExportCindex)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportMacrex)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCindex)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportMacrex)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadCindex)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMacrex)->Arg(100000)->Unit(benchmark::kMillisecond);

// Delimited text (every field quoted, quotes doubled) and the texts with version-6 and
// version-5 codes, written from the same generated index.
bool DelimitedText(ExchangeContext& Context, const QString& Path, QString& Error) {
    DelimitedExportOptions options;
    options.Delimiter = QStringLiteral(",");
    options.Quotes = true;
    return ExportAsDelimitedText(Context, Path, options, Error);
}
void BM_ExportDelimitedText(benchmark::State& state) {
    Export(state, DelimitedText);
}
void BM_ExportV6Text(benchmark::State& state) {
    Export(state, ExportAsV6Text);
}
void BM_ExportV5Text(benchmark::State& state) {
    Export(state, ExportAsV5Text);
}
BENCHMARK(BM_ExportDelimitedText)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportV6Text)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportV5Text)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ExportXml(benchmark::State& state) {
    Export(state, ExportXml);
}
void BM_ImportXml(benchmark::State& state) {
    Import<XmlImport>(state, ExportXml);
}
void BM_ReadXml(benchmark::State& state) {
    ReadIntoMemory<XmlImport>(state, ExportXml);
}
BENCHMARK(BM_ExportXml)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportXml)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadXml)->Arg(100000)->Unit(benchmark::kMillisecond);

// The XML tokenizer over a text of the given size in bytes: linear, so twice the text takes
// about twice the time.
void BM_TokenizeXml(benchmark::State& state) {
    const QString record = QStringLiteral(
        "<record time=\"2011-03-03T03:41:14\" user=\"ABC\" createtime=\"2011-03-01T10:00:00\" "
        "creator=\"ABC\">\r\n  <field><text style=\"b\"/>Heading<text/> text</field>\r\n  "
        "<field class=\"locator\">12-15</field>\r\n</record>\r\n");
    QString text = QStringLiteral("<indexdata>\r\n");
    while (text.size() < state.range(0))
        text += record;
    text += QStringLiteral("</indexdata>\r\n");
    for (auto _ : state) {
        qint64 tags = 0;
        XMLReader::TokenizeXML(text, [&tags](const XMLReader::TagSpan&) { ++tags; });
        benchmark::DoNotOptimize(tags);
    }
}
BENCHMARK(BM_TokenizeXml)->Arg(15'000'000)->Arg(30'000'000)->Unit(benchmark::kMillisecond);

// A MACREX line whose every space is a candidate for the locator part, each followed by page
// numbers up to a word at the very end: the search stays linear in the line's length.
void BM_FindLocatorStart(benchmark::State& state) {
    QString line = QStringLiteral("Heading ");
    while (line.size() < state.range(0))
        line += QStringLiteral("12 ");
    line += u'x';
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportExport_Macrex::FindLocatorStart(line));
}
BENCHMARK(BM_FindLocatorStart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: record dates do not read the time zone again each time.
    platform::CacheLocalTimeZone();
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
