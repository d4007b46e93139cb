#include "UndoFixture.h"

#include "platform/db/DBEngine.h"

using namespace TarnIndex;

namespace {

class Replay : public tests::UndoFixture {
protected:
    QString MainOf(qint32 number) {
        EXPECT_TRUE(UndoView().SeekRecord(number));
        return UndoView().Main();
    }
    void ExpectMessage(const QString& text, int buttons, const QString& title) {
        ASSERT_FALSE(prompts.Messages().empty());
        EXPECT_EQ(prompts.Messages().back().prompt, text);
        EXPECT_EQ(prompts.Messages().back().buttons, buttons);
        EXPECT_EQ(prompts.Messages().back().title, title);
    }
};

// Five steps: 2, 3 and 4 form one group, 1 and 5 belong to none. Steps 2 to 4 rename the same
// record one after the other, so the order of the replays shows in what it ends with.
TEST_F(Replay, TheFiveStepExample) {
    const qint32 a = AddRecords({QStringLiteral("A0")})[0];
    const qint32 b = Grid().AddEntry(QStringLiteral("B0\t"), QStringLiteral("1"));
    const qint32 first = undo().CurrentStep();
    undo().BeginGroup(QStringLiteral("Rename Heading"));
    for (const char* name : {"B1", "B2", "B3"})
        EditRecords({b}, 0, QString::fromLatin1(name));
    undo().EndGroup();
    EditRecords({a}, 0, QStringLiteral("A1"));
    ASSERT_EQ(undo().CurrentStep(), first + 4);

    enum Command { Undo, Redo, NewStep };
    const struct {
        Command command;
        qint32 undoPosition; // relative to the first step; -1 for none
        qint32 redoPosition;
        const char* a;
        const char* b;
        const char* undoCaption;
        const char* redoCaption;
    } cases[] = {
        {Undo, 4, 5, "A0", "B3", "Undo Rename Heading", "Redo Edit Record"},
        {Undo, 1, 2, "A0", "B0", "Undo New Entry", "Redo Rename Heading"},
        {Redo, 4, 5, "A0", "B3", "Undo Rename Heading", "Redo Edit Record"},
        {NewStep, 6, -1, "A0", "B3", "Undo Edit Record", "Can't Redo"},
        {Undo, 4, 6, "A0", "B3", "Undo Rename Heading", "Redo Edit Record"},
        {Undo, 1, 2, "A0", "B0", "Undo New Entry", "Redo Rename Heading"},
        {Undo, -1, 1, nullptr, "B0", "Can't Undo", "Redo New Entry"},
        {Redo, 1, 2, "A0", "B0", "Undo New Entry", "Redo Rename Heading"},
    };
    int row = 0;
    for (const auto& c : cases) {
        switch (c.command) {
        case Undo:
            undo().Undo_();
            break;
        case Redo:
            undo().Redo();
            break;
        case NewStep:
            EditRecords({b}, 2, QStringLiteral("sub"));
            // Step 5 was dropped; the new step follows step 4.
            EXPECT_EQ(Rows(QStringLiteral("Undo")), 5);
            break;
        }
        SCOPED_TRACE(row++);
        const auto relative = [first](qint32 p) { return p == 0 ? -1 : p - first + 1; };
        EXPECT_EQ(relative(undo().UndoPosition()), c.undoPosition);
        EXPECT_EQ(relative(undo().RedoPosition()), c.redoPosition);
        if (c.a) {
            EXPECT_EQ(MainOf(a), QLatin1String(c.a));
        } else {
            EXPECT_FALSE(UndoView().SeekRecord(a));
        }
        EXPECT_EQ(MainOf(b), QLatin1String(c.b));
        EXPECT_EQ(undo().NextUndoActionDescription(), QLatin1String(c.undoCaption));
        EXPECT_EQ(undo().NextRedoActionDescription(), QLatin1String(c.redoCaption));
    }
}

TEST_F(Replay, AdjacentStepsWithoutAGroupAndAdjacentGroupsNeedOneCommandEach) {
    const qint32 r = AddRecords({QStringLiteral("R0")})[0];
    EditRecords({r}, 0, QStringLiteral("R1"));
    EditRecords({r}, 0, QStringLiteral("R2"));
    for (const char* name : {"R3", "R4"}) {
        UndoScope group(undo(), QString::fromLatin1(name));
        EditRecords({r}, 0, QString::fromLatin1(name));
        group.End();
    }
    for (const char* expected : {"R3", "R2", "R1", "R0"}) {
        undo().Undo_();
        EXPECT_EQ(MainOf(r), QLatin1String(expected));
    }
    for (const char* expected : {"R1", "R2", "R3", "R4"}) {
        undo().Redo();
        EXPECT_EQ(MainOf(r), QLatin1String(expected));
    }
}

TEST_F(Replay, AtEitherEndTheCommandsSaySo) {
    AddRecords({QStringLiteral("Birds")});
    undo().Undo_();
    prompts.ExpectMessage();
    undo().Undo_();
    ExpectMessage(QStringLiteral("There is nothing left to undo."), platform::vbInformation,
                  QStringLiteral("Undo"));
    undo().Redo();
    prompts.ExpectMessage();
    undo().Redo();
    ExpectMessage(QStringLiteral("There is nothing left to Redo."), platform::vbInformation,
                  QStringLiteral("Undo"));
}

// An edit step that changed a record twice ends, after Undo, as the record was before it; Redo
// brings back its state from before the Undo, Selected flag included.
TEST_F(Replay, AnEditStepThatChangedARecordTwice) {
    const qint32 r = AddRecords({QStringLiteral("Birds|Gulls")})[0];
    ASSERT_TRUE(UndoView().SeekRecord(r));
    UndoView().SetSelected(true);
    const QStringList before = State();
    {
        UndoScope step(undo(), uaRecordsEdited, QStringLiteral("Swap"));
        for (const char* main : {"Gulls", "Terns"}) {
            undo().AddUndoRecord(r, 0, false);
            ASSERT_TRUE(UndoView().SeekRecord(r));
            UndoView().SetMain(QString::fromLatin1(main));
            UndoView().SetSelected(false);
        }
        UndoView().SetSelected(true);
        step.End();
    }
    const QStringList after = State();
    undo().Undo_();
    EXPECT_EQ(State(), before);
    undo().Redo();
    EXPECT_EQ(State(), after);
}

TEST_F(Replay, RecordsComeBackAtTheirNumbersWithAllTheirLevels) {
    const auto added =
        AddRecords({QStringLiteral("M|1|2|3|4|5|6|7|8|9"), QStringLiteral("Birds|Gulls"),
                    QStringLiteral("Fish"), QStringLiteral("Deep|1|2|3|4|5|6|7|8|9|10|11")});
    const QStringList before = State();
    DeleteRecords({added[0], added[2], added[3]});
    ASSERT_NE(State(), before);
    undo().Undo_();
    EXPECT_EQ(State(), before);
    undo().Redo();
    EXPECT_EQ(State().size(), 1);
    undo().Undo_();
    EXPECT_EQ(State(), before);
    // Records added by a step go again on Undo and come back on Redo.
    undo().Undo_();
    EXPECT_EQ(State(), QStringList());
    undo().Redo();
    EXPECT_EQ(State(), before);
    // An edit of a record deeper than nine subheadings gives back every level.
    EditRecords({added[3]}, 0, QStringLiteral("Shallow"));
    ASSERT_NE(State(), before);
    undo().Undo_();
    EXPECT_EQ(State(), before);
}

TEST_F(Replay, ReplaysReturnToTheRecordAndLevelAndReportProgress) {
    const auto added = AddRecords({QStringLiteral("Birds"), QStringLiteral("Fish")});
    EditRecords(added, 0, QStringLiteral("Gulls"));
    host->progress.clear();
    undo().Undo_();
    EXPECT_EQ(host->progress, QStringList{QStringLiteral("Undoing... 0 2")});
    EXPECT_EQ(MainOf(added[0]), QStringLiteral("Birds"));
}

// Undoing a deletion in the data-entry view marks the records again, when the step asks for it.
TEST_F(Replay, ReAddedRecordsAreMarkedAgainInTheDataEntryView) {
    const struct {
        qint32 paneMode;
        bool selected;
        bool marked;
    } cases[] = {{vmSlave, true, true}, {vmSlave, false, false}, {vmMaster, true, false}};
    for (const auto& c : cases) {
        host->paneMode = c.paneMode;
        host->marked.clear();
        const auto added = AddRecords({QStringLiteral("Birds"), QStringLiteral("Fish")});
        DeleteRecords(added, c.selected);
        undo().Undo_();
        if (c.marked) {
            EXPECT_EQ(host->marked, (std::vector<qint32>{added[1], added[0]}));
            EXPECT_EQ(host->markType, 1);
        } else {
            EXPECT_TRUE(host->marked.empty());
        }
    }
}

// Each Undo and Redo is one transaction: a replay that fails part-way leaves the index, the
// journal and the positions exactly as they were, and says why.
TEST_F(Replay, AFailingReplayRollsBackWithThePositionsUnchanged) {
    const auto added = AddRecords(
        {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    {
        UndoScope group(undo(), QStringLiteral("Delete Heading"));
        DeleteRecords({added[1], added[2], added[3]});
        EditRecords({added[0]}, 0, QStringLiteral("Z"));
        group.End();
    }
    // Record C's number is taken by a record that came in by another way. Undo restores A,
    // re-adds D and then cannot re-add C.
    db->Database()->Execute(QStringLiteral("INSERT INTO [Index_70] ([Record], [Entry]) VALUES (") +
                            QString::number(added[2]) + QStringLiteral(", 'Other\t')"));
    const QStringList before = State();
    const qint32 undoPosition = undo().UndoPosition();
    prompts.ExpectMessage();
    undo().Undo_();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(undo().UndoPosition(), undoPosition);
    EXPECT_EQ(undo().RedoPosition(), 0);
    EXPECT_FALSE(undo().Undoing());
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].prompt.startsWith(
        QStringLiteral("Undo could not be completed, so the index was left as it was.")));
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(
        QStringLiteral("Record %1 cannot be added back").arg(added[2])));
    // No RedoData was kept for the edit that was rolled back.
    auto items = undo().JournalDatabase()->OpenRecordset(
        QStringLiteral("SELECT * FROM [UndoItems] WHERE [RedoData] <> ''"));
    EXPECT_TRUE(items->EOF_());

