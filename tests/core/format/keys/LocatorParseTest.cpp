#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>

using Galley::cLocators;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Parsed {
    QString text;
    QString prefix1, page1, suffix1;
    QString prefix2, page2, suffix2;
    qint32 value1, value2;
};

class SeparateLocator : public ::testing::TestWithParam<Parsed> {};

TEST_P(SeparateLocator, CutsTheParts) {
    tests::KeyMaker maker;
    const Parsed& p = GetParam();
    maker.locs.SeparateLocator(p.text);
    const cLocators& l = maker.locs;
    EXPECT_FALSE(l.IsCrossReference());
    EXPECT_EQ(l.Page1Prefix(), p.prefix1);
    EXPECT_EQ(l.Page1(), p.page1);
    EXPECT_EQ(l.Page1Suffix(), p.suffix1);
    EXPECT_EQ(l.Page2Prefix(), p.prefix2);
    EXPECT_EQ(l.Page2(), p.page2);
    EXPECT_EQ(l.Page2Suffix(), p.suffix2);
    EXPECT_EQ(l.Page1Val(), p.value1);
    EXPECT_EQ(l.Page2Val(), p.value2);
}

INSTANTIATE_TEST_SUITE_P(
    Locators, SeparateLocator,
    ::testing::Values(
        Parsed{u""_s, {}, {}, {}, {}, {}, {}, 0, 0},
        Parsed{u"12"_s, {}, u"12"_s, {}, {}, {}, {}, 12, 0},
        Parsed{u"012"_s, u"0"_s, u"12"_s, {}, {}, {}, {}, 12, 0},
        Parsed{u"007"_s, u"00"_s, u"7"_s, {}, {}, {}, {}, 7, 0},
        Parsed{u"0"_s, u"0"_s, {}, {}, {}, {}, {}, 0, 0},
        Parsed{u"p. 12a"_s, u"p. "_s, u"12"_s, u"a"_s, {}, {}, {}, 12, 0},
        // The page is the first digit run; all that follows it is suffix.
        Parsed{u"p12a3"_s, u"p"_s, u"12"_s, u"a3"_s, {}, {}, {}, 12, 0},
        Parsed{u"§ 12, n. 3"_s, u"§ "_s, u"12"_s, u", n. 3"_s, {}, {}, {}, 12, 0},
        Parsed{u"abc"_s, u"abc"_s, {}, {}, {}, {}, {}, 0, 0},
        Parsed{u"see"_s, u"see"_s, {}, {}, {}, {}, {}, 0, 0},
        Parsed{u"123-125"_s, {}, u"123"_s, {}, {}, u"125"_s, {}, 123, 125},
        Parsed{u"-5"_s, {}, {}, {}, {}, u"5"_s, {}, 0, 5},
        Parsed{u"12-15-17"_s, {}, u"12"_s, {}, {}, u"15"_s, u"-17"_s, 12, 15},
        // A note range is no page range, and its hyphen is kept as typed.
        Parsed{u"45nn3-5"_s, {}, u"45"_s, u"nn3-5"_s, {}, {}, {}, 45, 0},
        Parsed{u"44-45nn3-5"_s, {}, u"44"_s, {}, {}, u"45"_s, u"nn3-5"_s, 44, 45},
        // Only digits make a page number.
        Parsed{u"1E5"_s, {}, u"1"_s, u"E5"_s, {}, {}, {}, 1, 0},
        Parsed{u"1e5"_s, {}, u"1"_s, u"e5"_s, {}, {}, {}, 1, 0},
        Parsed{u"12d3"_s, {}, u"12"_s, u"d3"_s, {}, {}, {}, 12, 0},
        Parsed{u"99999999999"_s, {}, u"99999999999"_s, {}, {}, {}, {}, 2147483647, 0},
        // Without the section enabled, the first number wins.
        Parsed{u"2:15-2:20"_s, {}, u"2"_s, u":15"_s, {}, u"2"_s, u":20"_s, 2, 2},
        // Codes stay with their parts.
        Parsed{u"/b11/b02"_s, {}, u"/b112/b0"_s, {}, {}, {}, {}, 12, 0},
        Parsed{u"/i1p. 12/i0a"_s, u"/i1p. /i0"_s, u"/i112/i0"_s, u"a"_s, {}, {}, {}, 12, 0}));

