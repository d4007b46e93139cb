#include "UndoFixture.h"

#include "app/data/RecordColumns.h"
#include "platform/db/Connection.h"
#include "platform/db/DBEngine.h"

#include <optional>

using namespace TarnIndex;

namespace {

class Recording : public tests::UndoFixture {};

TEST_F(Recording, TheJournalSharesTheIndexConnectionAndStartsEmpty) {
    EXPECT_TRUE(undo().SharesIndexConnection());
    for (const auto& cursor : {undo().GroupCursor(), undo().StepCursor(), undo().ItemCursor()})
        ASSERT_TRUE(cursor);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(undo().NextRedoActionDescription(), QStringLiteral("Can't Redo"));
    // An empty journal: both commands do nothing and show nothing.
    const QStringList before = State();
    undo().Undo_();
    undo().Redo();
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(prompts.Messages().empty());
    // The index's own tables are not the journal's.
    for (const auto& table : db->Database()->TableDefs())
        EXPECT_NE(table.Name(), QStringLiteral("UndoItems"));
}

// A journal whose cursors cannot be opened says so, and the index opens without undo.
TEST_F(Recording, AJournalThatCannotBeOpenedIsReported) {
    // A view of the item table's name in the index takes the journal's statements.
    db->Database()->Link().Exec(QStringLiteral("CREATE VIEW \"UndoItems\" AS SELECT 1 AS x"));
    db->CloseDB();
    prompts.ExpectMessage();
    qint32 error = 0;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].title, QStringLiteral("Warning"));
    EXPECT_TRUE(prompts.Messages()[0].prompt.contains(
        QStringLiteral("could not be opened, so the changes made to this index cannot be undone")));
    AddRecords({QStringLiteral("Birds")});
    EXPECT_FALSE(undo().Undoing());
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(State().size(), 1);
}

TEST_F(Recording, StepsAndItemsGoToTheJournal) {
    const auto added = AddRecords({QStringLiteral("Birds|Gulls"), QStringLiteral("Fish")});
    EditRecords({added[0]}, 1, QStringLiteral("Terns"));
    EXPECT_EQ(Rows(QStringLiteral("Undo")), 2);
    EXPECT_EQ(Rows(QStringLiteral("UndoItems")), 3);
    EXPECT_EQ(undo().UndoPosition(), undo().CurrentStep());
    EXPECT_EQ(undo().RedoPosition(), 0);
    EXPECT_FALSE(undo().Undoing());
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Edit Record"));
    EXPECT_GE(host->menuUpdates, 2);
}

TEST_F(Recording, ALongDescriptionIsCutTo40Characters) {
    const QString longText = QStringLiteral("Format Column (Strike thru) of the whole index");
    undo().BeginGroup(longText);
    undo().BeginUndo(uaRecordsEdited, longText, -1, hlUnknownLevel, false);
    undo().EndUndo();
    undo().EndGroup();
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo ") + longText.left(40));
    undo().BeginUndo(uaRecordsEdited, longText, -1, hlUnknownLevel, false);
    undo().EndUndo();
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo ") + longText.left(40));
}

TEST_F(Recording, GroupsNestAndOnlyTheOutermostRecordsARow) {
    undo().BeginGroup(QStringLiteral("Split Heading"));
    const qint32 group = undo().CurrentGroup();
    EXPECT_GT(group, 0);
    undo().BeginGroup(QStringLiteral("Inner"));
    EXPECT_EQ(undo().GroupDepth(), 2);
    AddRecords({QStringLiteral("Birds")});
    undo().EndGroup();
    EXPECT_EQ(undo().CurrentGroup(), group);
    AddRecords({QStringLiteral("Fish")});
    undo().EndGroup();
    EXPECT_EQ(undo().CurrentGroup(), -1);
    EXPECT_EQ(undo().GroupDepth(), 0);
    undo().EndGroup(); // at depth 0 it changes nothing
    EXPECT_EQ(undo().GroupDepth(), 0);
    EXPECT_EQ(Rows(QStringLiteral("Group")), 1);
    auto steps = undo().JournalDatabase()->OpenRecordset(QStringLiteral("SELECT * FROM [Undo]"));
    for (; !steps->EOF_(); steps->MoveNext())
        EXPECT_EQ(steps->Fields(QStringLiteral("GroupID")).Value().toInt(), group);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo Split Heading"));
}

