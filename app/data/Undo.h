#pragma once

#include "app/data/IndexIdentityLock.h"
#include "app/data/TNP7DB.h"

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

namespace platform::db {
class Connection;
class Database;
class Recordset;
class Transaction;
} // namespace platform::db

namespace TarnIndex {

// Separates the values of a grouping, filter or view-order item.
inline const QString kUndoItemSeparator = QStringLiteral("<:azza:>");

// The kinds of undo step (the ActionID of a step).
enum UndoActions : qint32 {
    uaRecordsAdded = 0,
    uaRecordsDeleted = 1,
    uaRecordsEdited = 2,
    uaGroupingChanged = 3,
    uaFilterChanged = 4,
    uaViewOrderChanged = 5,
};

// The undo history of the index being worked in.
//
// Its journal is a database beside the index file, named after its base name with ".undo",
// holding the tables Group, Undo and UndoItems. It is created empty when the index opens and
// deleted when it closes. While open it is locked, so another running copy of the program cannot
// delete it, and it is attached to the index's own connection, so that one transaction covers
// the index and the journal.
//
// Each undoable action is all or nothing: the outermost BeginGroup or BeginUndo opens one
// transaction over the index and its journal, and the matching EndGroup or EndUndo commits it; an
// action that is abandoned (UndoScope, AbandonAction) is rolled back whole, the journal's
// positions included. Each Undo_ and Redo is one transaction too: when anything fails, nothing of
// it stays, the positions stay where they were, and the error is reported.
class Undo {
public:
    Undo();
    ~Undo();
    Undo(const Undo&) = delete;
    Undo& operator=(const Undo&) = delete;

    // ---- The journal

    // The journal's path for an index file: beside it, its base name followed by ".undo" (the
    // whole file name when the base name is empty, as in ".hidden"); "" when that would be the
    // index file itself.
    static QString JournalPathFor(const QString& IndexPath);

    // The lock that an opener holds on an index while it works in it (a file beside the
    // journal). `file` is empty when another opener holds it (`inUse`: another copy of the
    // program, or this one) or when it cannot be made because the folder cannot be written
    // (`denied`); an index that has no journal name has no lock and is free. Whatever deletes,
    // replaces or renames an index holds this lock while it does so.
    struct IndexLock {
        std::unique_ptr<QLockFile> file;
        // The lock on the file's identity, which every name of the file reaches; none while the
        // file does not exist.
        std::unique_ptr<IndexIdentityLock> identity;
        bool inUse = false;
        bool denied = false;
    };
    static IndexLock LockIndex(const QString& IndexPath);

    // Creates the empty journal for the index and resets the recording state; false when it was
    // not created (a message says why when a file is in its way, the journal is in use or its
    // lock cannot be made). An index file that does not exist (yet) gets a journal on a
    // connection of its own. The journal is built under a temporary name and renamed into place
    // whole, so a program stopped while building it leaves no half-made journal in its place.
    bool CreateUndoDatabase(const QString& IndexPath);
    // Rolls back an action left open, closes the journal and deletes its file; failures are
    // ignored.
    void CloseUndoDatabase();
    void Initialize() {}

    const QString& JournalPath() const { return m_journalPath; }
    // The database through which the journal's tables are reached: the index's, with the journal
    // attached, or the journal's own.
    const std::shared_ptr<platform::db::Database>& JournalDatabase() const { return m_database; }
    // True when the journal shares the index's connection.
    bool SharesIndexConnection() const { return m_attached; }
    // Table cursors over [Group] (index "IDKey"), [Undo] ("IDKey") and [UndoItems]
    // ("UndoIDKey"); empty while not open.
    const std::shared_ptr<platform::db::Recordset>& GroupCursor() const { return m_group; }
    const std::shared_ptr<platform::db::Recordset>& StepCursor() const { return m_step; }
    const std::shared_ptr<platform::db::Recordset>& ItemCursor() const { return m_item; }

    // ---- Recording

