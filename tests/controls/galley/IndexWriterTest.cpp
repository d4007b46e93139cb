// Entry gathering, line building and the writer's prefixes, suffixes and section breaks.
#include "GalleyFixture.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

struct ConditionCase {
    int condition;
    int locator;
    int level;
    int prevLevel;
    bool prevHasPages;
    int lowest;
    bool expected;
};

TEST(Prefixes, ConditionsByTheSituationOfTheLine) {
    GalleyEngine engine;
    const ConditionCase cases[] = {
        {pfcNever, lccDontCare, 0, 0, true, 0, false},
        {pfcAlways, lccDontCare, 0, 0, true, 0, true},
        {pfcStartLowerLevel, lccDontCare, 2, 1, true, 2, true},
        {pfcStartHighestLevel, lccDontCare, 0, 1, true, 0, true},
        {pfcStartHighestLevel, lccDontCare, 0, 0, true, 0, false},
        // A main heading without subheadings starts the lowest level only after the start.
        {pfcStartLowestLevel, lccDontCare, 0, 0, true, 0, false},
        {pfcStartLowestLevel, lccDontCare, 0, -1, true, 0, true},
        {pfcParentPrecedes, lccDontCare, 1, 0, true, 1, true},
        {pfcChildPrecedes, lccDontCare, 0, 1, true, 1, true},
        {pfcLevelChange, lccYes, 1, 0, false, 1, false},
        {pfcLevelChange, lccNo, 1, 0, false, 1, true},
        {pfcNotLowestLevel, lccDontCare, 1, 0, true, 2, true},
        {99, lccDontCare, 0, 0, true, 0, false},
        {pfcAlways, 9, 0, 0, true, 0, false},
    };
    for (const ConditionCase& c : cases)
        EXPECT_EQ(engine.Writer().PrefixConditionMet(c.condition, c.locator, c.level, c.prevLevel,
                                                     c.prevHasPages, false, c.lowest, false, false,
                                                     false),
                  c.expected)
            << "condition " << c.condition << " locator " << c.locator;
}

TEST(Prefixes, FirstPrefixWhoseConditionHolds) {
    GalleyEngine engine;
    iHeadingStyleInfo& sub = engine.State().HeadingStyle(1);
    for (int i = 1; i <= 4; ++i)
        sub.SetPrefixCondition(i, pfcNever);
    EXPECT_EQ(engine.Writer().FindPrefix(1, 0, true, false, 1, false, false, false), 0);
    sub.SetPrefixCondition(1, pfcLevelChange);
    sub.SetPrefixLocator(1, lccYes);
    sub.SetPrefixCondition(2, pfcAlways);
    EXPECT_EQ(engine.Writer().FindPrefix(1, 0, false, false, 1, false, false, false), 2);
    EXPECT_EQ(engine.Writer().FindPrefix(1, 0, true, false, 1, false, false, false), 1);
}

TEST(Suffixes, ChildSuffixIsTheStyleOfTheLineBefore) {
    GalleyEngine engine;
    engine.State().HeadingStyle(0).SetSuffixCondition(1, sfcChildFollows);
    engine.State().HeadingStyle(1).SetSuffixCondition(1, sfcNever);
    EXPECT_EQ(engine.Writer().FindChildSuffix(1, 0, true), 1);
    EXPECT_EQ(engine.Writer().FindChildSuffix(0, 1, true), 0);
    EXPECT_TRUE(IndexWriter::BasicSuffixConditionMet(sfcWithLocator, true));
    EXPECT_FALSE(IndexWriter::BasicSuffixConditionMet(sfcWithoutLocator, true));
}

