#pragma once

#include "app/aids/AidTable.h"

#include <QString>
#include <QtGlobal>
#include <memory>

namespace TarnIndex {

// The working table "Macros" of the open index: the key strings and hints of the 26 shortcuts
// Alt+Shift+A to Alt+Shift+Z, shortcut n being the n-th row of the open record set. Failures of
// the table wrapper are left as the pending error, as the wrapper leaves them.
class Macros {
public:
    Macros();
    ~Macros();
    Macros(const Macros&) = delete;
    Macros& operator=(const Macros&) = delete;

    // Closes the table and its database; the next use starts with a fresh, unopened wrapper.
    void CloseDataSource() { m_table.Close(AidTable::Trap::Silent); }
    void AddNew(const QString& FuncKey, const QString& Macro, const QString& Hint);

    // The fields of the current row. Macro and Hint read an absent value as the empty text. A
    // macro or hint that holds a tab or a line break is refused with a message and not written:
    // the macro list string could not keep it.
    QString fKey();
    void SetfKey(const QString& value);
    QString Macro();
    void SetMacro(const QString& value);
    QString Hint();
    void SetHint(const QString& value);

    // The table wrapper, created on first use; the macro manager's grid shares its record set.
    std::shared_ptr<Data_Generic> DataSrc() { return m_table.SharedDataSrc(); }

    // Opens the table of the index file, creating it when missing; false only when the
    // database does not open.
    bool Initialize(const QString& DatabasePath);
    void x_CreateAndOpenTable() {}
    // Creates, indexes and opens the table with its 26 default rows.
    void CreateAndOpenTable();

    // Shortcut Index (1 to 26); an Index outside that range is answered with a message and the
    // empty text, and writes nothing.
    QString LookupMacro(qint16 Index);
    QString LookupMacroFKey(qint16 Index);
    QString LookupHint(qint16 Index);
    void SetMacro(qint16 Index, const QString& Value);
    void SetHint(qint16 Index, const QString& Value);

    // True when there is no first row / when the walk has passed the last row.
    bool MoveFirst();
    bool MoveNext();

private:
    // Moves to shortcut Index's row; false (after the message) when Index is out of range.
    bool GotoShortcut(qint16 Index, bool hint);
    AidTable m_table;
};

} // namespace TarnIndex
