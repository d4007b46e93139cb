// Damaged records: tolerant readers load what converts and keep the rest; strict readers stop at
// the first field that does not convert and report it, the fields before it loaded; a strict
// record nested in a tolerant one costs only its own field.
#include "core/format/iCrossRefInfo.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iHeadingStyleInfo.h"
#include "core/format/iLocatorInfo.h"
#include "core/format/iPageSetupInfo.h"
#include "core/format/iParagraphInfo.h"
#include "core/format/iSectionInfo.h"
#include "core/format/iSortingInfo.h"
#include "core/format/iStartStopCodes.h"
#include "platform/runtime/Error.h"

#include "tests/core/format/FormatTestSupport.h"
#include <QStringList>
#include <functional>

#include <gtest/gtest.h>

using namespace Galley;

namespace {

// The error number a call reports, 0 when it succeeds.

// A record of `count` fields from a good record, with some fields replaced.
QString Damaged(const QString& good, const char* tag, int count,
                const std::vector<std::pair<int, QString>>& replaced = {}) {
    QStringList fields = good.split(QString::fromLatin1(tag));
    for (const auto& [index, text] : replaced)
        fields[index] = text;
    fields.resize(count);
    return fields.join(QString::fromLatin1(tag));
}

} // namespace

TEST(TolerantReaders, SortingKeepsNumbersAndDefaultsBooleans) {
    iSortingInfo good;
    good.SetSortMethod(smASCII);
    good.SetDateLessThan(40);
    const QString record = good.All();
    struct Case {
        const char* name;
        QString text;
        std::function<void(const iSortingInfo&)> check;
    } cases[] = {
        {"empty", "",
         [](const iSortingInfo& s) {
             EXPECT_EQ(s.SortMethod(), smUserDefined); // numbers keep their values
             EXPECT_EQ(s.DefaultYear(), 2001);
             EXPECT_TRUE(s.SortArabic()); // booleans take their defaults
             EXPECT_FALSE(s.SortDates());
             EXPECT_EQ(s.IgnoredChars(), ""); // texts become empty
         }},
        {"ten fields", Damaged(record, "<Sort:Rec>", 10),
         [](const iSortingInfo& s) {
             EXPECT_EQ(s.SortMethod(), smASCII);
             EXPECT_EQ(s.IgnoredChars(), "");
             EXPECT_EQ(s.SymbolChars(), "");
             EXPECT_EQ(s.FullStopChars(), "");
             EXPECT_TRUE(s.AssumeCurrCentury());
             EXPECT_TRUE(s.RecognizeFormatting());
             EXPECT_EQ(s.DateLessThan(), 1);
             EXPECT_EQ(s.DefaultYear(), 2001);
         }},
        {"not numbers", Damaged(record, "<Sort:Rec>", 21, {{0, "WordByWord"}, {15, "1e9"}}),
         [](const iSortingInfo& s) {
             EXPECT_EQ(s.SortMethod(), smUserDefined);
             EXPECT_EQ(s.DateLessThan(), 1);
             EXPECT_EQ(s.DateGreaterThan(), 21);
         }},
        {"extra fields", record + "<Sort:Rec>junk<Sort:Rec>more",
         [](const iSortingInfo& s) { EXPECT_EQ(s.DateLessThan(), 40); }},
        {"no tags", "garbage",
         [](const iSortingInfo& s) {
             EXPECT_EQ(s.SortMethod(), smUserDefined);
             EXPECT_EQ(s.IgnoredChars(), "");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        iSortingInfo s;
        s.SetSortMethod(smUserDefined);
        s.SetDefaultYear(2001);
        s.SetDateLessThan(1);
        s.SetSortDates(true);
        s.SetAll(c.text);
        c.check(s);
    }
}

TEST(TolerantReaders, ShortAndBadFieldsOfTheOtherRecords) {
    // Cross-reference of nine fields: the orphan texts empty, the target numbers kept.
    iCrossRefInfo xref;
    xref.SetTargetFormat(XRefBold);
    xref.SetOrphanPrefix("x");
    xref.SetAll(Damaged(iCrossRefInfo().All(), "<Xref:Rec>", 9));
    EXPECT_EQ(xref.OrphanPrefix(), "");
    EXPECT_EQ(xref.OrphanSuffix(), "");
    EXPECT_EQ(xref.TargetFormat(), XRefBold);

    // Page setup of ten fields: mirror margins to their default, the rest kept.
    iPageSetupInfo page;
    page.SetMirrorMargins(true);
    page.SetColumns(4);
    page.SetCustomWidth(3);
    page.SetPageWidth(1);
    page.SetAll(Damaged(iPageSetupInfo().All(), "<PS:Rec>", 10));
    EXPECT_FLOAT_EQ(page.PageWidth(), 8.5f);
    EXPECT_FALSE(page.MirrorMargins());
    EXPECT_EQ(page.Columns(), 4);
    EXPECT_FLOAT_EQ(page.CustomWidth(), 3);
    page.SetAll(Damaged(iPageSetupInfo().All(), "<PS:Rec>", 15, {{2, "wide"}, {13, "99999"}}));
    EXPECT_FLOAT_EQ(page.PageWidth(), 8.5f);
    EXPECT_EQ(page.Columns(), 4);

    // Codes of twenty fields: strike-out codes and font lists empty.
    iStartStopCodes codes;
    codes.StrikeOutOn = "<s>";
    codes.SetFontOn(3, "<f3>");
    codes.NewLine = nlCR;
    codes.SetAll(Damaged(iStartStopCodes().All(), "<OnOff:Rec>", 20, {{19, "LF"}}));
    EXPECT_EQ(codes.StrikeOutOn, "");
    EXPECT_EQ(codes.FontOn(3), "");
    EXPECT_EQ(codes.NewLine, nlCR);
    EXPECT_EQ(codes.FileExt, "RTF");

    // Document with a bad number and a damaged nested record.
    iDocumentInfo document;
    document.SetStartingPageNo(7);
    document.SetAll(Damaged(iDocumentInfo().All(), "<Doc:Rec>", 10, {{6, "seven"}}));
    EXPECT_EQ(document.StartingPageNo(), 7);
    EXPECT_TRUE(document.HideStartStopCodes());
}

TEST(TolerantReaders, LocatorRecordsOfEarlierVersions) {
    iLocatorInfo changed;
    changed.SetRecognizeNotes(false);
    changed.SetIgnoredXrefWords("over");
    const QString record = changed.All();

    iLocatorInfo before36;
    before36.SetRecognizeNotes(false);
    before36.SetAll(Damaged(record, "<Loc:Rec>", 36));
    EXPECT_TRUE(before36.RecognizeNotes());
    EXPECT_EQ(before36.IgnoredXrefWordArray(), (QStringList{"over", "specific", "individual"}));

    iLocatorInfo before35;
    before35.SetAll(Damaged(record, "<Loc:Rec>", 35));
    EXPECT_EQ(before35.IgnoredXrefWordArray(), (QStringList{"over", "specific", "individual"}));

    // Plainly read booleans and numbers that do not convert keep their values.
    iLocatorInfo bad;
    bad.SetRemoveTextInParens(false);
    bad.SetRangeStyle(locChicago);
    bad.SetAll(Damaged(iLocatorInfo().All(), "<Loc:Rec>", 37, {{26, ""}, {14, "Chicago"}}));
    EXPECT_FALSE(bad.RemoveTextInParens());
    EXPECT_EQ(bad.RangeStyle(), locChicago);
}

TEST(StrictReaders, SectionStopsAtTheFirstBadField) {
    iSectionInfo good;
    good.SetEnabled(true);
    good.SetName("Part");
    good.SetCapitalization(iTextCases::tcUppercase);
    good.SetDataType(dtYear);
    const QString record = good.All();
    struct Case {
        const char* name;
        QString text;
        int error;
        std::function<void(const iSectionInfo&)> check;
    } cases[] = {
        {"empty", "", platform::errTypeMismatch,
         [](const iSectionInfo& s) { EXPECT_EQ(s.Name(), "Volume"); }},
        {"Enabled not a boolean", Damaged(record, "<Sect:Rec>", 12, {{0, "yes"}}),
         platform::errTypeMismatch, [](const iSectionInfo& s) { EXPECT_EQ(s.Name(), "Volume"); }},
        {"ten fields", Damaged(record, "<Sect:Rec>", 10), platform::errTypeMismatch,
         [](const iSectionInfo& s) {
             EXPECT_TRUE(s.Enabled());
             EXPECT_EQ(s.Name(), "Part");
             EXPECT_EQ(s.Capitalization(), iTextCases::tcInitialCap);
             EXPECT_EQ(s.DataType(), dtDay);
         }},
        {"DataType too large", Damaged(record, "<Sect:Rec>", 12, {{11, "40000"}}),
         platform::errOverflow,
         [](const iSectionInfo& s) {
             EXPECT_EQ(s.Capitalization(), iTextCases::tcUppercase);
             EXPECT_EQ(s.DataType(), dtDay);
         }},
        {"whole", record, 0, [](const iSectionInfo& s) { EXPECT_EQ(s.DataType(), dtYear); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        iSectionInfo s;
        s.SetCapitalization(iTextCases::tcInitialCap);
        s.SetDataType(dtDay);
        EXPECT_EQ(tests::ErrorOf([&] { s.SetAll(c.text); }), c.error);
        c.check(s);
    }
}

TEST(StrictReaders, ParagraphAndHeadingStyle) {
    tests::LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    iParagraphInfo paragraph;
    EXPECT_EQ(tests::ErrorOf([&] { paragraph.SetAll("Body<Para:Rec>0<Para:Rec>0,5"); }),
              platform::errTypeMismatch);
    EXPECT_EQ(paragraph.StyleName(), "Body");
    EXPECT_FLOAT_EQ(paragraph.SpaceAfter(), 0);

    const QString good = iHeadingStyleInfo().All();
    struct Case {
        const char* name;
        QString text;
        int error;
        std::function<void(const iHeadingStyleInfo&)> check;
    } cases[] = {
        {"paragraph without its lengths", Damaged(good, "<HS:Rec>", 10, {{1, "Body"}}),
         platform::errTypeMismatch,
         [](const iHeadingStyleInfo& h) {
             EXPECT_EQ(h.Paragraph()->StyleName(), "Body");
             EXPECT_EQ(h.Capitalization(), hsAllUppercase);
         }},
        {"two prefix conditions", Damaged(good, "<HS:Rec>", 10, {{5, "6|7"}}),
         platform::errTypeMismatch,
         [](const iHeadingStyleInfo& h) {
             EXPECT_EQ(h.PrefixCondition(1), pfcParentPrecedes);
             EXPECT_EQ(h.PrefixCondition(2), pfcChildPrecedes);
             EXPECT_EQ(h.PrefixCondition(3), pfcIsXref);
             EXPECT_EQ(h.SuffixCondition(1), sfcAlways);
         }},
        {"capitalization not a number", Damaged(good, "<HS:Rec>", 10, {{2, "none"}}),
         platform::errTypeMismatch,
         [](const iHeadingStyleInfo& h) { EXPECT_EQ(h.Capitalization(), hsAllUppercase); }},
        {"flags unreadable", Damaged(good, "<HS:Rec>", 10, {{8, "x"}, {9, ""}}), 0,
         [](const iHeadingStyleInfo& h) {
             EXPECT_TRUE(h.NotInIgnoredWords());
             EXPECT_TRUE(h.MergeOrphans());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        iHeadingStyleInfo h;
        h.SetCapitalization(hsAllUppercase);
        h.SetAllPrefixCondition("16|16|16|16");
        h.SetAllSuffixCondition("1|1");
        h.SetNotInIgnoredWords(false);
        EXPECT_EQ(tests::ErrorOf([&] { h.SetAll(c.text); }), c.error);
        c.check(h);
    }
}

TEST(StrictReaders, ANestedFailureCostsOnlyItsField) {
    iLocatorInfo source;
    source.SectionInfo(3)->SetName("Third");
    source.SectionInfo(4)->SetName("Fourth");
    source.SetLeader(" ");
    const QString shortSection = Damaged(source.SectionInfo(3)->All(), "<Sect:Rec>", 10);
    const QString record = Damaged(source.All(), "<Loc:Rec>", 37, {{2, shortSection}});

    iLocatorInfo target;
    target.SectionInfo(3)->SetDataType(dtAlpha);
    EXPECT_EQ(tests::ErrorOf([&] { target.SetAll(record); }), 0);
    EXPECT_EQ(target.SectionInfo(3)->Name(), "Third");
    EXPECT_EQ(target.SectionInfo(3)->DataType(), dtAlpha);
    EXPECT_EQ(target.SectionInfo(4)->Name(), "Fourth");
    EXPECT_EQ(target.Leader(), " ");
}