TEST(NewLines, DoubledBackslashMarkerFirst) {
    GalleyEngine engine;
    engine.State().mOutputMode = omPrint;
    engine.SetOutputFormat(PresetText);
    engine.State().mNewLine = "|";
    bool had = false;
    EXPECT_EQ(engine.Writer().ConvertNewLines("a\\\\nlb\\nlc", 0, had), "a|b|c");
    EXPECT_TRUE(had);
    engine.SetOutputFormat(PresetRTF);
    engine.State().mParaEnd = "E";
    engine.State().mParaStart = "P";
    engine.State().mParagraphCodes[5] = "C5";
    EXPECT_EQ(engine.Writer().ConvertNewLines("\\\\nl", 1, had), "EPC5");
}

TEST(ChildLevels, GroupsOfMainHeadings) {
    std::vector<LineRecord> lines(6);
    const int levels[] = {0, 0, 1, 2, 0, 1};
    for (size_t i = 1; i < lines.size(); ++i)
        lines[i].Level = levels[i];
    EntryGathering::MarkChildLevels(lines);
    const int lowest[] = {0, 2, 2, 2, 1, 1};
    const bool children[] = {false, true, true, false, true, false};
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].LowestLevel, lowest[i]) << i;
        EXPECT_EQ(lines[i].HasChildren, children[i]) << i;
    }
}

// A small index of its own, generated as plain text with every heading on its own line.
class Plain : public testing::Test {
protected:
    tests::GalleySetup s;

    QString Generate() {
        s.index.SetSubheadingLevels(2);
        s.Apply(PresetText);
        s.engine.State().mDocumentInfo->StartStopCodes()->NewLine = nlLF;
        return QString::fromUtf8(s.Generate());
    }
};

TEST_F(Plain, SortByPageRepeatsAHeadingThatComesBackWithoutItsSubheading) {
    s.host.Add("A\tB", "3");
    s.host.Add("A", "9");
    s.sorting.SetSortByPage(true);
    s.sorting.SetCombineLocators(false);
    s.engine.SetConfig_SortingInfo(s.sorting);
    s.index.SetIncludeSectionBreaks(false);
    s.index.SetLinesBeforeSecBreak(0);
    s.engine.SetConfig_IndexInfo(s.index);
    s.document.LoadPreset(PresetText);
    s.document.SetOutputFormat(PresetText);
    s.document.StartStopCodes()->NewLine = nlLF;
    s.engine.SetConfig_DocumentInfo(s.document);
    const QString text = QString::fromUtf8(s.Generate());
    EXPECT_TRUE(text.contains("A\n  B, 3\nA, 9")) << text.toStdString();
}

TEST_F(Plain, BottomReferencesCloseTheirEntryDeepestFirst) {
    s.host.Add("Fruit", "1");
    s.host.Add("Fruit", "see also Food");
    s.host.Add("Fruit\tApples", "2");
    s.host.Add("Fruit\tApples", "see also Pies");
    s.host.Add("Grain", "3");
    s.locators.MainSeeAlsoXrefInfo()->SetPlacement(Xrefs_Bottom);
    s.locators.MainSeeAlsoXrefInfo()->SetFormat(XrefNone);
    s.locators.MainSeeAlsoXrefInfo()->SetPrefix("");
    s.locators.Sub1SeeAlsoXRefInfo()->SetPlacement(Xrefs_Bottom);
    s.locators.Sub1SeeAlsoXRefInfo()->SetFormat(XrefNone);
    s.locators.Sub1SeeAlsoXRefInfo()->SetPrefix("");
    s.index.SetIncludeSectionBreaks(false);
    s.index.SetLinesBeforeSecBreak(0);
    const QString text = Generate();
    EXPECT_TRUE(
        text.contains("Fruit, 1\n  Apples, 2\n    see also Pies\n  see also Food\nGrain, 3"))
        << text.toStdString();
}

