// Undo and redo: replaying the journal's steps backwards and forwards, and the captions of the
// Undo and Redo commands.

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/Prompts.h"

#include <algorithm>
#include <numeric>

namespace TarnIndex {

namespace {

constexpr qint32 kMarkKeyboard = 1;

} // namespace

// The recording flag for the length of a replay.
class Undo::Recording {
public:
    explicit Recording(Undo& undo) : m_undo(undo) { m_undo.m_recording = true; }
    ~Recording() { m_undo.m_recording = false; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    Undo& m_undo;
};

// ---- Reading the journal

qint32 Undo::LastID(const QString& table, LastId& kept) {
    // Every change to the table moves its version (a rollback moves them all): while it stands,
    // the ID read or written last is still the highest.
    const platform::db::Connection& link = m_database->Link();
    const quint64 version = link.TableVersion(table);
    if (kept.known && kept.link == &link && kept.version == version) return kept.id;
    // The highest ID straight from the table: a cursor would first list every row again.
    auto last =
        m_database->Link().Prepare(QStringLiteral("SELECT max(\"ID\") FROM \"") + table + u'"');
    const qint32 id = last.Step() ? qint32(last.Int64(0)) : 0;
    kept = {true, &link, version, id};
    return id;
}

void Undo::KeepAddedID(const QString& table, LastId& kept) {
    // The ID is the row id of the journal's tables, and a new one is above every ID ever given.
    const platform::db::Connection& link = m_database->Link();
    kept = {true, &link, link.TableVersion(table), qint32(link.LastInsertRowid())};
}

bool Undo::ReadStep(qint32 id, Step& step) {
    auto& steps = *m_step;
    steps.Seek(QStringLiteral("="), {id});
    if (steps.NoMatch()) return false;
    step.id = steps.FieldValue(m_columns.id).toInt();
    step.groupId = steps.FieldValue(m_columns.groupId).toInt();
    step.actionId = steps.FieldValue(m_columns.actionId).toInt();
    step.description = steps.FieldValue(m_columns.description).toString();
    step.restoreRecNo = steps.FieldValue(m_columns.restoreRecNo).toInt();
    step.restoreLevel = steps.FieldValue(m_columns.restoreLevel).toInt();
    step.selected = steps.FieldValue(m_columns.selected).toBool();
    return true;
}

qint32 Undo::NeighbourStep(qint32 id, bool before) {
    try {
        auto& steps = *m_step;
        steps.Seek(QStringLiteral("="), {id});
        if (steps.NoMatch()) return 0;
        if (before)
            steps.MovePrevious();
        else
            steps.MoveNext();
        if (steps.BOF() || steps.EOF_()) return 0;
        return steps.Fields(QStringLiteral("ID")).Value().toInt();
    } catch (const platform::Error&) {
        return 0;
    }
}

std::vector<Undo::Item> Undo::ReadItems(qint32 stepId) {
    auto cursor = m_database->OpenRecordset(
        QStringLiteral("SELECT * FROM [UndoItems] WHERE [UndoID] = ") + QString::number(stepId) +
            QStringLiteral(" ORDER BY [UndoID],[ID]"),
        platform::db::dbOpenDynaset);
    std::vector<Item> items;
    for (; !cursor->EOF_(); cursor->MoveNext())
        items.push_back({cursor->Fields(QStringLiteral("ID")).Value().toInt(),
                         cursor->Fields(QStringLiteral("UndoData")).Value().toString(),
                         cursor->Fields(QStringLiteral("RedoData")).Value().toString()});
    cursor->Close();
    return items;
}

void Undo::SaveRedoData(const Item& item) {
    // Written by the item's ID, so the record sets over the items keep their rows cached.
    auto& connection = m_database->Link();
    auto save = connection.Prepare(
        QStringLiteral("UPDATE \"UndoItems\" SET \"RedoData\" = ?1 WHERE \"ID\" = ?2"));
    save.Bind(1, item.redoData);
    save.Bind(2, item.id);
    save.Step();
    connection.Touch(QStringLiteral("UndoItems"));
}

// ---- Undo and redo

void Undo::Undo_() {
    Replay(true);
    App::ViewHost().UpdateUndoRedoMenu();
}

void Undo::Redo() {
    Replay(false);
}

void Undo::Replay(bool undo) {
    // A pending cell edit is saved while nothing is being replayed, so that it is journalled as a
    // step of its own.
    App::ViewHost().GridCommitAll();
    Recording recording(*this);
    try {
        if (!JournalOpen() || LastID(kStepTable, m_lastStep) == 0) return;
    } catch (const platform::Error&) {
        return;
    }
    const Positions start = m_positions;
    const auto& db = App::DB();
    const TNP7DB::ViewState views = db ? db->SaveViewState() : TNP7DB::ViewState{};
    try {
        platform::db::Transaction transaction;
        for (;;) {
            const qint32 position = undo ? m_positions.undo : m_positions.redo;
            if (position == 0) {
                platform::MsgBox(undo ? QStringLiteral("There is nothing left to undo.")
                                      : QStringLiteral("There is nothing left to Redo."),
                                 platform::vbInformation, QStringLiteral("Undo"));
                break;
            }
            Step step;
            if (!ReadStep(position, step)) break;
            ReplayStep(step, undo);
            // A step without items is passed like any other, so it never blocks the ones before.
            const qint32 next = NeighbourStep(step.id, undo);
            if (undo) {
                m_positions.redo = step.id;
                m_positions.undo = next;
            } else {
                m_positions.undo = step.id;
                m_positions.redo = next;
            }
            Step following;
            if (next == 0 || step.groupId == -1 || !ReadStep(next, following) ||
                following.groupId != step.groupId)
                break;
        }
        transaction.Commit();
    } catch (const platform::Error& e) {
        m_positions = start;
        RestoreViews(views);
        App::ViewHost().ClearStatus();
        platform::MsgBox(
            QStringLiteral("%1 could not be completed, so the index was left as it "
                           "was.\r\n\r\nThe following error occured: %2")
                .arg(undo ? QStringLiteral("Undo") : QStringLiteral("Redo"), e.Description()),
            platform::vbExclamation, QStringLiteral("Undo"));
    }
}

void Undo::ReplayStep(const Step& step, bool undo) {
    std::vector<Item> items = ReadItems(step.id);
    switch (step.actionId) {
    case uaRecordsAdded:
    case uaRecordsDeleted:
    case uaRecordsEdited:
        ReplayRecords(step, items, undo);
        break;
    case uaGroupingChanged:
    case uaFilterChanged:
    case uaViewOrderChanged:
        if (!items.empty()) ReplayView(step, items.back().undoData, undo);
        break;
    default:
        break;
    }
}

void Undo::ReplayRecords(const Step& step, std::vector<Item>& items, bool undo) {
    DataViewHost& host = App::ViewHost();
    const bool adds = (step.actionId == uaRecordsAdded) != undo;
    const bool readds = adds && step.actionId != uaRecordsEdited;
    const bool newestFirst = step.actionId == uaRecordsAdded ? !undo : undo;
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    if (newestFirst) std::reverse(order.begin(), order.end());

    host.ReportProgress(QStringLiteral("Undoing..."), 0, 0, qint32(items.size()));
    QStringList last;
    qint32 done = 0;
    for (const size_t index : order) {
        host.UpdateProgress(++done);
        Item& item = items[index];
        const bool fromRedo = step.actionId == uaRecordsEdited && !undo;
        const QStringList fields = (fromRedo ? item.redoData : item.undoData).split(u'\t');
        switch (step.actionId) {
        case uaRecordsEdited:
            if (undo) {
                const qint32 number = fields[0].toInt();
                if (fields.size() > 1 && SeekRecord(number)) {
                    item.redoData = MakeRecordSnapshot(number, step.restoreLevel, false);
                    SaveRedoData(item);
                }
            }
            RestoreRecordFromSnapshot(fields);
            break;
        default:
            if (readds)
                AddRecordFromSnapshot(fields);
            else
                DeleteRecordOf(fields);
            break;
        }
        last = fields;
    }
    host.ClearStatus();

    qint32 record = step.restoreRecNo;
    if (record == -1) record = last.isEmpty() ? 0 : last[0].toInt();
    qint32 level = step.restoreLevel;
    if (level == -1) level = last.size() > 15 ? last[15].toInt() : -1;
    level = ViewLevelGivenRestoreLevel(level);
    if (const auto& db = App::DB(); db && db->IsOpen()) {
        qint32 databaseLevel = level;
        db->RequeryRecordsets(true, record, level, databaseLevel);
        // In data-entry view the refresh moves the grid, which the pane would follow only after
        // a pause: the pane is put on the grid's record at once, so both show it when the replay
        // ends (the grid stays where it was when the record is gone).
        const qint32 row = host.PaneMode() == vmSlave ? host.GridRowBookmark() : 0;
        if (row != 0)
            host.PaneGotoRecord(row,
                                row == record && level >= hlMainLevel ? level : hlUnknownLevel);
    }

    if (readds && step.selected && host.PaneMode() == vmSlave) {
        host.GridSelectedRecsClear();
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            host.GridSelectedRecsAdd(it->undoData.section(u'\t', 0, 0).toInt());
        host.GridSelectedRecsSelectType(kMarkKeyboard);
        host.GridRefresh(false);
    }
}

void Undo::DeleteRecordOf(const QStringList& fields) {
    if (auto* rs = SeekRecord(fields[0].toInt())) rs->Delete();
}

void Undo::ReplayView(const Step& step, const QString& data, bool undo) {
    const auto& db = App::DB();
    if (!db || !db->IsOpen()) return;
    const QStringList values = data.split(kUndoItemSeparator);
    if (step.actionId == uaFilterChanged) {
        if (values.size() != 2) return;
        db->Filter().SetAll(values[undo ? 0 : 1]);
        ReapplyFilter();
        return;
    }
    if (values.size() != 8) return;
    const qint32 oldGroupState = values[1].toInt();
    const QString& oldGroupData = values[2];
    const qint32 newGroupType = values[3].toInt();
    const QString& newGroupData = values[5];
    const qint32 newSortMethod = values[6].toInt();
    const qint32 oldSortMethod = values[7].toInt();
    if (!undo) {
        // A view-order step brings its order back even when the views were grouped after it.
        if (step.actionId == uaViewOrderChanged || newGroupType == 0) ApplyViewOrder(newSortMethod);
        ApplyGrouping(newGroupType, newGroupData);
    } else if (step.actionId == uaGroupingChanged) {
        if (oldGroupState == 0) ApplyViewOrder(newSortMethod);
        if (oldGroupState == 2 && db->Grouped()) db->Ungroup();
        ApplyGrouping(oldGroupState, oldGroupData);
    } else {
        if (oldSortMethod == -1)
            platform::MsgBox(
                QStringLiteral("Undefined sort method encountered in Undo. As Entered used."));
        ApplyViewOrder(oldSortMethod == -1 ? smAsEntered : oldSortMethod);
        ApplyGrouping(oldGroupState, oldGroupData);
    }
    App::ViewHost().UpdateViewModePanel();
}

void Undo::ApplyViewOrder(qint32 sortMethod) {
    const auto& db = App::DB();
    switch (sortMethod) {
    case smAsEntered:
        db->ViewAsEntered(false);
        break;
    case smSorted:
        db->ViewSorted(false);
        break;
    case smPageOrdered:
        db->ViewPageOrdered(false);
        break;
    default:
        break;
    }
}

void Undo::ApplyGrouping(qint32 kind, const QString& data) {
    const auto& db = App::DB();
    qint32 error = 0;
    if (kind == 1) {
        db->GroupOnSQL(data, error);
    } else if (kind == 2) {
        db->UnselectAll();
        db->SetSelectedFromDelimitedString(data);
        db->GroupOnSelectedRecords(error);
    }
}

void Undo::ReapplyFilter() {
    const auto& db = App::DB();
    const DataViewHost& host = App::ViewHost();
    const qint32 record = db->Filter().Filtered() && host.PaneMode() == vmSlave
                              ? host.GridRowBookmark()
                              : host.PaneCurBookmark();
    db->RecreateRecordsets(true, record, host.PaneLevel());
}

// ---- Captions

QString Undo::NextUndoActionDescription() {
    return NextDescription(m_positions.undo, QStringLiteral("Undo "), QStringLiteral("Can't Undo"),
                           m_undoCaption);
}

QString Undo::NextRedoActionDescription() {
    return NextDescription(m_positions.redo, QStringLiteral("Redo "), QStringLiteral("Can't Redo"),
                           m_redoCaption);
}

void Undo::KeepUndoCaption(const QString& description) {
    // Read back, a text with half a surrogate pair could come out otherwise than it went in.
    if (std::any_of(description.cbegin(), description.cend(),
                    [](QChar c) { return c.isSurrogate(); }))
        return;
    const platform::db::Connection& link = m_database->Link();
    m_undoCaption = {true,
                     &link,
                     m_positions.undo,
                     link.TableVersion(kStepTable),
                     link.TableVersion(kGroupTable),
                     QStringLiteral("Undo ") + description};
}

QString Undo::NextDescription(qint32 position, const QString& verb, const QString& none,
                              Caption& caption) {
    QString result = none;
    try {
        if (!JournalOpen() || position == 0) return result;
        // The menus ask after every cell change; the journal is read again only when the
        // position or one of the two tables changed since.
        const platform::db::Connection& link = m_database->Link();
        const quint64 steps = link.TableVersion(kStepTable);
        const quint64 groups = link.TableVersion(kGroupTable);
        if (caption.read && caption.link == &link && caption.position == position &&
            caption.steps == steps && caption.groups == groups)
            return caption.text;
        caption.read = false;
        Step step;
        // An empty journal has no step at the position either: the seek alone answers.
        if (ReadStep(position, step)) {
            result = verb + step.description;
            if (step.groupId != -1) {
                auto& groupCursor = *m_group;
                groupCursor.Seek(QStringLiteral("="), {step.groupId});
                // Not kept, so that the message comes with every reading.
                if (groupCursor.NoMatch()) {
                    platform::MsgBox(QStringLiteral("Error seeking Undo Group ID"));
                    return result;
                }
                result = verb + groupCursor.FieldValue(m_columns.groupDescription).toString();
            }
        }
        caption = {true, &link, position, steps, groups, result};
    } catch (const platform::Error&) {
    }
    return result;
}

} // namespace TarnIndex
