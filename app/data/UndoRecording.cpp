// Recording undo steps and groups, and the record snapshots that the replays put back.

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateSerial.h"
#include "platform/system/Prompts.h"

#include <QDateTime>
#include <algorithm>
#include <functional>
#include <iterator>

namespace TarnIndex {

namespace {

constexpr int kDescriptionSize = 40;
constexpr int kSnapshotFields = 19;

// Where the heading levels sit in a snapshot: the main heading and subheadings 1 to 6 at 1 to 7,
// the deeper levels after the restore level, from 16 on.
int LevelField(int level) {
    return level <= 6 ? 1 + level : 9 + level;
}

// The deepest level a snapshot of `size` fields holds.
int DeepestLevel(qsizetype size) {
    return int(size) - 10;
}

// The text of a record's date; `slot` tells the created date (0) from the edited one (1).
QString DateText(const QVariant& value, int slot) {
    if (value.isNull()) return {};
    // Records added in a run share their stamps for many records at a time, and a record keeps
    // its created date through its edits: the text of the last local date of each field is kept
    // rather than formatted again.
    struct Kept {
        QDateTime date;
        QString text;
    };
    static Kept kept[2];
    const QDateTime date = value.toDateTime();
    if (date.timeSpec() != Qt::LocalTime) return date.toString(Qt::ISODateWithMs);
    Kept& last = kept[slot];
    if (last.text.isEmpty() || date != last.date) {
        last.text = date.toString(Qt::ISODateWithMs);
        last.date = date;
    }
    return last.text;
}

QVariant UndoRecordingDateValue(const QString& text) {
    if (text.isEmpty()) return {};
    const QDateTime value = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!value.isValid())
        platform::Raise(platform::errTypeMismatch, QStringLiteral("Undo"),
                        QStringLiteral("The undo journal holds the date \"%1\", which is not a "
                                       "date.")
                            .arg(text));
    return value;
}

TNP7Recordset& UndoView() {
    const auto& view = App::UndoRS();
    if (!view) platform::Raise(platform::errObjectNotSet, QStringLiteral("Undo"));
    return *view;
}

QString EntryOfSnapshot(const QStringList& fields) {
    LevelArray levels;
    for (int level = 0; level <= DeepestLevel(fields.size()); ++level)
        levels.append(fields[LevelField(level)]);
    while (levels.size() > 1 && levels.constLast().isEmpty())
        levels.removeLast();
    return JoinEntry(levels);
}

// Writes a snapshot's fields into the "Undo" view's current record, or a new one.
void WriteSnapshot(const QStringList& fields, bool newRecord) {
    UndoView().WriteWholeRecord(newRecord, fields[0].toInt(), EntryOfSnapshot(fields), fields[8],
                                fields[9] == QLatin1String("True"), qint16(fields[10].toInt()),
                                fields[11], fields[12], UndoRecordingDateValue(fields[13]),
                                UndoRecordingDateValue(fields[14]));
}

// Adds a row through a table cursor; a row that the journal refuses is not added, and the error
// reaches the caller.
void AddRow(platform::db::Recordset& cursor, const std::function<void()>& fill) {
    try {
        cursor.AddNew();
        fill();
        cursor.Update();
    } catch (const platform::Error&) {
        try {
            cursor.CancelUpdate();
        } catch (const platform::Error&) {
        }
        throw;
    }
}

} // namespace

// ---- Steps and groups

void Undo::BeginUndo(qint32 ActionID, const QString& Description, qint32 RestoreRecNo,
                     qint32 RestoreHeadingLevel, bool Selected) {
    if (JournalOpen()) {
        try {
            OpenAction();
        } catch (const platform::Error&) {
            // Recorded all the same, as a change of its own.
        }
        DropRedoSteps();
        auto& steps = *m_step;
        const QString description = Description.left(kDescriptionSize);
        bool added = false;
        try {
            AddRow(steps, [&] {
                steps.SetFieldValue(m_columns.groupId, m_currentGroup);
                steps.SetFieldValue(m_columns.actionId, qint16(ActionID));
                steps.SetFieldValue(m_columns.description, description);
                steps.SetFieldValue(m_columns.restoreRecNo, RestoreRecNo);
                steps.SetFieldValue(m_columns.restoreLevel, qint16(RestoreHeadingLevel));
                steps.SetFieldValue(m_columns.selected, Selected);
            });
            KeepAddedID(kStepTable, m_lastStep);
            added = true;
        } catch (const platform::Error&) {
        }
        try {
            m_currentStep = LastID(kStepTable, m_lastStep);
            m_positions.undo = m_currentStep;
            if (added) KeepUndoCaption(m_currentGroup == -1 ? description : m_groupDescription);
        } catch (const platform::Error&) {
        }
    }
    m_recording = true;
}

