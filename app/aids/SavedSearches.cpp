#include "app/aids/SavedSearches.h"

#include "app/data/AppGlobals.h"
#include "app/data/Data_Generic.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"

#include <vector>

namespace TarnIndex {

namespace {

const QString kSavedSearchesTable = QStringLiteral("SavedSearches");
const QString kOrder = QStringLiteral("Index");

// The slot column holds 0 only while SetIndex moves a row.
constexpr qint16 kMovingSlot = 0;

bool InSlotRange(int slot) {
    return slot >= 1 && slot <= SavedSearchSlots;
}

// Raises the pending error that a guarded step of the table object left.
void RaisePending() {
    const PendingErrorInfo pending = PendingError();
    if (pending.Number != 0)
        throw platform::Error(pending.Number, pending.Source, pending.Description);
}

QString SkippedLinesMessage(int skipped) {
    if (skipped == 1) return QStringLiteral("One saved search could not be read and was left out.");
    return QStringLiteral("%1 saved searches could not be read and were left out.").arg(skipped);
}

} // namespace

SavedSearches::SavedSearches() = default;
SavedSearches::~SavedSearches() = default;

Data_Generic& SavedSearches::DataSrc() {
    if (!m_source) m_source = std::make_unique<Data_Generic>();
    return *m_source;
}

void SavedSearches::CloseDataSource() {
    if (!m_source) return;
    try {
        m_source->Close_DB();
    } catch (const platform::Error&) {
    }
    m_source.reset();
    ClearPendingError();
}

bool SavedSearches::IsOpen() const {
    return m_source && m_source->RecordsetObj() != nullptr;
}

void SavedSearches::OpenTable() {
    DataSrc().OpenRecordsetAsDynaset(kSavedSearchesTable, kOrder);
}

bool SavedSearches::Initialize(const QString& Path) {
    ClearPendingError();
    if (!DataSrc().Open_DB(Path)) return false;
    CreateAndOpenTable();
    return PendingError().Number == 0;
}

void SavedSearches::CreateAndOpenTable() {
    Data_Generic& source = DataSrc();
    ClearPendingError();
    bool created = false;
    try {
        source.DatabaseObj()->Execute(QStringLiteral(
            "CREATE TEMP TABLE [SavedSearches] (ID counter CONSTRAINT [Primary] PRIMARY KEY, "
            "[Index] smallint, Name text(30), Execute bit, [Search Type] smallint, Data "
            "longtext)"));
        source.DatabaseObj()->Execute(
            QStringLiteral("CREATE INDEX Sorted ON [SavedSearches] ([Index])"));
        created = true;
    } catch (const platform::Error& e) {
        // The connection already holds the table: it is reused as it stands.
        if (e.Number() != platform::db::dbErrTableExists) {
            SetPendingError(e.Number(), e.Source(), e.Description());
            return;
        }
    }
    OpenTable();
    if (!created || PendingError().Number != 0) return;
    try {
        platform::db::Transaction transaction;
        for (int slot = 1; slot <= SavedSearchSlots; ++slot) {
            source.AppendBlank();
            RaisePending();
            Write(kOrder, slot);
        }
        transaction.Commit();
    } catch (const platform::Error& e) {
        SetPendingError(e.Number(), e.Source(), e.Description());
    }
}

void SavedSearches::Write(const QString& Column, const QVariant& Value) {
    DataSrc().SetFields(Column, Value);
    RaisePending();
}

qint16 SavedSearches::Index() {
    return qint16(DataSrc().Fields(kOrder).toString().toInt());
}

void SavedSearches::WriteIndex(qint16 Value) {
    if (InSlotRange(Value)) Write(kOrder, Value);
}

QString SavedSearches::Name() {
    return DataSrc().Fields(QStringLiteral("Name")).toString();
}

void SavedSearches::SetName(const QString& Value) {
    Write(QStringLiteral("Name"), Value.left(SavedSearchNameLength));
}

qint32 SavedSearches::SearchType() {
    const qint32 type = DataSrc().Fields(QStringLiteral("Search Type")).toString().toInt();
    ClearPendingError();
    return type;
}

void SavedSearches::SetSearchType(qint32 Value) {
    Write(QStringLiteral("Search Type"), Value);
}

bool SavedSearches::Execute() {
    return DataSrc().Fields(QStringLiteral("Execute")).toString() == QLatin1String("True");
}

void SavedSearches::SetExecute(bool Value) {
    Write(QStringLiteral("Execute"), Value);
}

QString SavedSearches::Data() {
    return DataSrc().Fields(QStringLiteral("Data")).toString();
}

void SavedSearches::SetData(const QString& Value) {
    Write(QStringLiteral("Data"), Value);
}

bool SavedSearches::MoveFirst() {
    DataSrc().MoveFirst();
    return DataSrc().TailOFile();
}

bool SavedSearches::MoveNext() {
    DataSrc().MoveNext();
    return DataSrc().TailOFile();
}

bool SavedSearches::LocateByIndex(qint16 Slot) {
    for (bool end = MoveFirst(); !end; end = MoveNext())
        if (Index() == Slot) return true;
    return false;
}

bool SavedSearches::EditSearch(qint16 Index, const QString& Name, qint32 SearchType, bool Execute,
                               const QString& Data) {
    if (!InSlotRange(Index)) {
        platform::MsgBox(
            QStringLiteral("Search index is out of bounds. Must be between 1 and 20."));
        return false;
    }
    if (!LocateByIndex(Index)) return false;
    // All four columns or none: a refused write leaves the slot as it was.
    platform::db::Transaction transaction;
    SetName(Name);
    SetData(Data);
    SetExecute(Execute);
    SetSearchType(SearchType);
    transaction.Commit();
    return true;
}

void SavedSearches::SetIndex(qint16 NewSlot) {
    if (!InSlotRange(NewSlot)) return;
    const qint16 current = Index();
    if (current == NewSlot) return;
    platform::db::Transaction transaction;
    Write(kOrder, kMovingSlot);
    const int step = current > NewSlot ? -1 : 1;
    for (int slot = current + step; slot != NewSlot + step; slot += step)
        if (LocateByIndex(qint16(slot))) WriteIndex(qint16(slot - step));
    if (LocateByIndex(kMovingSlot)) WriteIndex(NewSlot);
    transaction.Commit();
}

SavedSearchSlots20 SavedSearches::ReadSlots() {
    SavedSearchSlots20 rows;
    size_t row = 0;
    for (bool end = MoveFirst(); !end && row < rows.size(); end = MoveNext(), ++row)
        rows[row] = {Index(), Name(), SearchType(), Execute(), Data()};
    return rows;
}

QString SavedSearches::ConvertTableToString() {
    return SavedSearchListString(ReadSlots());
}

void SavedSearches::ImportSavedSearchesStringToTable(const QString& Text) {
    if (Text.isEmpty()) return;
    SavedSearchSlots20 before;
    for (const SavedSearchSlot& row : ReadSlots())
        if (InSlotRange(row.Index)) before[size_t(row.Index - 1)] = row;
    SavedSearchSlots20 after = before;
    const int skipped = ImportSavedSearchList(Text, after);
    {
        platform::db::Transaction transaction;
        for (size_t i = 0; i < after.size(); ++i) {
            const SavedSearchSlot& slot = after[i];
            const SavedSearchSlot& was = before[i];
            if (slot.Name != was.Name || slot.SearchType != was.SearchType ||
                slot.Execute != was.Execute || slot.Data != was.Data)
                EditSearch(qint16(i + 1), slot.Name, slot.SearchType, slot.Execute, slot.Data);
        }
        transaction.Commit();
    }
    if (skipped > 0)
        platform::MsgBox(SkippedLinesMessage(skipped), platform::vbExclamation,
                         QStringLiteral("Warning"));
}

SavedSearches& SavedSearchesObject() {
    // Never destroyed: the program's index may still be open while statics are torn down.
    static SavedSearches& object = *new SavedSearches;
    return object;
}

} // namespace TarnIndex
