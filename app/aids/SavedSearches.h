#pragma once

#include "app/aids/SavedSearchList.h"

#include <QString>
#include <memory>

namespace TarnIndex {

class Data_Generic;

// The twenty saved-search slots while an index is open: the working table [SavedSearches] of
// the index's connection, filled from the saved-search list string when the index opens and
// turned back into it when the index closes. The table is a temporary one: nothing of it is
// written into the index file, so it works on a read-only index too and never keeps an index
// from opening. The table always holds twenty rows whose `Index` numbers the slots 1 to 20; a
// slot with an empty name is free. Column readers and writers act on the current row.
class SavedSearches {
public:
    SavedSearches();
    ~SavedSearches();
    SavedSearches(const SavedSearches&) = delete;
    SavedSearches& operator=(const SavedSearches&) = delete;

    // Opens the index at `Path` and the table over its connection, creating the table with
    // twenty empty slots unless the connection holds it already. False (with the pending error)
    // when the index does not open or the table cannot be made.
    bool Initialize(const QString& Path);
    void CreateAndOpenTable();
    // Closes the table's record set and database; failures are ignored.
    void CloseDataSource();
    // True from a successful Initialize until CloseDataSource.
    bool IsOpen() const;
    // The database-access object over the table, created on first use; callers borrow it.
    Data_Generic& DataSrc();

    // Writes a whole slot: the name (cut to 30 characters), the search record, the execute flag
    // and the type, in one transaction. True when the slot was written; a slot outside 1 to 20
    // is refused with a message. A refused write raises the database layer's error and leaves
    // the slot as it was.
    bool EditSearch(qint16 Index, const QString& Name, qint32 SearchType, bool Execute,
                    const QString& Data);
    bool LocateByIndex(qint16 Slot);
    // Moves the current row's search to another slot and renumbers the slots between, in one
    // transaction: slot numbers stay 1 to 20, each once. The moved row stays current.
    void SetIndex(qint16 NewSlot);

    // Both give True when the record set is past its end.
    bool MoveFirst();
    bool MoveNext();

    QString ConvertTableToString();
    // Updates the slots that the lines of the string name; lines that cannot be read are
    // skipped and reported in one message.
    void ImportSavedSearchesStringToTable(const QString& Text);

    // Columns of the current row. A refused write raises the database layer's error.
    qint16 Index();
    // The `Index` column's writer: only slot numbers 1 to 20 are written, others are ignored.
    // (`SetIndex` is the move above.)
    void WriteIndex(qint16 Value);
    QString Name();
    void SetName(const QString& Value);
    qint32 SearchType(); // 0 when the column holds nothing
    void SetSearchType(qint32 Value);
    bool Execute();
    void SetExecute(bool Value);
    QString Data();
    void SetData(const QString& Value);

private:
    void Write(const QString& Column, const QVariant& Value);
    void OpenTable();
    SavedSearchSlots20 ReadSlots();

    std::unique_ptr<Data_Generic> m_source;
};

// The program's one saved-search table object, created on first use.
SavedSearches& SavedSearchesObject();

} // namespace TarnIndex