    // Drops the steps that could still be redone, adds a step and makes it current; sets the
    // recording flag. A description over 40 characters is cut to 40.
    void BeginUndo(qint32 ActionID, const QString& Description, qint32 RestoreRecNo,
                   qint32 RestoreHeadingLevel, bool Selected);
    // Adds an item holding the snapshot of the record to the current step.
    void AddUndoRecord(qint32 RecordNumber, qint32 RestoreLevel, bool ForceSelected);
    // The same item from the record's fields as just written (by RecordColumn), not read back.
    void AddUndoRecordFromValues(const QVariantList& Values, qint32 RestoreLevel,
                                 bool ForceSelected);
    void AddGroupViewRecord(qint32 OldGroupType, qint32 OldGroupState, const QString& OldGroupData,
                            qint32 NewGroupType, qint32 NewGroupState, const QString& NewGroupData,
                            qint32 NewSortMethod, qint32 OldSortMethod);
    void AddFilterRecord(const QString& OldFilter, const QString& NewFilter);
    // Commits the action when no group is open, brings the Undo and Redo captions up to date and
    // clears the recording flag; always false.
    bool EndUndo();
    // Opens a group level; only the outermost one records a group.
    void BeginGroup(const QString& Description);
    // Closes a group level; closing the outermost one commits the action.
    void EndGroup();
    // Rolls back the action that is open, journal positions included, and resets the recording
    // flag and the group depth. Nothing happens when no action is open.
    void AbandonAction();

    bool Undoing() const { return m_recording; }
    // How the views are grouped now: 0 not grouped, 1 by a condition, 2 on selected records.
    qint32 GroupType() const;
    static qint32 RestoreLevelGivenFieldNo(qint16 FieldNo);
    static qint32 RestoreLevelGivenFieldChoice(qint32 FieldChoice);
    static qint32 RestoreLevelGivenHeadingLevel(qint32 HeadingLevel);
    static qint32 ViewLevelGivenRestoreLevel(qint32 RestoreLevel);

    // ---- Record snapshots
    //
    // A snapshot is nineteen fields joined by TAB: 0 the record number, 1 the main heading, 2 to
    // 7 subheadings 1 to 6, 8 Page, 9 Selected ("True"/"False"), 10 Label, 11 Creator, 12 Editor,
    // 13 Created and 14 Edited (ISO 8601 with seconds and milliseconds; empty for none), 15 the
    // restore level, 16 to 18 subheadings 7 to 9; a heading path deeper than that has its further
    // levels in the fields after 18. An empty text when the record was not found.

    QString MakeRecordSnapshot(qint32 RecordNumber, qint32 RestoreLevel, bool ForceSelected);
    // The snapshot of a record whose fields Value gives by RecordColumn.
    static QString RecordSnapshot(const std::function<QVariant(int Column)>& Value,
                                  qint32 RestoreLevel, bool ForceSelected);
    // Adds the record of a snapshot with its record number. Raises when another record has that
    // number. A text that is not a whole snapshot does nothing.
    void AddRecordFromSnapshot(const QStringList& Fields);
    // Writes a snapshot back into the record with its number.
    void RestoreRecordFromSnapshot(const QStringList& Fields);
    void DropRedoSteps();

    // ---- Undo and redo

    // Reverses the current step, or every step of its group (`Undo` itself names the class).
    void Undo_();
    void Redo();
    QString NextUndoActionDescription();
    QString NextRedoActionDescription();

    // The recording state.
    qint32 CurrentStep() const { return m_currentStep; }
    qint32 UndoPosition() const { return m_positions.undo; }
    qint32 RedoPosition() const { return m_positions.redo; }
    qint32 CurrentGroup() const { return m_currentGroup; }
    qint32 GroupDepth() const { return m_groupDepth; }

private:
    struct Positions {
        qint32 undo = 0;
        qint32 redo = 0;
    };
    struct Step {
        qint32 id = 0;
        qint32 groupId = -1;
        qint32 actionId = 0;
        QString description;
        qint32 restoreRecNo = -1;
        qint32 restoreLevel = -1;
        bool selected = false;
    };
    struct Item {
        qint32 id = 0;
        QString undoData;
        QString redoData;
    };
    class Recording;
    // The journal's step and group tables.
    static inline const QString kStepTable = QStringLiteral("Undo");
    static inline const QString kGroupTable = QStringLiteral("Group");
    // The columns of the step table and the group's description, found by name when the
    // journal's cursors open; the reads go by position.
    struct StepColumns {
        int id = 0;
        int groupId = 0;
        int actionId = 0;
        int description = 0;
        int restoreRecNo = 0;
        int restoreLevel = 0;
        int selected = 0;
        int groupDescription = 0;
        int itemStep = 0;
        int itemData = 0;
    };
    // The highest ID of a journal table as last read or written, with the connection and the
    // table's version then: while the version stands, the table holds no higher ID.
    struct LastId {
        bool known = false;
        const platform::db::Connection* link = nullptr;
        quint64 version = 0;
        qint32 id = 0;
    };
    // An Undo or Redo caption as last read, with what it was read from: the connection, the
    // position, and the versions the step and group tables had. A change to either table, an
    // undo or redo included, moves its version.
    struct Caption {
        bool read = false;
        const platform::db::Connection* link = nullptr;
        qint32 position = 0;
        quint64 steps = 0;
        quint64 groups = 0;
        QString text;
    };