void Undo::DropRedoSteps() {
    if (!JournalOpen()) return;
    try {
        if (const qint32 last = LastID(kStepTable, m_lastStep); last != 0) {
            if (last != m_positions.undo) {
                bool failed = false;
                const QString mark = QString::number(m_positions.undo);
                for (const QString& statement :
                     {QStringLiteral("DELETE FROM [Undo] WHERE [ID] > ") + mark,
                      QStringLiteral("DELETE FROM [UndoItems] WHERE [UndoID] > ") + mark}) {
                    try {
                        m_database->Execute(statement);
                    } catch (const platform::Error& e) {
                        failed = failed || e.Number() != platform::db::dbErrRecordDeleted;
                    }
                }
                if (failed)
                    platform::MsgBox(QStringLiteral("An error occured in Undo handler: "
                                                    "InitializeUndo"));
            }
        }
    } catch (const platform::Error&) {
    }
    m_positions.redo = 0;
}

void Undo::AddUndoRecord(qint32 RecordNumber, qint32 RestoreLevel, bool ForceSelected) {
    if (!JournalOpen()) return;
    AddItem(MakeRecordSnapshot(RecordNumber, RestoreLevel, ForceSelected));
}

void Undo::AddUndoRecordFromValues(const QVariantList& Values, qint32 RestoreLevel,
                                   bool ForceSelected) {
    if (!JournalOpen()) return;
    AddItem(RecordSnapshot([&Values](int column) { return Values.value(column); }, RestoreLevel,
                           ForceSelected));
}

void Undo::AddGroupViewRecord(qint32 OldGroupType, qint32 OldGroupState,
                              const QString& OldGroupData, qint32 NewGroupType,
                              qint32 NewGroupState, const QString& NewGroupData,
                              qint32 NewSortMethod, qint32 OldSortMethod) {
    if (!JournalOpen()) return;
    const QStringList values{
        QString::number(OldGroupType),  QString::number(OldGroupState), OldGroupData,
        QString::number(NewGroupType),  QString::number(NewGroupState), NewGroupData,
        QString::number(NewSortMethod), QString::number(OldSortMethod)};
    AddItem(values.join(kUndoItemSeparator));
}

void Undo::AddFilterRecord(const QString& OldFilter, const QString& NewFilter) {
    if (!JournalOpen()) return;
    AddItem(OldFilter + kUndoItemSeparator + NewFilter);
}

void Undo::AddItem(const QString& data) {
    auto& items = *m_item;
    try {
        AddRow(items, [&] {
            items.SetFieldValue(m_columns.itemStep, m_currentStep);
            items.SetFieldValue(m_columns.itemData, data);
        });
    } catch (const platform::Error&) {
    }
}

bool Undo::EndUndo() {
    if (m_groupDepth == 0) CommitAction();
    App::ViewHost().UpdateUndoRedoMenu();
    m_recording = false;
    return false;
}

void Undo::BeginGroup(const QString& Description) {
    if (m_groupDepth == 0 && JournalOpen()) {
        const bool opened = !m_action;
        OpenAction();
        auto& groups = *m_group;
        const QString description = Description.left(kDescriptionSize);
        try {
            AddRow(groups, [&] { groups.SetFieldValue(m_columns.groupDescription, description); });
            KeepAddedID(kGroupTable, m_lastGroup);
            m_currentGroup = LastID(kGroupTable, m_lastGroup);
            m_groupDescription = description;
        } catch (const platform::Error&) {
            if (opened) RollBackAction();
            throw;
        }
    }
    ++m_groupDepth;
}

void Undo::EndGroup() {
    if (m_groupDepth == 0) return;
    if (--m_groupDepth > 0) return;
    m_currentGroup = -1;
    CommitAction();
}

qint32 Undo::GroupType() const {
    const auto& db = App::DB();
    if (!db || !db->Grouped()) return 0;
    const QString& condition = db->GroupSQL();
    return condition.isEmpty() || condition == kSelectedGroupSQL ? 2 : 1;
}

qint32 Undo::RestoreLevelGivenFieldNo(qint16 FieldNo) {
    if (FieldNo >= 2 && FieldNo <= 11) return FieldNo - 2;
    if (FieldNo == 12) return hlPageLevel;
    return hlUnknownLevel;
}

qint32 Undo::RestoreLevelGivenFieldChoice(qint32 FieldChoice) {
    if (FieldChoice == 7) return hlPageLevel;
    if (FieldChoice == -1 || FieldChoice > 7) return hlUnknownLevel;
    return FieldChoice;
}

