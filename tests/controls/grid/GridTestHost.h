#pragma once

#include "controls/grid/Ledger.h"
#include "controls/grid/LedgerHost.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace tests {

// A record source in memory for the grid: an ordered list of record numbers (the bookmarks)
// with a number -> position map and one cursor, answering every question from memory and
// logging every event the grid raises, signals included, in order.
class GridTestHost : public Ledger::LedgerHost {
public:
    using Bookmark = Ledger::Bookmark;

    struct Column {
        QString name;
        qint32 type = 10;
    };

    // Records numbered 1..count; field values "r<n>f<i>" unless `value` gives them.
    void Fill(std::vector<Column> columns, qint64 count,
              const std::function<QVariant(Bookmark, int)>& value = {});
    // Removes a record from the view, as another command deleting it would.
    void Remove(Bookmark record);
    void SetLabel(Bookmark record, int label) { labels[record] = label; }
    void SetValue(Bookmark record, int field, const QVariant& value);

    // Logs the grid's signals too.
    void Attach(Ledger::Ledger& grid);
    int Count(const QString& prefix) const;
    void ClearLog() { log.clear(); }

    // Record source.
    void DBAppendBlank() override;
    // Removes the record under the cursor; the cursor rests on the record that followed it.
    void DBDeleteCurrentRec() override;
    void DBGotoAbsolutePosition(qint64& Index) override;
    void DBGotoBookmark(Bookmark Bookmark, bool& Found) override;
    void DBMoveFirst() override;
    void DBMoveLast() override;
    void DBMoveNext() override;
    void DBMovePrevious() override;
    void DBQueryAbsolutePosition(qint64& Index) override;
    void DBQueryAllowEdit(int FieldNo, bool& Value) override;
    void DBQueryAllowZeroLength(int FieldNo, bool& Value) override;
    void DBQueryAutoIncrement(int FieldNo, bool& Value) override;
    void DBQueryBOF(bool& IsBOF) override;
    void DBQueryBookmark(Bookmark& Bookmark) override;
    void DBQueryCompareBookmarks(Bookmark& Bookmark1, Bookmark& Bookmark2,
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

    void CMDGiveFocusToNextControl(bool& FocusMoved) override;
    void CMDGiveFocusToPreviousControl(bool& FocusMoved) override;
    void AfterRowChange(bool& Cancel) override;
    void AfterRefresh(bool& Canceled) override;
    void BeforeAppend(bool& Cancel) override;
    void BeforeRefresh(bool& Cancel) override;
    void BeforeRowChange(Bookmark CurrentRow, bool& Cancel) override;
    void BeforeSaveField(Bookmark& Bookmark, int& FieldNo) override;
    void BeforeSelectRow(Bookmark SelRowBookmark, bool& Cancel) override;
    void EnterCell(bool& Cancel, int FieldNo) override;
    void EnterEdit(int FieldNo, QVariant& Value, bool& Cancel) override;
    void ExitCell(bool& Cancel, int FieldNo) override;
    void ExitEdit(int FieldNo, QVariant& Value) override;
    void RowUpdated(Bookmark& BkMark) override;
    void KeyDown(int& KeyCode, int& Shift) override;
    void KeyPress(int& KeyAscii) override;
    void MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    void Initialized() override;

    // Record commands and batches.
    void AfterPasteRecords(QList<Bookmark>& Bookmarks) override;
    void BeforeCopyRecords(bool& Cancel) override;
    void BeforeCutRecords(QList<Bookmark>& SelectedRecs, bool& Cancel) override;
    void BeforeDeleteSelectedRecords(QList<Bookmark>& SelectedRecs, bool& Cancel) override;
    void BeforePasteRecords(bool& Cancel, qint64& PasteRecordCount) override;
    void StartBatchEdit(int& BatchEditType, bool& Cancel) override;
    void BeforeBatchEdit(Bookmark& BkMark, int& FieldNo) override;
    void AfterBatchEdit(Bookmark& BkMark, int& FieldNo) override;

    // Drag and drop.
    void HandleGridDragDrop(Bookmark& BeginBookMark, int& BeginFieldNo, QVariant& BeginCellText,
                            Bookmark& EndBookmark, int& EndFieldNo, int& Shift) override;
    void OLEStartDrag(QMimeData*& Data, qint32& AllowedEffects) override;

    std::vector<Column> columns;
    std::vector<Bookmark> order;
    QHash<Bookmark, qint64> position;
    QHash<Bookmark, QVector<QVariant>> values;
    QHash<Bookmark, int> labels;
    // -1 before the first record, order.size() after the last.
    qint64 cursor = -1;
    QStringList log;
    bool answerCompare = true;
    bool cancelBeforeRowChange = false;
    // Events whose Cancel the host sets, by name ("ExitCell", "AfterRowChange", ...).
    QStringList cancel;
    // What the host answers or does in some events.
    bool allowZeroLength = true;
    bool moveFocus = false;
    std::function<void(int&, int&)> onKeyDown;
    std::function<void(QVariant&)> onExitEdit;
    std::function<void(Bookmark&, int&)> onBeforeSaveField;
    // Called at every DBQueryLabeled (a host that fails or re-enters the grid there).
    std::function<void()> onLabel;
    // Called at BeforeBatchEdit (a host that moves the source there).
    std::function<void(Bookmark&, int&)> onBeforeBatchEdit;
    // A new record goes to the front of the view rather than the end, as in a sorted view.
    bool appendAtFront = false;
    // The record count the host reports, when not negative, in place of the true one.
    qint64 reportedCount = -1;

private:
    void Log(const QString& entry) { log.append(entry); }
    bool OnRecord() const { return cursor >= 0 && cursor < qint64(order.size()); }
};

} // namespace tests