// The action is one transaction over the index and the journal: until it ends, nothing of it
// is committed, and an action that is abandoned leaves neither file changed.
TEST_F(Recording, AnAbandonedActionLeavesIndexJournalAndStateAsTheyWere) {
    const auto added = AddRecords({QStringLiteral("Birds"), QStringLiteral("Fish")});
    const QStringList before = State();
    const qint32 position = undo().UndoPosition();
    const qint64 steps = Rows(QStringLiteral("Undo"));
    try {
        UndoScope group(undo(), QStringLiteral("Swap"));
        EditRecords({added[0]}, 0, QStringLiteral("Gulls"));
        UndoScope step(undo(), uaRecordsDeleted, QStringLiteral("Delete Records"));
        undo().AddUndoRecord(added[1], hlUnknownLevel, false);
        ASSERT_TRUE(UndoView().SeekRecord(added[1]));
        UndoView().DeleteCurrentRecord();
        EXPECT_TRUE(undo().Undoing());
        throw platform::Error(platform::errInvalidProcedureCall);
    } catch (const platform::Error&) {
    }
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Rows(QStringLiteral("Undo")), steps);
    EXPECT_EQ(undo().UndoPosition(), position);
    EXPECT_FALSE(undo().Undoing());
    EXPECT_EQ(undo().GroupDepth(), 0);
    EXPECT_EQ(undo().CurrentGroup(), -1);
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    // The history goes on from where it was.
    undo().Undo_();
    EXPECT_EQ(State(), QStringList());
}

// A caption read while an action is open goes with the action when it is abandoned, though the
// next action takes the same step and group numbers.
TEST_F(Recording, ACaptionReadInAnAbandonedActionGoesWithIt) {
    const struct {
        bool grouped;
        const char* abandoned;
        const char* kept;
        const char* redo;
    } cases[] = {
        {false, "Undo Abandoned Step", "Undo Kept Step", "Redo Kept Step"},
        {true, "Undo Abandoned Group", "Undo Kept Group", "Redo Kept Group"},
    };
    AddRecords({QStringLiteral("Birds")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.abandoned);
        const qint32 position = undo().UndoPosition();
        qint32 abandonedStep = 0;
        try {
            std::optional<UndoScope> group;
            if (c.grouped) group.emplace(undo(), QStringLiteral("Abandoned Group"));
            UndoScope step(undo(), uaRecordsEdited, QStringLiteral("Abandoned Step"));
            abandonedStep = undo().UndoPosition();
            EXPECT_EQ(undo().NextUndoActionDescription(), QLatin1String(c.abandoned));
            throw platform::Error(platform::errInvalidProcedureCall);
        } catch (const platform::Error&) {
        }
        EXPECT_EQ(undo().UndoPosition(), position);
        {
            std::optional<UndoScope> group;
            if (c.grouped) group.emplace(undo(), QStringLiteral("Kept Group"));
            UndoScope step(undo(), uaRecordsEdited, QStringLiteral("Kept Step"));
            ASSERT_EQ(undo().UndoPosition(), abandonedStep);
            step.End();
            if (group) group->End();
        }
        EXPECT_EQ(undo().NextUndoActionDescription(), QLatin1String(c.kept));
        EXPECT_EQ(undo().NextRedoActionDescription(), QStringLiteral("Can't Redo"));
        undo().Undo_();
        EXPECT_EQ(undo().NextRedoActionDescription(), QLatin1String(c.redo));
        undo().Redo();
    }
}

TEST_F(Recording, ANewJournalResetsTheRecordingState) {
    undo().BeginGroup(QStringLiteral("Split"));
    undo().BeginUndo(uaRecordsEdited, QStringLiteral("Edit"), -1, hlUnknownLevel, false);
    db->CloseDB();
    EXPECT_EQ(platform::db::DBEngine::TransactionLevel(), 0);
    qint32 error = 0;
    ASSERT_TRUE(db->OpenDB(path, nullptr, error));
    EXPECT_FALSE(undo().Undoing());
    EXPECT_EQ(undo().GroupDepth(), 0);
    EXPECT_EQ(undo().CurrentGroup(), -1);
    EXPECT_EQ(undo().UndoPosition(), 0);
    EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
}