    // Once the number is free again, the same Undo goes through.
    db->Database()->Execute(QStringLiteral("DELETE FROM [Index_70] WHERE [Entry] = 'Other\t'"));
    undo().Undo_();
    EXPECT_EQ(State().size(), 4);
    EXPECT_EQ(MainOf(added[0]), QStringLiteral("A"));
}

// A failing Undo puts back the group and the view order that its earlier steps changed.
TEST_F(Replay, AFailingReplayKeepsTheGroupAndTheViewOrder) {
    const auto added = AddRecords({QStringLiteral("A"), QStringLiteral("B")});
    qint32 error = 0;
    {
        UndoScope group(undo(), QStringLiteral("Delete and Group"));
        DeleteRecords({added[1]});
        const qint32 oldSort = db->SortMethod();
        UndoScope step(undo(), uaGroupingChanged, QStringLiteral("Group on Text"));
        db->ViewSorted(false);
        db->GroupOnSQL(QStringLiteral("[Entry] LIKE 'A*'"), error);
        undo().AddGroupViewRecord(0, 0, QString(), undo().GroupType(), db->GroupState(),
                                  db->GroupData(), db->SortMethod(), oldSort);
        step.End();
        group.End();
    }
    ASSERT_TRUE(db->Grouped());
    // B's number is taken, so re-adding B fails after the grouping step was undone.
    db->Database()->Execute(QStringLiteral("INSERT INTO [Index_70] ([Record], [Entry]) VALUES (") +
                            QString::number(added[1]) + QStringLiteral(", 'Other\t')"));
    prompts.ExpectMessage();
    undo().Undo_();
    EXPECT_TRUE(db->Grouped());
    EXPECT_EQ(db->GroupSQL(), QStringLiteral("[Entry] LIKE 'A*'"));
    EXPECT_EQ(db->SortMethod(), smSorted);
    EXPECT_EQ(db->GridRS()->RecordCount(), 1);
}

