// Replays every fuzz target's corpus once: the seeds and every input that once found a fault.
#include "tests/fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class FuzzCorpus : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzCorpus, EveryInputIsReadWithoutFault) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* args[] = {name, nullptr};
    static char** argv = args;
    fuzz::Setup(&argc, &argv);

    const QDir folder(QStringLiteral(TARN_TEST_DATA "/fuzz/") + QLatin1String(GetParam().name));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << folder.path().toStdString();
    for (const QString& file : files) {
        QFile input(folder.filePath(file));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly)) << "cannot read " << file.toStdString();
        const QByteArray bytes = input.readAll();
        SCOPED_TRACE(file.toStdString());
        GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       std::size_t(bytes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCorpus, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
