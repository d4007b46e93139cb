#include "core/format/iIndexInfo.h"
#include "tests/core/format/FormatTestSupport.h"

#include <gtest/gtest.h>

using namespace Galley;

namespace {

QString DefaultStyleRecord(const char* name) {
    iHeadingStyleInfo style;
    style.Initialize(QString::fromLatin1(name));
    return style.All();
}

class IndexRecord : public ::testing::TestWithParam<const char*> {
protected:
    tests::LocaleGuard m_locale{QLocale(QString::fromLatin1(GetParam()))};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Locales, IndexRecord, ::testing::Values("en_US", "de_DE"));

TEST_P(IndexRecord, NewObjectAndRoundTrip) {
    iIndexInfo index;
    QStringList expected{DefaultStyleRecord("Separator"), DefaultStyleRecord("Main")};
    for (const char* name :
         {"Sub1", "Sub2", "Sub3", "Sub4", "Sub5", "Sub6", "Sub7", "Sub8", "Sub9"})
        expected << DefaultStyleRecord(name);
    expected << ""
             << "False"
             << "False"
             << "0"
             << "1"
             << "Symbol"
             << "Courier New"
             << "Times New Roman"
             << "<none>"
             << "<none>"
             << "<none>"
             << "<none>"
             << "<none>"
             << "<none>"
             << "True"
             << "1"
             << "0"
             << "0"
             << "False"
             << ""
             << "True";
    EXPECT_EQ(index.All(), expected.join("<Idx:Rec>"));

    const QString fresh = index.All();
    index.SepStyle()->Font()->SetName("Gill Sans");
    index.HeadingStyle(Sub9Level)->Paragraph()->SetTurnover(2.5f);
    index.SetIntroductoryNote("Page numbers in italics refer to figures.");
    index.SetFixedIndents(true);
    index.SetAltIndentStyle(true);
    index.SetIndexStyle(isUserDefined20);
    index.SetSubheadingLevels(12);
    index.Fonts()->SetFont(9, "Wingdings");
    index.SetIncludeSectionBreaks(false);
    index.SetLinesBeforeSecBreak(2);
    index.SetLinesAfterSecBreak(3);
    index.SetIndexStyleVariant(4);
    index.SetDoubleSpaced(true);
    index.SetUserDefinedName("House style");
    index.SetAutoMergeOrphans(false);
    const QString changed = index.All();
    // Variant after the section-break fields.
    EXPECT_TRUE(changed.contains("<Idx:Rec>2<Idx:Rec>3<Idx:Rec>4<Idx:Rec>True<Idx:Rec>House"));

    iIndexInfo copy;
    copy.SetAll(changed);
    EXPECT_EQ(copy.All(), changed);
    EXPECT_EQ(copy.SubheadingLevels(), 12);
    copy.SetAll(fresh);
    EXPECT_EQ(copy.All(), fresh);
    copy.SetAll(changed);
    copy.Initialize();
    EXPECT_EQ(copy.Fonts()->Font(9), "Wingdings"); // the font table survives a reset
    copy.Fonts()->SetFont(9, "<none>");
    EXPECT_EQ(copy.All(), fresh);
}

TEST(IndexInfo, DamagedRecords) {
    iIndexInfo source;
    source.HeadingStyle(2)->SetCapitalization(hsTitleCase);
    source.HeadingStyle(3)->Paragraph()->SetStyleName("Third");
    source.SetLinesAfterSecBreak(5);
    QStringList fields = source.All().split("<Idx:Rec>");
    // Level 3's paragraph part has no number where one is expected.
    fields[4].replace("<Para:Rec>0.48<Para:Rec>", "<Para:Rec>wide<Para:Rec>");
    fields[26] = "many";

    iIndexInfo target;
    target.SetLinesBeforeSecBreak(9);
    target.HeadingStyle(3)->Paragraph()->SetTurnover(7);
    target.HeadingStyle(3)->SetCapitalization(hsAllLowercase);
    target.SetAll(fields.join("<Idx:Rec>"));
    EXPECT_EQ(target.HeadingStyle(2)->Capitalization(), hsTitleCase);
    EXPECT_EQ(target.HeadingStyle(3)->Paragraph()->StyleName(), "Third");
    EXPECT_FLOAT_EQ(target.HeadingStyle(3)->Paragraph()->Turnover(), 7);
    EXPECT_EQ(target.HeadingStyle(3)->Capitalization(), hsAllLowercase);
    EXPECT_EQ(target.LinesBeforeSecBreak(), 9);
    EXPECT_EQ(target.LinesAfterSecBreak(), 5);

    iIndexInfo shortRecord;
    shortRecord.SetDoubleSpaced(true);
    shortRecord.SetUserDefinedName("x");
    shortRecord.SetAutoMergeOrphans(false);
    fields = source.All().split("<Idx:Rec>");
    fields.resize(29);
    shortRecord.SetAll(fields.join("<Idx:Rec>"));
    EXPECT_FALSE(shortRecord.DoubleSpaced());
    EXPECT_EQ(shortRecord.UserDefinedName(), "");
    EXPECT_TRUE(shortRecord.AutoMergeOrphans());

    for (int bad : {10, -1})
        EXPECT_EQ(tests::ErrorOf([&] { target.HeadingStyle(bad); }),
                  platform::errSubscriptOutOfRange);
    const auto fonts = target.Fonts();
    target.SetAll("");
    EXPECT_EQ(target.Fonts(), fonts);
    EXPECT_EQ(fonts->Font(1), "");
}