TEST_F(Plain, SectionBreakWithBlankLinesBeforeAndAfter) {
    s.host.Add("Apples", "1");
    s.host.Add("Avocado", "2");
    s.host.Add("Bananas", "3");
    s.engine.SecGroupCreateDefaultSections();
    s.index.SetLinesBeforeSecBreak(2);
    s.index.SetLinesAfterSecBreak(1);
    const QString text = Generate();
    EXPECT_EQ(text, "\n\nA\n\nApples, 1\nAvocado, 2\n\n\nB\n\nBananas, 3") << text.toStdString();
}

TEST_F(Plain, NewLinePrecedesLooksAtTheTextJustBeforeTheLine) {
    // Subheadings run in after "; " unless the main heading's suffix ended its line.
    s.host.Add("A", "1");
    s.host.Add("A\ta1", "2");
    s.host.Add("B", "3");
    s.host.Add("B\tb1", "4");
    s.index.SetIncludeSectionBreaks(false);
    s.index.SetLinesBeforeSecBreak(0);
    iHeadingStyleInfo& main = *s.index.HeadingStyle(0);
    main.SetSuffix(1, "\\nl");
    main.SetSuffixCondition(1, sfcWithLocator);
    iHeadingStyleInfo& sub = *s.index.HeadingStyle(1);
    sub.SetPrefix(1, "> ");
    sub.SetPrefixCondition(1, pfcNewLinePrecedes);
    sub.SetPrefix(2, "; ");
    sub.SetPrefixCondition(2, pfcAlways);
    main.SetSuffixCondition(1, sfcNever);
    const QString text = Generate();
    EXPECT_EQ(text, "\nA, 1;   a1, 2\nB, 3;   b1, 4") << text.toStdString();
    main.SetSuffixCondition(1, sfcWithLocator);
    const QString broken = Generate();
    EXPECT_EQ(broken, "\nA, 1\n>   a1, 2\nB, 3\n>   b1, 4") << broken.toStdString();
}

struct SectionLabelCase {
    QString line;
    QString label;
};

// The label of a main-level line comes from the start of its heading, whatever its locators and
// however the heading begins.
TEST(SectionLabels, FromTheStartOfTheLine) {
    tests::GalleySetup s;
    s.sorting.SetIgnoredChars(QStringLiteral("-/\\'.!?,;:`()\u2013\u2014\u2018\u2019\""));
    s.sorting.SetSymbolChars(QStringLiteral("_~@#$%^|=*+-<>{}[]().!?;:`/\\"));
    s.sorting.SetFullStopChars(QStringLiteral(" (_,_ "));
    s.Apply(PresetText);
    s.engine.SecGroupCreateDefaultSections();
    const SectionLabelCase cases[] = {
        {"", ""},
        {", 12, 45-47", "Unspecified"},
        {"Apples, 3, 9", "a"},
        {"'Bananas', 4", "b"},
        {"...Zebra, 5", "Unspecified"},
        {"-- Ibex, 6", "Unspecified"},
        {"''", "Unspecified"},
        {"\u2018Quince\u2019", "q"},
        {"/b1Cherries/b0, 7", "c"},
        {"/i1/u1Dates/u0/i0, 8", "d"},
        {"/b1 Eels/b0, 9", "Unspecified"},
        {"/y2zz/y0Figs, 10", "z"},
        {"/y1Ignored/y0 Grapes, 11", "Unspecified"},
        {"/y3a note/y0Hops, 12", "h"},
        {"/y3only a note/y0", "a"},
        {"12 Angry Men, 13", "Numbers"},
        {"#hash tags, 14", "Symbols"},
        {"\u00C9cole, 15", "e"},
        {"the Hague, 16", "t"},
        {"(quietly) Kale, 17", "Symbols"},
        {"~1~ Lime, 18", "Symbols"},
        {"Mangoes, " + QStringList(QList<QString>(400, QStringLiteral("3-4"))).join(", "), "m"},
    };
    for (const SectionLabelCase& c : cases)
        EXPECT_EQ(s.engine.Headings().AlphaSectionLabel(c.line), c.label) << c.line;
}

} // namespace
