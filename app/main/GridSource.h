#pragma once

#include "app/main/GridRows.h"
#include "controls/grid/LedgerHost.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>

class QTimer;

namespace Ledger {
class Ledger;
}
namespace Galley {
class GalleyPane;
}
namespace platform::db {
class Transaction;
}

namespace TarnIndex {

struct IndexSettings;
class TNP7Recordset;
class ToolbarEvents;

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

    // ---- Grid input: keys, mouse, context menu, record count, batch edits and cell drags.
public:
    // What these answers use of the main window, which fills it; a hook left empty does
    // nothing and a pane left empty is not moved.
    struct InputWindow {
        // The formatted-index pane beside the grid; its mode tells data-entry from edit view.
        Galley::GalleyPane* Pane = nullptr;
        // The open index's settings, whose index-has-changed flag a new record count sets.
        IndexSettings* Settings = nullptr;
        std::function<bool()> MenuIsOpen;
        std::function<void(bool)> SetMenuIsOpen;
        std::function<void()> HideBrowsePane;
        // Follows the cross-reference of a locator field to its target.
        std::function<void(const QString& Locator)> FollowCrossReference;
        std::function<void()> CheckAttributeStatus;
    };
    void SetInputWindow(InputWindow Window);

    void KeyDown(int& KeyCode, int& Shift) override;
    void KeyPress(int& KeyAscii) override;
    void KeyUp(int& KeyCode, int& Shift) override;
    void MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    void MouseUp(int& Button, int& Shift, float& X, float& Y) override;
    void StartBatchEdit(int& BatchEditType, bool& Cancel) override;
    void HandleGridDragDrop(Ledger::Bookmark& BeginBookMark, int& BeginFieldNo,
                            QVariant& BeginCellText, Ledger::Bookmark& EndBookmark, int& EndFieldNo,
                            int& Shift) override;
    // The grid's signals.
    void Grid_GotFocus();
    void Grid_ShowContextMenu(int GridCol, int GridRow);
    void Grid_NewRecordCount(int Reason);
    // True when the last mouse press on the grid closed an open menu.
    bool ClickClosedMenu() const { return m_clickClosedMenu; }

private:
    bool DataEntryView() const;
    bool Browsing() const;
    InputWindow m_window;
    bool m_clickClosedMenu = false;
    // The receiver of the grid's signals, so that they stop with the host.
    std::unique_ptr<QObject> m_inputSignals;
    // ---- Record transfer: cutting, pasting, deleting and dragging records, and the grid's
    // refresh, batch-edit, progress and selection hooks.
public:
    // What the hooks reach of the main window: its formatted-index pane (told of pasted records,
    // asked for the sort texts of dragged ones), its toolbar events (the refresh-skip counter)
    // and the setter of the index's "Index Has Changed" flag. Any may be left out.
    void SetTransferTargets(Galley::GalleyPane* Preview, ToolbarEvents* Toolbar,
                            std::function<void()> SetIndexHasChanged);
    void BeforeCutRecords(QList<Ledger::Bookmark>& SelectedRecs, bool& Cancel) override;
    void BeforeMarkedRecordsKey(bool& Cancel) override;
    void BeforeDeleteSelectedRecords(QList<Ledger::Bookmark>& SelectedRecs, bool& Cancel) override;
    void BeforePasteRecords(bool& Cancel, qint64& PasteRecordCount) override;
    void AfterPasteRecords(QList<Ledger::Bookmark>& Bookmarks) override;
    void OLEStartDrag(QMimeData*& Data, qint32& AllowedEffects) override;
    void BeforeRefresh(bool& Cancel) override;
    void AfterRefresh(bool& Canceled) override;
    void BeforeBatchEdit(Ledger::Bookmark& BkMark, int& FieldNo) override;
    void Grid_AfterDeleteRecords();
    void Grid_AfterColumnResize();
    void Grid_EndBatchEdit();
    void Grid_CMDStartProgress(const QString& Caption);
    void Grid_CMDUpdateProgress(int Percentage);
    void Grid_CMDStopProgress();
    void Grid_SelectEntry();
    // True from BeforePasteRecords to AfterPasteRecords.
    bool Pasting() const { return mPasting; }
    // True from BeforeRefresh to AfterRefresh, a cancelled refresh included.
    bool GridRefreshing() const { return mGridRefreshing; }

private:
    // A grid bookmark as a record number; 0, which no record carries, when it is none.
    static qint32 RecordNumberOf(Ledger::Bookmark bookmark);
    void ConnectTransferHooks();
    // Journals the records a cut or a delete is about to remove as one undo step.
    void JournalRemoval(const QList<Ledger::Bookmark>& Records, const QString& Description,
                        Ledger::Bookmark RestoreRecord);
    // Commits the paste's transaction; when that fails, rolls it back, reports it and refreshes
    // the views. False when nothing of the paste stays.
    bool FinishPasteTransaction();

    bool mCutInProgress = false;
    QList<Ledger::Bookmark> m_cutRecords;
    // Receives the posted end of a cut; it goes with the host, and the post with it.
    std::unique_ptr<QObject> m_cutEnd;
    bool mPasting = false;
    bool mGridRefreshing = false;
    std::unique_ptr<platform::db::Transaction> m_pasteTransaction;
    Galley::GalleyPane* m_preview = nullptr;
    ToolbarEvents* m_toolbarEvents = nullptr;
    std::function<void()> m_setIndexHasChanged;
    QList<QMetaObject::Connection> m_transferConnections;
    // Row and cell handling.
    void JournalFieldEdit(Ledger::Bookmark Bookmark, int FieldNo);
    void StampRow();
    void CheckCrossReference(bool& Cancel, bool& RefreshPane, bool& ContinueChecks);
    void CheckSeeAndFormatting(bool& Cancel);
    void RemindOfPage();
    void CommitPendingEntry();
    void RequeryPreview();
    void FollowTypedHeading();
    // The writes a key makes in the row go to the disk together: from the key's first write
    // until the row is left, the next key or the event loop running again. Writes made outside
    // the grid's key handling stay durable one by one.
    void BeginKeyWrites();
    // Puts the write that follows into the key's write group.
    void GroupRowWrites();
    void ArmWriteGroupEnd();
    std::unique_ptr<QTimer> m_writeGroupEnd;
    bool m_keyWrites = false;
    GridRowState m_rows;
    GridWindowHooks m_hooks;
    QMetaObject::Connection m_afterAppend;
    QMetaObject::Connection m_cellChange;
};

} // namespace TarnIndex