    bool IsJournal(const QString& path) const;
    bool RemoveLeftOver();
    // Makes the journal's tables in a new file under a building name and renames it into
    // place; false when the tables were not made.
    bool BuildJournal(const std::shared_ptr<platform::db::Database>& index);
    bool CreateTables(platform::db::Database& journal);
    static std::shared_ptr<platform::db::Database> IndexForJournal(const QString& indexPath);
    bool ConnectJournal(const std::shared_ptr<platform::db::Database>& index);
    void OpenCursors();
    void ResetRecordingState();
    bool JournalOpen() const { return m_group && m_step && m_item; }

    // The action's transaction.
    void OpenAction();
    void CommitAction();
    void RollBackAction();
    // Requeries the views after a rollback, so they show the index as it is again.
    void RefreshViews();
    // Puts the group, order and filter back as they were and refreshes the views.
    void RestoreViews(const TNP7DB::ViewState& state);
    void AddItem(const QString& data);

    // Journal reads.
    // The highest ID of a journal table; 0 when it has no rows.
    qint32 LastID(const QString& table, LastId& kept);
    // Keeps the ID of the row just added to a journal table through its cursor (IDs count up,
    // so it is the highest).
    void KeepAddedID(const QString& table, LastId& kept);
    // The Undo caption of the step just added, known without reading it back.
    void KeepUndoCaption(const QString& description);
    bool ReadStep(qint32 id, Step& step);
    // The ID of the step before or after `id` in ID order; 0 for none.
    qint32 NeighbourStep(qint32 id, bool before);
    // The step's items, oldest first.
    std::vector<Item> ReadItems(qint32 stepId);
    void SaveRedoData(const Item& item);
    QString NextDescription(qint32 position, const QString& verb, const QString& none,
                            Caption& caption);

    // Replays.
    void Replay(bool undo);
    void ReplayStep(const Step& step, bool undo);
    void ReplayRecords(const Step& step, std::vector<Item>& items, bool undo);
    void ReplayView(const Step& step, const QString& data, bool undo);
    // The "Undo" view's record set standing on the record with that number; none when there is
    // no such record.
    static platform::db::Recordset* SeekRecord(qint32 recordNumber);
    void DeleteRecordOf(const QStringList& fields);
    void ApplyViewOrder(qint32 sortMethod);
    void ApplyGrouping(qint32 kind, const QString& data);
    void ReapplyFilter();

    QString m_journalPath;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<IndexIdentityLock> m_identityLock;
    std::shared_ptr<platform::db::Database> m_database;
    bool m_attached = false;
    std::shared_ptr<platform::db::Recordset> m_group;
    std::shared_ptr<platform::db::Recordset> m_step;
    std::shared_ptr<platform::db::Recordset> m_item;
    StepColumns m_columns;
    Caption m_undoCaption;
    Caption m_redoCaption;
    LastId m_lastStep;
    LastId m_lastGroup;
    // The description of the group being recorded, as written.
    QString m_groupDescription;

    qint32 m_currentStep = 0;
    Positions m_positions;
    bool m_recording = false;
    qint32 m_currentGroup = -1;
    qint32 m_groupDepth = 0;
    // The open action and the positions it started from.
    std::unique_ptr<platform::db::Transaction> m_action;
    Positions m_actionStart;
    qint32 m_actionStartStep = 0;
    TNP7DB::ViewState m_actionStartViews;
};

} // namespace TarnIndex
