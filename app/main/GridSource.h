#pragma once

#include "app/main/GridRows.h"
#include "controls/grid/LedgerHost.h"

#include <QMetaObject>

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

struct IndexSettings;
class TNP7Recordset;

// The main window's answers to the data-entry grid: every move, value and field description
// comes from the open index's "Grid" cursor (App::GridRS), and a saved heading or locator
// teaches or checks the index's auto-complete list. With no index open the grid sees an empty
// source. It also configures the grid's columns when the grid is set up.
class MainGridHost : public Ledger::LedgerHost {
public:
    // `Settings` are the open index's loaded settings (the auto-complete options); both outlive
    // the host. The host answers the grid's Setup itself.
    MainGridHost(Ledger::Ledger& Grid, IndexSettings& Settings);
    ~MainGridHost() override;
    MainGridHost(const MainGridHost&) = delete;
    MainGridHost& operator=(const MainGridHost&) = delete;

    // Record source.
    void DBAppendBlank() override;
    void DBDeleteCurrentRec() override;
    void DBGotoAbsolutePosition(qint64& Index) override;
    void DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) override;
    void DBMoveFirst() override;
    void DBMoveLast() override;
    void DBMoveNext() override;
    void DBMovePrevious() override;
    void DBQueryAbsolutePosition(qint64& Index) override;
    void DBQueryAutoIncrement(int FieldNo, bool& Value) override;
    void DBQueryBOF(bool& IsBOF) override;
    void DBQueryBookmark(Ledger::Bookmark& Bookmark) override;
    void DBQueryCompareBookmarks(Ledger::Bookmark& Bookmark1, Ledger::Bookmark& Bookmark2,
                                 int& Comparison) override;
    void DBQueryEOF(bool& IsEOF) override;
    void DBQueryField(int FieldNo, QVariant& Fld) override;
    void DBQueryFieldCount(int& FieldCount) override;
    void DBQueryFieldName(int FieldNo, QString& FieldName) override;
    void DBQueryFieldSize(int FieldNo, qint32& FieldSize) override;
    void DBQueryFieldType(int FieldNo, qint32& FieldType) override;
    void DBQueryLabeled(int& LabelIndex) override;
    void DBQueryRecordCount(qint64& RecordCount) override;
    void DBSaveField(int FieldNo, QVariant& Value) override;

    // The program's data-entry columns over the grid's generic field list: captions, which
    // columns edit, take the focus, travel with copied records, take inline codes or resize,
    // the initial order (Main, Sub1 to Sub9, Page) and the widths of the fixed-content columns.
    void Grid_Setup();

    // Leaving rows and cells, cell editing and new rows: the undo snapshot of an edited row, the
    // data-entry checks, the tidying of a left cell and the defaults of a new row.
    void BeforeRowChange(Ledger::Bookmark CurrentRow, bool& Cancel) override;
    void AfterRowChange(bool& Cancel) override;
    void EnterCell(bool& Cancel, int FieldNo) override;
    void EnterEdit(int FieldNo, QVariant& Value, bool& Cancel) override;
    void ExitEdit(int FieldNo, QVariant& Value) override;
    void ExitCell(bool& Cancel, int FieldNo) override;
    void BeforeSaveField(Ledger::Bookmark& Bookmark, int& FieldNo) override;
    void BeforeAppend(bool& Cancel) override;
    void Grid_AfterAppend();
    void Grid_CellChange(int FieldNo);
    GridRowState& RowState() { return m_rows; }
    void SetWindowHooks(GridWindowHooks Hooks) { m_hooks = std::move(Hooks); }

private:
    // The "Grid" cursor of the open index, or none.
    static TNP7Recordset* Cursor();
    // Whether the grid lets the indexer edit the column of a field.
    bool Editable(int FieldNo) const;
    // Teaches the auto-complete list the saved text of a heading or locator field, or under
    // controlled vocabulary checks it against the list.
    void LearnSavedText(int FieldNo, const QString& NewText, const QString& OldText);

    Ledger::Ledger& m_grid;
    IndexSettings& m_settings;
    QMetaObject::Connection m_setup;

    // Row and cell handling.
    void JournalFieldEdit(Ledger::Bookmark Bookmark, int FieldNo);
    void StampRow();
    void CheckCrossReference(bool& Cancel, bool& RefreshPane, bool& ContinueChecks);
    void CheckSeeAndFormatting(bool& Cancel);
    void RemindOfPage();
    void CommitPendingEntry();
    void RequeryPreview();
    void FollowTypedHeading();
    GridRowState m_rows;
    GridWindowHooks m_hooks;
    QMetaObject::Connection m_afterAppend;
    QMetaObject::Connection m_cellChange;
};

} // namespace TarnIndex