// Plain page numbers and ranges of them take a shorter way through the parser than other texts;
// an enabled section whose delimiter none of these texts holds sends every text the general way,
// which must cut the same parts.
TEST(SeparateLocatorMore, PlainNumbersCutAsTheGeneralParserCutsThem) {
    const QString texts[] = {
        u"7"_s, u"12"_s, u"1000"_s, u"123-125"_s, u"5-3"_s, u"12-12"_s, u"99999999999"_s,
        u"2147483648-2147483649"_s,
        // Near misses: zeros, missing or extra ends, spaces, letters, other dashes and digits.
        u"0"_s, u"012"_s, u"10-012"_s, u"12-0"_s, u"12-"_s, u"-5"_s, u"1-2-"_s, u"12--15"_s,
        u"12-15-17"_s, u"12 "_s, u" 12"_s, u"12a"_s, u"1e5"_s, u"12\u201315"_s, u"\u0663"_s,
        u"45nn3-5"_s, u"44-45nn3-5"_s, u"12/b1-/b015"_s, u"see 12"_s, u"See also 3"_s};
    for (const bool roman : {false, true}) {
        tests::KeyMaker plain;
        tests::KeyMaker general;
        plain.sorter->SetSortRoman(roman);
        general.sorter->SetSortRoman(roman);
        general.locs.Section(9)->SetEnabled(true);
        general.locs.Section(9)->SetInputDelim(u"§"_s);
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString() + (roman ? " (roman)" : ""));
            const Galley::SeparatedLocator a = plain.locs.Separated(text);
            const Galley::SeparatedLocator b = general.locs.Separated(text);
            EXPECT_EQ(a.Labels, b.Labels);
            EXPECT_EQ(a.Page1Prefix, b.Page1Prefix);
            EXPECT_EQ(a.Page1, b.Page1);
            EXPECT_EQ(a.Page1Suffix, b.Page1Suffix);
            EXPECT_EQ(a.Page2Prefix, b.Page2Prefix);
            EXPECT_EQ(a.Page2, b.Page2);
            EXPECT_EQ(a.Page2Suffix, b.Page2Suffix);
            EXPECT_EQ(a.Page1Val, b.Page1Val);
            EXPECT_EQ(a.Page2Val, b.Page2Val);
            EXPECT_EQ(a.IsRomanPage, b.IsRomanPage);
            EXPECT_EQ(a.IsCrossReference, b.IsCrossReference);
            EXPECT_EQ(plain.locs.DashStyle()->All(), general.locs.DashStyle()->All());
        }
    }
}

TEST(SeparateLocatorMore, CrossReferences) {
    tests::KeyMaker maker;
    for (const QString& xref : {u"see Indexing"_s, u"See also Sorting"_s, u"see also"_s}) {
        maker.locs.SeparateLocator(u"12-13"_s);
        maker.locs.SeparateLocator(xref);
        EXPECT_TRUE(maker.locs.IsCrossReference()) << xref.toStdString();
        EXPECT_TRUE(maker.locs.Page1().isEmpty());
        EXPECT_TRUE(maker.locs.Page2().isEmpty());
        EXPECT_TRUE(maker.locs.Page1Prefix().isEmpty());
    }
}

TEST(SeparateLocatorMore, DashStyleComesFromTheHyphen) {
    tests::KeyMaker maker;
    maker.locs.SeparateLocator(u"12/b1-/b015"_s);
    EXPECT_EQ(maker.locs.Page1(), u"12"_s);
    EXPECT_EQ(maker.locs.Page2(), u"15"_s);
    EXPECT_TRUE(maker.locs.DashStyle()->Bold());
    maker.locs.SeparateLocator(QString());
    EXPECT_TRUE(maker.locs.DashStyle()->Bold());
    maker.locs.SeparateLocator(u"12"_s);
    EXPECT_FALSE(maker.locs.DashStyle()->Bold());
}

