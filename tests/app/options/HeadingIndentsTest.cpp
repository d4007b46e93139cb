#include "app/options/HeadingIndents.h"
#include "app/options/LocatorSeparators.h"
#include "core/format/iIndexInfo.h"

#include <array>
#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

struct IndentCase {
    const char* name;
    bool alternate;
    std::array<float, 7> indents;
    std::array<float, 7> turnovers;
};

// Sub1's indent of 0.25 in is the step in both schemes.
const IndentCase indentCases[] = {
    {"normal",
     false,
     {0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f},
     {0.125f, 0.375f, 0.625f, 0.875f, 1.125f, 1.375f, 1.625f}},
    {"alternate",
     true,
     {0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f},
     {0.375f, 0.625f, 0.875f, 1.125f, 1.375f, 1.625f, 2.625f}},
};

TEST(AdjustIndents, SpreadsSub1IndentOverMainToSub6InBothSchemes) {
    for (const IndentCase& c : indentCases) {
        SCOPED_TRACE(c.name);
        Galley::iIndexInfo config;
        config.SetAltIndentStyle(c.alternate);
        for (int level = 0; level < Galley::iIndexInfo::LevelCount; ++level) {
            config.HeadingStyle(level)->Paragraph()->SetIndent(9);
            config.HeadingStyle(level)->Paragraph()->SetTurnover(9);
        }
        config.HeadingStyle(1)->Paragraph()->SetIndent(0.25f);
        config.SepStyle()->Paragraph()->SetIndent(0.4f);
        config.SepStyle()->Paragraph()->SetTurnover(0);

        AdjustIndents(config);

        for (int level = 0; level < 7; ++level) {
            SCOPED_TRACE(level);
            EXPECT_FLOAT_EQ(config.HeadingStyle(level)->Paragraph()->Indent(), c.indents[level]);
            EXPECT_FLOAT_EQ(config.HeadingStyle(level)->Paragraph()->Turnover(),
                            c.turnovers[level]);
        }
        // Sub7 to Sub9 and the separator style are not part of the scheme.
        for (int level = 7; level < Galley::iIndexInfo::LevelCount; ++level) {
            EXPECT_EQ(config.HeadingStyle(level)->Paragraph()->Indent(), 9);
            EXPECT_EQ(config.HeadingStyle(level)->Paragraph()->Turnover(), 9);
        }
        EXPECT_FLOAT_EQ(config.SepStyle()->Paragraph()->Indent(), 0.4f);
        EXPECT_EQ(config.SepStyle()->Paragraph()->Turnover(), 0);
    }
}

TEST(AdjustIndents, ComputesInSinglePrecisionWithoutRounding) {
    Galley::iIndexInfo config;
    config.HeadingStyle(1)->Paragraph()->SetIndent(0.3f);
    AdjustIndents(config);
    EXPECT_EQ(config.HeadingStyle(3)->Paragraph()->Indent(), 3.0f * 0.3f);
    EXPECT_EQ(config.HeadingStyle(3)->Paragraph()->Turnover(), 3.0f * 0.3f + 0.3f / 2);
}

TEST(InputSeparatorRule, OnlyVolumesAndChaptersMustNotBeEmpty) {
    ASSERT_NE(InputSeparatorRuleOf(1), nullptr);
    EXPECT_EQ(InputSeparatorRuleOf(1)->Recommended, ":");
    EXPECT_EQ(InputSeparatorRuleOf(1)->Notice,
              "The Input Volume Separator MUST be a single character. It cannot be empty. A "
              "colon (:) is recommended.");
    ASSERT_NE(InputSeparatorRuleOf(2), nullptr);
    EXPECT_EQ(InputSeparatorRuleOf(2)->Recommended, ".");
    EXPECT_EQ(InputSeparatorRuleOf(2)->Notice,
              "The Input Chapter Separator MUST be a single character. It cannot be empty. A "
              "period (.) is recommended.");
    for (int section : {0, 3, 9, 10})
        EXPECT_EQ(InputSeparatorRuleOf(section), nullptr) << section;
}

} // namespace
