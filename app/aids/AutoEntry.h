#pragma once

#include "app/aids/AidTable.h"
#include "app/data/HeadingPaths.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>

namespace TarnIndex {

class TNP7Recordset;

// The automatic-entry rules of the open index (table "AutoEntry"): a record typed with main
// heading Heading gets a second record with its main heading and first subheading swapped
// (Action 0) or joined into a new main heading by PromoteChar (any other Action).
class AutoEntry {
public:
    AutoEntry();
    ~AutoEntry();
    AutoEntry(const AutoEntry&) = delete;
    AutoEntry& operator=(const AutoEntry&) = delete;

    // Opens the index file's table on its index "Primary", creating it when missing; false
    // when the database or the table cannot be opened (the failure stays pending).
    bool Initialize(const QString& DatabasePath);
    void CreateAndOpenAutoEntryTable();
    void CloseDataSource() { m_table.Close(AidTable::Trap::Silent); }
    // The table wrapper, created on first use.
    std::shared_ptr<Data_Generic> DataSrc() { return m_table.SharedDataSrc(); }

    // Adds the rule unless a row with the same three values exists; a failure raises
    // application error 1007 (with the component-error base) from "AutoEntryData".
    void AddNew(const QString& Heading, qint16 Action, const QString& PromoteChar);
    // Adds the rule of a heading (trimmed of spaces, handed back trimmed) or changes the row
    // that heading has: ResultCode 0 added, 11 changed; an empty heading writes nothing.
    void AddModify(QString& Heading, qint16 Action, const QString& PromoteChar, qint16& ResultCode);
    // Move to the first or next rule; true past the last one (the values then stay as they
    // were).
    bool GetFirst(QString& Heading, qint16& Action, QString& PromoteChar);
    bool GetNext(QString& Heading, qint16& Action, QString& PromoteChar);

    // The fields of the current row; a write saves the row at once.
    QString Heading();
    void SetHeading(const QString& value);
    qint16 Action();
    void SetAction(qint16 value);
    QString PromoteChar();
    void SetPromoteChar(const QString& value);
    QString ActionText();
    QString PromoteCharText();

    // The record to add for a typed one: `Typed` holds the main heading at index 1 and Sub1 to
    // Sub6 at 2 to 7; `NewLevels` gets the new main heading at 0 and Sub1 to Sub6 at 1 to 6.
    // 10 when no rule names the main heading (NewLevels unchanged), else 0.
    qint16 GetSwappedEntry(const LevelArray& Typed, LevelArray& NewLevels);
    void SeekEntry(const QVariant&, const QVariant&, const QVariant&, const QVariant&) {}

    // Replaces the rules by those that the records of a sorted cursor already follow: a record
    // M / S whose swap S / M stands in the cursor gives (M, 0, " "); else a main heading
    // "S M" gives (M, 1, " ") and else "S, M" gives (M, 1, ", "); texts compare exactly. The
    // table changes in one transaction, and only when the walk ends: Escape (false) keeps the
    // rules as they were. The cursor is left on the record it was on.
    bool CreateAutoEntryList(TNP7Recordset& Cursor);

private:
    AidTable m_table;
};

} // namespace TarnIndex
