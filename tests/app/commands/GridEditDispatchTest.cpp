// The grid edit dispatcher's work on the records, without the grid: the level checks of the
// current row and of marked rows, the level question's answers, copying first, and the undo
// step that one command makes.
#include "tests/app/commands/CommandFixture.h"

#include "app/commands/GridEditDispatch.h"
#include "app/data/Undo.h"

namespace tests {
namespace {

using namespace TarnIndex;

class GridEditDispatchTest : public CommandFixture {
protected:
    // The dispatcher on the current row, or on the marked rows, with a level question that
    // answers Chosen (and notes the command it was asked for).
    GridEditOutcome Run(qint32 code, qint32 fieldNo, qint32 current, const RecordList& marked = {},
                        int chosen = -1, bool duplicate = false, qint32 preset = -2) {
        GridEditRequest request;
        request.Code = code;
        request.FieldNo = fieldNo;
        request.CurrentRecNo = current;
        request.Marked = marked;
        request.Duplicate = duplicate;
        request.PresetLevel = preset;
        return RunGridEdit(request, [&](const QString& command, QString& separator) {
            asked << command;
            separator = QStringLiteral(" - ");
            return chosen;
        });
    }
    // Records added as marked rows: the grid's marks are in their records too, as a snapshot of
    // a marked row keeps them.
    RecordList MarkedRecords(const QStringList& records) {
        const RecordList numbers = Records(records);
        for (qint32 record : numbers)
            if (Grid().FindRecord(record)) Grid().SetSelected(true);
        return numbers;
    }
    QStringList asked;
};

// On the current row the column's level is used; a refused level changes nothing, journals
// nothing and answers false.
TEST_F(GridEditDispatchTest, CurrentRowWorksAtTheColumnLevelOrRefuses) {
    struct Case {
        qint32 code;
        qint32 fieldNo;
        const char* before;
        const char* after;
        const char* notice;
    } const cases[] = {
        {ecPromote, 3, "cats / diseases, treatment", "cats, diseases / treatment", nullptr},
        {ecDemote, 2, "cats, diseases / treatment", "cats / diseases, treatment", nullptr},
        {ecSwap, 3, "Dogs / training of", "Training / of dogs", nullptr},
        {ecPromote, 2, "cats / fish", "cats / fish",
         "You cannot 'Promote' text in the main heading."},
        {ecPromote, 12, "cats / fish", "cats / fish",
         "You cannot 'Promote' text in the Page Field."},
        {ecShiftRight, 3, "a / b / c / d", "a / b / c / d",
         "Executing this function will cause loss of data. The lowest subheading field is not "
         "empty."},
    };
    for (const Case& c : cases) {
        const qint32 record = Records({QString::fromUtf8(c.before) + QStringLiteral(" | 12")})[0];
        if (c.notice) prompts.ExpectMessage();
        GridEditOutcome out;
        CheckUndo(
            *db, QString::fromUtf8(c.before), [&] { out = Run(c.code, c.fieldNo, record); },
            !c.notice);
        EXPECT_EQ(out.Result, !c.notice) << c.before;
        EXPECT_EQ(out.Ran, !c.notice) << c.before;
        EXPECT_EQ(Text(record), QString::fromUtf8(c.after) + QStringLiteral(" | 12"));
        if (c.notice) EXPECT_EQ(prompts.Messages().back().prompt, QString::fromUtf8(c.notice));
    }
    EXPECT_TRUE(asked.isEmpty()) << "the current row is never asked for its level";
}

// Marked rows: the level chosen in the question, the question's separator, one undo step that
// one Undo reverses for every record.
TEST_F(GridEditDispatchTest, MarkedRowsAreOneStepAtTheChosenLevel) {
    const RecordList marked =
        MarkedRecords({"cats / diseases - treatment | 1", "dogs / food - dry | 2", "apes | 3"});
    GridEditOutcome out;
    CheckUndo(*db, "promote three", [&] { out = Run(ecPromote, 2, marked[0], marked, 2); });
    EXPECT_EQ(asked, QStringList{"Promote"});
    EXPECT_TRUE(out.Result);
    EXPECT_EQ(out.Level, 1);
    EXPECT_EQ(out.Marked, marked);
    EXPECT_EQ(gridFunctions().LastField(), 1);
    EXPECT_EQ(Text(marked[0]), "cats - diseases / treatment | 1");
    EXPECT_EQ(Text(marked[1]), "dogs - food / dry | 2");
    EXPECT_EQ(Text(marked[2]), "apes | 3");
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), "Undo Promote");
}

// A cancelled question (Cancel, or the window closed, which the dialog answers as -1) ends the
// command on every marked row without a change and without a step; the answer stays true.
TEST_F(GridEditDispatchTest, ACancelledQuestionChangesNoMarkedRow) {
    const RecordList marked = MarkedRecords({"a / b | 1", "c / d | 2"});
    for (const int answer : {-1, 0}) {
        GridEditOutcome out;
        CheckUndo(
            *db, "cancelled", [&] { out = Run(ecShiftRight, 2, marked[0], marked, answer); },
            false);
        EXPECT_TRUE(out.Result);
        EXPECT_FALSE(out.Ran);
    }
}

