#include "tests/app/commands/LocatorToolFixture.h"

#include "app/commands/VolumeLabels.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/EscapeFlag.h"

namespace tests {
namespace {

using namespace TarnIndex;

// A window whose message loop, while a run lets it, raises the cancel flag after a number of
// records, as a click on Cancel would.
class CancellingHost : public CommandViewHost {
public:
    void YieldToEvents() override {
        if (++yields == cancelAfter) Application::SetEscapePressed();
    }
    void GridRefresh(bool) override { ++refreshes; }
    int yields = 0;
    int cancelAfter = -1;
    int refreshes = 0;
};

class VolumeLabelsTest : public LocatorToolFixture {
protected:
    void SetUp() override {
        LocatorToolFixture::SetUp();
        cancelling = std::make_shared<CancellingHost>();
        App::SetViewHost(cancelling);
    }
    std::shared_ptr<CancellingHost> cancelling;
};

TEST_F(VolumeLabelsTest, TrailingDelimitersAreTrimmedWhole) {
    struct Case {
        const char* label;
        const char* delimiter;
        const char* trimmed;
    };
    const Case cases[] = {
        {"II", ":", "II"},        {"II:", ":", "II"},   {"II::", ":", "II"},
        {"II:::", ":", "II:"},    {"II--", "--", "II"}, {"II---", "--", "II-"},
        {"II-----", "--", "II-"}, {"II", "", "II"},     {"", ":", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimLabelDelimiters(QString::fromUtf8(c.label), QString::fromUtf8(c.delimiter)),
                  QString::fromUtf8(c.trimmed))
            << c.label << " " << c.delimiter;
}

TEST_F(VolumeLabelsTest, TheRuleSetsOrRemovesOneLabel) {
    struct Case {
        const char* page;
        qint32 section;
        const char* label;
        const char* after; // "" when unchanged
    };
    const Case cases[] = {
        {"12", 1, "II", "II:12"},  {"I:12", 1, "II", "II:12"}, {"I:3;12-14", 1, "II", "II:3;12-14"},
        {"3;12", 2, "", "12"},     {"12", 2, "", ""},          {"II:12", 1, "II", ""},
        {"I:3;12", 1, "", "3;12"}, {"see birds", 1, "II", ""}, {"See also birds", 1, "II", ""},
        {"", 1, "II", ""},
    };
    for (const Case& c : cases) {
        const auto after = LabelLocator(*locators, QString::fromUtf8(c.page), c.section,
                                        QString::fromUtf8(c.label));
        EXPECT_EQ(after.value_or(QString()), QString::fromUtf8(c.after)) << c.page;
    }
}

// Records whose label was already as asked used to be snapshotted and stamped all the same.
TEST_F(VolumeLabelsTest, OnlyChangedRecordsAreWrittenInOneStep) {
    const auto numbers = Records({"cats | 12", "dogs | II:4", "owls | see cats", "rats | I:7"});
    qint32 level = 0;
    db->RequeryRecordsets(false, 0, -1, level);
    ASSERT_TRUE(Grid().FindRecord(numbers[1]));
    const QDateTime stamped = Grid().Edited();
    clock = clock.addDays(1);
    CheckUndo(*db, QStringLiteral("labels"), [&] {
        const VolumeLabelsResult result = AddRemoveLabels(false, 1, QStringLiteral("II::"));
        EXPECT_EQ(result.Changed, 2);
        EXPECT_FALSE(result.Cancelled);
    });
    EXPECT_EQ(Text(numbers[0]), QStringLiteral("cats | II:12"));
    EXPECT_EQ(Text(numbers[1]), QStringLiteral("dogs | II:4"));
    EXPECT_EQ(Text(numbers[2]), QStringLiteral("owls | see cats"));
    EXPECT_EQ(Text(numbers[3]), QStringLiteral("rats | II:7"));
    db->RequeryRecordsets(false, 0, -1, level);
    ASSERT_TRUE(Grid().FindRecord(numbers[1]));
    EXPECT_EQ(Grid().Edited(), stamped);
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(),
              QStringLiteral("Undo Add Volume/Chapter Label"));
}

// Cancel used to close the dialog under its own running loop; now it only raises the flag: the
// run stops after the record in hand, keeps what it did as one step, and lowers the flag.
TEST_F(VolumeLabelsTest, CancelStopsTheRunAndKeepsTheRecordsDone) {
    const auto numbers = Records({"cats | 1", "dogs | 2", "owls | 3", "rats | 4"});
    cancelling->cancelAfter = 2;
    CheckUndo(*db, QStringLiteral("cancelled labels"), [&] {
        const VolumeLabelsResult result = AddRemoveLabels(false, 2, QStringLiteral("5"));
        EXPECT_TRUE(result.Cancelled);
        EXPECT_EQ(result.Changed, 2);
    });
    EXPECT_EQ(Text(numbers[0]), QStringLiteral("cats | 5;1"));
    EXPECT_EQ(Text(numbers[1]), QStringLiteral("dogs | 5;2"));
    EXPECT_EQ(Text(numbers[2]), QStringLiteral("owls | 3"));
    EXPECT_FALSE(Application::EscapePressed());
    EXPECT_EQ(cancelling->refreshes, 1);
}

TEST_F(VolumeLabelsTest, ASectionNotRecognisedIsRefused) {
    locators->Section(2)->SetEnabled(false);
    Records({"cats | 12"});
    prompts.ExpectMessage();
    CheckUndo(
        *db, QStringLiteral("refused"),
        [&] { EXPECT_TRUE(AddRemoveLabels(false, 2, QStringLiteral("3")).Refused); }, false);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        QStringLiteral("You have not enabled Chapter Label separators in your index.")));
}

TEST_F(VolumeLabelsTest, ManyRecordsAreSavedInSavepointsOfOneAction) {
    QStringList records;
    for (int i = 1; i <= 1001; ++i)
        records << QStringLiteral("cats | %1").arg(i);
    platform::db::DBEngine::BeginTrans();
    const auto numbers = Records(records);
    platform::db::DBEngine::CommitTrans();
    CheckUndo(*db, QStringLiteral("savepoints"),
              [&] { EXPECT_EQ(AddRemoveLabels(false, 1, QStringLiteral("IV")).Changed, 1001); });
    EXPECT_EQ(Text(numbers.back()), QStringLiteral("cats | IV:1001"));
}

} // namespace
} // namespace tests
