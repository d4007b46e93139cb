#include "core/format/CompareKeys.h"
#include "platform/runtime/DateSerial.h"
#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>

using Galley::Sorting;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fixes "now" for a test; the system clock comes back after it.
class ClockGuard {
public:
    explicit ClockGuard(int year) {
        platform::SetClock([year] { return QDateTime(QDate(year, 6, 15), QTime(12, 0)); });
    }
    ~ClockGuard() { platform::SetClock({}); }
};

TEST(Dates, IsDay) {
    QString dy;
    EXPECT_TRUE(Sorting::IsDay(u"31"_s, dy));
    EXPECT_EQ(dy, u"31"_s);
    EXPECT_TRUE(Sorting::IsDay(u"7"_s, dy));
    EXPECT_EQ(dy, u"07"_s);
    dy = u"unchanged"_s;
    for (const QString& no : {u"32"_s, u"007"_s, u"0"_s, u"00"_s, u"x"_s, u""_s})
        EXPECT_FALSE(Sorting::IsDay(no, dy)) << no.toStdString();
    EXPECT_EQ(dy, u"unchanged"_s);
}

TEST(Dates, IsMonth) {
    QString mon;
    bool isChar = false;
    EXPECT_TRUE(Sorting::IsMonth(u"DECEMBER"_s, mon, isChar));
    EXPECT_EQ(mon, u"12"_s);
    EXPECT_TRUE(isChar);
    EXPECT_TRUE(Sorting::IsMonth(u"12"_s, mon, isChar));
    EXPECT_EQ(mon, u"12"_s);
    EXPECT_FALSE(isChar);
    EXPECT_TRUE(Sorting::IsMonth(u"may"_s, mon, isChar));
    EXPECT_EQ(mon, u"05"_s);
    EXPECT_TRUE(isChar);
    EXPECT_TRUE(Sorting::IsMonth(u"5"_s, mon, isChar));
    EXPECT_EQ(mon, u"05"_s);
    EXPECT_FALSE(isChar);
    for (const QString& no : {u"sept"_s, u"13"_s, u"0"_s, u"septembers"_s})
        EXPECT_FALSE(Sorting::IsMonth(no, mon, isChar)) << no.toStdString();
}

struct YearCase {
    QString text;
    bool isYear;
    QString year;
};

class IsYearWithoutCurrentCentury : public ::testing::TestWithParam<YearCase> {};

