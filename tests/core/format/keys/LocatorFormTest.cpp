#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>

using Galley::cLocators;
using namespace Qt::Literals::StringLiterals;

namespace {

class FormLocator : public ::testing::Test {
protected:
    QString Printed(const QString& text) {
        l.SeparateLocator(text);
        return l.FormLocator(false, false);
    }
    void EnableSections(int count) {
        for (int i = 1; i <= count; ++i) {
            l.Section(i)->SetEnabled(true);
            l.Section(i)->SetInputDelim(u":"_s);
            l.Section(i)->SetOutputDelim(u":"_s);
            l.Section(i)->SetHideRepeated(true);
        }
    }
    tests::KeyMaker maker;
    cLocators& l = maker.locs;
};

TEST_F(FormLocator, SinglePageInBothModes) {
    l.SeparateLocator(u"12"_s);
    EXPECT_EQ(l.FormLocator(false, false), u"12"_s);
    EXPECT_EQ(l.FormLocator(true, false), u"12"_s);
}

TEST_F(FormLocator, DashTakesTheStyleOfTheTypedHyphen) {
    l.SeparateLocator(u"12/b1-/b015"_s);
    l.SetDash(u"\u2013"_s);
    EXPECT_EQ(l.FormLocator(false, false), u"12/b1\u2013/b015"_s);
    EXPECT_EQ(l.FormLocator(false, true), u"12\u201315"_s);
    EXPECT_EQ(l.FormLocator(true, false), u"12/b1-/b015"_s);
}

TEST_F(FormLocator, WordDashFallsBackToAHyphenWithoutAPageNumber) {
    l.SetDash(u" to "_s);
    EXPECT_EQ(Printed(u"xii-xv"_s), u"xii-xv"_s);
    EXPECT_EQ(Printed(u"12-15"_s), u"12 to 15"_s);
}

TEST_F(FormLocator, PrefixAndSuffixStandAroundEachPage) {
    l.SetPrefix(u"p. "_s);
    l.SetSuffix(u"n"_s);
    EXPECT_EQ(Printed(u"12-15"_s), u"p. 12n-p. 15n"_s);
}

TEST_F(FormLocator, LabelsAreCapitalisedAndFormatted) {
    l.Section(1)->SetEnabled(true);
    l.Section(1)->SetCapitalization(Galley::iTextCases::tcUppercase);
    EXPECT_EQ(Printed(u"iv:12"_s), u"IV:12"_s);
    l.Section(1)->Format()->SetBold(true);
    EXPECT_EQ(Printed(u"iv:12"_s), u"/b1IV/b0:12"_s);
    l.Section(1)->Format()->SetBold(false);
    l.Section(1)->SetCapitalization(Galley::iTextCases::tcTitleCase);
    EXPECT_EQ(Printed(u"part two:12"_s), u"Part Two:12"_s);
    l.Section(1)->SetCapitalization(Galley::iTextCases::tcInitialCap);
    EXPECT_EQ(Printed(u"vol:12"_s), u"Vol:12"_s);
    l.Section(1)->SetCapitalization(Galley::iTextCases::tcLowercase);
    l.Section(1)->SetPrefix(u"["_s);
    l.Section(1)->SetSuffix(u"]"_s);
    EXPECT_EQ(Printed(u"IV:12"_s), u"[iv]:12"_s);
}

TEST_F(FormLocator, RepeatedLabelsAreHiddenUntilAHigherSectionChanges) {
    EnableSections(2);
    EXPECT_EQ(Printed(u"1:3:5"_s), u"1:3:5"_s);
    EXPECT_EQ(Printed(u"1:3:7"_s), u"7"_s);
    EXPECT_EQ(Printed(u"1:4:7"_s), u"4:7"_s);
    EXPECT_EQ(Printed(u"2:4:7"_s), u"2:4:7"_s);
    l.ResetSectionLabelMemory();
    EXPECT_EQ(Printed(u"2:4:8"_s), u"2:4:8"_s);
}

TEST_F(FormLocator, RangeEndDropsRepeatedLabels) {
    EnableSections(1);
    EXPECT_EQ(Printed(u"2:15-2:20"_s), u"2:15-20"_s);
    // In input mode the labels of the first page are written with their delimiters.
    l.SeparateLocator(u"2:15-2:20"_s);
    EXPECT_EQ(l.FormLocator(true, false), u"2:15-20"_s);
    l.Section(1)->SetInPageRunsOnly(true);
    EXPECT_EQ(Printed(u"2:21"_s), u"2:21"_s);
    EXPECT_EQ(Printed(u"2:22-2:23"_s), u"2:22-23"_s);
}

TEST_F(FormLocator, ExpandRangesWritesPage2InFull) {
    l.SetExpandRanges(true);
    l.SeparateLocator(u"123-5"_s);
    EXPECT_EQ(l.FormLocator(false, false), u"123-125"_s);
    EXPECT_EQ(l.Page2Val(), 125);
    EXPECT_EQ(Printed(u"100-05"_s), u"100-105"_s);
    EXPECT_EQ(Printed(u"/b1123/b0-/i14/i0"_s), u"/b1123/b0-/i1124/i0"_s);
}

TEST_F(FormLocator, PrintedFormNeedsASorter) {
    l.SeparateLocator(u"12"_s);
    l.SetSorting(nullptr);
    EXPECT_EQ(tests::ErrorOf([&] { l.FormLocator(false, false); }), platform::errObjectNotSet);
    EXPECT_EQ(l.FormLocator(true, false), u"12"_s);
}

struct RangeCheck {
    QString locator;
    bool valid;
};

class PageRangeIsValid : public ::testing::TestWithParam<RangeCheck> {};

TEST_P(PageRangeIsValid, Checks) {
    tests::KeyMaker maker;
    maker.locs.SeparateLocator(GetParam().locator);
    EXPECT_EQ(maker.locs.PageRangeIsValid(), GetParam().valid) << GetParam().locator.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locators, PageRangeIsValid,
    ::testing::Values(RangeCheck{u"12-15"_s, true}, RangeCheck{u"15-12"_s, false},
                      RangeCheck{u"12-12"_s, false}, RangeCheck{u"12a-12c"_s, true},
                      RangeCheck{u"12c-12a"_s, false}, RangeCheck{u"12"_s, true}));

TEST(ProcessAttribute, KnowsTheAttributeCodesOnly) {
    cLocators l;
    for (const QString& code : {u"/b1"_s, u"/b0"_s, u"/i1"_s, u"/u0"_s, u"/p1"_s, u"/s0"_s,
                                u"/c1"_s, u"/f9"_s, u"/f0"_s, u"/y3"_s, u"/y0"_s})
        EXPECT_TRUE(l.ProcessAttribute(code)) << code.toStdString();
    for (const QString& other : {u"/B1"_s, u"/y4"_s, u"/k1"_s, u"/b2"_s, u"b1"_s, u""_s, u"/b10"_s})
        EXPECT_FALSE(l.ProcessAttribute(other)) << other.toStdString();
}

} // namespace
