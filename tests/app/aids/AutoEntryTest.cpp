#include "app/aids/AutoEntry.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/Data_Generic.h"
#include "platform/runtime/Error.h"
#include "tests/app/aids/AidFixture.h"
#include "tests/app/data/IndexFixture.h"

#include <QRandomGenerator>
#include <tuple>

namespace {

using TarnIndex::AutoEntry;
using TarnIndex::LevelArray;

using Rule = std::tuple<QString, qint16, QString>;

// An index file with the automatic-entry table opened on it.
class AutoEntryTest : public tests::IndexFixture {
protected:
    void SetUp() override {
        IndexFixture::SetUp();
        CreateAndOpen();
        ASSERT_TRUE(rules.Initialize(path));
    }
    void TearDown() override {
        rules.CloseDataSource();
        TarnIndex::App::SetViewHost(nullptr);
        IndexFixture::TearDown();
    }

    std::vector<Rule> Rules() {
        std::vector<Rule> all;
        QString heading;
        qint16 action = 0;
        QString promote;
        for (bool end = rules.GetFirst(heading, action, promote); !end;
             end = rules.GetNext(heading, action, promote))
            all.emplace_back(heading, action, promote);
        return all;
    }

    std::shared_ptr<TarnIndex::TNP7Recordset> Sorted() {
        return db->OpenTNP7Recordset(QStringLiteral("AutoEntry"), TarnIndex::rtSortedView);
    }

    AutoEntry rules;
};

TEST_F(AutoEntryTest, TheSwappedEntryFollowsTheFirstRuleOfTheMainHeading) {
    rules.AddNew("birds", 1, " ");
    rules.AddNew("birds", 0, " ");
    rules.AddNew("birds", 0, " ");
    rules.AddNew("H", 1, ", ");
    rules.AddNew("odd", 7, " ");
    EXPECT_EQ(Rules(), (std::vector<Rule>{
                           {"birds", 0, " "}, {"birds", 1, " "}, {"H", 1, ", "}, {"odd", 7, " "}}));

    struct Case {
        LevelArray typed; // index 0 unused
        qint16 result;
        LevelArray expected;
    };
    const LevelArray untouched{"u", "u", "u", "u", "u", "u", "u"};
    const Case cases[] = {
        // Swap: the main heading and Sub1 change places, Sub2 to Sub6 stay.
        {{"", "birds", "water", "ducks", "d", "e", "f", "g"},
         0,
         {"water", "birds", "ducks", "d", "e", "f", "g"}},
        // The rule's heading matches without regard to case, as the table's index compares.
        {{"", "BIRDS", "water", "ducks"}, 0, {"water", "BIRDS", "ducks", "", "", "", ""}},
        // Promote: the levels below Sub1 move up one, none is lost.
        {{"", "H", "a", "b", "c", "d", "e", "f"}, 0, {"a, H", "b", "c", "d", "e", "f", ""}},
        // An Action other than 0 and 1 promotes, as it is shown.
        {{"", "odd", "x", "y"}, 0, {"x odd", "y", "", "", "", "", ""}},
        {{"", "fish", "water"}, 10, untouched},
    };
    for (const Case& c : cases) {
        LevelArray result = untouched;
        EXPECT_EQ(rules.GetSwappedEntry(c.typed, result), c.result)
            << c.typed.join('/').toStdString();
        EXPECT_EQ(result, c.expected) << c.typed.join('/').toStdString();
    }
}

TEST_F(AutoEntryTest, AddModifyKeepsOneRowPerHeading) {
    QString heading = "  birds  ";
    qint16 result = -1;
    rules.AddModify(heading, 0, " ", result);
    EXPECT_EQ(heading, "birds");
    EXPECT_EQ(result, 0);
    heading = "birds";
    rules.AddModify(heading, 1, ", ", result);
    EXPECT_EQ(result, 11);
    EXPECT_EQ(rules.Heading(), "birds");
    EXPECT_EQ(rules.ActionText(), "Duplicate, Swap, and Promote");
    EXPECT_EQ(rules.PromoteCharText(), "[comma+space]");
    EXPECT_EQ(Rules(), (std::vector<Rule>{{"birds", 1, ", "}}));

    // Nothing to write: the result code stays.
    heading.clear();
    result = -1;
    rules.AddModify(heading, 0, " ", result);
    EXPECT_EQ(result, -1);

    // The field properties act on the current row: the first.
    qint16 action = 0;
    QString promote;
    ASSERT_FALSE(rules.GetFirst(heading, action, promote));
    rules.SetPromoteChar("");
    EXPECT_EQ(rules.PromoteCharText(), "[comma+space]");
    rules.SetPromoteChar(" ");
    rules.SetAction(0);
    EXPECT_EQ(rules.PromoteCharText(), "[space]");
    EXPECT_EQ(rules.ActionText(), "Duplicate and Swap");

    // The manager's dynaset of the same table is searched row by row.
    rules.DataSrc()->OpenRecordsetAsDynaset("AutoEntry", "Heading");
    heading = "BIRDS";
    rules.AddModify(heading, 1, " ", result);
    EXPECT_EQ(result, 11);
    heading = "fish";
    rules.AddModify(heading, 0, " ", result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Rules(), (std::vector<Rule>{{"birds", 1, " "}, {"fish", 0, " "}}));
}

TEST_F(AutoEntryTest, WithoutItsTableTheRulesAreRefused) {
    rules.CloseDataSource();
    QString heading = "birds";
    qint16 result = -1;
    prompts.ExpectMessage();
    rules.AddModify(heading, 0, " ", result);
    EXPECT_EQ(prompts.Messages().back().prompt,
              "Application error: Attempt to add an AutoEntry item without first opening the "
              "AutoEntry table.");
    EXPECT_EQ(result, -1);
    try {
        rules.AddNew("birds", 0, " ");
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.Number(), TarnIndex::kComponentErrorBase + 1007);
        EXPECT_EQ(e.Source(), "AutoEntryData");
    }
    // GetFirst on no table answers past the end and leaves the values.
    qint16 action = 5;
    EXPECT_TRUE(rules.GetFirst(heading, action, heading));
    EXPECT_EQ(action, 5);
    EXPECT_FALSE(rules.Initialize(home.File("missing/none.tr7")));
}

