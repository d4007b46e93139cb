#include "IndexFixture.h"

#include "core/format/CompareKeys.h"
#include "platform/runtime/Error.h"
#include "tests/support/ErrorNumberOf.h"

#include <random>

using namespace TarnIndex;

namespace {

struct Rec {
    qint32 record;
    QStringList levels;
    QString sortKey;
};

} // namespace

class EntrySearch : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        App::DB() = db;
    }
    void TearDown() override {
        App::DB().reset();
        IndexFixture::TearDown();
    }
    TNP7Recordset& View() { return *db->PreviewRS(); }
    QString LevelKey(const QString& text, int level, bool seek) {
        return sorting->SortField(text, Galley::HeadingLevels(level), false, seek);
    }
    // The records in the sorted view's order.
    std::vector<Rec> Sorted() {
        View().Requery();
        std::vector<Rec> recs;
        for (View().MoveFirst(); !View().EOF_(); View().MoveNext())
            recs.push_back(
                {View().Record(), SplitEntry(View().Entry(), smTenLevels, 0, 1), View().SortKey()});
        return recs;
    }
    // The first record in sorted order that fits every typed level by key prefix (keys equal
    // but for letter case), the deepest one with a non-empty key.
    qint32 ExactOracle(const std::vector<Rec>& recs, const QString& entry, bool seek) {
        const LevelArray typed = SplitEntry(entry, smDropTrailingEmpty, 0, 1);
        const int n = int(typed.size()) - 1;
        for (const Rec& rec : recs) {
            bool fits = true;
            for (int i = 0; i <= n && fits; ++i) {
                const QString k = LevelKey(typed.at(i), i, seek);
                const QString r = LevelKey(rec.levels.at(i), i, seek);
                fits = Galley::CompareKeys(r.left(k.size()), k) == 0 && (i == 0 || !r.isEmpty());
            }
            if (fits) return rec.record;
        }
        return 0;
    }
    void AddGenerated() {
        const char* words[] = {"ap",   "apple", "Apple", "apricot", "banana", "cherry",
                               "core", "cover", "co",    "date",    "o'neil"};
        std::mt19937 random(7);
        std::uniform_int_distribution<int> word(0, int(std::size(words)) - 1);
        std::uniform_int_distribution<int> depth(1, 3);
        for (int r = 0; r < 60; ++r) {
            QStringList levels;
            for (int d = depth(random); d > 0; --d)
                levels.append(QString::fromUtf8(words[word(random)]));
            Grid().AddEntry(levels.join(u'\t'), QString::number(r + 1));
        }
    }
    QStringList Queries() {
        return {"apple",          "app",         "ap",           "Apple",        "apricot",
                "apple\tco",      "apple\tcore", "Apple\tCOVER", "banana\tdate", "apple\t\tseed",
                "cherry\tap\tba", "o'neil",      "o'neil\tco",   "zebra",        "co\tco\tco",
                "date\t"};
    }
};

TEST_F(EntrySearch, ExactSearchesMatchTheBruteForceOracle) {
    AddGenerated();
    const std::vector<Rec> recs = Sorted();
    for (const QString& query : Queries()) {
        SCOPED_TRACE(query.toStdString());
        for (const bool seekForm : {true, false}) {
            const qint32 expected = ExactOracle(recs, query, seekForm);
            bool exactOnly = true;
            const bool found = seekForm ? View().GotoClosestEntry(query, exactOnly)
                                        : View().SeekEntryForSeekXrefCheck(query);
            EXPECT_EQ(found, expected != 0);
            if (found) {
                EXPECT_EQ(View().Record(), expected);
            }
        }
    }
}

TEST_F(EntrySearch, FindClosestEntryOfAMainHeadingIsTheFirstKeyAtOrAfterIt) {
    AddGenerated();
    const std::vector<Rec> recs = Sorted();
    for (const QString& query : Queries()) {
        if (query.contains(u'\t')) continue;
        SCOPED_TRACE(query.toStdString());
        const QString key = sorting->MakeSortKey(query, QString(), *locators);
        QString expected;
        for (const Rec& rec : recs)
            if (Galley::CompareKeys(rec.sortKey, key) >= 0) {
                expected = rec.sortKey;
                break;
            }
        const qint32 found = View().FindClosestEntry(query);
        if (expected.isEmpty()) {
            EXPECT_EQ(found, 0);
            continue;
        }
        ASSERT_TRUE(View().FindRecord(found));
        EXPECT_EQ(View().SortKey(), expected);
    }
}

