#include "app/aids/AutoComplete.h"
#include "platform/runtime/Strings.h"
#include "tests/app/aids/AidFixture.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

using TarnIndex::AutoComplete;

class AutoCompleteTest : public tests::AutoCompleteFixture {
protected:
    // Text|Frequency|Last Use as a day and time, in ID order.
    std::string Rows() {
        return Dump(QStringLiteral("SELECT Text, Frequency, strftime('%d %H:%M', \"Last Use\" + "
                                   "2415018.5), SearchKey FROM AutoComplete ORDER BY ID"));
    }
    double Day(int day, int hour = 0) const {
        return platform::ToDateSerial(QDateTime(QDate(2024, 3, day), QTime(hour, 0)));
    }
};

// One recording after another, each at a later time; the rows as the file holds them.
struct AddCase {
    const char* name;
    bool updateEdited;
    bool ignoreCase;
    std::vector<std::vector<const char*>> adds; // text, old text, "page" for the page field
    const char* rows;
};

TEST_F(AutoCompleteTest, AddRecordsUsesAsTheListSettingsSay) {
    const QString long255 = QString(255, u'a');
    const std::vector<AddCase> cases = {
        {"three uses count three",
         false,
         false,
         {{"Smith"}, {"Smith"}, {"Smith"}},
         "Smith|3|05 11:30|smith\n"},
        {"spaces trimmed, codes kept",
         false,
         false,
         {{"  /b1Smith/b0 "}},
         "/b1Smith/b0|1|05 10:30|smith\n"},
        {"codes only are not recorded", false, false, {{"/b1/b0"}, {"   "}}, ""},
        {"page field records the target",
         false,
         false,
         {{"see also Smith, John", "", "page"},
          {"See Jones", "", "page"},
          {"12-15", "", "page"},
          {"see also X", "", "page"}},
         "Smith, John|1|05 10:30|smith, john\nJones|1|05 11:00|jones\nX|1|05 12:00|x\n"},
        {"case counts without IgnoreCase",
         false,
         false,
         {{"smith"}, {"Smith"}, {"Smith"}},
         "smith|1|05 10:30|smith\nSmith|2|05 11:30|smith\n"},
        {"IgnoreCase counts on the first",
         false,
         true,
         {{"smith"}, {"Smith"}, {"SMITH"}},
         "smith|3|05 11:30|smith\n"},
        {"edited entry renames the old row",
         true,
         false,
         {{"Smyth"}, {"Smith", "Smyth"}},
         "Smith|2|05 11:00|smith\n"},
        {"edited entry with both rows counts the new one",
         true,
         false,
         {{"Smyth"}, {"Smith"}, {"Smith", "Smyth"}},
         "Smyth|1|05 10:30|smyth\nSmith|2|05 11:30|smith\n"},
        {"edited entry with neither adds",
         true,
         false,
         {{"Smith", "Smyth"}},
         "Smith|1|05 10:30|smith\n"},
        {"old text ignored without the setting",
         false,
         false,
         {{"Smyth"}, {"Smith", "Smyth"}},
         "Smyth|1|05 10:30|smyth\nSmith|1|05 11:00|smith\n"},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        Execute({QStringLiteral("DELETE FROM AutoComplete")});
        list.SetUpdateEditedEntries(c.updateEdited);
        list.SetIgnoreCase(c.ignoreCase);
        clock = QDateTime(QDate(2024, 3, 5), QTime(10, 30));
        for (const auto& add : c.adds) {
            const QString old = add.size() > 1 ? QString::fromUtf8(add[1]) : QString();
            list.Add(QString::fromUtf8(add[0]), old, add.size() > 2, false);
            EXPECT_EQ(PendingNumber(), 0);
            clock = clock.addSecs(1800);
        }
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(AutoCompleteTest, AddTakesTheLengthBeforeTrimming) {
    list.Add(QString(255, u'a'));
    list.Add(QString(256, u'b'));
    list.Add(u' ' + QString(255, u'c'));
    EXPECT_EQ(Dump(QStringLiteral("SELECT length(Text) FROM AutoComplete")), "255\n");
}

TEST_F(AutoCompleteTest, AddBeforeInitializeWritesNothingAndLeaves1019) {
    AutoComplete closed;
    closed.Add(QStringLiteral("Smith"));
    EXPECT_EQ(PendingNumber(), 1019);
    EXPECT_EQ(TarnIndex::PendingError().Source, QStringLiteral("AutoComplete"));
    closed.Add(QStringLiteral("Smith"), {}, false, true);
    EXPECT_EQ(PendingNumber(), 1019);
}

TEST_F(AutoCompleteTest, InitializeFailsWithoutADatabase) {
    AutoComplete other;
    bool rebuild = false;
    EXPECT_FALSE(other.Initialize(home.File(QStringLiteral("missing.tr7")), rebuild));
    EXPECT_NE(PendingNumber(), 0);
    EXPECT_FALSE(rebuild);
}

TEST_F(AutoCompleteTest, AddWithoutCheckAppendsAsGiven) {
    list.AddWithoutCheck(QStringLiteral("Smith"), 4, -1);
    list.AddWithoutCheck(QStringLiteral("Smith"), 2, Day(1, 9));
    list.AddWithoutCheck({}, 2, Day(1));
    list.AddWithoutCheck(QString(300, u'x'), 1, Day(2));
    EXPECT_EQ(PendingNumber(), 0);
    EXPECT_EQ(Rows(), "Smith|4|05 10:30|smith\nSmith|2|01 09:00|smith\n" + std::string(255, 'x') +
                          "|1|02 00:00|" + std::string(255, 'x') + "\n");

    AutoComplete closed;
    closed.AddWithoutCheck(QStringLiteral("Smith"), 1, -1);
    EXPECT_EQ(PendingNumber(), 1017);
}

TEST_F(AutoCompleteTest, MergeRecordAddsFrequenciesAndKeepsTheEarlierDate) {
    list.AddWithoutCheck(QStringLiteral("Smith"), 10, Day(5));
    list.AddWithoutCheck(QStringLiteral("Jones"), 10, Day(1));
    list.MergeRecord(QStringLiteral("Smith"), 4, Day(1));
    list.MergeRecord(QStringLiteral("Jones"), 4, Day(2));
    list.MergeRecord(QStringLiteral("Brown"), 3, Day(3));
    list.MergeRecord(QString(256, u'b'), 3, Day(3));
    EXPECT_EQ(PendingNumber(), 0);
    EXPECT_EQ(Rows(), "Smith|14|01 00:00|smith\nJones|14|01 00:00|jones\nBrown|3|03 00:00|brown\n");
}

TEST_F(AutoCompleteTest, ExactMatchLooksAtEveryRowOfTheKey) {
    list.AddWithoutCheck(QStringLiteral("smith"), 1, -1);
    list.AddWithoutCheck(QStringLiteral("Smith"), 1, -1);
    list.AddWithoutCheck(QStringLiteral("Jones"), 1, -1);
    struct Case {
        const char* text;
        bool page, ignoreCase, expected;
    };
    const Case cases[] = {
        {"Smith", false, false, true}, // the second row of the key
        {"smith", false, false, true},
        {"SMITH", false, false, false},
        {"SMITH", false, true, true},
        {"see Jones", true, false, true},
        {"see also Jones", true, false, true},
        {"See Jones", true, false, false}, // the page prefix is case-sensitive
        {"Jones", true, false, false},
        {"", false, false, false},
        {"Brown", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        list.SetIgnoreCase(c.ignoreCase);
        EXPECT_EQ(list.ExactMatch(QString::fromUtf8(c.text), c.page), c.expected);
    }

    AutoComplete closed;
    prompts.ExpectMessage();
    EXPECT_FALSE(closed.ExactMatch(QStringLiteral("Smith"), false));
    EXPECT_EQ(prompts.Messages().back().prompt,
              "Application error: Attempt to use the AutoComplete table without first opening it.");
}

TEST_F(AutoCompleteTest, FieldPropertiesReadAndWriteTheCurrentRow) {
    list.AddWithoutCheck(QStringLiteral("Smith"), 2, Day(1, 9));
    list.DataSrc().OpenRecordsetAsDynaset(QStringLiteral("AutoComplete"),
                                          QStringLiteral("SearchKey"));
    list.DataSrc().MoveFirst();
    EXPECT_EQ(list.Text().toStdString(), "Smith");
    EXPECT_EQ(list.Frequency().toStdString(), "2");
    EXPECT_EQ(list.LastUse().toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    list.SetFrequency(QStringLiteral("7"));
    list.SetLastUse(QDateTime(QDate(2024, 3, 2), QTime(8, 0)));
    EXPECT_EQ(Rows(), "Smith|7|02 08:00|smith\n");
}

TEST_F(AutoCompleteTest, ResortSetsEveryKeyFromItsText) {
    Execute(
        {QStringLiteral("INSERT INTO AutoComplete ([Text], Frequency) VALUES ('/b1Smith/b0', 1)"),
         QStringLiteral("INSERT INTO AutoComplete ([Text], Frequency) VALUES ('JONES', 1)")});
    list.DataSrc().OpenRecordsetAsDynaset(QStringLiteral("AutoComplete"),
                                          QStringLiteral("SearchKey"));
    list.Resort();
    EXPECT_EQ(PendingNumber(), 0);
    EXPECT_EQ(Dump(QStringLiteral("SELECT SearchKey FROM AutoComplete ORDER BY ID")),
              "smith\njones\n");
}

TEST(AutoCompleteLayouts, OlderLayoutsAreUpgradedOnOpening) {
    struct Case {
        const char* name;
        QStringList statements;
        bool rebuild;
        const char* rows;
    };
    const std::vector<Case> cases = {
        {"four columns get their keys",
         {"CREATE TABLE [AutoComplete] (ID counter CONSTRAINT [Primary] PRIMARY KEY, [Text] "
          "text(255), Frequency integer, [Last Use] date)",
          "CREATE INDEX Lookup ON [AutoComplete] ([Text])",
          "INSERT INTO AutoComplete ([Text], Frequency) VALUES ('Smith', 2)",
          "INSERT INTO AutoComplete ([Text], Frequency) VALUES ('/i1Jones/i0', 1)"},
         false,
         "Smith|3|smith\n/i1Jones/i0|1|jones\n"},
        {"the intermediate layout asks for a rebuild",
         {"CREATE TABLE [AutoComplete] (ID counter CONSTRAINT [Primary] PRIMARY KEY, [Text] "
          "text(255), Frequency integer, [Last Use] date, SearchKey text(255))",
          "CREATE INDEX Lookup ON [AutoComplete] (SearchKey)",
          "CREATE INDEX TextKey ON [AutoComplete] ([Text])",
          "INSERT INTO AutoComplete ([Text], Frequency, SearchKey) VALUES ('Smith', 2, 'smith')"},
         true,
         "Smith|3|smith\n"},
        {"a missing table is created", {}, false, "Smith|1|smith\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::TempHome home;
        const QString path = home.File(QStringLiteral("Old.tr7"));
        auto db = platform::db::DBEngine::CreateDatabase(path);
        for (const QString& sql : c.statements)
            db->Execute(sql);
        db->Close();
        AutoComplete list;
        bool rebuild = false;
        ASSERT_TRUE(list.Initialize(path, rebuild));
        EXPECT_EQ(rebuild, c.rebuild);
        list.Add(QStringLiteral("Smith"));
        list.CloseDataSource();
        // Opening again finds the current layout.
        ASSERT_TRUE(list.Initialize(path, rebuild));
        list.CloseDataSource();
        EXPECT_EQ(tests::SqliteDump(path, QStringLiteral("SELECT Text, Frequency, SearchKey FROM "
                                                         "AutoComplete ORDER BY ID")),
                  c.rows);
    }
}

} // namespace

namespace {

// A text with no code character is its own plain text and normal form, as the styled-text
// facade gives them.
TEST(AutoCompleteText, UncodedTextsAreTheirOwnPlainText) {
    TarnIndex::AutoComplete list;
    for (const char* text :
         {"a  b", "x{y}", "back\\slash", "tab\there", "\xc3\xa9 \xc3\xbc", "[u12]", "a > b"}) {
        SCOPED_TRACE(text);
        TarnTextbox::TarnText facade;
        facade.SetTarnText(QString::fromUtf8(text));
        EXPECT_EQ(facade.GetTarnText().toStdString(), text); // its normal form
        EXPECT_EQ(list.PlainText(QString::fromUtf8(text)).toStdString(),
                  facade.GetTarnText(TarnTextbox::dfPlain, false, false).toStdString());
        EXPECT_EQ(
            list.SearchKey(QString::fromUtf8(text)).toStdString(),
            platform::LCase(facade.GetTarnText(TarnTextbox::dfPlain, false, false)).toStdString());
    }
}

} // namespace
