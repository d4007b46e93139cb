// The command interface's bulk commands in the main window over a generated index of 100,000
// records, each through the server with its reply file written: every record of the view read
// ("LoadIndexRows"), and 10,000 changed rows applied as one undoable group ("UpdateRecords"),
// undone outside the timing so every repetition changes the same records.
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/main/Quill10.h"
#include "app/main/frmMain.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "bench/main/BenchWindow.h"
#include "client/QuillRows.h"
#include "platform/runtime/DateSerial.h"

#include <QApplication>
#include <QDir>

namespace {

constexpr int kRecords = 100000;
constexpr int kChanged = 10000;

struct QuillBench {
    bench::BenchWindow bench;
    std::unique_ptr<TarnIndex::Quill_10> server;

    QuillBench() {
        bench.window->OpenIndex(bench::Generated(kRecords).path);
        const QString folder = bench.home.filePath(QStringLiteral("exchange"));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        server = std::make_unique<TarnIndex::Quill_10>(folder);
    }
    ~QuillBench() { bench.window->CloseIndex(); }
    // Runs the command; the size of its reply file, which the client reads.
    qint64 Run(const QStringList& command) {
        server->SetArguments(command);
        server->ExecuteCommand();
        return server->Exchange().Read(Quill10::ExchangeFile::Response).Bytes.size();
    }
};

void BM_LoadIndexRows(benchmark::State& state) {
    QuillBench quill;
    for (auto _ : state)
        if (quill.Run({QStringLiteral("LoadIndexRows")}) < kRecords)
            state.SkipWithError("the rows were not sent");
}
BENCHMARK(BM_LoadIndexRows)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_UpdateRecords(benchmark::State& state) {
    QuillBench quill;
    QStringList command{QStringLiteral("UpdateRecords"), QStringLiteral("Client edit")};
    for (qint32 record = 1; record <= kChanged; ++record) {
        Quill10::RowChange change;
        change.Record = record * (kRecords / kChanged);
        change.Page = QStringLiteral("%1-%2").arg(record).arg(record + 3);
        change.PageChanged = true;
        change.Label = qint16(record % 10);
        change.LabelChanged = record % 2 == 0;
        command << Quill10::RowChangeLine(change);
    }
    for (auto _ : state) {
        quill.Run(command);
        state.PauseTiming();
        TarnIndex::App::UndoObject().Undo_();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpdateRecords)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