TEST_F(Recording, BeginningAStepDropsTheStepsThatCouldBeRedone) {
    for (const char* entry : {"A", "B", "C", "D", "E"})
        AddRecords({QString::fromLatin1(entry)});
    undo().Undo_();
    undo().Undo_();
    AddRecords({QStringLiteral("F")});
    EXPECT_EQ(Rows(QStringLiteral("Undo")), 4);
    EXPECT_EQ(Rows(QStringLiteral("UndoItems")), 4);
    EXPECT_EQ(undo().RedoPosition(), 0);
    EXPECT_EQ(undo().NextRedoActionDescription(), QStringLiteral("Can't Redo"));

    // With every step undone, the next step empties the journal first.
    for (int i = 0; i < 4; ++i)
        undo().Undo_();
    EXPECT_EQ(undo().UndoPosition(), 0);
    AddRecords({QStringLiteral("G")});
    EXPECT_EQ(Rows(QStringLiteral("Undo")), 1);
    EXPECT_EQ(Rows(QStringLiteral("UndoItems")), 1);
}

// Each new step is the journal's last, whatever came before it: steps undone and dropped, an
// abandoned action, the new journal of an index opened again or of another index; undo and
// redo then find the steps they should.
TEST_F(Recording, EachNewStepIsTheJournalsLastAndUndoFindsIt) {
    const auto lastStep = [&] {
        auto last = undo().JournalDatabase()->Link().Prepare(
            QStringLiteral("SELECT max(\"ID\") FROM \"Undo\""));
        return last.Step() ? qint32(last.Int64(0)) : 0;
    };
    const auto expectLast = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(undo().CurrentStep(), lastStep());
        EXPECT_EQ(undo().UndoPosition(), undo().CurrentStep());
        EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Undo New Entry"));
    };
    AddRecords({QStringLiteral("A")});
    AddRecords({QStringLiteral("B")});
    expectLast("two steps");
    undo().Undo_();
    AddRecords({QStringLiteral("C")});
    expectLast("a step undone and dropped");
    try {
        UndoScope step(undo(), uaRecordsEdited, QStringLiteral("Abandoned"));
        throw platform::Error(platform::errInvalidProcedureCall);
    } catch (const platform::Error&) {
    }
    AddRecords({QStringLiteral("D")});
    expectLast("an abandoned action");
    EXPECT_EQ(Rows(QStringLiteral("Undo")), 3);
    undo().Undo_();
    undo().Undo_();
    EXPECT_EQ(State().size(), 1);
    undo().Redo();
    undo().Redo();
    EXPECT_EQ(State().size(), 3);
    EXPECT_EQ(undo().NextRedoActionDescription(), QStringLiteral("Can't Redo"));

    // The index opened again, then another index: each has a new journal that starts over.
    const QString other = home.File(QStringLiteral("Fish.tr7"));
    for (const QString& index : {path, other}) {
        SCOPED_TRACE(index.toStdString());
        db->CloseDB();
        qint32 error = -1;
        if (index == other) {
            ASSERT_TRUE(db->CreateIndexDatabase(index, error)) << error;
        }
        ASSERT_TRUE(db->OpenDB(index, nullptr, error)) << error;
        const qsizetype records = State().size();
        EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
        AddRecords({QStringLiteral("E")});
        AddRecords({QStringLiteral("F")});
        expectLast("a new journal");
        EXPECT_EQ(undo().CurrentStep(), 2);
        undo().Undo_();
        EXPECT_EQ(State().size(), records + 1);
        AddRecords({QStringLiteral("G")});
        expectLast("a step dropped in the new journal");
        undo().Undo_();
        undo().Undo_();
        EXPECT_EQ(State().size(), records);
        EXPECT_EQ(undo().NextUndoActionDescription(), QStringLiteral("Can't Undo"));
        undo().Redo();
        EXPECT_EQ(State().size(), records + 1);
    }
}