TEST_F(AutoEntryTest, TheListIsBuiltFromSwapsAndPromotedHeadings) {
    Add({{"birds|water", "1"},
         {"water birds", "2"},
         {"fish|sea", "3"},
         {"sea|fish", "4"},
         {"trees|fruit", "5"},
         {"fruit, trees", "6"},
         {"lone|sub", "7"},
         {"plain", "8"}});
    rules.AddNew("old", 0, " ");
    const auto cursor = Sorted();
    cursor->MoveFirst();
    cursor->MoveNext();
    cursor->MoveNext();
    const qint32 current = cursor->Record();

    ASSERT_TRUE(rules.CreateAutoEntryList(*cursor));
    EXPECT_EQ(Rules(),
              (std::vector<Rule>{
                  {"birds", 1, " "}, {"fish", 0, " "}, {"sea", 0, " "}, {"trees", 1, ", "}}));
    EXPECT_EQ(cursor->Record(), current);
}

// Escape during the rebuild keeps the rules as they were.
class EscapeHost : public TarnIndex::DataViewHost {
public:
    bool EscapePressed() const override { return true; }
};

TEST_F(AutoEntryTest, EscapeKeepsTheOldRules) {
    Add({{"fish|sea", "3"}, {"sea|fish", "4"}});
    rules.AddNew("old", 0, " ");
    TarnIndex::App::SetViewHost(std::make_shared<EscapeHost>());
    EXPECT_FALSE(rules.CreateAutoEntryList(*Sorted()));
    EXPECT_EQ(Rules(), (std::vector<Rule>{{"old", 0, " "}}));
}

// The rules a brute-force search over every pair of records finds, in the cursor's order, each
// kept once as the table's index compares headings (without regard to case).
std::vector<Rule> PairSearch(TarnIndex::TNP7Recordset& cursor) {
    std::vector<std::pair<QString, QString>> records;
    for (cursor.MoveFirst(); !cursor.EOF_(); cursor.MoveNext())
        records.emplace_back(cursor.Main(), cursor.Sub1());
    std::vector<Rule> found;
    auto add = [&](const Rule& rule) {
        for (const Rule& r : found)
            if (std::get<0>(r).compare(std::get<0>(rule), Qt::CaseInsensitive) == 0 &&
                std::get<1>(r) == std::get<1>(rule) && std::get<2>(r) == std::get<2>(rule))
                return;
        found.push_back(rule);
    };
    for (const auto& [m, s] : records) {
        if (s.isEmpty()) continue;
        bool swap = false, space = false, comma = false;
        for (const auto& [m2, s2] : records) {
            swap = swap || (m2 == s && s2 == m);
            space = space || m2 == s + " " + m;
            comma = comma || m2 == s + ", " + m;
        }
        if (swap)
            add({m, 0, " "});
        else if (space)
            add({m, 1, " "});
        else if (comma)
            add({m, 1, ", "});
    }
    return found;
}

TEST_F(AutoEntryTest, TheListMatchesABruteForcePairSearchWithCaseAndAccentVariants) {
    const QStringList words{"birds",  "Birds",    "water", "Water", u8"éclair",
                            "eclair", u8"Éclair", "sea",   "fish"};
    QRandomGenerator random(7);
    auto word = [&] { return words[int(random.bounded(qsizetype(words.size())))]; };
    for (int i = 0; i < 150; ++i) {
        const int shape = int(random.bounded(4));
        const QString a = word(), b = word();
        const QString main = shape == 0 ? a + " " + b : shape == 1 ? a + ", " + b : a;
        const QString entry = shape >= 2 ? main + "\t" + b : main;
        Grid().AddEntry(entry + (random.bounded(3) == 0 ? "\tdeeper" : ""), "1");
    }
    const auto cursor = Sorted();
    const std::vector<Rule> expected = PairSearch(*cursor);
    ASSERT_GT(expected.size(), 5u);
    ASSERT_TRUE(rules.CreateAutoEntryList(*cursor));
    std::vector<Rule> sortedExpected = expected;
    std::vector<Rule> built = Rules();
    auto byFields = [](const Rule& a, const Rule& b) {
        return std::make_tuple(std::get<0>(a).toLower(), std::get<1>(a), std::get<2>(a)) <
               std::make_tuple(std::get<0>(b).toLower(), std::get<1>(b), std::get<2>(b));
    };
    std::sort(sortedExpected.begin(), sortedExpected.end(), byFields);
    std::sort(built.begin(), built.end(), byFields);
    EXPECT_EQ(built, sortedExpected);

    // The rows in the order they were written: the cursor's.
    std::string dumped;
    for (const auto& [heading, action, promote] : expected)
        dumped += QString("%1|%2|%3\n").arg(heading).arg(action).arg(promote).toStdString();
    EXPECT_EQ(tests::SqliteDump(
                  path, "SELECT Heading, Action, PromoteChar FROM AutoEntry ORDER BY rowid"),
              dumped);
}

} // namespace