TEST_P(IsYearWithoutCurrentCentury, Reads) {
    Sorting s;
    s.SetAssumeCurrCentury(false);
    QString yr = u"unchanged"_s;
    EXPECT_EQ(s.IsYear(GetParam().text, yr), GetParam().isYear);
    EXPECT_EQ(yr, GetParam().isYear ? GetParam().year : u"unchanged"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, IsYearWithoutCurrentCentury,
    ::testing::Values(YearCase{u"97"_s, true, u"1997"_s}, YearCase{u"05"_s, true, u"2005"_s},
                      YearCase{u"21"_s, true, u"1921"_s}, YearCase{u"999"_s, true, u"0999"_s},
                      YearCase{u"2998"_s, true, u"2998"_s}, YearCase{u"2999"_s, false, {}},
                      YearCase{u"099"_s, false, {}}, YearCase{u"in"_s, false, {}},
                      YearCase{u"1a"_s, false, {}}, YearCase{u"7"_s, false, {}},
                      YearCase{u"19970"_s, false, {}}));

TEST(Dates, TwoYearWindowsWhenTheLowerEndIsAboveTheUpper) {
    Sorting s;
    s.SetAssumeCurrCentury(false);
    s.SetDateGreaterThan(50);
    s.SetDateLessThan(10);
    QString yr;
    ASSERT_TRUE(s.IsYear(u"55"_s, yr));
    EXPECT_EQ(yr, u"1955"_s);
    ASSERT_TRUE(s.IsYear(u"05"_s, yr));
    EXPECT_EQ(yr, u"1905"_s);
    ASSERT_TRUE(s.IsYear(u"30"_s, yr));
    EXPECT_EQ(yr, u"2030"_s);
}

TEST(Dates, CurrentCenturyComesFromTheClock) {
    ClockGuard clock(2131);
    Sorting s;
    QString yr;
    ASSERT_TRUE(s.IsYear(u"97"_s, yr));
    EXPECT_EQ(yr, u"2197"_s);
    tests::KeyMaker maker;
    maker.sorter->SetSortDates(true);
    EXPECT_EQ(maker.Piece(u"June 3"_s), u"21310603"_s);
}

struct DateHeading {
    QString heading;
    QString piece;
};

class DateStepInHeadings : public ::testing::TestWithParam<DateHeading> {};

TEST_P(DateStepInHeadings, GivesTheDateValue) {
    tests::KeyMaker maker;
    maker.sorter->SetSortDates(true);
    maker.sorter->SetAssumeCurrCentury(false);
    EXPECT_EQ(maker.Piece(GetParam().heading), GetParam().piece);
}

INSTANTIATE_TEST_SUITE_P(Dates, DateStepInHeadings,
                         ::testing::Values(DateHeading{u"12/05/97"_s, u"19971205"_s},
                                           DateHeading{u"3 June 1997"_s, u"19970603"_s},
                                           DateHeading{u"June 1997"_s, u"19970600"_s},
                                           DateHeading{u"June 3"_s, u"19970603"_s},
                                           DateHeading{u"late June"_s, u"late 19970600"_s},
                                           DateHeading{u"12/05"_s, u"19971205"_s},
                                           DateHeading{u"March 4 1990"_s, u"19900304"_s},
                                           DateHeading{u"no date here"_s, u"no date here"_s},
                                           // Only the first date of a text is converted.
                                           DateHeading{u"May 1990 to May 1991"_s,
                                                       u"19900500 to May 1991"_s}));

TEST(Dates, ManyTokensDoNotFail) {
    tests::KeyMaker maker;
    maker.sorter->SetSortDates(true);
    maker.sorter->SetAssumeCurrCentury(false);
    QString heading = u"June 1997"_s;
    for (int i = 0; i < 500; ++i)
        heading += u" x"_s;
    EXPECT_TRUE(maker.Piece(heading).startsWith(u"19970600 x x"_s));
}

TEST(Dates, LocatorModeTakesMonthAndYearFirst) {
    tests::KeyMaker maker;
    maker.sorter->SetAssumeCurrCentury(false);
    maker.locs.Section(1)->SetEnabled(true);
    maker.locs.Section(1)->SetInputDelim(u";"_s);
    // A date label of a mixed-type section: "12/05" is December 2005 in a locator.
    EXPECT_EQ(maker.PageKey(u"12/05;7"_s), u"20051200"_s + QString(9, u' ') + u"0017"_s);
}

TEST(Numbers, NumberStepGivesAHiddenSortValue) {
    tests::KeyMaker maker;
    maker.sorter->SetSortArabic(true);
    EXPECT_EQ(maker.Piece(u"Route 66"_s), u"Route 00266.00000"_s);
    EXPECT_EQ(maker.Piece(u"Version 12.5 notes"_s), u"Version 00212.50000 notes"_s);
    EXPECT_EQ(maker.Piece(u"Pi 3.141592"_s), u"Pi 0013.14159"_s);
    EXPECT_EQ(maker.Piece(u"Almost 9.999995"_s), u"Almost 00210.00000"_s);
    EXPECT_EQ(Sorting::FormatNumber(u"7"_s), u"/y17/y0/y20017.00000/y0"_s);
    EXPECT_EQ(Sorting::FormatNumber(u"-12.5"_s), u"/y1-12.5/y0/y2-00212.50000/y0"_s);
}

TEST(Numbers, NumbersSortByValueWhateverTheirLength) {
    tests::KeyMaker maker;
    maker.sorter->SetSortArabic(true);
    tests::UseWordByWord(*maker.sorter);
    const QStringList ascending = {u"Route 9"_s,
                                   u"Route 66"_s,
                                   u"Route 99999"_s,
                                   u"Route 123456"_s,
                                   u"Route 2147483647"_s,
                                   u"Route 4294967296"_s,
                                   u"Route 9999999999.5"_s,
                                   u"Route 12345678901"_s,
                                   u"Route 99999999999999999999.99999"_s,
                                   u"Route 99999999999999999999.999995"_s,
                                   u"Route "_s + QString(60, u'9')};
    for (qsizetype i = 0; i + 1 < ascending.size(); ++i)
        EXPECT_LT(Galley::CompareKeys(maker.Piece(ascending[i]), maker.Piece(ascending[i + 1])), 0)
            << ascending[i].toStdString();
}

} // namespace
