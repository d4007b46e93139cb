#include "core/format/CompareKeys.h"
#include "core/format/SectionGroups.h"
#include "tests/core/format/keys/KeysTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

using Galley::CompareKeys;

using namespace Qt::Literals::StringLiterals;

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

struct Order {
    const char16_t* a;
    const char16_t* b;
    int expected;
};

class CompareKeysOrder : public ::testing::TestWithParam<Order> {};

TEST_P(CompareKeysOrder, OrdersAndIsAntisymmetric) {
    const Order o = GetParam();
    EXPECT_EQ(Sign(CompareKeys(o.a, o.b)), o.expected) << QString::fromUtf16(o.a).toStdString();
    EXPECT_EQ(Sign(CompareKeys(o.b, o.a)), -o.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CompareKeysOrder,
    ::testing::Values(
        // Letter case is ignored.
        Order{u"Apple", u"apple", 0}, Order{u"ÉLAN", u"élan", 0},
        // Accented letters sort with their base letters, before the next letter.
        Order{u"élan", u"emu", -1}, Order{u"éclair", u"eclipse", -1},
        Order{u"ångström", u"anglo", 1}, Order{u"zürich", u"zurichsee", -1},
        Order{u"øre", u"ost", -1}, Order{u"ﬁ", u"fi", 1},
        // Letter pairs: ß as ss, æ as ae, œ as oe, þ as th.
        Order{u"straße", u"strasse", 1}, Order{u"straße", u"strast", -1},
        Order{u"æther", u"afar", -1}, Order{u"æther", u"adz", 1}, Order{u"œuvre", u"of", -1},
        Order{u"þing", u"tin", -1},
        // Only accents apart: ordered, never equal.
        Order{u"resume", u"résumé", -1},
        // The characters of a key's make-up keep their code order.
        Order{u"new 3deal", u"newborn", -1}, Order{u"a  b", u"a b", -1},
        Order{u"00012.00000", u"00099.00000", -1}, Order{u"smith 1john", u"smith 2john", -1},
        Order{u"zz", u"zzzz", -1}, Order{u"abc", u"ab", 1}, Order{u"", u"a", -1}));

TEST(CompareKeys, SortsAConsistentTotalOrder) {
    QStringList keys = {u"b"_s, u"Á"_s,  u"a"_s, u"ä"_s, u"A"_s, u"ab"_s, u"Æ"_s, u"ae"_s, u"ss"_s,
                        u"ß"_s, u" a"_s, u"1"_s, u"É"_s, u"e"_s, u"~"_s,  u"ÿ"_s, u"y"_s,  u"zz"_s};
    std::sort(keys.begin(), keys.end(),
              [](const QString& x, const QString& y) { return CompareKeys(x, y) < 0; });
    for (qsizetype i = 0; i < keys.size(); ++i)
        for (qsizetype j = i; j < keys.size(); ++j)
            EXPECT_LE(CompareKeys(keys[i], keys[j]), 0)
                << keys[i].toStdString() << " / " << keys[j].toStdString();
}

// Headings run through the key builder, then ordered by the one key comparison.
QStringList SortedHeadings(tests::KeyMaker& maker, QStringList headings) {
    std::stable_sort(headings.begin(), headings.end(), [&](const QString& x, const QString& y) {
        return CompareKeys(maker.SortKey(x), maker.SortKey(y)) < 0;
    });
    return headings;
}

class SortOrder : public ::testing::Test {
protected:
    void SetUp() override {
        Galley::SectionGroups groups;
        groups.CreateDefaultSections();
        maker.sorter->UpdateSectionGroups(groups);
        maker.sorter->SetSubheadingLevels(0);
    }
    tests::KeyMaker maker;
};

struct StandardOrder {
    const char* method;
    void (*use)(Galley::Sorting&);
    QStringList ascending;
};

class StandardOrders : public SortOrder, public ::testing::WithParamInterface<StandardOrder> {};

TEST_P(StandardOrders, SortTheirListsInOrder) {
    GetParam().use(*maker.sorter);
    QStringList shuffled = GetParam().ascending;
    std::reverse(shuffled.begin(), shuffled.end());
    std::rotate(shuffled.begin(), shuffled.begin() + shuffled.size() / 2, shuffled.end());
    EXPECT_EQ(SortedHeadings(maker, shuffled), GetParam().ascending) << GetParam().method;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StandardOrders,
    ::testing::Values(StandardOrder{"word by word",
                                    tests::UseWordByWord,
                                    {u"New, Arthur"_s, u"New Deal"_s, u"New Hampshire"_s,
                                     u"new to me"_s, u"newborn"_s, u"Newcastle"_s, u"News"_s}},
                      StandardOrder{"letter by letter",
                                    tests::UseLetterByLetter,
                                    {u"New, Arthur"_s, u"newborn"_s, u"Newcastle"_s, u"New Deal"_s,
                                     u"New Hampshire"_s, u"News"_s, u"new to me"_s}},
                      StandardOrder{"word by word",
                                    tests::UseWordByWord,
                                    {u"Le Jeune"_s, u"Le Pan"_s, u"Leacock"_s, u"Leechman"_s}},
                      StandardOrder{"letter by letter",
                                    tests::UseLetterByLetter,
                                    {u"Leacock"_s, u"Leechman"_s, u"Le Jeune"_s, u"Le Pan"_s}}));

TEST_F(SortOrder, AccentedHeadingsFileWithTheirBaseLetters) {
    tests::UseWordByWord(*maker.sorter);
    const QStringList expected = {u"Ecclesiastes"_s, u"Éclair"_s, u"eclipse"_s,  u"École normale"_s,
                                  u"Ecology"_s,      u"Eden"_s,   u"Ødegaard"_s, u"Oder"_s,
                                  u"Zola"_s,         u"Zürich"_s};
    QStringList shuffled = expected;
    std::reverse(shuffled.begin(), shuffled.end());
    EXPECT_EQ(SortedHeadings(maker, shuffled), expected);
    // Accented and plain initials fall in the same alphabetic section.
    EXPECT_EQ(maker.SortKey(u"Éclair"_s).left(2), maker.SortKey(u"eclipse"_s).left(2));
}

} // namespace
