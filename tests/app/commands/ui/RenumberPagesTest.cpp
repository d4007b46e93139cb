#include "tests/app/commands/LocatorToolFixture.h"

#include "app/commands/RenumberPages.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"

namespace tests {
namespace {

using namespace TarnIndex;

class RenumberPagesTest : public LocatorToolFixture {};

struct RuleCase {
    const char* page;
    qint32 target;
    bool roman;
    qint32 start, end, amount;
    const char* after; // "" when unchanged
    RenumberOutcome outcome = RenumberOutcome::Changed;
};

TEST_F(RenumberPagesTest, TheRuleShiftsNumbersInsideTheRange) {
    using O = RenumberOutcome;
    const RuleCase cases[] = {
        // Pages, arabic: the start of a range decides; its end moves with it.
        {"12", 0, false, 1, 9999, 1, "13"},
        {"12-15", 0, false, 1, 9999, 1, "13-16"},
        {"12-15", 0, false, 10, 13, 5, "17-20"},
        {"8-15", 0, false, 10, 20, 5, "", O::Unchanged},
        {"2", 0, false, 2, 9999, -1, "1"},
        {"1", 0, false, 2, 9999, -1, "", O::Unchanged},
        {"12", 0, false, 1, 0, 1, "", O::Unchanged},
        {"/B12/b", 0, false, 1, 9999, 3, "/B15/b"},
        {"12n", 0, false, 1, 9999, 1, "13n"},
        {"xiv", 0, false, 1, 9999, 1, "", O::Unchanged},
        {"see birds", 0, false, 1, 9999, 1, "", O::Unchanged},
        {"See also birds", 0, false, 1, 9999, 1, "", O::Unchanged},
        {"", 0, false, 1, 9999, 1, "", O::Unchanged},
        {"2147483647", 0, false, 1, 2147483647, 1, "", O::OutOfRange},
        // Pages, roman: lower case only; a result beyond 9999 leaves the locator as it was.
        {"xiv", 0, true, 1, 9999, 2, "xvi"},
        {"xiv-xvi", 0, true, 1, 9999, 2, "xvi-xviii"},
        {"XIV", 0, true, 1, 9999, 2, "", O::Unchanged},
        {"12", 0, true, 1, 9999, 2, "", O::Unchanged},
        {"ix", 0, true, 1, 9999, 9991, "", O::OutOfRange},
        {"mmmmmmmmmix", 0, true, 1, 9999, 991, "", O::OutOfRange},
        // Sections, arabic and roman, keeping the case of the label.
        {"3;12", 2, false, 1, 9999, 1, "4;12"},
        {"0;12", 2, false, 1, 9999, 1, "", O::Unchanged},
        {"A;12", 2, false, 1, 9999, 1, "", O::Unchanged},
        {"iv;12", 2, false, 1, 9999, 1, "", O::Unchanged},
        {"IV;12", 2, true, 1, 9999, 2, "VI;12"},
        {"iv;12", 2, true, 1, 9999, 2, "vi;12"},
        {"Iv;12", 2, true, 1, 9999, 2, "vi;12"},
        {"II:3;12", 1, true, 1, 9999, 1, "III:3;12"},
        {"2:3;12", 1, false, 1, 9999, 5, "7:3;12"},
        {"2:3;12", 2, false, 1, 9999, 5, "2:8;12"},
        {"12", 2, false, 1, 9999, 1, "", O::Unchanged},
    };
    for (const RuleCase& c : cases) {
        RenumberSettings settings{c.target, c.roman, c.start, c.end, c.amount};
        QString after;
        const RenumberOutcome outcome =
            RenumberLocator(*locators, QString::fromUtf8(c.page), settings, after);
        EXPECT_EQ(outcome, c.outcome) << c.page << " target " << c.target;
        if (c.outcome == O::Changed) {
            EXPECT_EQ(after, QString::fromUtf8(c.after)) << c.page;
        }
    }
}

TEST_F(RenumberPagesTest, FieldsAreReadAsThirtyTwoBitNumbers) {
    struct Case {
        const char* start;
        const char* end;
        const char* amount;
        bool decrement;
        bool read;
        qint32 Start, End, Amount;
    };
    const Case cases[] = {
        {"1", "9999", "1", false, true, 1, 9999, 1},
        {"40000", "100000", "2;5", false, true, 40000, 100000, 2},
        {"3.5", "", "abc", true, true, 4, 0, 0},
        {"7pages", "12", "-3", false, true, 7, 12, -3},
        {"2", "9", "4", true, true, 2, 9, -4},
        {"1", "3000000000", "1", false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RenumberSettings s;
        EXPECT_EQ(ReadRenumberFields(QString::fromUtf8(c.start), QString::fromUtf8(c.end),
                                     QString::fromUtf8(c.amount), c.decrement, s),
                  c.read)
            << c.start;
        if (!c.read) continue;
        EXPECT_EQ(s.Start, c.Start) << c.start;
        EXPECT_EQ(s.End, c.End) << c.start;
        EXPECT_EQ(s.Amount, c.Amount) << c.start;
    }
}

TEST_F(RenumberPagesTest, ARunRenumbersTheViewAsOneUndoableStep) {
    const auto numbers = Records({"cats | 12-15", "dogs | see cats", "owls | 30", "rats | 5"});
    RenumberSettings settings{0, false, 10, 40000, 40000};
    CheckUndo(*db, QStringLiteral("Renumber Pages"), [&] {
        const RenumberRunResult result = RenumberPages(settings);
        EXPECT_EQ(result.Changed, 2);
    });
    EXPECT_EQ(Text(numbers[0]), QStringLiteral("cats | 40012-40015"));
    EXPECT_EQ(Text(numbers[1]), QStringLiteral("dogs | see cats"));
    EXPECT_EQ(Text(numbers[2]), QStringLiteral("owls | 40030"));
    EXPECT_EQ(Text(numbers[3]), QStringLiteral("rats | 5"));
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Undo Renumber Pages"));
}

TEST_F(RenumberPagesTest, SettingsThatCouldGivePagesBelowOneAreRefused) {
    Records({"cats | 2"});
    prompts.ExpectMessage();
    CheckUndo(
        *db, QStringLiteral("refused"),
        [&] {
            EXPECT_TRUE(RenumberPages({0, false, 1, 9999, -1}).Refused);
        },
        false);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].prompt,
              QStringLiteral("Your settings will result in the possibility of page numbers less "
                             "than 1. You must change your settings."));
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(prompts.Beeps(), 1);
}

// A roman result beyond 9999 used to be written as an empty text, erasing the page.
TEST_F(RenumberPagesTest, ARomanResultBeyondNineThousandKeepsThePageAndIsReported) {
    const auto numbers = Records({"cats | mmmmmmmmmcmxcix", "dogs | ii"});
    prompts.ExpectMessage();
    const RenumberRunResult result = RenumberPages({0, true, 1, 9999, 1});
    EXPECT_EQ(result.Changed, 1);
    EXPECT_EQ(result.OutOfRange, 1);
    EXPECT_EQ(Text(numbers[0]), QStringLiteral("cats | mmmmmmmmmcmxcix"));
    EXPECT_EQ(Text(numbers[1]), QStringLiteral("dogs | iii"));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(QStringLiteral("1 locator(s)")));
}

} // namespace
} // namespace tests
