// The wording of cross-references: word and target codes, leading ignored words, placements.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

class CrossRefs : public testing::Test {
protected:
    GalleyEngine engine;
    HeadingText& h = engine.Headings();
    iCrossRefInfo& mainSee = engine.State().XrefInfo(0);
    iCrossRefInfo& mainSeeAlso = engine.State().XrefInfo(1);
    iCrossRefInfo& subSeeAlso = engine.State().XrefInfo(3);
    iLocatorInfo& locators = *engine.State().mLocatorInfo;

    void SetUp() override {
        mainSeeAlso.SetText("see also ");
        subSeeAlso.SetText("see also ");
    }
};

TEST_F(CrossRefs, WordCodesOpenBoldItalicUnderlineAndCloseInReverse) {
    mainSeeAlso.SetFormat(XrefBoldItalicUnderline);
    EXPECT_EQ(h.XrefFormatCodes("w", false, true), "/b1/i1/u1w/u0/i0/b0");
    mainSeeAlso.SetFormat(XrefNone);
    EXPECT_EQ(h.XrefFormatCodes("w", false, true), "w");
    EXPECT_EQ(h.FormatXrefWord("", false, true), QString());
}

TEST_F(CrossRefs, LeadLengthCountsIgnoredWordsAndGeneralIdentifiers) {
    bool general = false;
    locators.SetIgnoredXrefWords("");
    locators.SetGeneralXRefIdentifiers("");
    EXPECT_EQ(h.XrefLeadLength("under Fruit", general), 0);
    EXPECT_EQ(locators.IgnoredXrefWords(), "~~~");
    locators.SetIgnoredXrefWords("in, under");
    EXPECT_EQ(h.XrefLeadLength("in  Fruit", general), 4);
    EXPECT_EQ(h.XrefLeadLength("under in Fruit", general), 9);
    EXPECT_FALSE(general);
    locators.SetGeneralXRefIdentifiers("specific");
    EXPECT_EQ(h.XrefLeadLength("specific fruits", general), 9);
    EXPECT_TRUE(general);
}

TEST_F(CrossRefs, LaterTargetsLoseTheirLeadingIgnoredWords) {
    locators.SetIgnoredXrefWords("under");
    mainSee.SetFormat(XRefItalic);
    bool first = true;
    bool formatted = false;
    EXPECT_EQ(h.FormatCrossRefTarget("under Fruit", 0, false, first, formatted),
              "/i1under /i0Fruit");
    first = false;
    EXPECT_EQ(h.FormatCrossRefTarget("under Pears", 0, false, first, formatted), "Pears");
}

TEST_F(CrossRefs, TargetCapsAndFormat) {
    mainSeeAlso.SetTargetCaps(XrefCapsAllUppercase);
    mainSeeAlso.SetTargetFormat(XrefBoldItalic);
    bool first = true;
    bool formatted = false;
    EXPECT_EQ(h.FormatCrossRefTarget("fruit", 0, true, first, formatted), "/i1/b1FRUIT/b0/i0");
}

TEST_F(CrossRefs, WordCodesLeaveSpacesAndPunctuationOutside) {
    mainSeeAlso.SetFormat(XRefBold);
    mainSeeAlso.SetSmallCaps(true);
    EXPECT_EQ(h.FormatCrossRefWord(" see also ", 0, true, false), " /c1/b1see also/b0/c0 ");
    EXPECT_EQ(h.FormatCrossRefWord("(see).", 0, true, false), "(/c1/b1see/b0/c0).");
    // A word of punctuation only is all lead: its codes wrap nothing after it.
    EXPECT_EQ(h.FormatCrossRefWord(" - ", 0, true, false), " - /c1/b1/b0/c0");
    locators.SetRemoveTargetFmt(true);
    EXPECT_EQ(h.FormatCrossRefWord("see also ", 0, true, true), "see also ");
}

