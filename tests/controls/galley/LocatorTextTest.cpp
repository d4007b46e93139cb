// The locator and cross-reference texts of a line.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

std::vector<LocatorItem> Items(std::initializer_list<std::pair<gleLocatorTypes, QString>> items) {
    std::vector<LocatorItem> result;
    for (const auto& [kind, text] : items)
        result.push_back({0, 0, text, kind});
    return result;
}

class Locators_ : public testing::Test {
protected:
    GalleyEngine engine;
    iLocatorInfo info;

    QString Process(std::vector<LocatorItem> items, bool orphan = false) {
        engine.SetConfig_LocatorInfo(info);
        return engine.LocatorTexts().ProcessLocators(items, orphan);
    }
};

TEST_F(Locators_, LeadInSeparatorsDuplicatesAndRanges) {
    info.SetLeader(", ");
    info.SetIgnoreDuplicates(false);
    EXPECT_EQ(Process(Items({{ltSee, "Fruit"}})), QString());
    EXPECT_EQ(Process(Items({{ltpage, "12"}})), ", 12");
    EXPECT_EQ(Process(Items({{ltpage, "12"}}), true), "12");
    EXPECT_EQ(Process(Items({{ltpage, "12"}, {ltpage, "12"}, {ltpage, "12"}})), ", 12(3)");
    info.SetIgnoreDuplicates(true);
    EXPECT_EQ(Process(Items({{ltpage, "12"}, {ltpage, "12"}})), ", 12");
    info.SetRightAlignLocators(true);
    EXPECT_EQ(Process(Items({{ltpage, "12"}})), " 12");
    engine.State().mOutputMode = omPrint;
    EXPECT_EQ(Process(Items({{ltpage, "12"}})), "\\tab 12");
}

TEST_F(Locators_, RomanRangesAreNotElided) {
    info.SetRangeStyle(locChicago);
    engine.State().mLocators->SetDash("-");
    const QString arabic = Process(Items({{ltpage, "123-128"}}));
    const QString roman = Process(Items({{ltpage, "xii-xiv"}}));
    EXPECT_EQ(arabic, ", 123-28");
    EXPECT_EQ(roman, ", xii-xiv");
}

TEST_F(Locators_, SeparatorTakesOnTheLocatorsFormat) {
    info.SetSepsTakeOnFormatting(true);
    engine.SetConfig_LocatorInfo(info);
    const LocatorText& t = engine.LocatorTexts();
    EXPECT_EQ(t.FormatSeparator("12/i1 14/i0", ", "), "/i1,/i0 ");
    // The locator's innermost code becomes the separator's outermost.
    EXPECT_EQ(t.FormatSeparator("12/b1/i1 14/i0/b0", ", "), "/i1/b1,/b0/i0 ");
    EXPECT_EQ(t.FormatSeparator("12/y4 14/y0", ", "), ", ");
}

TEST_F(Locators_, SeeTargetsJoinedOnceEach) {
    info.SetIgnoreDuplicates(true);
    info.SetCrossRefSeparator("; ");
    engine.SetConfig_LocatorInfo(info);
    engine.State().XrefInfo(0).SetTargetFormat(XrefNone);
    auto items = Items({{ltSee, "Fruit"}, {ltSee, "Fruit"}, {ltSee, "Pears"}, {ltSeeAlso, "Food"}});
    bool flag = true;
    EXPECT_EQ(engine.LocatorTexts().BuildSeeText(items, flag, 0), "Fruit; Pears");
    EXPECT_FALSE(flag);
    // Only a repeat of the item just before goes, however long the run; a page between two
    // equal targets keeps the second.
    engine.State().XrefInfo(1).SetTargetFormat(XrefNone);
    items = Items({{ltSee, "Fruit"},
                   {ltSee, "Fruit"},
                   {ltSee, "Fruit"},
                   {ltpage, "12"},
                   {ltSee, "Fruit"},
                   {ltSeeAlso, "Food"},
                   {ltSeeAlso, "Food"}});
    EXPECT_EQ(engine.LocatorTexts().BuildSeeText(items, flag, 0), "Fruit; Fruit");
    EXPECT_EQ(engine.LocatorTexts().BuildSeeAlsoText(items, flag, 0), "Food");
    EXPECT_TRUE(items[1].Text.isEmpty());
    EXPECT_TRUE(items[2].Text.isEmpty());
    EXPECT_EQ(items[4].Text, "Fruit");
}

} // namespace
