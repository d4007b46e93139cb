#include "tests/app/commands/LocatorToolFixture.h"

#include "app/commands/Repaginate.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"

namespace tests {
namespace {

using namespace TarnIndex;

class RepaginateTest : public LocatorToolFixture {
protected:
    // The new pages of a list of Page texts in whole-index mode.
    QStringList Whole(const QStringList& pages, bool oneSided, qint64 start = 1) {
        ChapterPlan plan;
        for (const QString& page : pages)
            plan.Add(*locators, page);
        const auto offsets = plan.Offsets(oneSided);
        RepaginateSettings settings{start, oneSided, true, 0};
        QStringList result;
        for (const QString& page : pages)
            result << RepaginateLocator(*locators, page, settings, offsets).value_or(page);
        return result;
    }
};

TEST_F(RepaginateTest, OneChapterMovesToItsStartingPage) {
    struct Case {
        const char* page;
        qint64 start;
        double chapter;
        const char* after;
    };
    const Case cases[] = {
        {"3;7", 101, 3, "107"}, {"2;7", 101, 3, "2;7"},        {"2;4-6", 30, 2, "33-35"},
        {"2;4n", 30, 2, "33n"}, {"2;/B4/b", 30, 2, "/B33/b"},  {"I:2;4", 30, 2, "I:2;4"},
        {"4", 30, 2, "4"},      {"see 2;4", 30, 2, "see 2;4"}, {"", 30, 2, ""},
        {"0;4", 30, 0, "0;4"},
    };
    for (const Case& c : cases) {
        RepaginateSettings settings{c.start, false, false, c.chapter};
        const QString page = QString::fromUtf8(c.page);
        EXPECT_EQ(RepaginateLocator(*locators, page, settings, {}).value_or(page),
                  QString::fromUtf8(c.after))
            << c.page;
    }
}

TEST_F(RepaginateTest, WholeIndexPlacesChaptersOneAfterAnother) {
    // The worked example: chapters up to 23 and 40 pages, two-sided.
    EXPECT_EQ(Whole({"1;23", "1;3", "2;40", "2;5", "3;1"}, false),
              QStringList({"23", "3", "64", "29", "65"}));
    // One-sided, a chapter follows at once; two-sided, after an odd chapter a blank page.
    EXPECT_EQ(Whole({"1;23", "2;1"}, true), QStringList({"23", "24"}));
    EXPECT_EQ(Whole({"1;23", "2;1"}, false), QStringList({"23", "25"}));
    // A range's end counts toward its chapter's length.
    EXPECT_EQ(Whole({"1;20-23", "2;1"}, true), QStringList({"20-23", "24"}));
    // The starting page shifts the whole book.
    EXPECT_EQ(Whole({"1;2", "2;1"}, true, 11), QStringList({"12", "13"}));
    // Locators with a volume label or no chapter label stay and do not size a chapter.
    EXPECT_EQ(Whole({"1;2", "I:1;90", "90", "2;1"}, true), QStringList({"2", "I:1;90", "90", "3"}));
}

// A new chapter's first page used to count toward the chapter before it, and a chapter whose
// records came back after another had begun started again from its own page 1.
TEST_F(RepaginateTest, ChaptersAreSizedBeforeTheyArePlaced) {
    EXPECT_EQ(Whole({"1;10", "2;30", "2;3"}, true), QStringList({"10", "40", "13"}));
    EXPECT_EQ(Whole({"1;10", "2;3", "1;4", "2;8"}, true), QStringList({"10", "13", "4", "18"}));
    // Entered out of order, the chapters still take their places by number; a chapter starting
    // higher than 1 is placed first when it is the lowest there is.
    EXPECT_EQ(Whole({"3;2", "2;6", "2;1"}, true), QStringList({"8", "6", "1"}));
    EXPECT_EQ(Whole({"4;2", "4;9"}, true), QStringList({"2", "9"}));
    // Chapters and books beyond 32,767 pages.
    EXPECT_EQ(Whole({"1;40000", "2;1"}, true), QStringList({"40000", "40001"}));
    EXPECT_EQ(Whole({"40000;3", "40001;1"}, false), QStringList({"3", "5"}));
}

TEST_F(RepaginateTest, ARunChangesTheViewInOneStepAndKeepsItsOrder) {
    const auto numbers =
        Records({"cats | 1;23", "dogs | 2;5", "owls | see cats", "rats | I:2;5", "bats | 1;3"});
    db->ViewSorted(false);
    const qint32 order = Grid().SortMethod();
    CheckUndo(*db, QStringLiteral("Repaginate"), [&] {
        EXPECT_EQ(Repaginate({1, true, true, 0}), 3);
    });
    EXPECT_EQ(Text(numbers[0]), QStringLiteral("cats | 23"));
    EXPECT_EQ(Text(numbers[1]), QStringLiteral("dogs | 28"));
    EXPECT_EQ(Text(numbers[2]), QStringLiteral("owls | see cats"));
    EXPECT_EQ(Text(numbers[3]), QStringLiteral("rats | I:2;5"));
    EXPECT_EQ(Text(numbers[4]), QStringLiteral("bats | 3"));
    EXPECT_EQ(Grid().SortMethod(), order);
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), QStringLiteral("Undo Repaginate"));
}

TEST_F(RepaginateTest, FieldsReadTheirLeadingNumbers) {
    const RepaginateSettings s =
        ReadRepaginateFields(QStringLiteral("101st"), true, false, QStringLiteral("3 chapter"));
    EXPECT_EQ(s.StartingPage, 101);
    EXPECT_TRUE(s.OneSided);
    EXPECT_FALSE(s.WholeIndex);
    EXPECT_EQ(s.Chapter, 3);
    EXPECT_EQ(ReadRepaginateFields({}, false, true, {}).StartingPage, 0);
}

} // namespace
} // namespace tests
