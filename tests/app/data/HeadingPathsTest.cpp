#include "app/data/HeadingPaths.h"
#include "tests/support/ErrorNumberOf.h"

#include <gtest/gtest.h>

using namespace TarnIndex;

namespace {

// {TAB} in the tables below is written as "|" and turned into TAB here.
QString T(const char* text) {
    return QString::fromUtf8(text).replace(u'|', u'\t');
}
QStringList L(std::initializer_list<const char*> levels) {
    QStringList list;
    for (const char* level : levels)
        list << QString::fromUtf8(level);
    return list;
}

} // namespace

TEST(HeadingPaths, TrimAndJoinGiveTheStoredForm) {
    struct Case {
        const char* entry;
        const char* trimmed;
    } cases[] = {{"", "|"},
                 {"|", "|"},
                 {"|||", "|"},
                 {"apple", "apple|"},
                 {"apple||", "apple|"},
                 {"apple|||", "apple|"},
                 {"|core", "|core|"},
                 {"a||seed|", "a||seed|"}};
    for (const auto& c : cases)
        EXPECT_EQ(TrimEntry(T(c.entry)), T(c.trimmed)) << c.entry;

    EXPECT_EQ(JoinEntry(L({"apple", "", ""})), T("apple|"));
    EXPECT_EQ(JoinEntry(L({"", "core"})), T("|core|"));
    EXPECT_EQ(JoinEntry({}), T("|"));
}

TEST(HeadingPaths, LevelsAndLevelText) {
    EXPECT_EQ(Levels(T("apple|core|")), 2);
    EXPECT_EQ(Levels(QString()), 0);
    EXPECT_EQ(Levels(T("a|b|c")), 2);
    EXPECT_EQ(LevelText(T("apple|core|"), 0), QStringLiteral("apple"));
    EXPECT_EQ(LevelText(T("apple|core|"), 1), QStringLiteral("core"));
    EXPECT_EQ(LevelText(T("apple|core|"), 2), QString());
    EXPECT_EQ(LevelText(T("apple|core|"), 3), QString());
    EXPECT_EQ(LevelText(QString(), 5), QString());
    EXPECT_EQ(tests::ErrorNumberOf([] { LevelText(T("apple|"), -1); }),
              platform::errSubscriptOutOfRange);
}

