#include "tests/app/commands/CommandFixture.h"

#include "app/data/TNP7DB.h"

namespace tests {
namespace {

using namespace TarnIndex;

// Every edit command of the pane, on a small index: one Undo takes the whole command back and
// one Redo repeats it.
struct ActionCase {
    qint32 action;
    int record; // index into the fixture's records
    qint32 level;
    const char* editText = "";
    bool expectStep = true;
    bool copyFirst = false;
    int selStart = -1;
    int selLength = 0;
};

class PaneActionTest : public CommandFixture, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PaneActionTest, UndoAndRedoTheWholeCommand) {
    const ActionCase& c = GetParam();
    const auto records =
        Records({"cats | 12", "cats / diseases, treatment | 15",
                 "cats / diseases, treatment / kittens | 18", "dogs | see also cats",
                 "dogs / training | 20", "space / National Aeronautics (NASA) | 3"});
    QStringList completed;
    Services().AutoCompleteAdd = [&](const QString& n, const QString& o) { completed << n << o; };
    if (c.copyFirst) pane().CopyHeading(records[4], 0);
    qint32 level = c.level;
    qint32 newRecNo = -1;
    CheckUndo(
        *db, QStringLiteral("action %1").arg(c.action),
        [&] {
            pane().CMDDoEdit(c.action, records[std::size_t(c.record)], level, newRecNo, c.selStart,
                             c.selLength, QString::fromUtf8(c.editText), false, false);
        },
        c.expectStep);
}

INSTANTIATE_TEST_SUITE_P(
    AllActions, PaneActionTest,
    ::testing::Values(ActionCase{gecSwap, 1, 1}, ActionCase{gecPromote, 1, 1},
                      ActionCase{gecDemote, 1, 1}, ActionCase{gecCombine, 1, 1},
                      ActionCase{gecShiftLeftToMain, 1, 1}, ActionCase{gecShiftLeft, 1, 1},
                      ActionCase{gecShiftRight, 1, 1}, ActionCase{gecDeleteAllPagesForEntry, 0, 0},
                      ActionCase{gecDuplicate, 1, 1}, ActionCase{gecRemoveSubsKeepLocators, 0, 0},
                      ActionCase{gecRename, 1, 1, "illnesses"}, ActionCase{gecSwapAndCombine, 1, 1},
                      ActionCase{gecCollapseHeading, 1, 1},
                      ActionCase{gecNewChildTakeLocator, 1, 1, "15"}, ActionCase{gecSplit, 1, 1},
                      ActionCase{gecCutHeading, 1, 1}, ActionCase{gecCopyHeading, 1, 1, "", false},
                      ActionCase{gecPasteHeading, 0, 0, "", true, true},
                      ActionCase{gecDeleteHeading, 0, 0}, ActionCase{gecSwapAcronym, 5, 1},
                      ActionCase{gecToggleSeeSeeAlso, 3, 0}, ActionCase{gecConvertCrossRef, 3, 0},
                      ActionCase{gecPromote, 1, 1, "diseases, treatment", true, false, 10, 9},
                      ActionCase{gecPromote, 0, 0, "", false}));

class PaneCommandsTest : public CommandFixture {};

TEST_F(PaneCommandsTest, NewEntriesRepeatTheHeadingDownToTheLevel) {
    const auto records = Records({"Whales / anatomy / fins | 12"});
    const qint32 sibling = pane().NewEntry(records[0], 1, false, {}, QStringLiteral("diet"));
    EXPECT_EQ(Text(sibling), QStringLiteral("Whales / diet"));
    const qint32 main = pane().CMDAddNew(records[0], ganNewMain, 2);
    EXPECT_EQ(Text(main), QStringLiteral("<Edit Me>"));
    const qint32 child = pane().CMDAddNew(records[0], ganNewChild, 1);
    EXPECT_EQ(Text(child), QStringLiteral("Whales / anatomy / <Edit Me>"));
    CheckUndo(
        *db, "missing", [&] { EXPECT_EQ(pane().NewEntry(9999, 0, false, {}, "x"), 0); }, false);
    // A child below the index's last level is not made.
    CheckUndo(
        *db, "too deep", [&] { EXPECT_EQ(pane().NewEntry(records[0], 3, true, {}, "x"), 0); },
        false);
}

TEST_F(PaneCommandsTest, EachLocatorOfAnEntryTakesASubheadingOfItsOwn) {
    const auto records = Records({"Whales | 12", "Whales | 45", "Whales | 12", "Whales / x | 9"});
    CheckUndo(*db, "grid", [&] {
        InGroup([&] { EXPECT_NE(gridFunctions().NewChildTakeLocator(records[0], 0), 0); });
    });
    EXPECT_EQ(All(), (QStringList{"Whales / <New Sub 12> | 12", "Whales / <New Sub 45> | 45",
                                  "Whales / x | 9"}));
    const auto more = Records({"Seals | 12", "Seals | 15"});
    CheckUndo(*db, "pane", [&] {
        InGroup(
            [&] { EXPECT_NE(pane().NewChildTakeLocator(more[0], 0, QStringLiteral("12")), 0); });
    });
    EXPECT_EQ(Text(more[0]), QString());
    EXPECT_EQ(Text(more[1]), QStringLiteral("Seals | 15"));
    EXPECT_TRUE(All().contains(QStringLiteral("Seals / <New Sub 12> | 12")));
}

TEST_F(PaneCommandsTest, ConsumingSubheadingsKeepsEveryLocatorOnce) {
    const auto records = Records({"Whales / anatomy | 12", "Whales / diet | 30", "cats | 5",
                                  "cats / a | 5", "cats / b | 5"});
    CheckUndo(*db, "grid", [&] {
        InGroup([&] { EXPECT_NE(gridFunctions().ConsumeSubheadings(records[0], 0), 0); });
    });
    qint32 level = 0;
    qint32 newRecNo = 0;
    CheckUndo(*db, "pane", [&] {
        pane().CMDDoEdit(gecRemoveSubsKeepLocators, records[2], level, newRecNo, -1, 0, {}, false,
                         false);
    });
    EXPECT_EQ(newRecNo, records[2]);
    EXPECT_EQ(All(), (QStringList{"cats | 5", "Whales | 12", "Whales | 30"}));
}

// Duplicating rows of a sorted view: the copies do not stand at the end of the view, so the
// grid is sent to copy 1 by number and the copies are marked.
TEST_F(PaneCommandsTest, DuplicateGivesTheCopiesAndMakesCopyOneCurrent) {
    const auto records = Records({"zebra | 1", "apple | 2", "mango | 3"});
    RecordList copies;
    qint32 result = 0;
    qint32 current = 0;
    CheckUndo(*db, "duplicate", [&] {
        result =
            gridFunctions().Duplicate(false, {records[1], records[0]}, true, records[1], &copies);
        current = host->shown.empty() ? 0 : host->shown.back();
    });
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(Text(copies[0]), QStringLiteral("apple | 2"));
    EXPECT_EQ(Text(copies[1]), QStringLiteral("zebra | 1"));
    EXPECT_EQ(result, copies[1]);
    EXPECT_EQ(current, copies[0]);
    EXPECT_EQ(host->marked, copies);
    // Without marks the current row is copied and becomes current; the result is 0.
    EXPECT_EQ(gridFunctions().Duplicate(false, {}, true, records[2], &copies), 0);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Text(copies[0]), QStringLiteral("mango | 3"));
    EXPECT_EQ(host->shown.back(), copies[0]);
}

