#include "core/format/Locators.h"
#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>
#include <limits>

using Galley::Locators;
using namespace Qt::Literals::StringLiterals;

namespace {

enum Options { None = 0, Count = 1, Consume = 2, Combine = 4 };

// Parses each locator and merges it into the list, as the index engine does for one heading.
class LocatorList {
public:
    explicit LocatorList(int options, bool sortRoman = false) {
        list.SetCountDuplicates(options & Count);
        list.SetConsumePagesInRange(options & Consume);
        list.SetCombineSeriesIntoRange(options & Combine);
        maker.sorter->SetSortRoman(sortRoman);
    }
    void Add(const QString& text) {
        Galley::cLocators& l = maker.locs;
        l.SeparateLocator(text);
        Galley::SectionLabels labels;
        for (int i = 1; i <= 9; ++i)
            labels[i] = l.SectionLabel1(i);
        list.Add(text, labels, l.Page1(), l.Page1Prefix(), l.Page1Suffix(), l.IsRomanPage(),
                 l.Page2(), l.Page2Prefix(), l.Page2Suffix(), l.DashStyle()->All());
    }
    // The list written out: "-" after a range start, ", " between the others.
    QString Written() const {
        QString out;
        for (qint32 i = 1; i <= list.Count(); ++i) {
            const auto& loc = *list.Item(i);
            out += loc.Head() + loc.Page() + loc.Tail();
            if (i < list.Count()) out += loc.Run() == Galley::StartOfRange ? u"-"_s : u", "_s;
        }
        return out;
    }
    tests::KeyMaker maker;
    Locators list;
};

struct Merge {
    int options;
    QStringList locators;
    QString written;
};

class AddLocators : public ::testing::TestWithParam<Merge> {};

TEST_P(AddLocators, Merges) {
    LocatorList l(GetParam().options);
    for (const QString& text : GetParam().locators)
        l.Add(text);
    EXPECT_EQ(l.Written(), GetParam().written) << GetParam().locators.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locators, AddLocators,
    ::testing::Values(Merge{None, {u"12"_s, u"12"_s, u"15"_s}, u"12, 15"_s},
                      Merge{
                          Count | Consume | Combine, {u"12"_s, u"15"_s, u"12"_s}, u"12, 15, 12"_s},
                      Merge{None, {u"10-20"_s, u"15"_s}, u"10-20, 15"_s},
                      // Consuming pages inside the preceding range.
                      Merge{Consume, {u"12"_s, u"12-15"_s}, u"12-15"_s},
                      Merge{Consume, {u"10-20"_s, u"15"_s}, u"10-20"_s},
                      Merge{Consume, {u"10-20"_s, u"12-15"_s}, u"10-20"_s},
                      Merge{Consume, {u"10-20"_s, u"15-25"_s}, u"10-25"_s},
                      Merge{Consume, {u"10-20"_s, u"21-25"_s}, u"10-20, 21-25"_s},
                      Merge{Consume, {u"10-20"_s, u"15a"_s}, u"10-20, 15a"_s},
                      Merge{Consume, {u"p. 10-20"_s, u"p. 15"_s}, u"p. 10-20, p. 15"_s},
                      Merge{Consume | Combine, {u"10-20"_s, u"15"_s}, u"10-20"_s},
                      // A page before the range's start is not inside it.
                      Merge{Consume, {u"10-20"_s, u"5"_s}, u"10-20, 5"_s},
                      Merge{Consume, {u"10-20"_s, u"2-5"_s}, u"10-20, 2-5"_s},
                      // Joining series into ranges.
                      Merge{Combine, {u"10"_s, u"11"_s, u"12"_s}, u"10-12"_s},
                      Merge{Combine, {u"10"_s, u"12"_s}, u"10, 12"_s},
                      Merge{Combine, {u"9"_s, u"10-15"_s}, u"9-15"_s},
                      Merge{Combine, {u"10"_s, u"10-15"_s}, u"10-15"_s},
                      Merge{Combine, {u"10-20"_s, u"21-25"_s}, u"10-25"_s},
                      Merge{Combine, {u"10-20"_s, u"12-15"_s}, u"10-20"_s},
                      Merge{Combine, {u"10-20"_s, u"15"_s}, u"10-20"_s},
                      Merge{Combine, {u"10-20"_s, u"21"_s}, u"10-21"_s},
                      Merge{Combine, {u"p. 10"_s, u"11"_s}, u"p. 10, 11"_s},
                      Merge{Combine, {u"10-20"_s, u"5"_s}, u"10-20, 5"_s}));

TEST(LocatorsList, CountsDuplicatesOfTheLastLocator) {
    LocatorList l(Count);
    for (const QString& t : {u"12"_s, u"12"_s, u"15"_s})
        l.Add(t);
    ASSERT_EQ(l.list.Count(), 2);
    EXPECT_EQ(l.list.Item(1)->Count(), 2);
    EXPECT_EQ(l.list.Item(2)->Count(), 1);
}

TEST(LocatorsList, DuplicateCountsPassSixteenBitsAndSaturate) {
    Locators list;
    list.SetCountDuplicates(true);
    const Galley::SectionLabels none;
    const auto add = [&] { list.Add(u"12"_s, none, u"12"_s, {}, {}, false, {}, {}, {}, {}); };
    for (int i = 0; i < 40000; ++i)
        add();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1)->Count(), 40000);
    list.Item(1)->SetCount(std::numeric_limits<qint32>::max());
    add();
    EXPECT_EQ(list.Item(1)->Count(), std::numeric_limits<qint32>::max());
}

