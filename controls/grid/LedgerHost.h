#pragma once

#include "controls/grid/LedgerTypes.h"

#include <QList>
#include <QString>
#include <QVariant>

class QMimeData;

namespace Ledger {

// What the grid asks of the form that holds it: every move, read and write of its records and
// every question whose answer (or Cancel) the grid acts on. The grid presets each answer before
// it asks, so a member the host leaves alone gives the grid its preset. Events that only tell
// are the grid's signals.
class LedgerHost {
public:
    virtual ~LedgerHost() = default;

    // The record source. The host keeps one cursor for the grid; the grid moves it to the
    // record it needs before every read and never relies on where an earlier call left it.
    virtual void DBAppendBlank() {}
    virtual void DBDeleteCurrentRec() {}
    virtual void DBGotoAbsolutePosition(qint64& /*Index*/) {}
    virtual void DBGotoBookmark(Bookmark /*Bookmark*/, bool& /*Found*/) {}
    virtual void DBMoveFirst() {}
    virtual void DBMoveLast() {}
    virtual void DBMoveNext() {}
    virtual void DBMovePrevious() {}
    virtual void DBQueryAbsolutePosition(qint64& /*Index*/) {}
    virtual void DBQueryAllowEdit(int /*FieldNo*/, bool& /*Value*/) {}
    virtual void DBQueryAllowZeroLength(int /*FieldNo*/, bool& /*Value*/) {}
    virtual void DBQueryAutoIncrement(int /*FieldNo*/, bool& /*Value*/) {}
    virtual void DBQueryBOF(bool& /*IsBOF*/) {}
    virtual void DBQueryBookmark(Bookmark& /*Bookmark*/) {}
    // 1 when Bookmark2 comes after Bookmark1 in the view, -1 before, 0 the same record.
    virtual void DBQueryCompareBookmarks(Bookmark& /*Bookmark1*/, Bookmark& /*Bookmark2*/,
                                         int& /*Comparison*/) {}
    virtual void DBQueryEOF(bool& /*IsEOF*/) {}
    // A null value reads as the empty text.
    virtual void DBQueryField(int /*FieldNo*/, QVariant& /*Fld*/) {}
    virtual void DBQueryFieldCount(int& /*FieldCount*/) {}
    virtual void DBQueryFieldName(int /*FieldNo*/, QString& /*FieldName*/) {}
    virtual void DBQueryFieldSize(int /*FieldNo*/, qint32& /*FieldSize*/) {}
    virtual void DBQueryFieldType(int /*FieldNo*/, qint32& /*FieldType*/) {}
    virtual void DBQueryLabeled(int& /*LabelIndex*/) {}
    virtual void DBQueryRecordCount(qint64& /*RecordCount*/) {}
    virtual void DBSaveField(int /*FieldNo*/, QVariant& /*Value*/) {}

    // Focus leaving the grid past its last or before its first cell.
    virtual void CMDGiveFocusToNextControl(bool& /*FocusMoved*/) {}
    virtual void CMDGiveFocusToPreviousControl(bool& /*FocusMoved*/) {}

    // Before and after commands; a Cancel set True stops the command.
    virtual void AfterPasteRecords(QList<Bookmark>& /*Bookmarks*/) {}
    virtual void AfterRowChange(bool& /*Cancel*/) {}
    virtual void AfterRefresh(bool& /*Canceled*/) {}
    virtual void BeforeAppend(bool& /*Cancel*/) {}
    virtual void BeforeCopyRecords(bool& /*Cancel*/) {}
    // Before Copy, Cut or Delete of the marked records, or Delete of the marked column's
    // contents, from the keys or the host's menu: the host may save the edited row first, the
    // marks staying as they are.
    virtual void BeforeMarkedRecordsKey(bool& /*Cancel*/) {}
    virtual void BeforeCutRecords(QList<Bookmark>& /*SelectedRecs*/, bool& /*Cancel*/) {}
    virtual void BeforeDeleteSelectedRecords(QList<Bookmark>& /*SelectedRecs*/, bool& /*Cancel*/) {}
    virtual void BeforePasteRecords(bool& /*Cancel*/, qint64& /*PasteRecordCount*/) {}
    virtual void BeforeRefresh(bool& /*Cancel*/) {}
    // CurrentRow -1: the new-record row is being left.
    virtual void BeforeRowChange(Bookmark /*CurrentRow*/, bool& /*Cancel*/) {}
    virtual void BeforeSaveField(Bookmark& /*Bookmark*/, int& /*FieldNo*/) {}
    virtual void BeforeSelectRow(Bookmark /*SelRowBookmark*/, bool& /*Cancel*/) {}

    // Batch formatting of a marked column.
    virtual void StartBatchEdit(int& /*BatchEditType*/, bool& /*Cancel*/) {}
    virtual void BeforeBatchEdit(Bookmark& /*BkMark*/, int& /*FieldNo*/) {}
    virtual void AfterBatchEdit(Bookmark& /*BkMark*/, int& /*FieldNo*/) {}

    // Cells and the cell editor.
    virtual void EnterCell(bool& /*Cancel*/, int /*FieldNo*/) {}
    virtual void EnterEdit(int /*FieldNo*/, QVariant& /*Value*/, bool& /*Cancel*/) {}
    virtual void ExitCell(bool& /*Cancel*/, int /*FieldNo*/) {}
    virtual void ExitEdit(int /*FieldNo*/, QVariant& /*Value*/) {}
    virtual void RowUpdated(Bookmark& /*BkMark*/) {}

    // Keyboard and mouse input, offered to the host before the grid acts on it (a KeyCode set
    // to 0 is not handled). Button and Shift are masks; X and Y pixels of the grid surface.
    virtual void KeyDown(int& /*KeyCode*/, int& /*Shift*/) {}
    virtual void KeyPress(int& /*KeyAscii*/) {}
    virtual void KeyUp(int& /*KeyCode*/, int& /*Shift*/) {}
    virtual void MouseDown(int& /*Button*/, int& /*Shift*/, float& /*X*/, float& /*Y*/) {}
    virtual void MouseMove(int& /*Button*/, int& /*Shift*/, float& /*X*/, float& /*Y*/) {}
    virtual void MouseUp(int& /*Button*/, int& /*Shift*/, float& /*X*/, float& /*Y*/) {}

    // Drag and drop.
    virtual void HandleGridDragDrop(Bookmark& /*BeginBookMark*/, int& /*BeginFieldNo*/,
                                    QVariant& /*BeginCellText*/, Bookmark& /*EndBookmark*/,
                                    int& /*EndFieldNo*/, int& /*Shift*/) {}
    virtual void OLEStartDrag(QMimeData*& /*Data*/, qint32& /*AllowedEffects*/) {}

    // The last step of InitGrid. (A signal could not share the name of the grid's Initialized
    // property.)
    virtual void Initialized() {}
};

} // namespace Ledger
