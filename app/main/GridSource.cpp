// The grid's record source: each data-source event of the grid answered from the "Grid" cursor
// of the open index.
#include "app/main/GridSource.h"
#include "app/data/RecordColumns.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/WriteGroup.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "core/format/CompareKeys.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QTimer>
#include <limits>

namespace TarnIndex {

namespace {

// -1, 0 or 1 as `difference` is negative, 0 or positive.
int Sign(qint64 difference) {
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

} // namespace

qint32 MainGridHost::RecordNumberOf(Ledger::Bookmark bookmark) {
    if (bookmark < std::numeric_limits<qint32>::min() ||
        bookmark > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(bookmark);
}

MainGridHost::MainGridHost(Ledger::Ledger& Grid, IndexSettings& Settings)
    : m_grid(Grid), m_settings(Settings) {
    m_setup = QObject::connect(&Grid, &Ledger::Ledger::Setup, [this] { Grid_Setup(); });
    m_afterAppend =
        QObject::connect(&Grid, &Ledger::Ledger::AfterAppend, [this] { Grid_AfterAppend(); });
    m_cellChange = QObject::connect(&Grid, &Ledger::Ledger::CellChange,
                                    [this](int FieldNo) { Grid_CellChange(FieldNo); });
    ConnectTransferHooks();
}

MainGridHost::~MainGridHost() {
    EndWriteGroup();
    QObject::disconnect(m_setup);
    for (const QMetaObject::Connection& connection : m_transferConnections)
        QObject::disconnect(connection);
    QObject::disconnect(m_afterAppend);
    QObject::disconnect(m_cellChange);
    if (m_grid.Host() == this) m_grid.SetHost(nullptr);
}

TNP7Recordset* MainGridHost::Cursor() {
    TNP7Recordset* cursor = App::GridRS().get();
    return cursor && cursor->IsOpen() ? cursor : nullptr;
}

void MainGridHost::BeginKeyWrites() {
    EndWriteGroup();
    m_keyWrites = true;
    // The key's reads share the group too: one lock of the file for all of them, not one each.
    JoinWriteGroup();
    ArmWriteGroupEnd();
}

void MainGridHost::GroupRowWrites() {
    if (m_keyWrites) JoinWriteGroup();
}

void MainGridHost::ArmWriteGroupEnd() {
    if (!m_writeGroupEnd) {
        m_writeGroupEnd = std::make_unique<QTimer>();
        m_writeGroupEnd->setSingleShot(true);
        // A transaction opened inside the group (a dialog's) is waited for.
        QObject::connect(m_writeGroupEnd.get(), &QTimer::timeout, [this] {
            if (EndWriteGroup())
                m_keyWrites = false;
            else
                m_writeGroupEnd->start(50);
        });
    }
    if (!m_writeGroupEnd->isActive()) m_writeGroupEnd->start(0);
}

void MainGridHost::DBAppendBlank() {
    TNP7Recordset* cursor = Cursor();
    if (!cursor) return;
    GroupRowWrites();
    cursor->AppendBlank();
}

void MainGridHost::DBDeleteCurrentRec() {
    if (TNP7Recordset* cursor = Cursor()) cursor->DeleteCurrentRecord();
}

void MainGridHost::DBGotoAbsolutePosition(qint64& Index) {
    if (TNP7Recordset* cursor = Cursor()) cursor->SetAbsolutePosition(Index);
}

void MainGridHost::DBGotoBookmark(Ledger::Bookmark Bookmark, bool& Found) {
    TNP7Recordset* cursor = Cursor();
    const qint32 record = RecordNumberOf(Bookmark);
    try {
        // The grid goes back to the record it stands on again and again; record numbers are
        // unique, so the cursor's current record needs no search.
        Found = cursor && record != 0 && (cursor->Record() == record || cursor->FindRecord(record));
    } catch (const platform::Error&) {
        Found = false;
    }
}

void MainGridHost::DBMoveFirst() {
    if (TNP7Recordset* cursor = Cursor()) cursor->MoveFirst();
}

void MainGridHost::DBMoveLast() {
    if (TNP7Recordset* cursor = Cursor()) cursor->MoveLast();
}

void MainGridHost::DBMoveNext() {
    if (TNP7Recordset* cursor = Cursor()) cursor->MoveNext();
}

void MainGridHost::DBMovePrevious() {
    if (TNP7Recordset* cursor = Cursor()) cursor->MovePrevious();
}

void MainGridHost::DBQueryAbsolutePosition(qint64& Index) {
    TNP7Recordset* cursor = Cursor();
    Index = cursor ? cursor->AbsolutePosition() : -1;
}

void MainGridHost::DBQueryAutoIncrement(int FieldNo, bool& Value) {
    if (FieldNo == gfRecord) Value = true;
}

void MainGridHost::DBQueryBOF(bool& IsBOF) {
    TNP7Recordset* cursor = Cursor();
    IsBOF = !cursor || cursor->BOF();
}

void MainGridHost::DBQueryBookmark(Ledger::Bookmark& Bookmark) {
    TNP7Recordset* cursor = Cursor();
    Bookmark = cursor ? cursor->Record() : 0;
}

// In the view as entered two records compare by number; in the sorted view by sort key alone;
// in page order by page key, then by number, as the view orders them. Keys compare in the
// index's one key order. The cursor is left on the second record.
void MainGridHost::DBQueryCompareBookmarks(Ledger::Bookmark& Bookmark1, Ledger::Bookmark& Bookmark2,
                                           int& Comparison) {
    TNP7Recordset* cursor = Cursor();
    if (!cursor) return;
    struct Position {
        qint32 record = 0;
        QString key;
    };
    const qint32 method = cursor->SortMethod();
    const auto read = [&](Ledger::Bookmark bookmark) {
        cursor->GotoBookmark(QVariant(RecordNumberOf(bookmark)));
        Position at;
        at.record = cursor->Record();
        if (method == smPageOrdered)
            at.key = cursor->PageKey();
        else if (method != smAsEntered)
            at.key = cursor->SortKey();
        return at;
    };
    const Position first = read(Bookmark1);
    const Position second = read(Bookmark2);
    if (method == smAsEntered) {
        Comparison = Sign(qint64(second.record) - first.record);
        return;
    }
    Comparison = Sign(Galley::CompareKeys(second.key, first.key));
    if (Comparison == 0 && method == smPageOrdered)
        Comparison = Sign(qint64(second.record) - first.record);
}

void MainGridHost::DBQueryEOF(bool& IsEOF) {
    TNP7Recordset* cursor = Cursor();
    IsEOF = !cursor || cursor->EOF_();
}

void MainGridHost::DBQueryField(int FieldNo, QVariant& Fld) {
    TNP7Recordset* cursor = Cursor();
    if (!cursor) return;
    try {
        Fld = cursor->Fields(qint16(FieldNo));
    } catch (const platform::Error&) {
        Fld = QVariant();
    }
}

void MainGridHost::DBQueryFieldCount(int& FieldCount) {
    TNP7Recordset* cursor = Cursor();
    FieldCount = cursor ? cursor->FieldCount() : 0;
}

void MainGridHost::DBQueryFieldName(int FieldNo, QString& FieldName) {
    if (TNP7Recordset* cursor = Cursor()) FieldName = cursor->FieldName(qint16(FieldNo));
}

void MainGridHost::DBQueryFieldSize(int FieldNo, qint32& FieldSize) {
    if (TNP7Recordset* cursor = Cursor()) FieldSize = cursor->FieldSize(qint16(FieldNo));
}

void MainGridHost::DBQueryFieldType(int FieldNo, qint32& FieldType) {
    if (TNP7Recordset* cursor = Cursor()) FieldType = cursor->FieldType(qint16(FieldNo));
}

void MainGridHost::DBQueryLabeled(int& LabelIndex) {
    TNP7Recordset* cursor = Cursor();
    LabelIndex = cursor ? cursor->LabelID() : 0;
}

void MainGridHost::DBQueryRecordCount(qint64& RecordCount) {
    TNP7Recordset* cursor = Cursor();
    RecordCount = cursor ? cursor->RecordCount() : 0;
}

// The cursor stores the value with its key upkeep and stamps; the text as stored then teaches
// the auto-complete list, which replaces the old text of an edited record.
void MainGridHost::DBSaveField(int FieldNo, QVariant& Value) {
    TNP7Recordset* cursor = Cursor();
    if (!cursor || !Editable(FieldNo)) return;
    const qint16 field = qint16(FieldNo);
    const QString stored = cursor->Fields(field).toString();
    // An empty text saved over an empty field changes nothing; the grid fills every empty column
    // of a new record this way, and each write would be a commit of its own.
    if (stored.isEmpty() && Value.toString().isEmpty()) return;
    const QString oldText = m_grid.Appending() ? QString() : stored;
    GroupRowWrites();
    cursor->SetFields(field, Value);
    if (FieldNo < gfMain || FieldNo > gfPage) return;
    LearnSavedText(FieldNo, cursor->Fields(field).toString(), oldText);
}

// The grid fills a new record with every column's default, the blank ones included; a column
// the indexer cannot edit holds what the index keeps itself (record number, sort key, flags,
// dates and initials), which the blank must not overwrite.
bool MainGridHost::Editable(int FieldNo) const {
    const Ledger::Fields& fields = m_grid.GetFields();
    return !m_grid.Initialized() || FieldNo < 1 || FieldNo > fields.Count() ||
           fields.Item(FieldNo)->AllowEdit();
}

// Subheadings 7 to 9 never take part; the locator field only for its cross-reference target.
void MainGridHost::LearnSavedText(int FieldNo, const QString& NewText, const QString& OldText) {
    const bool heading =
        FieldNo <= gfSub6 && m_settings.AutoCompleteEnable[size_t(FieldNo - gfMain)];
    const bool locator = FieldNo == gfPage && m_settings.AutoCompleteXrefs;
    if (!heading && !locator) return;
    AutoComplete& list = App::AutoCompleteObj();
    if (m_settings.AutoCompleteControlledVocabulary) {
        // The text stays saved; the beep only tells that the list does not know it.
        if (!list.ExactMatch(NewText, locator) && !NewText.isEmpty()) platform::Beep();
        return;
    }
    list.Add(NewText, OldText, locator, false);
}

} // namespace TarnIndex