// The Undo caption of a step just recorded is its description as the journal gives it back, the
// group's when it is in one, cut to 40 characters, even where that cuts a character in two.
TEST_F(Recording, TheCaptionOfANewStepIsItsDescriptionAsStored) {
    const QString longText = QStringLiteral("Change the Heading of Every Selected Record!");
    const QString split = QString(39, u'x') + QString::fromUtf8("\xF0\x9F\x90\xA6 Birds");
    const struct {
        const char* what;
        QString group;
        QString step;
    } cases[] = {
        {"a step", {}, QStringLiteral("Edit Record")},
        {"a long step", {}, longText},
        {"a step cut in a character", {}, split},
        {"a group", QStringLiteral("Split Heading"), QStringLiteral("Edit Record")},
        {"a long group", longText, QStringLiteral("Edit Record")},
        {"a group cut in a character", split, QStringLiteral("Edit Record")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<UndoScope> group;
        if (!c.group.isEmpty()) group.emplace(undo(), c.group);
        UndoScope step(undo(), uaRecordsEdited, c.step);
        const QString caption = undo().NextUndoActionDescription();
        const bool grouped = group.has_value();
        const qint32 id = grouped ? undo().CurrentGroup() : undo().CurrentStep();
        step.End();
        if (group) group->End();
        auto stored = undo().JournalDatabase()->Link().Prepare(
            grouped ? QStringLiteral("SELECT \"Description\" FROM \"Group\" WHERE \"ID\" = ?1")
                    : QStringLiteral("SELECT \"Description\" FROM \"Undo\" WHERE \"ID\" = ?1"));
        stored.Bind(1, id);
        ASSERT_TRUE(stored.Step());
        const QString description = stored.Column(0).toString();
        EXPECT_EQ(description.size(), std::min<qsizetype>((grouped ? c.group : c.step).size(), 40));
        EXPECT_EQ(caption, QStringLiteral("Undo ") + description);
        EXPECT_EQ(undo().NextUndoActionDescription(), caption);
    }
}

TEST_F(Recording, SnapshotsKeepEveryFieldEveryLevelAndExactDates) {
    clock = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58, 250));
    const qint32 number =
        Grid().AddEntry(QStringLiteral("M\t1\t2\t3\t4\t5\t6\t7\t8\t9"), QStringLiteral("12-14"));
    Grid().SetLabelID(3);
    struct Case {
        bool force;
        qint32 level;
        const char* selected;
    } cases[] = {{false, hlUnknownLevel, "False"}, {true, 4, "True"}};
    for (const auto& c : cases) {
        const QStringList fields = undo().MakeRecordSnapshot(number, c.level, c.force).split(u'\t');
        ASSERT_EQ(fields.size(), 19);
        EXPECT_EQ(fields[0], QString::number(number));
        EXPECT_EQ(fields.mid(1, 7).join(u','), QStringLiteral("M,1,2,3,4,5,6"));
        EXPECT_EQ(fields.mid(16).join(u','), QStringLiteral("7,8,9"));
        EXPECT_EQ(fields[8], QStringLiteral("12-14"));
        EXPECT_EQ(fields[9], QLatin1String(c.selected));
        EXPECT_EQ(fields[10], QStringLiteral("3"));
        EXPECT_EQ(fields[11], QStringLiteral("ABC"));
        EXPECT_EQ(fields[13], QStringLiteral("1999-12-31T23:59:58.250"));
        EXPECT_EQ(fields[15], QString::number(c.level));
    }
    // A short heading path still gives every field.
    const qint32 shortOne = Grid().AddEntry(QStringLiteral("Birds\tGulls"), QStringLiteral("3"));
    const QStringList fields = undo().MakeRecordSnapshot(shortOne, 0, false).split(u'\t');
    ASSERT_EQ(fields.size(), 19);
    EXPECT_EQ(fields.mid(3, 5).join(QString()), QString());

    // A deeper heading path has its further levels after subheading 9; the fixed fields stay.
    const qint32 deep = Grid().AddEntry(QStringLiteral("M\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11"),
                                        QStringLiteral("5"));
    const QStringList deepFields = undo().MakeRecordSnapshot(deep, 2, false).split(u'\t');
    ASSERT_EQ(deepFields.size(), 21);
    EXPECT_EQ(deepFields[8], QStringLiteral("5"));
    EXPECT_EQ(deepFields[15], QStringLiteral("2"));
    EXPECT_EQ(deepFields.mid(16).join(u','), QStringLiteral("7,8,9,10,11"));

    prompts.ExpectMessage();
    EXPECT_EQ(undo().MakeRecordSnapshot(999, 0, false), QString());
    EXPECT_EQ(prompts.Messages().back().prompt,
              QStringLiteral("Could not locate record 999 to create Undo Record."));
}

