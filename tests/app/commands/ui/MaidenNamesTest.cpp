#include "tests/app/commands/CommandFixture.h"

#include "app/commands/MaidenNames.h"
#include "app/commands/PropagateEdits.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"

namespace tests {
namespace {

using namespace TarnIndex;

class MaidenNamesTest : public CommandFixture {};

TEST_F(MaidenNamesTest, TheMarkerRuleGivesTheNameAndTheParentheses) {
    struct Case {
        const char* sub1;
        const char* rewritten; // nullptr: no marker
        const char* maiden;
        const char* given;
    };
    const Case cases[] = {
        {"Mary @Jones@", "Mary (Jones)", "Jones", "Mary"},
        {"Mary @Jones", "Mary (Jones)", "Jones", "Mary"},
        {"Mary @Jones Smith", "Mary (Jones)Smith", "Jones", "Mary"},
        {"Mary @Jones@ and @Brown@", "Mary (Jones) and @Brown@", "Jones", "Mary"},
        {" Mary  @ Jones @", " Mary  ( Jones )", "Jones", "Mary"},
        {"@Jones@", "(Jones)", "Jones", ""},
        {"Mary Jones", nullptr, "", ""},
        {"", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        const auto result = ApplyMaidenNameRule(QString::fromUtf8(c.sub1));
        ASSERT_EQ(result.has_value(), c.rewritten != nullptr) << c.sub1;
        if (!result) continue;
        EXPECT_EQ(result->Sub1, QString::fromUtf8(c.rewritten)) << c.sub1;
        EXPECT_EQ(result->Maiden, QString::fromUtf8(c.maiden)) << c.sub1;
        EXPECT_EQ(result->Given, QString::fromUtf8(c.given)) << c.sub1;
    }
}

TEST_F(MaidenNamesTest, IgnoredWordsAtEitherEndOfASubheading) {
    const QStringList words = {QStringLiteral("of"), QStringLiteral("the"), QStringLiteral("for")};
    struct Case {
        const char* text;
        const char* leading;
        const char* trailing;
        bool autoEntry;
    };
    const Case cases[] = {
        {"history of", "", " of", false},
        {"of history", "of ", "", false},
        {"Of The history", "Of The ", "", false},
        {"rules for the", "", " for the", false},
        {"history", "", "", true},
        {"the", "the ", " the", false},
        {"", "", "", false},
        {"theory", "", "", true},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(LeadingIgnoredWords(text, words), QString::fromUtf8(c.leading)) << c.text;
        EXPECT_EQ(TrailingIgnoredWords(text, words), QString::fromUtf8(c.trailing)) << c.text;
        EXPECT_EQ(Sub1TakesAutoEntry(text, words), c.autoEntry) << c.text;
    }
    EXPECT_EQ(LeadingIgnoredWords(QStringLiteral("of history"), {}), QString());
}

TEST_F(MaidenNamesTest, ProcessingAddsAnEntryUnderEachMaidenNameInOneGroup) {
    const auto numbers = Records({"Smith / Mary @Jones@ / wedding | 12", "Brown / Ann | 4",
                                  "Green / Jo @Hall / school / 1950 | 7-9"});
    CheckUndo(*db, QStringLiteral("Process Maiden Names"),
              [&] { EXPECT_EQ(ProcessMaidenNames(), 2); });
    EXPECT_EQ(Text(numbers[0]), QStringLiteral("Smith / Mary (Jones) / wedding | 12"));
    EXPECT_EQ(Text(numbers[1]), QStringLiteral("Brown / Ann | 4"));
    EXPECT_EQ(Text(numbers[2]), QStringLiteral("Green / Jo (Hall) / school / 1950 | 7-9"));
    const QStringList all = All();
    EXPECT_TRUE(all.contains(QStringLiteral("Jones / Mary / wedding | 12")))
        << all.join(u';').toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Hall / Jo / school / 1950 | 7-9")))
        << all.join(u';').toStdString();
    EXPECT_EQ(all.size(), 5);
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Process Maiden Names"));
}

TEST_F(MaidenNamesTest, AViewWithoutMarkersChangesNothing) {
    Records({"Smith / Mary | 12", "Jones@ | 3"});
    const QStringList before = All();
    EXPECT_EQ(ProcessMaidenNames(), 0);
    EXPECT_EQ(All(), before);
}

// A typed heading level goes to every record that shares the heading path down to it; the
// levels end at Sub6, and a field beyond them (Sub7, Page) changes nothing.
TEST_F(MaidenNamesTest, PropagatedTextReachesTheRecordsOfTheSameHeadingPath) {
    struct Case {
        qint16 field;
        const char* levels; // of the edited record, " / " between them
        const char* text;
        std::vector<const char*> after;
    };
    const std::vector<const char*> before = {"cats / Siamese / kittens | 1",
                                             "cats / Siamese / care | 2", "cats / Persian | 3",
                                             "Cats / Siamese | 4", "dogs / Siamese | 5"};
    const Case cases[] = {
        {3,
         "cats / Siamese / kittens",
         "Siamese cats",
         {"cats / Siamese cats / kittens | 1", "cats / Siamese cats / care | 2",
          "cats / Persian | 3", "Cats / Siamese | 4", "dogs / Siamese | 5"}},
        {2,
         "cats / Persian",
         "felines",
         {"felines / Siamese / kittens | 1", "felines / Siamese / care | 2",
          "felines / Persian | 3", "Cats / Siamese | 4", "dogs / Siamese | 5"}},
        {4,
         "cats / Siamese / care",
         "grooming",
         {"cats / Siamese / kittens | 1", "cats / Siamese / grooming | 2", "cats / Persian | 3",
          "Cats / Siamese | 4", "dogs / Siamese | 5"}},
        {9, "cats / Siamese / care", "x", before},
        {12, "cats / Siamese / care", "x", before},
    };
    for (const Case& c : cases) {
        db->CloseDB();
        CreateAndOpen();
        std::vector<qint32> numbers = Records(QStringList(before.begin(), before.end()));
        LevelArray levels = QString::fromUtf8(c.levels).split(QStringLiteral(" / "));
        while (levels.size() < 7)
            levels << QString();
        const bool changes = c.field >= 2 && c.field <= 8;
        CheckUndo(
            *db, QStringLiteral("Propagate Edits"),
            [&] { PropagateLevelText(levels, QString::fromUtf8(c.text), c.field, numbers[0]); },
            changes);
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(Text(numbers[i]), QString::fromUtf8(c.after[i])) << c.field << " " << i;
    }
}

} // namespace
} // namespace tests
