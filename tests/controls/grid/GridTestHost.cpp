#include "tests/controls/grid/GridTestHost.h"

#include <QMimeData>

#include <algorithm>

namespace tests {

void GridTestHost::Fill(std::vector<Column> cols, qint64 count,
                        const std::function<QVariant(Bookmark, int)>& value) {
    columns = std::move(cols);
    order.clear();
    position.clear();
    values.clear();
    for (Bookmark record = 1; record <= count; ++record) {
        position.insert(record, qint64(order.size()));
        order.push_back(record);
        QVector<QVariant> fields;
        for (int i = 1; i <= int(columns.size()); ++i)
            fields.append(value ? value(record, i)
                                : QVariant(QStringLiteral("r%1f%2").arg(record).arg(i)));
        values.insert(record, fields);
    }
    cursor = -1;
}

void GridTestHost::Remove(Bookmark record) {
    const qint64 at = position.value(record, -1);
    if (at < 0) return;
    order.erase(order.begin() + at);
    position.remove(record);
    for (qint64 i = at; i < qint64(order.size()); ++i)
        position[order[size_t(i)]] = i;
}

void GridTestHost::SetValue(Bookmark record, int field, const QVariant& value) {
    values[record][field - 1] = value;
}

int GridTestHost::Count(const QString& prefix) const {
    int n = 0;
    for (const QString& entry : log)
        if (entry.startsWith(prefix)) ++n;
    return n;
}

void GridTestHost::Attach(Ledger::Ledger& grid) {
    grid.SetHost(this);
    using L = Ledger::Ledger;
    QObject::connect(&grid, &L::Setup, [this] { Log(QStringLiteral("Setup")); });
    QObject::connect(&grid, &L::NewRecordCount,
                     [this](int reason) { Log(QStringLiteral("NewRecordCount(%1)").arg(reason)); });
    QObject::connect(&grid, &L::Resize, [this] { Log(QStringLiteral("Resize")); });
    QObject::connect(&grid, &L::AfterSelectRow, [this] { Log(QStringLiteral("AfterSelectRow")); });
    QObject::connect(&grid, &L::AfterColumnResize,
                     [this] { Log(QStringLiteral("AfterColumnResize")); });
    QObject::connect(&grid, &L::AfterRowResize, [this] { Log(QStringLiteral("AfterRowResize")); });
    QObject::connect(&grid, &L::CellChange,
                     [this](int field) { Log(QStringLiteral("CellChange(%1)").arg(field)); });
    QObject::connect(&grid, &L::AfterAppend, [this] { Log(QStringLiteral("AfterAppend")); });
    QObject::connect(&grid, &L::AfterCopyRecords,
                     [this] { Log(QStringLiteral("AfterCopyRecords")); });
    QObject::connect(&grid, &L::AfterCutRecords,
                     [this] { Log(QStringLiteral("AfterCutRecords")); });
    QObject::connect(&grid, &L::AfterDeleteRecords,
                     [this] { Log(QStringLiteral("AfterDeleteRecords")); });
    QObject::connect(&grid, &L::EndBatchEdit, [this] { Log(QStringLiteral("EndBatchEdit")); });
    QObject::connect(&grid, &L::CMDStartProgress, [this](const QString& caption) {
        Log(QStringLiteral("CMDStartProgress(%1)").arg(caption));
    });
    QObject::connect(&grid, &L::CMDUpdateProgress,
                     [this](int p) { Log(QStringLiteral("CMDUpdateProgress(%1)").arg(p)); });
    QObject::connect(&grid, &L::CMDStopProgress,
                     [this] { Log(QStringLiteral("CMDStopProgress")); });
    QObject::connect(&grid, &L::SelectEntry, [this] { Log(QStringLiteral("SelectEntry")); });
    QObject::connect(&grid, &L::ShowContextMenu, [this](int col, int row) {
        Log(QStringLiteral("ShowContextMenu(%1,%2)").arg(col).arg(row));
    });
}

void GridTestHost::DBAppendBlank() {
    Log(QStringLiteral("DBAppendBlank"));
    if (cancel.contains(QStringLiteral("DBAppendBlank"))) return;
    Bookmark record = 1;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record = std::max(record, it.key() + 1);
    order.insert(appendAtFront ? order.begin() : order.end(), record);
    for (qint64 i = 0; i < qint64(order.size()); ++i)
        position[order[size_t(i)]] = i;
    values.insert(record, QVector<QVariant>(int(columns.size())));
    cursor = position.value(record);
}

void GridTestHost::DBDeleteCurrentRec() {
    Log(QStringLiteral("DBDeleteCurrentRec(%1)").arg(OnRecord() ? order[size_t(cursor)] : 0));
    if (OnRecord()) Remove(order[size_t(cursor)]);
}

void GridTestHost::DBGotoAbsolutePosition(qint64& Index) {
    Log(QStringLiteral("DBGotoAbsolutePosition(%1)").arg(Index));
    cursor = std::clamp<qint64>(Index, 0, qint64(order.size()));
}

void GridTestHost::DBGotoBookmark(Bookmark Bookmark, bool& Found) {
    Log(QStringLiteral("DBGotoBookmark(%1)").arg(Bookmark));
    const auto it = position.find(Bookmark);
    Found = it != position.end();
    if (Found) cursor = *it;
}

void GridTestHost::DBMoveFirst() {
    Log(QStringLiteral("DBMoveFirst"));
    cursor = 0;
}

void GridTestHost::DBMoveLast() {
    Log(QStringLiteral("DBMoveLast"));
    cursor = qint64(order.size()) - 1;
}

void GridTestHost::DBMoveNext() {
    Log(QStringLiteral("DBMoveNext"));
    cursor = std::min(cursor + 1, qint64(order.size()));
}

void GridTestHost::DBMovePrevious() {
    Log(QStringLiteral("DBMovePrevious"));
    cursor = std::max<qint64>(cursor - 1, -1);
}

void GridTestHost::DBQueryAbsolutePosition(qint64& Index) {
    Log(QStringLiteral("DBQueryAbsolutePosition"));
    Index = cursor;
}

void GridTestHost::DBQueryAllowEdit(int FieldNo, bool&) {
    Log(QStringLiteral("DBQueryAllowEdit(%1)").arg(FieldNo));
}

void GridTestHost::DBQueryAllowZeroLength(int FieldNo, bool& Value) {
    Log(QStringLiteral("DBQueryAllowZeroLength(%1)").arg(FieldNo));
    Value = allowZeroLength;
}

void GridTestHost::DBQueryAutoIncrement(int FieldNo, bool&) {
    Log(QStringLiteral("DBQueryAutoIncrement(%1)").arg(FieldNo));
}

void GridTestHost::DBQueryBOF(bool& IsBOF) {
    Log(QStringLiteral("DBQueryBOF"));
    IsBOF = cursor < 0 || order.empty();
}

void GridTestHost::DBQueryBookmark(Bookmark& Bookmark) {
    Log(QStringLiteral("DBQueryBookmark"));
    if (OnRecord()) Bookmark = order[size_t(cursor)];
}

void GridTestHost::DBQueryCompareBookmarks(Bookmark& Bookmark1, Bookmark& Bookmark2,
                                           int& Comparison) {
    Log(QStringLiteral("DBQueryCompareBookmarks(%1,%2)").arg(Bookmark1).arg(Bookmark2));
    if (!answerCompare) return;
    const qint64 a = position.value(Bookmark1, -1), b = position.value(Bookmark2, -1);
    Comparison = b > a ? 1 : b < a ? -1 : 0;
}

void GridTestHost::DBQueryEOF(bool& IsEOF) {
    Log(QStringLiteral("DBQueryEOF"));
    IsEOF = cursor >= qint64(order.size()) || order.empty();
}

void GridTestHost::DBQueryField(int FieldNo, QVariant& Fld) {
    Log(QStringLiteral("DBQueryField(%1)").arg(FieldNo));
    if (OnRecord()) Fld = values.value(order[size_t(cursor)]).value(FieldNo - 1);
}

void GridTestHost::DBQueryFieldCount(int& FieldCount) {
    Log(QStringLiteral("DBQueryFieldCount"));
    FieldCount = int(columns.size());
}

void GridTestHost::DBQueryFieldName(int FieldNo, QString& FieldName) {
    Log(QStringLiteral("DBQueryFieldName(%1)").arg(FieldNo));
    FieldName = columns[size_t(FieldNo - 1)].name;
}

void GridTestHost::DBQueryFieldSize(int FieldNo, qint32&) {
    Log(QStringLiteral("DBQueryFieldSize(%1)").arg(FieldNo));
}

void GridTestHost::DBQueryFieldType(int FieldNo, qint32& FieldType) {
    Log(QStringLiteral("DBQueryFieldType(%1)").arg(FieldNo));
    FieldType = columns[size_t(FieldNo - 1)].type;
}

void GridTestHost::DBQueryLabeled(int& LabelIndex) {
    Log(QStringLiteral("DBQueryLabeled"));
    if (onLabel) onLabel();
    if (OnRecord()) LabelIndex = labels.value(order[size_t(cursor)]);
}

void GridTestHost::DBQueryRecordCount(qint64& RecordCount) {
    Log(QStringLiteral("DBQueryRecordCount"));
    RecordCount = reportedCount >= 0 ? reportedCount : qint64(order.size());
}

void GridTestHost::DBSaveField(int FieldNo, QVariant& Value) {
    Log(QStringLiteral("DBSaveField(%1)=%2").arg(FieldNo).arg(Value.toString()));
    if (OnRecord()) values[order[size_t(cursor)]][FieldNo - 1] = Value;
}

void GridTestHost::CMDGiveFocusToNextControl(bool& FocusMoved) {
    Log(QStringLiteral("CMDGiveFocusToNextControl"));
    FocusMoved = moveFocus;
}

void GridTestHost::CMDGiveFocusToPreviousControl(bool& FocusMoved) {
    Log(QStringLiteral("CMDGiveFocusToPreviousControl"));
    FocusMoved = moveFocus;
}

void GridTestHost::AfterRowChange(bool& Cancel) {
    Log(QStringLiteral("AfterRowChange"));
    Cancel = cancel.contains(QStringLiteral("AfterRowChange"));
}

void GridTestHost::BeforeAppend(bool& Cancel) {
    Log(QStringLiteral("BeforeAppend"));
    Cancel = cancel.contains(QStringLiteral("BeforeAppend"));
}

void GridTestHost::BeforeSaveField(Bookmark& Bookmark, int& FieldNo) {
    Log(QStringLiteral("BeforeSaveField(%1,%2)").arg(Bookmark).arg(FieldNo));
    if (onBeforeSaveField) onBeforeSaveField(Bookmark, FieldNo);
}

void GridTestHost::EnterEdit(int FieldNo, QVariant& Value, bool& Cancel) {
    Log(QStringLiteral("EnterEdit(%1)").arg(FieldNo));
    Value = QStringLiteral("changed by the host");
    Cancel = cancel.contains(QStringLiteral("EnterEdit"));
}

void GridTestHost::ExitCell(bool& Cancel, int FieldNo) {
    Log(QStringLiteral("ExitCell(%1)").arg(FieldNo));
    Cancel = cancel.contains(QStringLiteral("ExitCell"));
}

void GridTestHost::ExitEdit(int FieldNo, QVariant& Value) {
    Log(QStringLiteral("ExitEdit(%1)=%2").arg(FieldNo).arg(Value.toString()));
    if (onExitEdit) onExitEdit(Value);
}

void GridTestHost::RowUpdated(Bookmark& BkMark) {
    Log(QStringLiteral("RowUpdated(%1)").arg(BkMark));
}

void GridTestHost::KeyDown(int& KeyCode, int& Shift) {
    Log(QStringLiteral("KeyDown(%1,%2)").arg(KeyCode).arg(Shift));
    if (onKeyDown) onKeyDown(KeyCode, Shift);
}

void GridTestHost::KeyPress(int& KeyAscii) {
    Log(QStringLiteral("KeyPress(%1)").arg(KeyAscii));
}

void GridTestHost::MouseDown(int& Button, int& Shift, float&, float&) {
    Log(QStringLiteral("MouseDown(%1,%2)").arg(Button).arg(Shift));
}

void GridTestHost::AfterRefresh(bool& Canceled) {
    Log(QStringLiteral("AfterRefresh(%1)").arg(Canceled));
}

void GridTestHost::BeforeRefresh(bool&) {
    Log(QStringLiteral("BeforeRefresh"));
}

void GridTestHost::BeforeRowChange(Bookmark CurrentRow, bool& Cancel) {
    Log(QStringLiteral("BeforeRowChange(%1)").arg(CurrentRow));
    Cancel = cancelBeforeRowChange || cancel.contains(QStringLiteral("BeforeRowChange"));
}

void GridTestHost::BeforeSelectRow(Bookmark SelRowBookmark, bool& Cancel) {
    Log(QStringLiteral("BeforeSelectRow(%1)").arg(SelRowBookmark));
    Cancel = cancel.contains(QStringLiteral("BeforeSelectRow"));
}

void GridTestHost::HandleGridDragDrop(Bookmark& BeginBookMark, int& BeginFieldNo,
                                      QVariant& BeginCellText, Bookmark& EndBookmark,
                                      int& EndFieldNo, int& Shift) {
    Log(QStringLiteral("HandleGridDragDrop(%1,%2,%3,%4,%5,%6)")
            .arg(BeginBookMark)
            .arg(BeginFieldNo)
            .arg(BeginCellText.toString())
            .arg(EndBookmark)
            .arg(EndFieldNo)
            .arg(Shift));
}

// The host puts a text of its own into the drag and offers copy only, which the grid widens.
void GridTestHost::OLEStartDrag(QMimeData*& Data, qint32& AllowedEffects) {
    Log(QStringLiteral("OLEStartDrag"));
    Data->setText(QStringLiteral("dragged records"));
    AllowedEffects = 1;
}

void GridTestHost::EnterCell(bool& Cancel, int FieldNo) {
    Log(QStringLiteral("EnterCell(%1)").arg(FieldNo));
    Cancel = cancel.contains(QStringLiteral("EnterCell"));
}

void GridTestHost::Initialized() {
    Log(QStringLiteral("Initialized"));
}

namespace {
QString Joined(const QList<Ledger::Bookmark>& bookmarks) {
    QStringList parts;
    for (const Ledger::Bookmark b : bookmarks)
        parts.append(QString::number(b));
    return parts.join(u' ');
}
} // namespace

void GridTestHost::AfterPasteRecords(QList<Bookmark>& Bookmarks) {
    Log(QStringLiteral("AfterPasteRecords(%1)").arg(Joined(Bookmarks)));
}

void GridTestHost::BeforeCopyRecords(bool& Cancel) {
    Log(QStringLiteral("BeforeCopyRecords"));
    Cancel = cancel.contains(QStringLiteral("BeforeCopyRecords"));
}

void GridTestHost::BeforeCutRecords(QList<Bookmark>& SelectedRecs, bool& Cancel) {
    Log(QStringLiteral("BeforeCutRecords(%1)").arg(Joined(SelectedRecs)));
    Cancel = cancel.contains(QStringLiteral("BeforeCutRecords"));
}

void GridTestHost::BeforeDeleteSelectedRecords(QList<Bookmark>& SelectedRecs, bool& Cancel) {
    Log(QStringLiteral("BeforeDeleteSelectedRecords(%1)").arg(Joined(SelectedRecs)));
    Cancel = cancel.contains(QStringLiteral("BeforeDeleteSelectedRecords"));
}

void GridTestHost::BeforePasteRecords(bool& Cancel, qint64& PasteRecordCount) {
    Log(QStringLiteral("BeforePasteRecords(%1)").arg(PasteRecordCount));
    Cancel = cancel.contains(QStringLiteral("BeforePasteRecords"));
}

void GridTestHost::StartBatchEdit(int& BatchEditType, bool& Cancel) {
    Log(QStringLiteral("StartBatchEdit(%1)").arg(BatchEditType));
    Cancel = cancel.contains(QStringLiteral("StartBatchEdit"));
}

void GridTestHost::BeforeBatchEdit(Bookmark& BkMark, int& FieldNo) {
    Log(QStringLiteral("BeforeBatchEdit(%1,%2)").arg(BkMark).arg(FieldNo));
    if (onBeforeBatchEdit) onBeforeBatchEdit(BkMark, FieldNo);
}

void GridTestHost::AfterBatchEdit(Bookmark& BkMark, int& FieldNo) {
    Log(QStringLiteral("AfterBatchEdit(%1,%2)").arg(BkMark).arg(FieldNo));
}

} // namespace tests