TEST_F(PaneCommandsTest, HeadingClipboardPastesWholeHeadingsBelowTheTarget) {
    const auto records = Records({"cats | 1", "cats / Siamese | 2", "cats / Siamese / kittens | 3",
                                  "dogs | 4", "birds /  / nests | 5"});
    prompts.ExpectMessage();
    EXPECT_EQ(pane().PasteHeading(records[3], 0), 0);
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("Can't paste. You must copy a heading first."));

    pane().CopyHeading(records[0], 0);
    ASSERT_EQ(pane().HeadingClipboard().size(), 3u);
    // A smaller copy leaves nothing of the larger one behind.
    pane().CopyHeading(records[4], 0);
    ASSERT_EQ(pane().HeadingClipboard().size(), 1u);
    EXPECT_EQ(pane().HeadingClipboard()[0].heading, QStringLiteral("birds\tnests"));
    // A duplicate keeps its copies apart from the clipboard.
    RecordList list{records[0]};
    {
        UndoScope step(App::UndoObject(), QStringLiteral("group"));
        pane().Do_DuplicateSelectedRecs(0, list, false);
        step.End();
    }
    ASSERT_EQ(pane().HeadingClipboard().size(), 1u);

    pane().CopyHeading(records[1], 1);
    qint32 first = 0;
    CheckUndo(*db, "paste", [&] { first = pane().PasteHeading(records[3], 0); });
    EXPECT_EQ(Text(first), QStringLiteral("dogs / Siamese | 2"));
    EXPECT_TRUE(All().contains(QStringLiteral("dogs / Siamese / kittens | 3")));

    // The target must exist and the pasted heading must fit below it.
    prompts.ExpectMessage();
    CheckUndo(
        *db, "missing target", [&] { EXPECT_EQ(pane().PasteHeading(9999, 0), 0); }, false);
    pane().CopyHeading(records[0], 0);
    const qint32 deep = Records({"x / y | 6"}).front();
    prompts.ExpectMessage();
    CheckUndo(
        *db, "too deep", [&] { EXPECT_EQ(pane().PasteHeading(deep, 1), 0); }, false);
    EXPECT_EQ(prompts.Messages().back().prompt, LevelsMessage(5, 3));
}

