#include "core/format/Numerals.h"
#include "core/format/Locators.h"
#include "core/format/Sorting.h"
#include "tests/core/format/FormatTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

using Galley::Sorting;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Roman, ArabicToRomanAndBackAreInverseFor1To3999) {
    for (int n = 1; n <= 3999; ++n) {
        const QString roman = Sorting::ArabicToRoman(n);
        ASSERT_EQ(Sorting::RomanToArabic(roman), QString::number(n)) << roman.toStdString();
        ASSERT_EQ(Sorting::RomanToArabic(roman.toUpper()), QString::number(n));
    }
}

struct RomanForm {
    int value;
    const char* roman;
};

class RomanStandardForms : public ::testing::TestWithParam<RomanForm> {};

TEST_P(RomanStandardForms, Match) {
    EXPECT_EQ(Sorting::ArabicToRoman(GetParam().value), QString::fromLatin1(GetParam().roman));
}

INSTANTIATE_TEST_SUITE_P(Sorting, RomanStandardForms,
                         ::testing::Values(RomanForm{1, "i"}, RomanForm{4, "iv"},
                                           RomanForm{9, "ix"}, RomanForm{14, "xiv"},
                                           RomanForm{40, "xl"}, RomanForm{90, "xc"},
                                           RomanForm{400, "cd"}, RomanForm{444, "cdxliv"},
                                           RomanForm{1994, "mcmxciv"}, RomanForm{1999, "mcmxcix"},
                                           RomanForm{3999, "mmmcmxcix"},
                                           RomanForm{9999, "mmmmmmmmmcmxcix"}, RomanForm{0, ""},
                                           RomanForm{10000, ""}, RomanForm{-1, ""}));

struct RomanReading {
    QString text;
    QString value;
};

class RomanToArabicReading : public ::testing::TestWithParam<RomanReading> {};

TEST_P(RomanToArabicReading, Reads) {
    EXPECT_EQ(Sorting::RomanToArabic(GetParam().text), GetParam().value);
    // The locator list offers the same conversion.
    EXPECT_EQ(Galley::Locators::RomanToArabic(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Sorting, RomanToArabicReading,
    ::testing::Values(RomanReading{u""_s, u"0"_s}, RomanReading{u"MCMXCIX"_s, u"1999"_s},
                      RomanReading{u"mm"_s, u"2000"_s}, RomanReading{u"im"_s, u""_s},
                      RomanReading{u"iiii"_s, u"4"_s}, RomanReading{u"vv"_s, u"10"_s},
                      RomanReading{u"mix"_s, u"1009"_s}, RomanReading{u"abc"_s, u""_s},
                      RomanReading{u"ivx"_s, u""_s}, RomanReading{u"xiv "_s, u""_s}));

TEST(Roman, RecognisesNumeralsAndTheirCharacters) {
    EXPECT_FALSE(Sorting::IsARomanNumeral(u""_s));
    EXPECT_TRUE(Sorting::IsARomanNumeral(u"civil"_s));
    EXPECT_FALSE(Sorting::IsARomanNumeral(u"Civil"_s));
    EXPECT_TRUE(Sorting::IsARomanNumeralChar(u"X"_s));
    EXPECT_FALSE(Sorting::IsARomanNumeralChar(u"a"_s));
}

TEST(Roman, ParseForRomanMarksNumberSignNumerals) {
    EXPECT_EQ(Sorting::ParseForRoman(u"#xiv"_s), u"/y1xiv/y0/y200014/y0"_s);
    EXPECT_EQ(Sorting::ParseForRoman(u"see #iv and #abc #"_s),
              u"see /y1iv/y0/y200004/y0 and #abc #"_s);
    EXPECT_EQ(Sorting::ParseForRomanNumerals(u"page xiv"_s), u"page {14|000014}"_s);
    EXPECT_EQ(Sorting::ParseForRomanNumerals(u"Chapter"_s), u"{100|000100}hapter"_s);
    EXPECT_EQ(Sorting::ParseForRomanNumerals(u"{a|b}"_s), u"{a|b}"_s);
}

TEST(Numbers, DigitTests) {
    EXPECT_TRUE(Sorting::IsInteger(u"0123"_s));
    EXPECT_FALSE(Sorting::IsInteger(u""_s));
    EXPECT_FALSE(Sorting::IsInteger(u"12a"_s));
    EXPECT_TRUE(Sorting::IsIntegerdigit(u"7"_s));
    EXPECT_FALSE(Sorting::IsIntegerdigit(u""_s));
    EXPECT_FALSE(Sorting::IsIntegerdigit(u"a"_s));
    EXPECT_TRUE(Sorting::IsNumberDigit(u"."_s));
    EXPECT_FALSE(Sorting::IsNumberDigit(u","_s));
}

TEST(Numbers, ZeroPaddedTakesEveryValue) {
    EXPECT_EQ(Galley::ZeroPadded(7, 3), u"007"_s);
    EXPECT_EQ(Galley::ZeroPadded(-7, 3), u"-007"_s);
    EXPECT_EQ(Galley::ZeroPadded(123456, 2), u"123456"_s);
    EXPECT_EQ(Galley::ZeroPadded(std::numeric_limits<qint64>::min(), 2), u"-9223372036854775808"_s);
    EXPECT_EQ(Galley::ZeroPadded(std::numeric_limits<qint64>::max(), 25),
              u"0000009223372036854775807"_s);
}

TEST(Numbers, NumberKeysOrderByValueAtAnyLength) {
    EXPECT_EQ(Galley::NumberKey(u"23"), u"00223"_s);
    EXPECT_EQ(Galley::NumberKey(u"00023"), u"00223"_s);
    EXPECT_EQ(Galley::NumberKey(u"0"), u"000"_s);
    EXPECT_EQ(Galley::NumberKey(u""), u"000"_s);
    const QStringList ascending = {u"0"_s,
                                   u"9"_s,
                                   u"10"_s,
                                   u"99999"_s,
                                   u"123456"_s,
                                   u"2147483647"_s,
                                   u"2147483648"_s,
                                   u"9999999999"_s,
                                   u"10000000000"_s,
                                   u"18446744073709551616"_s,
                                   QString(200, u'9')};
    for (qsizetype i = 0; i + 1 < ascending.size(); ++i)
        EXPECT_LT(Galley::NumberKey(ascending[i]), Galley::NumberKey(ascending[i + 1]))
            << ascending[i].toStdString();
}

struct PageValueCase {
    QString text;
    qint32 value;
};

class PageValues : public ::testing::TestWithParam<PageValueCase> {};

TEST_P(PageValues, OnlyDigitsMakeANumber) {
    EXPECT_EQ(Galley::PageNumberValue(GetParam().text), GetParam().value)
        << GetParam().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Numerals, PageValues,
                         ::testing::Values(PageValueCase{u"12"_s, 12}, PageValueCase{u"12d3"_s, 12},
                                           PageValueCase{u"1E5"_s, 1}, PageValueCase{u"12.7"_s, 12},
                                           PageValueCase{u"  007a"_s, 7},
                                           PageValueCase{u"abc"_s, 0},
                                           PageValueCase{u"99999999999999999999"_s, 2147483647},
                                           PageValueCase{u"-5"_s, -5}));

} // namespace
