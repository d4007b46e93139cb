#include "tests/app/commands/CommandFixture.h"

#include "app/commands/OrphanSubheadings.h"

namespace tests {
namespace {

using namespace TarnIndex;

class OrphanSubheadingsTest : public CommandFixture {};

TEST_F(OrphanSubheadingsTest, FindsTheOnlySubheadingOfAParentWithoutLocators) {
    struct Case {
        QStringList records;
        bool found;
        int start; // the record whose bookmark is given
        int last;  // the record the cursor stands on
    };
    const std::vector<Case> cases = {
        {{"cats", "cats / Siamese | 12", "dogs | 3"}, true, 1, 1},
        {{"cats | 5", "cats / Siamese | 12"}, false, 0, 0},
        {{"cats / Siamese | 12", "cats / Siamese | 15", "dogs | 3"}, true, 0, 1},
        {{"cats / Persian | 4", "cats / Siamese | 12"}, false, 0, 0},
        {{"cats", "cats / Siamese | 12", "cats / Siamese / kittens | 15"}, false, 0, 0},
        {{"cats / Siamese | 12"}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.join(u',').toStdString());
        // Each case in an index of its own.
        db->CloseDB();
        QFile::remove(path);
        CreateAndOpen();
        const auto numbers = Records(c.records);
        auto& rs = *db->PreviewRS();
        rs.MoveFirst();
        QString bookmark;
        bool found = false;
        OrphanSubheadings().FindNextOrphan(rs, 1, bookmark, found);
        EXPECT_EQ(found, c.found);
        if (!c.found) continue;
        EXPECT_EQ(bookmark.toInt(), numbers[std::size_t(c.start)]);
        EXPECT_EQ(rs.Record(), numbers[std::size_t(c.last)]);
    }
}

TEST_F(OrphanSubheadingsTest, MergeJoinsTheLevelIntoItsParent) {
    const auto records = Records({"cats / Siamese | 12"});
    auto& rs = *db->PreviewRS();
    ASSERT_TRUE(rs.FindRecord(records[0]));
    qint32 count = 0;
    OrphanSubheadings().MergeOrphan(rs, 2, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Text(records[0]), QStringLiteral("cats, Siamese | 12"));
    ASSERT_TRUE(rs.FindRecord(records[0]));
    EXPECT_TRUE(rs.Selected());
}

} // namespace
} // namespace tests