TEST_F(PaneCommandsTest, DuplicateHeadingMarksTheCopies) {
    const auto records = Records({"cats | 1", "cats / Siamese | 2"});
    qint32 level = 1;
    qint32 newRecNo = 0;
    pane().CMDDoEdit(gecDuplicate, records[1], level, newRecNo, -1, 0, {}, false, false);
    EXPECT_EQ(Text(newRecNo), QStringLiteral("cats / Siamese (copy) | 2"));
    RecordList grouped;
    Services().GroupOnSelected = [&](const RecordList& r) { grouped = r; };
    level = 0;
    pane().CMDDoEdit(gecDuplicate, records[0], level, newRecNo, -1, 0, {}, false, true);
    ASSERT_EQ(grouped.size(), 3u);
    EXPECT_EQ(grouped.front(), newRecNo);
    EXPECT_EQ(Text(newRecNo), QStringLiteral("cats | 1"));
}

TEST_F(PaneCommandsTest, RemovingPagesFindsEveryRecordFirst) {
    const auto records = Records({"cats | 3", "cats", "cats | 5", "dogs | 1"});
    QString pages;
    QString numbers;
    pane().CollectAllPages(records[0], 0, pages, numbers);
    EXPECT_EQ(pages, QStringLiteral("3\t5"));
    EXPECT_EQ(numbers, QStringLiteral("%1\t%2").arg(records[0]).arg(records[2]));

    App::SelectedRecords() = {records[0], 9999, records[2]};
    CheckUndo(
        *db, "missing", [&] { EXPECT_EQ(pane().Do_RemovePagesFromSelectedRecs(records[0], 0), 0); },
        false);
    qint32 level = 0;
    qint32 newRecNo = 0;
    CheckUndo(*db, "all pages", [&] {
        pane().CMDDoEdit(gecDeleteAllPagesForEntry, records[0], level, newRecNo, -1, 0, {}, false,
                         false);
    });
    EXPECT_EQ(All(), (QStringList{"cats", "dogs | 1"}));
}

// The deepest level of a heading is its number of levels less one.
TEST_F(PaneCommandsTest, ShiftRightAsksForALevelOnlyWhenTheDeepestRecordNeedsIt) {
    std::vector<qint16> levelsSet;
    Services().SetSubheadingLevels = [&](qint16 levels) {
        levelsSet.push_back(levels);
        db->SetSubheadingLevels(levels);
        return true;
    };
    const auto records =
        Records({"a / b / c | 1", "e / f / g / h | 2", "m / n / o / p / q / r / s | 3"});
    EXPECT_NE(pane().ShiftRight(records[0], 1, false, false), 0);
    EXPECT_EQ(Text(records[0]), QStringLiteral("a / <Edit Me> / b / c | 1"));
    EXPECT_TRUE(prompts.Messages().empty());

    prompts.ExpectMessage(platform::vbCancel);
    CheckUndo(
        *db, "cancelled", [&] { EXPECT_EQ(pane().ShiftRight(records[1], 1, false, false), 0); },
        false);
    prompts.ExpectMessage(platform::vbOK);
    EXPECT_NE(pane().ShiftRight(records[1], 1, false, false), 0);
    EXPECT_EQ(levelsSet, std::vector<qint16>{4});
    EXPECT_EQ(Text(records[1]), QStringLiteral("e / <Edit Me> / f / g / h | 2"));

    prompts.ExpectMessage();
    CheckUndo(
        *db, "level 6", [&] { EXPECT_EQ(pane().ShiftRight(records[2], 1, false, false), 0); },
        false);
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("The requested action cannot be completed because performing the "
                             "action would result in more subheading levels than Tarn Index "
                             "supports."));
}

TEST_F(PaneCommandsTest, DemoteAtTheLastLevelAddsALevelFirst) {
    const auto records = Records({"a / b / c / x, y | 1"});
    CheckUndo(
        *db, "no service",
        [&] {
            prompts.ExpectMessage();
            EXPECT_EQ(pane().DemoteHeading(records[0], 3, -1, 0, {}, false, false), 0);
        },
        false);
    Services().SetSubheadingLevels = [&](qint16 levels) {
        db->SetSubheadingLevels(levels);
        return true;
    };
    prompts.ExpectMessage(platform::vbOK);
    EXPECT_EQ(pane().DemoteHeading(records[0], 3, -1, 0, {}, false, false), records[0]);
    EXPECT_EQ(db->SubheadingLevels(), 4);
    EXPECT_EQ(Text(records[0]), QStringLiteral("a / b / c / x / y | 1"));
}

