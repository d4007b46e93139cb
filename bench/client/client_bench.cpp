// The client library against the program, started offscreen on a generated index of 100,000
// records: one round trip ("Subheadings"), every row of the view loaded into IndexRows, and
// 10,000 changed rows committed (with the reload that follows).
#include "bench/RunBenchmarks.h"
#include "bench/SeededHome.h"
#include "bench/data/IndexGenerator.h"
#include "client/Quill10.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {

constexpr int kRecords = 100000;
constexpr int kChanged = 10000;

struct Program {
    bench::SeededHome seeded;
    QProcess process;
    Quill10::Interface client;
    bool connected = false;

    Program() {
        const QString index = bench::Generated(kRecords).path;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TARN_PROGRAM), {index});
        QElapsedTimer waited;
        waited.start();
        while (!connected && waited.elapsed() < 60000 && process.waitForStarted())
            connected = client.RequestConnection() && client.Subheadings() > 0;
    }
    ~Program() {
        client.CloseConnection();
        process.kill();
        process.waitForFinished();
    }
};

Program& TheProgram() {
    static Program program;
    return program;
}

void BM_RoundTrip(benchmark::State& state) {
    Program& program = TheProgram();
    if (!program.connected) return state.SkipWithError("the program did not connect");
    for (auto _ : state)
        if (program.client.Subheadings() <= 0) state.SkipWithError("no reply");
}
BENCHMARK(BM_RoundTrip)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_LoadIndexRows(benchmark::State& state) {
    Program& program = TheProgram();
    if (!program.connected) return state.SkipWithError("the program did not connect");
    for (auto _ : state)
        if (!program.client.LoadIndexRows() || program.client.IndexRows().Count() != kRecords)
            state.SkipWithError("the rows did not load");
}
BENCHMARK(BM_LoadIndexRows)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_CommitRowChanges(benchmark::State& state) {
    Program& program = TheProgram();
    if (!program.connected) return state.SkipWithError("the program did not connect");
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.client.LoadIndexRows();
        Quill10::IndexRows& rows = program.client.IndexRows();
        ++round;
        for (int n = 1; n <= kChanged && n * (kRecords / kChanged) <= rows.Count(); ++n)
            rows.Item(n * (kRecords / kChanged))
                ->SetPage(QStringLiteral("%1-%2").arg(n).arg(round));
        state.ResumeTiming();
        if (!program.client.CommitRowChanges(QStringLiteral("Client edit")))
            state.SkipWithError("the commit was refused");
    }
}
BENCHMARK(BM_CommitRowChanges)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
