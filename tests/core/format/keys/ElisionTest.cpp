#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>

using Galley::cLocators;
using Galley::PageRunStyles;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Elision {
    PageRunStyles style;
    QString range;
    QString printed;
};

// The range parsed, shortened and formed as the index engine prints it.
QString Elided(tests::KeyMaker& maker, PageRunStyles style, const QString& range) {
    cLocators& l = maker.locs;
    l.SetPageRangeStyle(style);
    l.SeparateLocator(range);
    const qint32 value2 = l.Page2Val();
    l.ConflatePageRange();
    EXPECT_EQ(l.Page2Val(), value2) << "the second page keeps its value";
    return l.FormLocator(false, true);
}

class ConflatePageRange : public ::testing::TestWithParam<Elision> {};

TEST_P(ConflatePageRange, ShortensPage2) {
    tests::KeyMaker maker;
    EXPECT_EQ(Elided(maker, GetParam().style, GetParam().range), GetParam().printed)
        << GetParam().range.toStdString() << " style " << GetParam().style;
}

// Ranges each style shortens, keeps whole or leaves alone, with the range as printed.
INSTANTIATE_TEST_SUITE_P(Styles, ConflatePageRange,
                         ::testing::Values(Elision{Galley::rAggressive, u"123-125"_s, u"123-5"_s},
                                           Elision{Galley::rAggressive, u"123-133"_s, u"123-33"_s},
                                           Elision{Galley::rAggressive, u"98-102"_s, u"98-102"_s},
                                           Elision{Galley::rAggressive, u"123-23"_s, u"123-3"_s},
                                           Elision{Galley::rAggressive2, u"112-115"_s, u"112-15"_s},
                                           Elision{Galley::rAggressive2, u"123-125"_s, u"123-5"_s},
                                           Elision{Galley::rAggressive2, u"123-23"_s, u"123-23"_s},
                                           Elision{Galley::rChicago2, u"101-108"_s, u"101-8"_s},
                                           Elision{Galley::rChicago2, u"1103-1104"_s, u"1103-4"_s},
                                           Elision{Galley::rChicago, u"2787-2816"_s,
                                                   u"2787-2816"_s},
                                           Elision{Galley::rChicago, u"115-123"_s, u"115-123"_s},
                                           Elision{Galley::rChicago, u"1005-1008"_s, u"1005-8"_s},
                                           Elision{Galley::rNone, u"123-125"_s, u"123-125"_s},
                                           Elision{Galley::rAggressive, u"12"_s, u"12"_s},
                                           Elision{Galley::rCustom, u"123-125"_s, u"123-125"_s},
                                           Elision{Galley::rAggressive, u"/b1123/b0-/i1125/i0"_s,
                                                   u"/b1123/b0-/i15/i0"_s}));

// Page numbers past 32 bits saturate their values: page 2 is never rewritten from them.
INSTANTIATE_TEST_SUITE_P(
    SaturatedValues, ConflatePageRange,
    ::testing::Values(
        Elision{Galley::rNone, u"2147483647-2147483650"_s, u"2147483647-2147483650"_s},
        Elision{Galley::rAggressive, u"2147483640-2147483650"_s, u"2147483640-2147483650"_s},
        Elision{Galley::rAggressive2, u"99999999999-100000000005"_s, u"99999999999-100000000005"_s},
        Elision{Galley::rChicago2, u"3000000001-3000000008"_s, u"3000000001-3000000008"_s},
        Elision{Galley::rAggressive, u"2147483601-2147483608"_s, u"2147483601-8"_s}));

// The style manual's inclusive-number rules: both Chicago styles agree on these.
const QStringList kStayFull = {u"3-10"_s, u"71-72"_s, u"96-117"_s, u"100-104"_s, u"1100-1113"_s};
const QList<std::pair<QString, QString>> kShortened = {
    {u"101-108"_s, u"101-8"_s},        {u"808-833"_s, u"808-33"_s},  {u"1103-1104"_s, u"1103-4"_s},
    {u"321-328"_s, u"321-28"_s},       {u"498-532"_s, u"498-532"_s}, {u"1087-1089"_s, u"1087-89"_s},
    {u"11564-11615"_s, u"11564-615"_s}};

class StyleManual : public ::testing::TestWithParam<PageRunStyles> {};

TEST_P(StyleManual, InclusiveNumbers) {
    tests::KeyMaker maker;
    for (const QString& range : kStayFull)
        EXPECT_EQ(Elided(maker, GetParam(), range), range);
    for (const auto& [range, printed] : kShortened)
        EXPECT_EQ(Elided(maker, GetParam(), range), printed) << range.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Chicago, StyleManual,
                         ::testing::Values(Galley::rChicago, Galley::rChicago2));

TEST(StyleManualRules, CurrentRuleIsChicago2OlderFourDigitRuleIsChicago) {
    tests::KeyMaker maker;
    EXPECT_EQ(Elided(maker, Galley::rChicago2, u"1496-1500"_s), u"1496-500"_s);
    EXPECT_EQ(Elided(maker, Galley::rChicago2, u"12991-13001"_s), u"12991-3001"_s);
    EXPECT_EQ(Elided(maker, Galley::rChicago, u"1496-1500"_s), u"1496-1500"_s);
    EXPECT_EQ(Elided(maker, Galley::rChicago, u"12991-13001"_s), u"12991-13001"_s);
}

TEST(CustomRules, MinimumDigitsKeepLeadingZeros) {
    tests::KeyMaker maker;
    maker.locs.SetConflateDataFromString(u"1-9999:1:0:3"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"1001-1005"_s), u"1001-005"_s);
    EXPECT_EQ(maker.locs.Page2(), u"005"_s);
    EXPECT_EQ(maker.locs.Page2Val(), 1005);
    EXPECT_TRUE(maker.locs.PageRangeIsValid());
    // Repeated shortening gives the same text.
    maker.locs.ConflatePageRange();
    EXPECT_EQ(maker.locs.Page2(), u"005"_s);
}

TEST(CustomRules, RepeatOptionsCoverTheirBlocks) {
    tests::KeyMaker maker;
    // 1-9 repeated in hundreds: 101-109 ... 901-909, and 1101-1109 but not 1001-1009.
    maker.locs.SetConflateDataFromString(u"1-9:1:1:1"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"201-205"_s), u"201-5"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"1101-1105"_s), u"1101-5"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"1001-1005"_s), u"1001-1005"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"3-5"_s), u"3-5"_s);
    // In thousands only.
    maker.locs.SetConflateDataFromString(u"1001-1009:1:5:1"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"2003-2005"_s), u"2003-5"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"203-205"_s), u"203-205"_s);
    // An unrepeated rule covers its own span only; an empty rule text elides nothing.
    maker.locs.SetConflateDataFromString(u"100-199:2:0:1"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"123-125"_s), u"123-5"_s);
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"223-225"_s), u"223-225"_s);
    maker.locs.SetConflateDataFromString(QString());
    EXPECT_EQ(Elided(maker, Galley::rCustom, u"123-125"_s), u"123-125"_s);
}

TEST(Elision, RomanRangesKeepTheirValues) {
    tests::KeyMaker maker;
    maker.sorter->SetSortRoman(true);
    EXPECT_EQ(Elided(maker, Galley::rAggressive, u"xii-xv"_s), u"xii-xv"_s);
    EXPECT_EQ(maker.locs.Page2Val(), 15);
}

} // namespace