// A step that recorded no items is passed over like any other.
TEST_F(Replay, AStepWithoutItemsDoesNotBlockUndo) {
    const qint32 r = AddRecords({QStringLiteral("R0")})[0];
    undo().BeginUndo(uaRecordsEdited, QStringLiteral("Spell Check"), -1, hlUnknownLevel, false);
    undo().EndUndo();
    EditRecords({r}, 0, QStringLiteral("R1"));
    undo().Undo_();
    undo().Undo_();
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo New Entry"));
    undo().Undo_();
    EXPECT_EQ(State(), QStringList());
    for (int i = 0; i < 3; ++i)
        undo().Redo();
    EXPECT_EQ(MainOf(r), QStringLiteral("R1"));
}

// The grid's pending edit is saved before Redo starts, so the main window journals it as a step
// of its own; a new step ends what could be redone.
TEST_F(Replay, RedoSavesAPendingCellEditAsAStepOfItsOwn) {
    const qint32 r = AddRecords({QStringLiteral("R0")})[0];
    EditRecords({r}, 0, QStringLiteral("R1"));
    undo().Undo_();
    bool recordedWhileUndoing = true;
    host->pendingEdit = [&] {
        recordedWhileUndoing = undo().Undoing();
        if (!undo().Undoing()) EditRecords({r}, -2, QStringLiteral("99"));
    };
    prompts.ExpectMessage();
    undo().Redo();
    EXPECT_FALSE(recordedWhileUndoing);
    ExpectMessage(QStringLiteral("There is nothing left to Redo."), platform::vbInformation,
                  QStringLiteral("Undo"));
    ASSERT_TRUE(UndoView().SeekRecord(r));
    EXPECT_EQ(UndoView().Page(), QStringLiteral("99"));
    undo().Undo_();
    ASSERT_TRUE(UndoView().SeekRecord(r));
    EXPECT_EQ(UndoView().Page(), QStringLiteral("12"));
    EXPECT_EQ(MainOf(r), QStringLiteral("R0"));
}