TEST_F(PaneCommandsTest, LabelsRenamesAndDuplicateRemoval) {
    const auto records = Records(
        {"cats | 1", "cats / Siamese | 2", "cats / Siamese | 2", "cats / Siamese | 2", "dogs | 3"});
    EXPECT_EQ(pane().ToggleLabel(records[0], 0, 4), records[0]);
    db->PreviewRS()->FindRecord(records[3]);
    EXPECT_EQ(db->PreviewRS()->LabelID(), 4);
    pane().ToggleLabel(records[1], 0, 4);
    db->PreviewRS()->FindRecord(records[3]);
    EXPECT_EQ(db->PreviewRS()->LabelID(), 0);

    RecordList list;
    CheckUndo(*db, "duplicates", [&] {
        EXPECT_EQ(functions().DeleteDuplicatesInHeading(records[1], 1, list), records[1]);
    });
    EXPECT_EQ(All(), (QStringList{"cats | 1", "cats / Siamese | 2", "dogs | 3"}));
    CheckUndo(
        *db, "no duplicates",
        [&] { EXPECT_EQ(functions().DeleteDuplicatesInHeading(records[4], 0, list), records[4]); },
        false);

    QStringList completed;
    Services().AutoCompleteAdd = [&](const QString& n, const QString& o) { completed << n << o; };
    qint32 level = 1;
    qint32 newRecNo = 0;
    pane().CMDDoEdit(gecRename, records[1], level, newRecNo, -1, 0, QStringLiteral("Persian"),
                     false, false);
    EXPECT_EQ(Text(records[1]), QStringLiteral("cats / Persian | 2"));
    EXPECT_EQ(completed, (QStringList{"Persian", "Siamese"}));
}

TEST_F(PaneCommandsTest, SplitAddsOneRecordForRepeatedNeighbours) {
    const auto records = Records({"cats / a, b | 2", "cats / a, b | 2", "cats / a, b | 3"});
    qint32 level = 1;
    qint32 newRecNo = 0;
    pane().CMDDoEdit(gecSplit, records[0], level, newRecNo, -1, 0, {}, false, false);
    EXPECT_EQ(All(), (QStringList{"cats / a | 2", "cats / a | 2", "cats / a | 3", "cats / b | 2",
                                  "cats / b | 3"}));
}

TEST_F(PaneCommandsTest, DuplicateFirstChangesOnlyTheCopies) {
    const auto records = Records({"Dogs / training of | 1"});
    RecordList grouped;
    Services().GroupOnSelected = [&](const RecordList& r) { grouped = r; };
    qint32 level = 1;
    qint32 newRecNo = 0;
    pane().CMDDoEdit(gecSwap, records[0], level, newRecNo, -1, 0, {}, true, true);
    EXPECT_EQ(Text(records[0]), QStringLiteral("Dogs / training of | 1"));
    EXPECT_EQ(Text(newRecNo), QStringLiteral("Training / of dogs | 1"));
    EXPECT_EQ(grouped, RecordList{newRecNo});
}

// A listed record that is no longer in the view is not copied as a blank record.
TEST_F(PaneCommandsTest, DuplicatingSkipsRecordsNotInTheView) {
    const auto records = Records({"cats | 1", "dogs | 2"});
    RecordList list{records[0], 9999, records[1]};
    CheckUndo(*db, "duplicate", [&] {
        InGroup([&] { EXPECT_NE(pane().Do_DuplicateSelectedRecs(0, list, true), 0); });
    });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Text(list[0]), QStringLiteral("cats (copy) | 1"));
    EXPECT_EQ(Text(list[1]), QStringLiteral("dogs (copy) | 2"));
    EXPECT_EQ(All().size(), 4);
}

TEST_F(PaneCommandsTest, MarkingWarnsOnceForEachRecordNotInTheGrid) {
    const auto records = Records({"cats | 1", "dogs | 2"});
    prompts.ExpectMessage();
    gridFunctions().UpdateGridSelectedRecs({records[1], 9999, records[0]});
    EXPECT_EQ(host->marked, (std::vector<qint32>{records[1], records[0]}));
    EXPECT_EQ(prompts.Messages().back().title, QStringLiteral("Warning"));
}

} // namespace
} // namespace tests