TEST(SeparateLocatorMore, SectionLabels) {
    tests::KeyMaker maker;
    maker.locs.Section(1)->SetEnabled(true);
    maker.locs.SeparateLocator(u"2/b1:/b015-2:20"_s);
    EXPECT_EQ(maker.locs.SectionLabel1(1), u"2"_s);
    EXPECT_EQ(maker.locs.Page1(), u"15"_s);
    EXPECT_EQ(maker.locs.Page2(), u"20"_s);
    maker.locs.Section(2)->SetEnabled(true);
    maker.locs.Section(2)->SetInputDelim(u"."_s);
    maker.locs.SeparateLocator(u"II:3.45"_s);
    EXPECT_EQ(maker.locs.SectionLabel1(1), u"II"_s);
    EXPECT_EQ(maker.locs.SectionLabel1(2), u"3"_s);
    EXPECT_EQ(maker.locs.Page1(), u"45"_s);
    // A section whose delimiter is missing gets no label.
    maker.locs.SeparateLocator(u"3.45"_s);
    EXPECT_EQ(maker.locs.SectionLabel1(1), QString());
    EXPECT_EQ(maker.locs.SectionLabel1(2), u"3"_s);
    EXPECT_EQ(tests::ErrorOf([&] { maker.locs.SectionLabel1(0); }),
              platform::errSubscriptOutOfRange);
    EXPECT_EQ(tests::ErrorOf([&] { maker.locs.SetSectionLabel1(10, u"x"_s); }),
              platform::errSubscriptOutOfRange);
    EXPECT_EQ(maker.locs.Section(0), nullptr);
    EXPECT_EQ(maker.locs.Section(10), nullptr);
}

TEST(SeparateLocatorMore, RomanPages) {
    tests::KeyMaker maker;
    maker.sorter->SetSortRoman(true);
    maker.locs.SeparateLocator(u"xii-xv"_s);
    EXPECT_TRUE(maker.locs.IsRomanPage());
    EXPECT_EQ(maker.locs.Page1Prefix(), u"xii"_s);
    EXPECT_EQ(maker.locs.Page2Prefix(), u"xv"_s);
    EXPECT_TRUE(maker.locs.Page1().isEmpty());
    EXPECT_EQ(maker.locs.Page1Val(), 12);
    EXPECT_EQ(maker.locs.Page2Val(), 15);
    maker.locs.SeparateLocator(u"xiv"_s);
    EXPECT_TRUE(maker.locs.IsRomanPage());
    EXPECT_EQ(maker.locs.Page1Val(), 14);
    maker.sorter->SetSortRoman(false);
    maker.locs.SeparateLocator(u"xii-xv"_s);
    EXPECT_FALSE(maker.locs.IsRomanPage());
    EXPECT_EQ(maker.locs.Page1Val(), 0);
    EXPECT_EQ(maker.locs.Page2Val(), 0);
}

TEST(SeparateLocatorMore, NeedsASorterForPages) {
    cLocators locs;
    EXPECT_EQ(tests::ErrorOf([&] { locs.SeparateLocator(u"12"_s); }), platform::errObjectNotSet);
    EXPECT_EQ(tests::ErrorOf([&] { locs.SetPage1(u"12"_s); }), platform::errObjectNotSet);
    EXPECT_EQ(tests::ErrorOf([&] { locs.SeparateLocator(u"see Smith"_s); }), 0);
    EXPECT_EQ(tests::ErrorOf([&] { locs.SeparateLocator(QString()); }), 0);
}

TEST(PageParts, SettersKeepTextAndValueTogether) {
    tests::KeyMaker maker;
    cLocators& l = maker.locs;
    l.SetPage1(u"/b112/b0"_s);
    EXPECT_EQ(l.Page1Val(), 12);
    l.SetPage1Val(15);
    EXPECT_EQ(l.Page1(), u"/b115/b0"_s);
    l.SetPage2(QString());
    l.SetPage2Val(20);
    EXPECT_EQ(l.Page2(), QString());
    EXPECT_EQ(l.Page2Val(), 20);
    Galley::SectionLabels labels;
    labels[1] = u"II"_s;
    l.SetLocator(u"7"_s, u"p. "_s, u"n"_s, labels);
    EXPECT_EQ(l.SectionLabel1(1), u"II"_s);
    EXPECT_EQ(l.Page1Val(), 7);
    EXPECT_EQ(l.Page2Val(), 0);
    TarnTextbox::iStyle bold;
    bold.SetBold(true);
    l.SetLocator2(u"9"_s, QString(), u"f"_s, bold.All());
    EXPECT_EQ(l.Page2Val(), 9);
    EXPECT_EQ(l.Page2Suffix(), u"f"_s);
    EXPECT_TRUE(l.DashStyle()->Bold());
}

} // namespace