TEST(HeadingPaths, SplitInEverySizeMode) {
    struct Case {
        const char* entry;
        qint32 mode;
        int size;
        int subheadingLevels;
        QStringList levels;
    } cases[] = {
        {"a||seed|", smDropTrailingEmpty, 0, 1, L({"a", "", "seed"})},
        {"a||seed|", smTenLevels, 0, 1, L({"a", "", "seed", "", "", "", "", "", "", ""})},
        {"|||", smDropTrailingEmpty, 0, 1, L({""})},
        {"|", smDropTrailingEmpty, 0, 1, L({""})},
        {"", smDropTrailingEmpty, 0, 1, {}},
        {"", smTenLevels, 0, 1, L({"", "", "", "", "", "", "", "", "", ""})},
        {"apple|a|b|c|", smSubheadingLevels, 0, 2, L({"apple", "a", "b"})},
        {"apple|", smSubheadingLevels, 0, 3, L({"apple", "", "", ""})},
        {"apple|a|b|", smGivenSize, 1, 6, L({"apple", "a"})},
        {"apple|", smGivenSize, 2, 6, L({"apple", "", ""})},
        {"a|b|", 7, 0, 6, L({"a", "b", ""})},
        {"0|1|2|3|4|5|6|7|8|9|10|11|", smTenLevels, 0, 1,
         L({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitEntry(T(c.entry), c.mode, c.size, c.subheadingLevels), c.levels)
            << c.entry << " mode " << c.mode;
}

TEST(HeadingPaths, TrimToLevelAndMakeEntry) {
    EXPECT_EQ(TrimEntryToLevel(T("apple|core|seed|"), 1), T("apple|core"));
    EXPECT_EQ(TrimEntryToLevel(T("apple|"), 2), T("apple||"));
    EXPECT_EQ(TrimEntryToLevel(QString(), 2), QString());
    EXPECT_EQ(MakeEntry({}, {}, {}, {}, {}, {}, {}, {}, {}, {}), QString(9, u'\t'));
    EXPECT_EQ(MakeEntry(QStringLiteral("m"), QStringLiteral("s1"), {}, {}, {}, {}, {}, {}, {},
                        QStringLiteral("s9")),
              T("m|s1||||||||s9"));
}

TEST(HeadingPaths, ComparisonsAreExactAndBoundChecked) {
    const QStringList apple = L({"apple", "core"});
    const QStringList appleOnly = L({"apple"});
    const QStringList other = L({"Apple", "core"});
    const QStringList coded = L({"/b1apple/b0", "core"});

    EXPECT_FALSE(AllParentsMatch(apple, apple, 0));
    EXPECT_TRUE(AllParentsMatch(apple, apple, 1));
    EXPECT_FALSE(AllParentsMatch(apple, other, 1));
    EXPECT_FALSE(AllParentsMatch(apple, coded, 1));
    EXPECT_EQ(tests::ErrorNumberOf([&] { AllParentsMatch(apple, appleOnly, 3); }),
              platform::errSubscriptOutOfRange);

    EXPECT_FALSE(AllChidrenMatch(apple, L({"pear", "core", ""}), 1));
    EXPECT_TRUE(AllChidrenMatch(apple, L({"pear", "core"}), 1));
    EXPECT_TRUE(AllChidrenMatch(apple, other, 5));
    EXPECT_FALSE(AllChidrenMatch(apple, other, 0));

    EXPECT_FALSE(EntriesMatch(apple, appleOnly, -1));
    EXPECT_TRUE(EntriesMatch(apple, appleOnly, 0));
    EXPECT_TRUE(EntriesMatch({}, {}, -1));
    EXPECT_TRUE(EntriesMatch(apple, L({"apple", "core", "x"}), -1));
    EXPECT_FALSE(EntriesMatch(apple, other, 1));

    EXPECT_EQ(tests::ErrorNumberOf([&] { RecordsMatch(apple, appleOnly, -1); }),
              platform::errSubscriptOutOfRange);
    EXPECT_TRUE(RecordsMatch({}, appleOnly, -1));
    EXPECT_TRUE(RecordsMatch(apple, other, -2));
    EXPECT_TRUE(RecordsMatch(apple, appleOnly, 0));

    EXPECT_TRUE(SubheadingsAreEmpty(L({"apple", "", ""})));
    EXPECT_TRUE(SubheadingsAreEmpty(appleOnly));
    EXPECT_FALSE(SubheadingsAreEmpty(L({"apple", "", "x"})));
}

TEST(HeadingPaths, TextRoutines) {
    struct Case {
        const char* text;
        const char* removed;
    } codes[] = {{"/b1Apple/b0 /f2pie/f0 /k1x/k0", "Apple pie /k1x/k0"},
                 {"~/b1bold", "~bold"},
                 {"/y3red/y0 /nl /t1", "red /nl /t1"}};
    for (const auto& c : codes)
        EXPECT_EQ(RemoveAllCodes(QString::fromUtf8(c.text)), QString::fromUtf8(c.removed));

    EXPECT_EQ(ProcessAttributes(QStringLiteral("/b1/i1a/i0")), QStringLiteral("/b1/i1a/i0/b0"));
    EXPECT_EQ(ProcessAttributes(QStringLiteral("a/u0/b0")), QStringLiteral("/u1/b1a/u0/b0"));
    EXPECT_EQ(ProcessAttributes(QStringLiteral("/b1/i1/u1x")),
              QStringLiteral("/b1/i1/u1x/b0/i0/u0"));

    QString piped = QStringLiteral("a|b||c");
    EXPECT_EQ(RemovePipe(piped), QString());
    EXPECT_EQ(piped, QStringLiteral("abc"));

    EXPECT_EQ(SqlQuote(QStringLiteral("rock'n'roll")), QStringLiteral("rock''n''roll"));

    for (const char* yes : {"/b1", "/y0", "/f2", "/y3", "/c1"})
        EXPECT_TRUE(IsFormattingCode(QString::fromUtf8(yes))) << yes;
    for (const char* no : {"/b2", "/t1x", "b1", "/", "/nl", "/k1"})
        EXPECT_FALSE(IsFormattingCode(QString::fromUtf8(no))) << no;
}
