// The engine's copies of the host's settings, its start-up styles and its key services.
#include "GalleyFixture.h"

#include "core/format/SectionGroup.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

TEST(SettingsIntake, LocatorSettingsIntoTheLocatorObjects) {
    GalleyEngine engine;
    iLocatorInfo locators;
    for (int i = 1; i <= 9; ++i)
        locators.SectionInfo(i)->SetEnabled(false);
    locators.SetIgnoreDuplicates(true);
    engine.SetConfig_LocatorInfo(locators);
    EXPECT_EQ(engine.State().mLocatorList->MaxSections(), 1);
    EXPECT_FALSE(engine.State().mLocatorList->CountDuplicates());
    locators.SectionInfo(4)->SetEnabled(true);
    locators.SetIgnoreDuplicates(false);
    engine.SetConfig_LocatorInfo(locators);
    EXPECT_EQ(engine.State().mLocatorList->MaxSections(), 4);
    EXPECT_TRUE(engine.State().mLocatorList->CountDuplicates());
    // The copies are the engine's own.
    locators.SetLeader("changed");
    EXPECT_NE(engine.State().mLocatorInfo->Leader(), "changed");
}

TEST(SettingsIntake, SortingAndHeadingStyles) {
    GalleyEngine engine;
    iSortingInfo sorting;
    sorting.SetIgnoreTextInParens(true);
    engine.SetConfig_SortingInfo(sorting);
    EXPECT_FALSE(engine.SortingObj().IgnoreTextInParens());
    iHeadingStyleInfo style;
    const std::pair<hsCapAttrs, bool> caps[] = {
        {hsAllUppercase, false}, {hsInitialCap, true}, {hsTitleCase, true}, {hsNone, false}};
    for (const auto& [cap, initCaps] : caps) {
        style.SetCapitalization(cap);
        engine.SetConfig_HeadingInfo(2, style);
        EXPECT_EQ(engine.SortingObj().FontInitCaps(2), initCaps) << cap;
    }
    EXPECT_THROW(engine.SetConfig_HeadingInfo(7, style), platform::Error);
}

TEST(SettingsIntake, CrossReferenceIndexOutsideOneToFourChangesNothing) {
    GalleyEngine engine;
    iCrossRefInfo xref;
    xref.SetText("compare ");
    engine.SetConfig_CrossRefInfo(0, xref);
    engine.SetConfig_CrossRefInfo(5, xref);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(engine.State().XrefInfo(i).Text(), "compare ");
    engine.SetConfig_CrossRefInfo(4, xref);
    EXPECT_EQ(engine.State().XrefInfo(3).Text(), "compare ");
}

TEST(SettingsIntake, ColourFiveIsDarkGrey) {
    GalleyEngine engine;
    TarnTextbox::TarnIndexColors colors;
    colors.SetColor(5, 0x0000FF);
    engine.SetFontsAndColors(TarnTextbox::TarnIndexFonts(), 10, colors);
    EXPECT_EQ(engine.State().mText.Colors()->Color(5), 0x505050u);
}

TEST(SettingsIntake, LocatorAffixesInTheFormatCurrentAtIntake) {
    GalleyEngine engine;
    iLocatorInfo locators;
    locators.SetPrefix("/b1p");
    engine.State().mOutputMode = omPrint;
    engine.SetOutputFormat(PresetRTF);
    engine.SetConfig_LocatorInfo(locators);
    EXPECT_EQ(engine.LocatorsObj().Prefix(), "p");
}

TEST(StartUpDefaults, StylesAndPriorities) {
    GalleyEngine engine;
    GalleyState& s = engine.State();
    s.HeadingStyle(1).SetPrefix(2, "keep?");
    s.HeadingStyle(1).SetSuffixCondition(1, sfcAlways);
    engine.ResetToStartUpDefaults();
    EXPECT_EQ(s.mSorting->FormatPriorities(), "0\t1\t2\t3");
    const iHeadingStyleInfo& sep = s.HeadingStyle(-1);
    EXPECT_EQ(sep.Font()->Name(), "Arial");
    EXPECT_EQ(sep.Font()->Size(), 14);
    EXPECT_EQ(sep.Capitalization(), hsInitialCap);
    float indent = 0;
    for (int level = 0; level <= 6; ++level) {
        const iHeadingStyleInfo& style = s.HeadingStyle(level);
        EXPECT_EQ(style.Font()->Name(), "Times New Roman");
        EXPECT_FLOAT_EQ(style.Paragraph()->Indent(), indent);
        EXPECT_FLOAT_EQ(style.Paragraph()->Turnover(), indent + 0.08f);
        EXPECT_EQ(style.Prefix(1), "\\nl");
        EXPECT_EQ(style.PrefixCondition(1), pfcAlways);
        indent += 0.16f;
    }
    EXPECT_EQ(s.HeadingStyle(1).Prefix(2), QString());
    EXPECT_EQ(s.HeadingStyle(1).SuffixCondition(1), sfcNever);
}

TEST(SectionGroupsOfTheEngine, EveryChangeReachesTheSorter) {
    GalleyEngine engine;
    engine.SecGroupAdd("Vowels", "aeiou", false, false);
    const qint32 withOne = engine.SortingObj().SectionInfoUBound();
    engine.SecGroupsClear();
    EXPECT_LT(engine.SortingObj().SectionInfoUBound(), withOne);
    engine.SecGroupCreateDefaultSections();
    EXPECT_EQ(engine.SecGroups().Count(), 29);
    EXPECT_GT(engine.SortingObj().SectionInfoUBound(), 1);
    EXPECT_EQ(engine.SecGroupGet(QVariant(QStringLiteral("a")))->Section, "a");
    EXPECT_THROW(engine.SecGroupAdd("a", "", false, false), platform::Error);
}

TEST(KeysOfTheEngine, SortKeysAndLabels) {
    GalleyEngine engine;
    EXPECT_EQ(engine.MakeSortKeyA({"Apples", "growing"}, "12"),
              engine.MakeSortKey("Apples\tgrowing", "12"));
    EXPECT_EQ(engine.SortField("Apples", hlMainLevel, false, true),
              engine.SortField("Apples", hlMainLevel, false, false));
    EXPECT_EQ(engine.SectionLabel(0), QString());
    engine.SetSectionLabel(10, "x");
    EXPECT_EQ(engine.SectionLabel(10), QString());
    EXPECT_EQ(GalleyEngine::JoinSectionDefs({{}, {"A", "", true, false}}, 3), QString());
    EXPECT_EQ(GalleyEngine::JoinSectionDefs({{}, {"A", "", true, false}}, 1), "A::::True::False");
    engine.SetSectionDefinitions("X::x::False::False");
    EXPECT_EQ(engine.SectionDefinitions(), "X::x::False::False");
}

// A sort key is built from the heading as the host's translations leave it, asked for as not
// for the preview.
TEST(KeysOfTheEngine, SorterAsksTheHostForTranslations) {
    struct Translating : GalleyHost {
        QList<bool> forPreview;
        void CMDApplyEntryTranslations(QString& Text, bool ForPreview) override {
            forPreview << ForPreview;
            Text.replace("&", "and");
        }
    } host;
    GalleyEngine engine(&host);
    const QString translated = engine.SortField("Salt and pepper", hlMainLevel, false, false);
    host.forPreview.clear();
    EXPECT_EQ(engine.SortField("Salt & pepper", hlMainLevel, false, false), translated);
    EXPECT_EQ(host.forPreview, QList<bool>({false}));
}

} // namespace