TEST(LocatorsList, RangesCarryRunsValuesAndTheDashStyle) {
    LocatorList l(Combine);
    l.Add(u"10"_s);
    l.Add(u"11"_s);
    l.Add(u"12"_s);
    ASSERT_EQ(l.list.Count(), 2);
    EXPECT_EQ(l.list.Item(1)->Run(), Galley::StartOfRange);
    EXPECT_EQ(l.list.Item(2)->Run(), Galley::EndOfRange);
    EXPECT_EQ(l.list.Item(2)->Page(), u"12"_s);
    EXPECT_EQ(l.list.Item(2)->Value(), 12);
    LocatorList r(None);
    r.Add(u"3/b1-/b07"_s);
    EXPECT_TRUE(r.list.Item(1)->DashStyle().isEmpty());
    TarnTextbox::iStyle dash;
    dash.SetAll(r.list.Item(2)->DashStyle());
    EXPECT_TRUE(dash.Bold());
}

TEST(LocatorsList, RomanPages) {
    LocatorList l(Consume, true);
    l.Add(u"xii-xv"_s);
    l.Add(u"xiii"_s);
    EXPECT_EQ(l.Written(), u"xii-xv"_s);
    EXPECT_EQ(l.list.Item(2)->Value(), 15);
    EXPECT_TRUE(l.list.Item(1)->IsRoman());
    // A roman page that is not a valid numeral has the value 0.
    Locators list;
    Galley::SectionLabels none;
    list.Add(u"ic"_s, none, {}, u"ic"_s, {}, true, {}, {}, {}, {});
    EXPECT_EQ(list.Item(1)->Value(), 0);
}

TEST(LocatorsList, SectionsTakePartUpToMaxSections) {
    Locators list;
    list.SetConsumePagesInRange(true);
    Galley::SectionLabels one, two;
    one[1] = u"I"_s;
    two[1] = u"II"_s;
    list.Add(u"I:10-20"_s, one, u"10"_s, {}, {}, false, u"20"_s, {}, {}, {});
    list.Add(u"II:15"_s, two, u"15"_s, {}, {}, false, {}, {}, {}, {});
    EXPECT_EQ(list.Count(), 3);
    list.SetMaxSections(0);
    list.Add(u"III:16"_s, one, u"16"_s, {}, {}, false, {}, {}, {}, {});
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Item(4)->Section(1), QString());
    list.SetMaxSections(10);
    EXPECT_EQ(
        tests::ErrorOf([&] { list.Add(u"17"_s, one, u"17"_s, {}, {}, false, {}, {}, {}, {}); }),
        platform::errSubscriptOutOfRange);
}

TEST(LocatorsList, PositionsAndIdentity) {
    Locators list;
    Galley::SectionLabels none;
    const auto a = list.Add(u"1"_s, none, u"1"_s, {}, {}, false, {}, {}, {}, {});
    const auto c =
        list.InsertAfter(1, u"3"_s, none, u"3"_s, {}, {}, 3, false, 1, Galley::NotARange);
    const auto b =
        list.InsertBefore(2, u"2"_s, none, u"2"_s, {}, {}, 2, false, 1, Galley::NotARange);
    EXPECT_EQ(list.IndexOf(a), 1);
    EXPECT_EQ(list.IndexOf(b), 2);
    EXPECT_EQ(list.IndexOf(c), 3);
    EXPECT_EQ(list.IndexOf(std::make_shared<Galley::Locator>(*a)), 0);
    EXPECT_EQ(tests::ErrorOf([&] { list.Item(4); }), platform::errSubscriptOutOfRange);
    EXPECT_EQ(tests::ErrorOf([&] {
                  list.InsertAfter(0, {}, none, {}, {}, {}, 0, false, 1, Galley::NotARange);
              }),
              platform::errSubscriptOutOfRange);
    qint32 seen = 0;
    for (const auto& loc : list)
        EXPECT_EQ(loc->Value(), ++seen);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    Galley::Locator loc;
    loc.SetSection(10, u"x"_s);
    EXPECT_EQ(loc.Section(10), QString());
    loc.SetSection(9, u"x"_s);
    EXPECT_EQ(loc.SectionsArray()[9], u"x"_s);
}

} // namespace
