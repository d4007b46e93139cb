// Every output format generated from the fixture index, compared byte for byte with the golden
// files in tests/data/galley. TARN_REGENERATE_GOLDEN=1 writes the files instead (see the
// README there).
#include "GalleyFixture.h"
#include "tests/support/RtfChecker.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Galley;

namespace {

struct GoldenCase {
    tests::FixtureStyle style;
    OutputFormats format;
};

QString GoldenName(const GoldenCase& c) {
    return QStringLiteral("%1-%2.%3")
        .arg(c.style == tests::FixtureStyle::Indented ? QStringLiteral("indented")
                                                      : QStringLiteral("runin"))
        .arg(int(c.format))
        .arg(tests::GoldenExtension(c.format));
}

class GoldenFiles : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenFiles, MatchTheReviewedOutput) {
    const GoldenCase c = GetParam();
    auto setup = tests::MakeFixture(c.style);
    setup->Apply(c.format);
    const QByteArray generated = setup->Generate();
    ASSERT_FALSE(generated.isEmpty());
    const QString path = QStringLiteral(TARN_TEST_DATA "/galley/") + GoldenName(c);
    if (qEnvironmentVariableIntValue("TARN_REGENERATE_GOLDEN") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(generated);
        return;
    }
    QFile golden(path);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray expected = golden.readAll();
    EXPECT_EQ(generated.toStdString(), expected.toStdString()) << path.toStdString();
    if (tests::GoldenExtension(c.format) == u"rtf")
        EXPECT_EQ(tests::CheckRtf(expected), QString()) << path.toStdString();
}

std::vector<GoldenCase> AllCases() {
    std::vector<GoldenCase> cases;
    for (int f = PresetRTF; f <= PresetCustom; ++f)
        cases.push_back({tests::FixtureStyle::Indented, OutputFormats(f)});
    for (const OutputFormats f : {PresetRTF, PresetText, PresetHTML})
        cases.push_back({tests::FixtureStyle::RunIn, f});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, GoldenFiles, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             QString name = GoldenName(info.param);
                             name.replace(u'-', u'_').replace(u'.', u'_');
                             return name.toStdString();
                         });

} // namespace