qint32 Undo::RestoreLevelGivenHeadingLevel(qint32 HeadingLevel) {
    return HeadingLevel == -1 ? hlUnknownLevel : HeadingLevel;
}

qint32 Undo::ViewLevelGivenRestoreLevel(qint32 RestoreLevel) {
    return RestoreLevel == -1 ? hlMainLevel : RestoreLevel;
}

// ---- Snapshots

platform::db::Recordset* Undo::SeekRecord(qint32 recordNumber) {
    const auto& view = App::UndoRS();
    if (!view || !view->RecordsetObject()) return nullptr;
    auto& rs = *view->RecordsetObject();
    rs.Seek(QStringLiteral("="), {recordNumber});
    return rs.NoMatch() ? nullptr : &rs;
}

QString Undo::MakeRecordSnapshot(qint32 RecordNumber, qint32 RestoreLevel, bool ForceSelected) {
    platform::db::Recordset* rs = SeekRecord(RecordNumber);
    if (!rs) {
        platform::MsgBox(
            QStringLiteral("Could not locate record %1 to create Undo Record.").arg(RecordNumber));
        return {};
    }
    // The record is looked up once for all the fields the snapshot holds.
    static constexpr int kColumns[] = {colRecord,  colEntry,  colPage,    colSelected, colLabel,
                                       colCreated, colEdited, colCreator, colEditor};
    QVariant values[colEditor + 1];
    QVariant read[std::size(kColumns)];
    rs->FieldValues(kColumns, read);
    for (size_t i = 0; i < std::size(kColumns); ++i)
        values[kColumns[i]] = std::move(read[i]);
    return RecordSnapshot([&values](int column) { return values[column]; }, RestoreLevel,
                          ForceSelected);
}

QString Undo::RecordSnapshot(const std::function<QVariant(int Column)>& Value, qint32 RestoreLevel,
                             bool ForceSelected) {
    const LevelArray levels = SplitEntry(Value(colEntry).toString(), smDropTrailingEmpty, 0, 0);
    QStringList fields(std::max(kSnapshotFields, LevelField(int(levels.size()) - 1) + 1));
    fields[0] = QString::number(Value(colRecord).toLongLong());
    for (int level = 0; level <= DeepestLevel(fields.size()); ++level)
        fields[LevelField(level)] = levels.value(level);
    fields[8] = Value(colPage).toString();
    fields[9] = ForceSelected || Value(colSelected).toBool() ? QStringLiteral("True")
                                                             : QStringLiteral("False");
    fields[10] = QString::number(Value(colLabel).toInt());
    fields[11] = Value(colCreator).toString();
    fields[12] = Value(colEditor).toString();
    fields[13] = DateText(Value(colCreated), 0);
    fields[14] = DateText(Value(colEdited), 1);
    fields[15] = QString::number(RestoreLevel);
    return fields.join(u'\t');
}

void Undo::AddRecordFromSnapshot(const QStringList& Fields) {
    if (Fields.size() < kSnapshotFields) return;
    const qint32 number = Fields[0].toInt();
    // Record numbers are unique: a record that holds the number already is left as it is.
    if (SeekRecord(number))
        platform::Raise(platform::db::dbErrDuplicateKey, QStringLiteral("Undo"),
                        QStringLiteral("Record %1 cannot be added back, because another record "
                                       "has that number.")
                            .arg(number));
    WriteSnapshot(Fields, true);
}

void Undo::RestoreRecordFromSnapshot(const QStringList& Fields) {
    if (Fields.size() < kSnapshotFields) return;
    if (!SeekRecord(Fields[0].toInt())) {
        platform::MsgBox(
            QStringLiteral("RestoreRecord failed in 'Undo'. Could not find original record"));
        return;
    }
    WriteSnapshot(Fields, false);
}

// ---- Scopes

UndoScope::UndoScope(Undo& undo, const QString& GroupDescription) : m_undo(undo), m_group(true) {
    m_undo.BeginGroup(GroupDescription);
}

UndoScope::UndoScope(Undo& undo, qint32 ActionID, const QString& Description, qint32 RestoreRecNo,
                     qint32 RestoreHeadingLevel, bool Selected)
    : m_undo(undo), m_group(false) {
    m_undo.BeginUndo(ActionID, Description, RestoreRecNo, RestoreHeadingLevel, Selected);
}

UndoScope::~UndoScope() {
    if (!m_open) return;
    try {
        m_undo.AbandonAction();
    } catch (...) {
    }
}

void UndoScope::End() {
    if (!m_open) return;
    m_open = false;
    if (m_group)
        m_undo.EndGroup();
    else
        m_undo.EndUndo();
}

} // namespace TarnIndex
