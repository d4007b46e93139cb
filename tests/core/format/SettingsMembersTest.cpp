// Members of the settings classes beyond their records: indexed lists, word lists, the layouts
// of the heading levels and the warning for an unknown heading style.
#include "core/format/iHeadingStyleInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iStartStopCodes.h"
#include "platform/runtime/Error.h"
#include "tests/support/ScriptedPrompts.h"

#include "tests/core/format/FormatTestSupport.h"
#include <QStringList>
#include <functional>

#include <gtest/gtest.h>

using namespace Galley;

TEST(HeadingStyle, LevelLayouts) {
    struct Case {
        const char* name;
        float indent;
        float turnover;
    } cases[] = {
        {"Main", 0, 0.08f},    {"Sub1", 0.16f, 0.24f}, {"Sub2", 0.32f, 0.4f},
        {"Sub5", 0.8f, 0.88f}, {"Sub9", 1.44f, 1.52f}, {"Separator", 0, 0},
    };
    for (const auto& c : cases) {
        iHeadingStyleInfo h;
        h.Initialize(QString::fromLatin1(c.name));
        EXPECT_EQ(h.Paragraph()->StyleName(), c.name);
        EXPECT_FLOAT_EQ(h.Paragraph()->Indent(), c.indent) << c.name;
        EXPECT_FLOAT_EQ(h.Paragraph()->Turnover(), c.turnover) << c.name;
    }
    iHeadingStyleInfo separator;
    separator.Initialize("Separator");
    EXPECT_EQ(separator.Font()->Name(), "Arial");
    EXPECT_FLOAT_EQ(separator.Font()->Size(), 12);
    EXPECT_TRUE(separator.Font()->Bold());
    EXPECT_EQ(separator.Capitalization(), hsInitialCap);
    separator.Initialize("Sub3");
    EXPECT_EQ(separator.Font()->Name(), "Times New Roman");
    EXPECT_FALSE(separator.Font()->Bold());
    EXPECT_EQ(separator.Capitalization(), hsNone);
}

TEST(HeadingStyle, UnknownNameIsReportedThroughTheMessageBox) {
    for (const char* name : {"main", "Sub10", ""}) {
        tests::ScriptedPrompts prompts;
        prompts.ExpectMessage(platform::vbOK);
        iHeadingStyleInfo h;
        h.Paragraph()->SetIndent(3);
        h.Initialize(QString::fromLatin1(name));
        ASSERT_EQ(prompts.Messages().size(), 1u) << name;
        EXPECT_EQ(prompts.Messages()[0].prompt,
                  "Unrecognized HeadingStyle name. Could not properly initialize");
        EXPECT_EQ(prompts.Messages()[0].buttons, platform::vbOKOnly);
        EXPECT_EQ(h.Paragraph()->StyleName(), name);
        EXPECT_FLOAT_EQ(h.Paragraph()->Indent(), 0);
        EXPECT_EQ(h.Font()->Name(), "Times New Roman");
    }
}

TEST(HeadingStyle, ListsAndIndexes) {
    iHeadingStyleInfo h;
    h.SetAllPrefix("x|y");
    EXPECT_EQ(h.AllPrefix(), "x|y||");
    h.SetAllPrefix("1|2|3|4|5");
    EXPECT_EQ(h.Prefix(4), "4");
    h.SetPrefix(2, "a|b");
    const QString shifted = h.AllPrefix();
    h.SetAllPrefix(shifted);
    EXPECT_EQ(h.Prefix(2), "a");
    EXPECT_EQ(h.Prefix(3), "b");

    h.SetPrefixCondition(4, sPrefixConditions(25));
    EXPECT_EQ(h.AllPrefixCondition(), "1|0|0|25");
    EXPECT_EQ(tests::ErrorOf([&] { h.SetAllPrefixCondition("1|2"); }), platform::errTypeMismatch);
    EXPECT_EQ(h.PrefixCondition(1), pfcAlways);
    EXPECT_EQ(h.PrefixCondition(2), pfcStartLowerLevel);
    EXPECT_EQ(h.PrefixCondition(4), 25);

    h.SetSuffix(2, "end");
    EXPECT_EQ(h.AllSuffix(), "|end");
    const std::function<void()> outOfRange[] = {
        [&] { h.Prefix(0); },        [&] { h.SetPrefix(5, "x"); },
        [&] { h.Suffix(3); },        [&] { h.SetSuffixCondition(0, sfcAlways); },
        [&] { h.PrefixLocator(5); }, [&] { h.SetPrefixCondition(-1, pfcAlways); },
    };
    for (const auto& call : outOfRange)
        EXPECT_EQ(tests::ErrorOf(call), platform::errSubscriptOutOfRange);
    EXPECT_EQ(h.AllSuffix(), "|end");
}