TEST_F(EntrySearch, FindClosestEntryIgnoresLetterCaseOfTheTypedText) {
    const auto numbers =
        Add({{"apple|a", "1"}, {"apple|cherry", "2"}, {"apple|date", "3"}, {"banana", "4"}});
    EXPECT_EQ(View().FindClosestEntry(QStringLiteral("apple\tco")), numbers[2]);
    EXPECT_EQ(View().FindClosestEntry(QStringLiteral("Apple\tco")), numbers[2]);
    EXPECT_EQ(View().FindClosestEntry(QStringLiteral("APPLE\tCh")), numbers[1]);
    EXPECT_EQ(View().FindClosestEntry(QString()), 0);
}

TEST_F(EntrySearch, ClosestCandidateWhenNotExactOnly) {
    const auto numbers = Add(
        {{"apple|banana|x", "1"}, {"apple|banana|y", "2"}, {"apple|date", "3"}, {"berry", "4"}});
    View().Requery();
    bool exactOnly = true;
    EXPECT_FALSE(View().GotoClosestEntry(QStringLiteral("apple\tcherry"), exactOnly));
    exactOnly = false;
    EXPECT_TRUE(View().GotoClosestEntry(QStringLiteral("apple\tcherry"), exactOnly));
    EXPECT_EQ(View().Record(), numbers[0]);
    EXPECT_FALSE(View().GotoClosestEntry(QString(), exactOnly));
}

TEST_F(EntrySearch, WrongViewOrderIsRefusedWithAMessage) {
    Add({{"apple", "1"}});
    Grid().SetSortMethod(smAsEntered);
    prompts.ExpectMessage();
    bool exactOnly = true;
    EXPECT_FALSE(Grid().GotoClosestEntry(QStringLiteral("apple"), exactOnly));
    prompts.ExpectMessage();
    EXPECT_FALSE(Grid().SeekEntryForSeekXrefCheck(QStringLiteral("apple")));
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("Sort mode must be smSorted in order to use "
                             "SeekEntryForSeekXrefCheck"));
}

TEST_F(EntrySearch, ExactEntryAndKeyFindsQuoteTheirValues) {
    const auto numbers = Add({{"o'neil", "12"}, {"apple", "12"}});
    View().Requery();
    EXPECT_TRUE(View().GotoExactEntry(QStringLiteral("o'neil\t"), QStringLiteral("12")));
    EXPECT_EQ(View().Record(), numbers[0]);
    EXPECT_FALSE(View().GotoExactEntry(QStringLiteral("apple"), QStringLiteral("12")));
    EXPECT_FALSE(View().GotoExactEntry(QStringLiteral("x' OR 'a'='a"), QStringLiteral("12")));
    EXPECT_TRUE(View().xSeekExactEntry(QStringLiteral("o'neil")));
    EXPECT_EQ(View().Record(), numbers[0]);
    bool seek = false;
    const QString pageKey = sorting->MakePageKey(QStringLiteral("12"), *locators, seek);
    EXPECT_TRUE(View().FindByPageKey(QStringLiteral("="), pageKey));
    EXPECT_FALSE(View().FindByPageKey(QStringLiteral("= '' OR 1=1 OR"), pageKey));
    EXPECT_EQ(tests::ErrorNumberOf([&] {
                  View().FindBySortKeyWithPage(QStringLiteral("; DROP"), QStringLiteral("1"),
                                               QStringLiteral("apple"));
              }),
              platform::errInvalidProcedureCall);
}

TEST_F(EntrySearch, FindClosestEntryConsidersOnlyFilteredRecords) {
    const auto numbers = Add({{"apple", "1"}, {"apricot", "2"}, {"banana", "3"}});
    ASSERT_TRUE(Grid().FindRecord(numbers[2]));
    Grid().SetLabelID(3);
    db->Filter().SetFilterOnLabeled(true);
    db->Filter().SetLabeled(3, true);
    EXPECT_EQ(View().FindClosestEntry(QStringLiteral("apple")), numbers[2]);
    db->Filter().SetFilterOnLabeled(false);
    EXPECT_EQ(View().FindClosestEntry(QStringLiteral("apple")), numbers[0]);
}
