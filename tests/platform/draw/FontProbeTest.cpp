#include "platform/draw/FontProbe.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(FontProbe, WindowsFontsResolveToLiberation) {
    const std::pair<const char*, const char*> cases[] = {{"Arial", "Liberation Sans"},
                                                         {"Times New Roman", "Liberation Serif"},
                                                         {"Courier New", "Liberation Mono"}};
    FontProbe probe;
    for (const auto& [name, family] : cases) {
        probe.SetTestFont(QString::fromLatin1(name));
        EXPECT_EQ(probe.ResolvedFamily(), QString::fromLatin1(family)) << name;
        EXPECT_FALSE(probe.IsSymbolFont()) << name;
        EXPECT_EQ(probe.TextMetrics().charset, FontProbe::AnsiCharset) << name;
    }
}

TEST(FontProbe, SymbolFontsAreThoseWithTheSymbolWritingSystem) {
    QString symbolFamily;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Symbol))
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol))
            symbolFamily = family;
    if (symbolFamily.isEmpty()) GTEST_SKIP() << "no symbol font is installed";
    FontProbe probe;
    probe.SetTestFont(symbolFamily);
    EXPECT_TRUE(probe.IsSymbolFont());
    EXPECT_EQ(probe.TextMetrics().charset, FontProbe::SymbolCharset);
}

TEST(FontProbe, MetricsInTwips) {
    FontProbe probe;
    probe.SetTestFont(QStringLiteral("Courier New"));
    probe.SetTestFontSize(10);
    const FontProbe::Metrics m = probe.TextMetrics();
    EXPECT_GT(m.ascent, m.descent);
    EXPECT_GT(m.descent, 0);
    EXPECT_NEAR(m.height, m.ascent + m.descent, 1.0);
    EXPECT_GE(m.internalLeading, 0);
    // A fixed-pitch font: every character is 1229/2048 of the em (10 points = 200 twips).
    EXPECT_NEAR(m.averageCharWidth, 120.0, 6.0);
    EXPECT_NEAR(m.maxCharWidth, m.averageCharWidth, 6.0);
    probe.SetTestFontSize(20);
    EXPECT_NEAR(probe.TextMetrics().averageCharWidth, 240.0, 12.0);
}

} // namespace