TEST(HeadingStyle, NestedPartsAreTheStylesOwn) {
    iHeadingStyleInfo h;
    const auto font = h.Font();
    const auto paragraph = h.Paragraph();
    iHeadingStyleInfo other;
    other.Font()->SetName("Palatino");
    other.Paragraph()->SetStyleName("Body");
    h.SetAll(other.All());
    h.Initialize("Sub2");
    EXPECT_EQ(h.Font(), font);
    EXPECT_EQ(h.Paragraph(), paragraph);
    h.SetAll(other.All());
    EXPECT_EQ(font->Name(), "Palatino");
    EXPECT_EQ(paragraph->StyleName(), "Body");
    other.Font()->SetName("Optima");
    EXPECT_EQ(font->Name(), "Palatino");
}

TEST(StartStopCodes, IndexedCodesAndLists) {
    iStartStopCodes codes;
    codes.SetHeadingOn(10, "x");
    codes.SetHeadingOn(-1, "x");
    EXPECT_EQ(codes.AllHeadingOn(), QStringList(10, "").join("<;;>"));
    EXPECT_EQ(codes.HeadingOn(-1), "");
    EXPECT_EQ(codes.FontOff(10), "");

    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QString::number(i);
    codes.SetAllFontOff(eleven.join("<FontOn>"));
    EXPECT_EQ(codes.FontOff(9), "9");
    EXPECT_EQ(codes.AllFontOff(), eleven.mid(0, 10).join("<FontOn>"));
    codes.SetAllFontOff("a<;;>b");
    EXPECT_EQ(codes.FontOff(0), "a<;;>b");
    EXPECT_EQ(codes.FontOff(1), "");

    codes.SetHeadingOn(1, "x<;;>y");
    iStartStopCodes copy;
    copy.SetAll(codes.All());
    EXPECT_EQ(copy.HeadingOn(1), "x");
    EXPECT_EQ(copy.HeadingOn(2), "y");
}

TEST(LocatorSettings, WordListsAreNormalised) {
    struct Case {
        const char* text;
        const char* stored;
    } cases[] = {
        {" under , over,, ", "under, over"},
        {",", ""},
        {",under", ", under"},
        {"", ""},
        {"a,,,,b", "a, , b"},
        {"see   also,", "seealso"},
    };
    for (const auto& c : cases) {
        iLocatorInfo l;
        l.SetIgnoredXrefWords(QString::fromLatin1(c.text));
        EXPECT_EQ(l.IgnoredXrefWords(), c.stored) << c.text;
        l.SetGeneralXRefIdentifiers(QString::fromLatin1(c.text));
        EXPECT_EQ(l.GeneralXRefIdentifiers(), c.stored) << c.text;
    }
}

TEST(LocatorSettings, CombinedWordList) {
    iLocatorInfo l;
    EXPECT_EQ(l.IgnoredXrefWordArray(), (QStringList{"under", "specific", "individual"}));
    l.SetIgnoredXrefWords("");
    l.SetGeneralXRefIdentifiers("");
    EXPECT_EQ(l.IgnoredXrefWordArray(), QStringList{"~~~"});
    EXPECT_TRUE(l.All().contains("<Loc:Rec>~~~<Loc:Rec>"));
    // Joined with an empty list the words start with an empty one.
    l.SetGeneralXRefIdentifiers("names of, various");
    EXPECT_EQ(l.IgnoredXrefWordArray(), (QStringList{"", "namesof", "various"}));
    // After a reset the combined list follows the default lists again.
    l.Initialize();
    EXPECT_EQ(l.IgnoredXrefWordArray(), (QStringList{"under", "specific", "individual"}));
}

TEST(LocatorSettings, SectionsAndCrossReferenceStyles) {
    iLocatorInfo l;
    EXPECT_EQ(l.SectionInfo(1)->Name(), "Volume");
    EXPECT_EQ(l.SectionInfo(2)->Name(), "Chapter");
    EXPECT_EQ(l.SectionInfo(9)->Name(), "Section 9");
    EXPECT_EQ(tests::ErrorOf([&] { l.SectionInfo(0); }), platform::errSubscriptOutOfRange);
    EXPECT_EQ(tests::ErrorOf([&] { l.SectionInfo(10); }), platform::errSubscriptOutOfRange);
    EXPECT_EQ(l.MainSeeXrefInfo()->Text(), "see ");
    EXPECT_EQ(l.MainSeeAlsoXrefInfo()->Text(), "see also ");
    EXPECT_EQ(l.Sub1SeeXRefInfo()->Placement(), Xrefs_AfterHeading);
    EXPECT_EQ(l.Sub1SeeAlsoXRefInfo()->Placement(), Xrefs_Last);

    const auto shared = std::make_shared<iCrossRefInfo>();
    shared->SetText("cf. ");
    l.SetMainSeeAlsoXrefInfo(shared);
    EXPECT_EQ(l.MainSeeAlsoXrefInfo(), shared);
    l.SetSub1SeeXRefInfo(nullptr);
    ASSERT_TRUE(l.Sub1SeeXRefInfo());
    EXPECT_TRUE(l.All().contains("cf. "));
    EXPECT_EQ(l.GetConflateDataAsString(), "1-99:0:0:0");
}