TEST_F(Replay, ARecordThatIsGoneIsPassedOverOrReported) {
    const auto added = AddRecords({QStringLiteral("Birds"), QStringLiteral("Fish")});
    EditRecords(added, 0, QStringLiteral("Gulls"));
    // Removed behind the history's back.
    db->Database()->Execute(QStringLiteral("DELETE FROM [Index_70] WHERE [Record] = ") +
                            QString::number(added[1]));
    prompts.ExpectMessage();
    undo().Undo_();
    ExpectMessage(QStringLiteral("RestoreRecord failed in 'Undo'. Could not find original record"),
                  platform::vbOKOnly, QStringLiteral("Tarn Index"));
    EXPECT_EQ(MainOf(added[0]), QStringLiteral("Birds"));
    // Redo restores what has a saved state and passes over what has none.
    undo().Redo();
    EXPECT_EQ(MainOf(added[0]), QStringLiteral("Gulls"));
    // Undoing the adding deletes what is there and passes over the rest.
    prompts.ExpectMessage();
    undo().Undo_();
    undo().Undo_();
    EXPECT_EQ(State(), QStringList());
}

TEST_F(Replay, GroupingFilterAndViewOrderStepsComeBack) {
    const auto added =
        AddRecords({QStringLiteral("Birds"), QStringLiteral("Fish"), QStringLiteral("Ants")});
    ASSERT_TRUE(UndoView().SeekRecord(added[0]));
    UndoView().SetLabelID(1);
    qint32 error = 0;

    // Grouping on a condition.
    {
        const qint32 oldType = undo().GroupType(), oldState = db->GroupState();
        const QString oldData = db->GroupData();
        UndoScope step(undo(), uaGroupingChanged, QStringLiteral("Group on Active Label"));
        db->GroupOnSQL(QStringLiteral("[Label] = 1"), error);
        undo().AddGroupViewRecord(oldType, oldState, oldData, undo().GroupType(), db->GroupState(),
                                  db->GroupData(), db->SortMethod(), -1);
        step.End();
    }
    ASSERT_TRUE(db->Grouped());
    ASSERT_EQ(db->GridRS()->RecordCount(), 1);
    // The view order changes, the group staying.
    {
        const qint32 type = undo().GroupType(), state = db->GroupState();
        const QString data = db->GroupData();
        const qint32 oldSort = db->SortMethod();
        UndoScope step(undo(), uaViewOrderChanged, QStringLiteral("Change sort to Sorted order"));
        db->ViewSorted(true);
        undo().AddGroupViewRecord(type, state, data, type, state, data, db->SortMethod(), oldSort);
        step.End();
    }
    ASSERT_EQ(db->SortMethod(), smSorted);

    undo().Undo_();
    EXPECT_EQ(db->SortMethod(), smAsEntered);
    EXPECT_TRUE(db->Grouped());
    undo().Undo_();
    EXPECT_FALSE(db->Grouped());
    EXPECT_EQ(db->GridRS()->RecordCount(), 3);
    undo().Redo();
    EXPECT_TRUE(db->Grouped());
    EXPECT_EQ(db->GridRS()->RecordCount(), 1);
    // Redo of the view order brings the order back in the grouped views.
    undo().Redo();
    EXPECT_EQ(db->SortMethod(), smSorted);
    EXPECT_TRUE(db->Grouped());
    EXPECT_EQ(db->GridRS()->RecordCount(), 1);

    // An unknown earlier view order is said and replaced by As Entered.
    {
        UndoScope step(undo(), uaViewOrderChanged, QStringLiteral("Change sort"));
        db->ViewPageOrdered(false);
        undo().AddGroupViewRecord(0, 0, QString(), 0, 0, QString(), smPageOrdered, -1);
        step.End();
    }
    prompts.ExpectMessage();
    undo().Undo_();
    ExpectMessage(QStringLiteral("Undefined sort method encountered in Undo. As Entered used."),
                  platform::vbOKOnly, QStringLiteral("Tarn Index"));
    EXPECT_EQ(db->SortMethod(), smAsEntered);
}

TEST_F(Replay, FilterStepsSetTheFilterBackAndForth) {
    AddRecords({QStringLiteral("Birds")});
    const QString before = db->Filter().All();
    TNP7Filter changed;
    changed.SetAll(before);
    changed.SetFilterOnLabeled(true);
    const QString after = changed.All();
    ASSERT_NE(after, before);
    {
        UndoScope step(undo(), uaFilterChanged, QStringLiteral("Filter"));
        db->Filter().SetAll(after);
        undo().AddFilterRecord(before, after);
        step.End();
    }
    undo().Undo_();
    EXPECT_EQ(db->Filter().All(), before);
    undo().Redo();
    EXPECT_EQ(db->Filter().All(), after);

    // An item that is not two filter records changes nothing.
    {
        UndoScope step(undo(), uaFilterChanged, QStringLiteral("Filter"));
        undo().AddFilterRecord(before + QStringLiteral("<:azza:>x"), after);
        step.End();
    }
    undo().Undo_();
    EXPECT_EQ(db->Filter().All(), after);
}

} // namespace