// Shift Right over marked rows is refused whole, before any record changes, when any of them
// holds text at the lowest level; a plain heading column level is checked the same way.
TEST_F(GridEditDispatchTest, MarkedRowsAreCheckedBeforeAnyChange) {
    const RecordList marked = MarkedRecords({"a / b | 1", "c / d / e / f | 2"});
    prompts.ExpectMessage();
    GridEditOutcome out;
    CheckUndo(
        *db, "shift right", [&] { out = Run(ecShiftRight, 2, marked[0], marked, 2); }, false);
    EXPECT_FALSE(out.Result);
    EXPECT_EQ(prompts.Messages().back().prompt,
              "Executing this function will cause loss of data. The lowest subheading field is "
              "not empty.");
    // A preset level past the index's levels is the locator field, which Promote refuses.
    prompts.ExpectMessage();
    CheckUndo(
        *db, "preset", [&] { out = Run(ecPromote, 2, marked[0], {marked[0]}, -1, false, 8); },
        false);
    EXPECT_FALSE(out.Result);
    EXPECT_EQ(prompts.Messages().back().prompt, "You cannot 'Promote' text in the Page Field.");
    EXPECT_EQ(asked, QStringList{"ShiftRight"});
}

// Swap Acronym's "Page" entry works on the locator field (not a level past the headings).
TEST_F(GridEditDispatchTest, SwapAcronymOnPageWorksOnTheLocatorField) {
    const RecordList marked = MarkedRecords({"x | see United Nations (UN)", "y | 4"});
    GridEditOutcome out;
    CheckUndo(*db, "swap acronym", [&] { out = Run(ecSwapAcronym, 2, marked[0], marked, 11); });
    EXPECT_EQ(asked, QStringList{"All"});
    EXPECT_EQ(out.Level, -1);
    EXPECT_EQ(Text(marked[0]), "x | see UN (United Nations)");
    EXPECT_EQ(Text(marked[1]), "y | 4");
}

// Duplicating the current row first changes the copy, whichever row the copying leaves
// current; the source keeps its heading.
TEST_F(GridEditDispatchTest, DuplicateChangesTheCopies) {
    const RecordList records = Records({"cats / diseases, treatment | 1", "zebras | 9"});
    GridEditOutcome out;
    // The menu command's group holds the copying and the change.
    CheckUndo(*db, "dup promote",
              [&] { InGroup([&] { out = Run(ecPromote, 3, records[0], {}, -1, true); }); });
    ASSERT_TRUE(out.Ran);
    EXPECT_NE(out.Record, records[0]);
    EXPECT_EQ(Text(records[0]), "cats / diseases, treatment | 1");
    EXPECT_EQ(Text(out.Record), "cats, diseases / treatment | 1");
    EXPECT_EQ(Text(records[1]), "zebras | 9");
}

// With marked rows the copies are the ones changed.
TEST_F(GridEditDispatchTest, DuplicateChangesTheCopiesOfMarkedRows) {
    const RecordList records = Records({"zebras | 9"});
    GridEditOutcome out;
    CheckUndo(*db, "dup marked",
              [&] { InGroup([&] { out = Run(ecDemote, 2, records[0], {records[0]}, 1, true); }); });
    ASSERT_EQ(out.Marked.size(), 1u);
    EXPECT_NE(out.Marked[0], records[0]);
    EXPECT_EQ(Text(records[0]), "zebras | 9");
    EXPECT_EQ(Text(out.Marked[0]), "<Edit Me> / zebras | 9");
}

// The locator commands never ask and snapshot the locator field; the descriptions of the two
// cases differ as the journal shows them.
TEST_F(GridEditDispatchTest, ToggleSeeNeverAsks) {
    const RecordList marked = MarkedRecords({"a | see b", "c | see also d"});
    CheckUndo(*db, "toggle", [&] { Run(ecToggleSeeSeeAlso, 3, marked[0], marked); });
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(Text(marked[0]), "a | see also b");
    EXPECT_EQ(Text(marked[1]), "c | see d");
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), "Undo Toggle See/See also");
    CheckUndo(*db, "toggle one", [&] { Run(ecToggleSeeSeeAlso, 3, marked[0]); });
    EXPECT_EQ(App::UndoObject().NextUndoActionDescription(), "Undo Toggle See/See Also");
}

// A child heading is made only under a heading level above the index's lowest (three levels
// here): never under the pane's locator line (-2) or separator (-1), nor the deepest level.
TEST_F(GridEditDispatchTest, ChildHeadingsOnlyUnderLevelsAboveTheLowest) {
    for (const auto& [level, available] :
         {std::pair{-2, false}, {-1, false}, {0, true}, {2, true}, {3, false}})
        EXPECT_EQ(ChildLevelAvailable(level), available) << level;
}

TEST_F(GridEditDispatchTest, ColumnLevelOfThePageColumnIsTheLocatorLevel) {
    EXPECT_EQ(ColumnLevel(2), 0);
    EXPECT_EQ(ColumnLevel(5), 3);
    EXPECT_EQ(ColumnLevel(12), -2);
    EXPECT_EQ(ColumnLevel(1), -1);
}

} // namespace
} // namespace tests