// A record added within a run (an import) is stored as AddEntry stores it, numbered by its ID,
// and its snapshot made from the fields written equals the one read back from the index. The
// grid shows it at its end while its current record stays.
TEST_F(Recording, ARecordAddedInARunIsTheRecordAddEntryAdds) {
    clock = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 891));
    const struct {
        const char* entry;
        const char* page;
    } cases[] = {
        {"Birds", "12"},
        {"  Birds \tgulls\t\t", " 3-5 "},
        {"M\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10", "ix"},
        {"{/b1}Owls{/b0}\tbarn", "See also Birds"},
        {"", ""},
    };
    const qint32 current = Grid().AddEntry(QStringLiteral("Current"), QStringLiteral("1"));
    for (const auto& c : cases) {
        const QString entry = QString::fromUtf8(c.entry);
        const QString page = QString::fromUtf8(c.page);
        UndoScope step(undo(), uaRecordsAdded, QStringLiteral("Import Records"));
        const qint32 added = Grid().AddEntry(entry, page);
        const QString addedSnapshot = undo().MakeRecordSnapshot(added, 0, false);
        ASSERT_TRUE(Grid().FindRecord(current));
        const qint64 count = Grid().RecordCount();

        const QVariantList values = Grid().AddEntryInRun(entry, page);
        const qint32 number = values.value(colRecord).toInt();
        EXPECT_EQ(values.value(colID).toInt(), number) << c.entry;
        EXPECT_EQ(Grid().Record(), current) << c.entry;
        EXPECT_EQ(Grid().RecordCount(), count + 1) << c.entry;
        const QString snapshot = undo().MakeRecordSnapshot(number, 0, false);
        EXPECT_EQ(Undo::RecordSnapshot([&](int column) { return values.value(column); }, 0, false),
                  snapshot)
            << c.entry;
        // The same record but for its number.
        EXPECT_EQ(snapshot.section(u'\t', 1), addedSnapshot.section(u'\t', 1)) << c.entry;
        ASSERT_TRUE(Grid().FindRecord(number)) << c.entry;
        EXPECT_EQ(Grid().ID(), number) << c.entry;
        step.End();
    }
}

TEST_F(Recording, ARestoredRecordGetsItsSnapshotsStampsNotTheUndoersOnes) {
    const qint32 number =
        Grid().AddEntry(QStringLiteral("Birds\t1\t2\t3\t4\t5\t6\t7\t8"), QStringLiteral("3"));
    const QStringList before = State();
    clock = clock.addDays(400);
    db->SetUserInitials(QStringLiteral("XYZ"));
    EditRecords({number}, 8, QStringLiteral("eighth"));
    EditRecords({number}, 0, QStringLiteral("Fish"));
    ASSERT_NE(State(), before);
    undo().Undo_();
    undo().Undo_();
    EXPECT_EQ(State(), before);
}

TEST(RestoreLevels, MapFieldsChoicesAndHeadingLevels) {
    const struct {
        qint32 given;
        qint32 fieldNo;
        qint32 fieldChoice;
        qint32 headingLevel;
    } cases[] = {
        {-1, hlUnknownLevel, hlUnknownLevel, hlUnknownLevel},
        {0, hlUnknownLevel, 0, 0},
        {1, hlUnknownLevel, 1, 1},
        {2, 0, 2, 2},
        {6, 4, 6, 6},
        {7, 5, hlPageLevel, 7},
        {8, 6, hlUnknownLevel, 8},
        {11, 9, hlUnknownLevel, 11},
        {12, hlPageLevel, hlUnknownLevel, 12},
        {13, hlUnknownLevel, hlUnknownLevel, 13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Undo::RestoreLevelGivenFieldNo(qint16(c.given)), c.fieldNo) << c.given;
        EXPECT_EQ(Undo::RestoreLevelGivenFieldChoice(c.given), c.fieldChoice) << c.given;
        EXPECT_EQ(Undo::RestoreLevelGivenHeadingLevel(c.given), c.headingLevel) << c.given;
    }
    EXPECT_EQ(Undo::ViewLevelGivenRestoreLevel(-1), 0);
    EXPECT_EQ(Undo::ViewLevelGivenRestoreLevel(-3), -3);
}

TEST_F(Recording, GroupTypeFollowsTheViewsGrouping) {
    const auto added = AddRecords({QStringLiteral("Birds"), QStringLiteral("Fish")});
    EXPECT_EQ(undo().GroupType(), 0);
    qint32 error = 0;
    db->GroupOnSQL(QStringLiteral("[Label] = 0"), error);
    EXPECT_EQ(undo().GroupType(), 1);
    db->SetSelectedFromDelimitedString(QString::number(added[0]));
    db->GroupOnSelectedRecords(error);
    EXPECT_EQ(undo().GroupType(), 2);
}

} // namespace
