// Saving the program preferences as the program does after every dialog's OK: every saved key of
// the program settings written to the settings file, with a realistic macro list among them, and
// one setting changed since the last save.
#include "app/config/PreferenceStore.h"
#include "bench/RunBenchmarks.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace TarnIndex;

namespace {

void BM_SavePreferences(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("TARN_HOME", home.path().toUtf8());
    PreferenceEnvironment environment;
    environment.ScreenWidth = 1920 * 15;
    environment.ScreenHeight = 1080 * 15;
    environment.MyDocumentsFolder = home.path() + QStringLiteral("/Documents/");
    ProgramSettings settings = DefaultProgramSettings(environment);
    QStringList macros;
    for (int i = 0; i < 26; ++i)
        macros << QStringLiteral("{F2}^{HOME}%1 %2{ENTER}\tMacro %1").arg(i).arg(QString(60, u'x'));
    settings.Macros = macros.join(QStringLiteral("<:\t:>"));
    SaveProgramSettings(settings);
    qint32 n = 0;
    for (auto _ : state) {
        settings.LastTip = qint16(++n % 100);
        SaveProgramSettings(settings);
    }
    qunsetenv("TARN_HOME");
}
BENCHMARK(BM_SavePreferences)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
