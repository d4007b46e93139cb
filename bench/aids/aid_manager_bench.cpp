// The auto-completion manager opened on a list of 100,000 rows: the dialog made and shown, its
// copy of the rows taken and its grid filled and painted.
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/ui/frmAutoCompleteManager.h"
#include "bench/RunBenchmarks.h"
#include "bench/data/IndexGenerator.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace TarnIndex;

namespace {

constexpr int kRows = 100000;

// The program's auto-completion list open on a file of 100,000 generated headings.
struct OpenList {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("aids.tr7"));
    OpenList() {
        platform::db::DBEngine::CreateDatabase(path)->Close();
        AutoComplete& list = App::AutoCompleteObj();
        bool rebuild = false;
        list.Initialize(path, rebuild);
        platform::db::Transaction transaction;
        QRandomGenerator random(1);
        int added = 0;
        for (int n = 0; added < kRows; ++n)
            for (const QString& level :
                 bench::Generate(7, n).entry.split(u'\t', Qt::SkipEmptyParts))
                if (added++ < kRows)
                    list.AddWithoutCheck(level, 1 + random.bounded(20),
                                         45000 + random.bounded(1000));
        transaction.Commit();
    }
};

void BM_OpenAutoCompleteManager(benchmark::State& state) {
    static OpenList list;
    for (auto _ : state) {
        auto dialog = std::make_unique<frmAutoCompleteManager>();
        dialog->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(App::AutoCompleteObj().DataSrc().RecordCount());
}
BENCHMARK(BM_OpenAutoCompleteManager)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    // As the program does at start-up: date conversions need not read the zone file each time.
    platform::CacheLocalTimeZone();
    return bench::RunBenchmarks<QApplication>(argc, argv);
}