TEST_F(CrossRefs, RunInPlacements) {
    mainSeeAlso.SetFormat(XrefNone);
    mainSeeAlso.SetPrefix(". ");
    mainSeeAlso.SetPlacement(Xrefs_Last);
    QString text = "Apples";
    h.AppendRunInCrossRefs(text, ", 12", 0, "", "Fruit", false, false);
    EXPECT_EQ(text, "Apples, 12. see also Fruit");
    mainSeeAlso.SetPlacement(Xrefs_First);
    text = "Apples";
    h.AppendRunInCrossRefs(text, ", 12", 0, "", "Fruit", false, false);
    EXPECT_EQ(text, "Apples. see also Fruit, 12");
    // With "see" targets only the see text runs in.
    mainSee.SetFormat(XrefNone);
    text = "Pommes";
    h.AppendRunInCrossRefs(text, "", 0, "Fruit", "Pears", false, false);
    EXPECT_EQ(text, "Pommes. see Fruit");
}

TEST_F(CrossRefs, OwnLinesTopAndBottom) {
    subSeeAlso.SetFormat(XrefNone);
    subSeeAlso.SetPrefix("");
    subSeeAlso.SetPlacement(Xrefs_Top);
    EXPECT_EQ(h.CrossRefLineText(1, "", "Fruit", false, false), "see also Fruit");
    EXPECT_EQ(h.BottomSeeAlsoText(1, "", "Fruit", false), QString());
    subSeeAlso.SetPlacement(Xrefs_Bottom);
    EXPECT_EQ(h.BottomSeeAlsoText(1, "", "Fruit", false), "see also Fruit");
    // A bottom reference needs the see targets empty.
    EXPECT_EQ(h.BottomSeeAlsoText(1, "Pears", "Fruit", false), QString());
}

TEST_F(CrossRefs, OrphansRunIntoTheirHeading) {
    mainSeeAlso.SetFormat(XrefNone);
    mainSeeAlso.SetOrphanPrefix(". ");
    mainSeeAlso.SetOrphanPlacement(XrefOrphansLast);
    EXPECT_EQ(h.AppendOrphanCrossRef("Grapes", "", 0, "Fruit"), "Grapes. see also Fruit");
    EXPECT_EQ(h.AppendOrphanCrossRef("Grapes", "60", 0, "Fruit"), "Grapes, 60. see also Fruit");
    mainSeeAlso.SetOrphanPlacement(XrefOrphansFirst);
    EXPECT_EQ(h.AppendOrphanCrossRef("Grapes", ", 60", 0, "Fruit"), "Grapes. see also Fruit, 60");
    EXPECT_EQ(h.AppendOrphanCrossRef("Grapes", ", 60", 7, "Fruit"), "Grapes");
}

// A text with codes and the same text without them match alike; only the first has codes to
// remove.
TEST(CrossRefTargets, KeysIgnoreCodesAndCase) {
    const std::pair<QString, QString> cases[] = {
        {"/b1Fruit/b0", "Fruit"},
        {"/i1Caf\u00c9/i0 au lait", "CAF\u00c9 au lait"},
        {"Pears/y2 hidden/y0", "pears"},
        {"/y1The /y0Pears", "the pears"},
        {"y1b1", "Y1B1"},
    };
    for (const auto& [coded, plain] : cases) {
        SCOPED_TRACE(coded.toStdString());
        EXPECT_EQ(HeadingText::TargetKey(coded), HeadingText::TargetKey(plain));
        EXPECT_EQ(HeadingText::TargetKey(plain), plain.toLower());
    }
}

TEST_F(CrossRefs, HtmlLinksOnlyToAnchorsThatExist) {
    engine.State().mOutputMode = omPrint;
    engine.SetOutputFormat(PresetHTML);
    std::vector<EntryLine> entries(2);
    entries[1].Text = QStringLiteral("Fruit");
    h.SetHtmlTargets({"Fruit", "Nowhere"}, entries);
    EXPECT_EQ(h.HtmlTargetLink("/i1Fruit/i0", "Fruit").contains("/i1Fruit/i0"), true);
    EXPECT_NE(h.HtmlTargetLink("Fruit", "Fruit"), "Fruit");
    EXPECT_EQ(h.HtmlTargetLink("Nowhere", "Nowhere"), "Nowhere");
    EXPECT_EQ(HeadingText::AnchorName("/b1Caf\u00e9 & co/b0"), QString::fromUtf8("caf\u00e9___co"));
    // One anchor per name, however many headings match.
    EXPECT_NE(h.HtmlTargetAnchor("fruit"), "fruit");
    EXPECT_EQ(h.HtmlTargetAnchor("fruit"), "fruit");
}

} // namespace
