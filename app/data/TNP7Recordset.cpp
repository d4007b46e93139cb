#include "app/data/TNP7Recordset.h"

#include "app/data/AppGlobals.h"
#include "app/data/CursorErrors.h"
#include "app/data/RecordColumns.h"
#include "app/data/StepRunner.h"
#include "app/data/TNP7DB.h"
#include "core/format/CommonCode.h"
#include "core/text/TarnText.h"
#include "platform/db/Bookmark.h"
#include "platform/db/DBEngine.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Numbers.h"

namespace TarnIndex {

namespace {

const QString kTNP7RecordsetIndexData = QStringLiteral("IndexData");

// A bookmark value that reads as a number: a number, or a text that is one.
bool ReadsAsNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return true;
    if (value.typeId() == QMetaType::QString) return platform::IsNumeric(value.toString());
    return platform::IsNumberType(value);
}

// The record number a numeric bookmark names: its text read as a number, rounded halves to even;
// errOverflow when it does not fit.
qint32 RecordNumberOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    const QString text = value.typeId() == QMetaType::QString
                             ? value.toString()
                             : platform::NumberToText(value.toDouble());
    return platform::CLng(platform::Val(text));
}

QByteArray EngineBookmarkOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray();
    return platform::db::TextToBookmark(value.toString());
}

// Whether a dynaset stands, with no edit open, on the record numbered RecordNumber. Record
// numbers are unique, so a find of that number would come back to the same row; the formatted
// index asks for the record it stands on many times while it builds its lines.
bool StandsOnRecord(platform::db::Recordset& rs, qint32 RecordNumber) {
    if (rs.Type() != platform::db::dbOpenDynaset || rs.EditMode() != platform::db::dbEditNone ||
        rs.BOF() || rs.EOF_())
        return false;
    try {
        const QVariant record = rs.Fields(QStringLiteral("Record")).Value();
        return !record.isNull() && record.toLongLong() == RecordNumber;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

TNP7Recordset::TNP7Recordset() = default;

TNP7Recordset::~TNP7Recordset() {
    try {
        FinishTransaction();
        if (m_rs) m_rs->Close();
    } catch (...) {
        // Ending a cursor never fails: its record set may be closed already.
    }
}

TNP7DB& TNP7Recordset::Owner() const {
    if (!m_db) platform::Raise(platform::errObjectNotSet, kTNP7RecordsetIndexData);
    return *m_db;
}

platform::db::Recordset& TNP7Recordset::RS() const {
    if (!m_rs) platform::Raise(platform::errObjectNotSet, kTNP7RecordsetIndexData);
    return *m_rs;
}

void TNP7Recordset::Detach() {
    FinishTransaction();
    m_db = nullptr;
}

// ---- Opening, record source and lifetime

void TNP7Recordset::OpenTNP7Recordset(TNP7DB* Database, qint32 RecordsetType, qint32 SortMethod) {
    m_isOpen = false;
    m_db = Database;
    StepRunner run(kTNP7RecordsetIndexData);
    // A cursor on a closed database would not be a usable view, so it does not report itself
    // open.
    if (!m_db || !m_db->IsOpen()) return;
    m_subheadingLevels = m_db->SubheadingLevels();
    m_userInitials = m_db->UserInitials();
    m_recordsetType = RecordsetType;
    run.Step([&] { CloseRS(); });
    switch (RecordsetType) {
    case rtQueryView:
        m_sortMethod = SortMethod;
        if (run.Step([&] { m_recordSource = BuildRecordSource(); }))
            run.Step([&] { m_rs = OpenQuery(m_recordSource); });
        break;
    case rtSortedView:
        m_sortMethod = smSorted;
        run.Step([&] { m_rs = OpenQuery(BuildRecordSource()); });
        break;
    case rtTable:
        run.Step([&] {
            m_rs = Owner().Database()->OpenRecordset(kIndexTable, platform::db::dbOpenTable);
            m_rs->SetIndex(QStringLiteral("As Entered"));
        });
        break;
    default:
        break;
    }
    m_isOpen = !run.Failed();
}

void TNP7Recordset::CloseRS() {
    if (!m_rs) return;
    try {
        m_rs->Close();
    } catch (const platform::Error& e) {
        // Closing a record set that is already closed leaves nothing to do.
        if (e.Number() != platform::db::dbErrObjectInvalid) throw;
    }
}

std::shared_ptr<platform::db::Recordset> TNP7Recordset::OpenQuery(const QString& sql) const {
    auto database = Owner().Database();
    if (!database) platform::Raise(platform::errObjectNotSet, kTNP7RecordsetIndexData);
    return database->OpenRecordset(sql, platform::db::dbOpenDynaset);
}

bool TNP7Recordset::Filtered() const {
    return Owner().Filter().Filtered();
}

bool TNP7Recordset::Grouped() const {
    return Owner().Grouped();
}

void TNP7Recordset::ResetEditor() {
    Owner().Database()->Execute(QStringLiteral("UPDATE [") + kIndexTable +
                                QStringLiteral("] SET [Editor] = '") + SqlQuote(m_userInitials) +
                                u'\'');
}

void TNP7Recordset::SetTextControl(std::shared_ptr<TarnTextbox::TarnText> TextObject) {
    m_text = std::move(TextObject);
}

void TNP7Recordset::StartTransaction() {
    m_transactions.push_back(std::make_unique<platform::db::Transaction>());
}

void TNP7Recordset::EndTransaction() {
    if (m_transactions.empty()) {
        platform::db::DBEngine::CommitTrans();
        return;
    }
    auto transaction = std::move(m_transactions.back());
    m_transactions.pop_back();
    transaction->Commit();
}

void TNP7Recordset::FinishTransaction() {
    // What was written while a transaction was left open stays; when the commit fails the
    // guard rolls it back rather than leaving it open.
    while (!m_transactions.empty()) {
        auto transaction = std::move(m_transactions.back());
        m_transactions.pop_back();
        try {
            transaction->Commit();
        } catch (const platform::Error&) {
        }
    }
}

std::shared_ptr<platform::db::Recordset> TNP7Recordset::PageOrderTableRecordset() {
    return OpenQuery(
        QStringLiteral("SELECT * FROM [PageOrderTable] ORDER BY [Sort Key], [Page Key]"));
}

void TNP7Recordset::DeleteNamedTable(const std::shared_ptr<platform::db::Database>& Database,
                                     const QString& TableName) {
    try {
        if (!Database) platform::Raise(platform::errObjectNotSet);
        Database->TableDefs().Delete(TableName);
    } catch (const platform::Error& e) {
        RaiseCursorError(ceDeleteTable, QStringLiteral("DeleteNamedTable"), e.Number());
    }
}

void TNP7Recordset::Requery() {
    StepRunner run;
    run.Step([&] { RS().Requery(); });
}

void TNP7Recordset::RecreateRecordset() {
    StepRunner run(QStringLiteral("RefreshRecordset"));
    if (!m_db || !m_db->IsOpen()) return;
    if (m_recordsetType != rtQueryView && m_recordsetType != rtSortedView) return;
    run.Step([&] { CloseRS(); });
    run.Step([&] { m_recordSource = BuildRecordSource(); });
    run.Step([&] { m_rs = OpenQuery(m_recordSource); });
}

void TNP7Recordset::SetSortMethod(qint32 value) {
    if (m_db && (m_db->PreviewRS().get() == this || m_db->UndoRS().get() == this)) return;
    m_sortMethod = value;
    RecreateRecordset();
}

QString TNP7Recordset::SnapshotPath() const {
    const QString path = Owner().FullPath();
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) return path;
    return path.left(dot + 1) + QStringLiteral("snp");
}

void TNP7Recordset::UseCombineTable() {
    auto combine =
        OpenQuery(QStringLiteral("SELECT * FROM [CombineTable] ORDER BY [Sort Key], [Page Key]"));
    m_savedIndexRs = m_rs;
    m_rs = std::move(combine);
}

void TNP7Recordset::UseIndexTable() {
    CloseRS();
    m_rs = m_savedIndexRs;
    if (!m_rs) platform::Raise(platform::errObjectNotSet, kTNP7RecordsetIndexData);
}

void TNP7Recordset::ReuseCombineTable() {
    m_rs =
        OpenQuery(QStringLiteral("SELECT * FROM [CombineTable] ORDER BY [Sort Key], [Page Key]"));
}

QString TNP7Recordset::SortOrderClause(qint32 sortMethod) {
    switch (sortMethod) {
    case smAsEntered:
        return QStringLiteral(" ORDER BY [Record]");
    case smSorted:
        return QStringLiteral(" ORDER BY [Sort Key],[Page Key]");
    case smPageOrdered:
        return QStringLiteral(" ORDER BY [Page Key],[Record]");
    default:
        return {};
    }
}

QString TNP7Recordset::BuildRecordSource(bool grouped, const QString& filterSql, qint32 idMark,
                                         qint32 sortMethod) {
    // A filter that is switched on but has no condition filters nothing.
    const bool filtered = !filterSql.isEmpty();
    const QString idTerm = QStringLiteral(" OR ([ID] > ") + QString::number(idMark) + u')';
    QString sql = QStringLiteral("SELECT * FROM [") + kIndexTable + u']';
    if (grouped || filtered) sql += QStringLiteral(" WHERE");
    if (filtered) sql += filterSql;
    if (grouped && filtered)
        sql += QStringLiteral(" AND ") + QStringLiteral(" [Selected] = -1") + idTerm;
    else if (grouped)
        sql += QStringLiteral(" ") + QStringLiteral(" [Selected] = -1 ") + idTerm;
    else if (filtered)
        sql += idTerm;
    return sql + SortOrderClause(sortMethod);
}

QString TNP7Recordset::BuildRecordSource() {
    TNP7DB& db = Owner();
    const bool grouped = db.Grouped();
    const QString filterSql = db.Filter().Filtered() ? db.Filter().SQL() : QString();
    const qint32 mark = grouped || !filterSql.isEmpty() ? db.HighestID() : 0;
    return BuildRecordSource(grouped, filterSql, mark, m_sortMethod);
}

// ---- Heading paths

QString TNP7Recordset::LevelText(const QString& Entry, int Level) const {
    return TarnIndex::LevelText(Entry, Level);
}

LevelArray TNP7Recordset::SplitEntry(const QString& Entry, qint32 SizeMode, int Size) const {
    return TarnIndex::SplitEntry(Entry, SizeMode, Size, m_subheadingLevels);
}

LevelArray TNP7Recordset::EntryAsArray(qint32 SizeMode, int Size) {
    return SplitEntry(Entry(), SizeMode, Size);
}

int TNP7Recordset::MaxLevel() {
    const QVariant entry = RS().Fields(1).Value();
    return int(SplitEntry(entry.toString(), smDropTrailingEmpty).size()) - 1;
}

QString TNP7Recordset::Stuff(const QString& Text, int Start, int Length,
                             const QString& InsertText) const {
    return Galley::CommonCode::Stuff(Text, Start, Length, InsertText);
}

// ---- Navigation, positions and bookmarks

void TNP7Recordset::MoveFirst() {
    StepRunner run;
    run.Step([&] { RS().MoveFirst(); });
}

void TNP7Recordset::MoveLast() {
    StepRunner run;
    run.Step([&] { RS().MoveLast(0); });
}

void TNP7Recordset::MoveNext() {
    StepRunner run;
    run.Step([&] { RS().MoveNext(); });
}

void TNP7Recordset::MovePrevious() {
    StepRunner run;
    run.Step([&] { RS().MovePrevious(); });
}

bool TNP7Recordset::BOF() {
    try {
        return RS().BOF();
    } catch (const platform::Error&) {
        return false;
    }
}

bool TNP7Recordset::EOF_() {
    if (!m_rs) return true;
    try {
        return m_rs->EOF_();
    } catch (const platform::Error& e) {
        return e.Number() == platform::db::dbErrObjectInvalid;
    }
}

qint64 TNP7Recordset::AbsolutePosition() {
    StepRunner run;
    qint64 position = 0;
    run.Step([&] { position = RS().AbsolutePosition(); });
    return position;
}

void TNP7Recordset::SetAbsolutePosition(qint64 Position) {
    StepRunner run;
    run.Step([&] { RS().SetAbsolutePosition(Position); });
}

QVariant TNP7Recordset::Bookmark() {
    try {
        const QVariant record = RS().Fields(QStringLiteral("Record")).Value();
        return record.isNull() ? record : QVariant(record.toInt());
    } catch (const platform::Error&) {
        return QVariant(qint16(0));
    }
}

void TNP7Recordset::SetBookmark(const QVariant& Bookmark) {
    StepRunner run;
    if (!Bookmark.isValid()) return;
    const QString procedure = QStringLiteral("Bookmark (Let)");
    if (ReadsAsNumber(Bookmark)) {
        run.Step([&] {
            qint32 record = 0;
            try {
                record = RecordNumberOf(Bookmark);
            } catch (const platform::Error& e) {
                RaiseCursorError(ceBookmark, procedure, e.Number());
            }
            if (!FindRecord(record)) RaiseCursorError(ceBookmark, procedure, 0);
        });
        return;
    }
    // A refused engine bookmark ends the setter's handling, which leaves no error pending.
    try {
        RS().SetBookmark(EngineBookmarkOf(Bookmark));
    } catch (const platform::Error&) {
    }
}

bool TNP7Recordset::GotoBookmark(const QVariant& Bookmark) {
    if (ReadsAsNumber(Bookmark)) return FindRecord(RecordNumberOf(Bookmark));
    ClearPendingError();
    try {
        RS().SetBookmark(EngineBookmarkOf(Bookmark));
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

TNP7Recordset::RecordPlaces TNP7Recordset::ReadRecordPlaces() {
    RecordPlaces places;
    StepRunner run;
    run.Step([&] {
        // A record number met twice is found where it is first in the view's order.
        for (auto& [mark, record] : RS().BookmarksWithField(QStringLiteral("Record")))
            if (!places.contains(record.toInt())) places.insert(record.toInt(), mark);
    });
    return places;
}

bool TNP7Recordset::GotoBookmark(const QVariant& Bookmark, const RecordPlaces& Places) {
    if (!ReadsAsNumber(Bookmark)) return GotoBookmark(Bookmark);
    const auto place = Places.constFind(RecordNumberOf(Bookmark));
    if (place == Places.cend()) return false;
    StepRunner run;
    return run.Step([&] { RS().SetBookmark(*place); });
}

bool TNP7Recordset::FindByRecord(const QString& Operator, qint32 RecordNumber) {
    if (Operator == u"=" && StandsOnRecord(RS(), RecordNumber)) return true;
    StepRunner run;
    bool found = false;
    run.Step([&] {
        RS().FindFirst(QStringLiteral("[Record] ") + Operator + u' ' +
                       QString::number(RecordNumber));
        found = !RS().NoMatch();
    });
    return found;
}

bool TNP7Recordset::FindRecord(qint32 RecordNumber) {
    if (StandsOnRecord(RS(), RecordNumber)) return true;
    StepRunner run;
    bool found = false;
    run.Step([&] {
        RS().FindFirst(QStringLiteral("Record = ") + QString::number(RecordNumber));
        found = !RS().NoMatch();
    });
    return found;
}

QString TNP7Recordset::Index() {
    StepRunner run;
    QString name;
    run.Step([&] { name = RS().Index(); });
    return name;
}

void TNP7Recordset::SetIndex(const QString& IndexName) {
    StepRunner run;
    run.Step([&] { RS().SetIndex(IndexName); });
}

bool TNP7Recordset::FindFirstRec(qint32 RecordNumber) {
    RS().FindFirst(QStringLiteral("[Record] = ") + QString::number(RecordNumber));
    return !RS().NoMatch();
}

bool TNP7Recordset::FindFirst(const QString& FieldName, const QVariant& Value) {
    QString literal;
    if (Value.typeId() == QMetaType::Bool)
        literal = Value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    else if (Value.typeId() != QMetaType::QString && ReadsAsNumber(Value))
        literal = platform::NumberToText(Value.toDouble());
    else
        literal = u'\'' + SqlQuote(Value.toString()) + u'\'';
    RS().FindFirst(FieldName + QStringLiteral(" = ") + literal);
    return !RS().NoMatch();
}

bool TNP7Recordset::SeekRecord(qint32 RecordNumber) {
    StepRunner run;
    bool found = false;
    run.Step([&] {
        RS().Seek(QStringLiteral("="), {RecordNumber});
        found = !RS().NoMatch();
    });
    return found;
}

qint32 TNP7Recordset::MaxRec() const {
    return Owner().MaxRecNo();
}

QString TNP7Recordset::LastModified() {
    StepRunner run(kTNP7RecordsetIndexData);
    QString text;
    run.Step([&] { text = platform::db::BookmarkToText(RS().LastModified()); });
    return text;
}

qint64 TNP7Recordset::RecordCount() {
    StepRunner run;
    qint64 count = 0;
    // The engine counts exactly without moving, so the current record stays where it was.
    run.Step([&] {
        if (!(RS().BOF() && RS().EOF_())) count = RS().RecordCount();
    });
    return count;
}

// ---- Adding and deleting

void TNP7Recordset::MakeLastModifiedCurrent() {
    RS().SetBookmark(RS().LastModified());
}

void TNP7Recordset::SaveNewRecord(const std::function<void()>& fill) {
    // The insert and the record number written after it are one change: a record is never
    // stored without its number.
    platform::db::Transaction transaction;
    SaveEdit(fill, true);
    MakeLastModifiedCurrent();
    SetRecord(ID());
    const PendingErrorInfo failure = PendingError();
    if (failure.Number != 0)
        throw platform::Error(failure.Number, failure.Source, failure.Description);
    transaction.Commit();
}

QVariantList TNP7Recordset::NewRecordValues(const QString& entry, const QString& page,
                                            const QString& sortKey, const QString& pageKey) const {
    const QDateTime created = platform::Now();
    const QDateTime edited = platform::Now();
    return {entry,     page,    sortKey, pageKey,        false,
            qint16(0), created, edited,  m_userInitials, m_userInitials};
}

QVariantList TNP7Recordset::NewEntryValues(const QString& Entry, const QString& Page) {
    LevelArray levels = SplitEntry(Entry, smDropTrailingEmpty);
    for (QString& level : levels)
        level = CleanText(level);
    const QString joined = JoinEntry(levels);
    const QString page = CleanText(Page);
    return NewRecordValues(TrimEntry(joined), page, MakeSortKey(joined, page), MakePageKey(page));
}

void TNP7Recordset::FillNewRecord(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        RS().Fields(colEntry + i).SetValue(values[i]);
}

qint32 TNP7Recordset::AddEntry(const QString& Entry, const QString& Page) {
    qint32 record = 0;
    try {
        const QVariantList values = NewEntryValues(Entry, Page);
        SaveNewRecord([&] { FillNewRecord(values); });
        record = Record();
        Owner().RaiseIndexChangedEvent();
    } catch (const platform::Error& e) {
        RaiseCursorError(ceAddEntry, QStringLiteral("AddEntry"), e.Number());
    }
    return record;
}

QVariantList TNP7Recordset::AddEntryInRun(const QString& Entry, const QString& Page,
                                          const RecordStamps* Stamps) {
    QVariantList values;
    try {
        values = NewEntryValues(Entry, Page);
        if (Stamps) {
            // The list starts at the heading path: the record number comes first in the table.
            const auto at = [&values](RecordColumn column) -> QVariant& {
                return values[column - colEntry];
            };
            at(colLabel) = Stamps->Label;
            at(colCreator) = Stamps->Creator;
            at(colEditor) = Stamps->Editor;
            if (Stamps->Created.isValid()) at(colCreated) = Stamps->Created;
            if (Stamps->Edited.isValid()) at(colEdited) = Stamps->Edited;
        }
        SaveEdit([&] { FillNewRecord(values); }, true);
        const qint32 number = qint32(RS().WriteLastModifiedRowid(colRecord));
        values.prepend(number);
        values.append(number);
        Owner().RaiseIndexChangedEvent();
    } catch (const platform::Error& e) {
        RaiseCursorError(ceAddEntry, QStringLiteral("AddEntry"), e.Number());
    }
    return values;
}

void TNP7Recordset::AppendBlank() {
    SaveNewRecord([&] { FillNewRecord(NewRecordValues({}, {}, {}, {})); });
    Owner().RaiseIndexChangedEvent();
}

void TNP7Recordset::DeleteCurrentRecord() {
    StepRunner run;
    run.Step([&] { RS().Delete(); });
    run.Step([&] { RS().MoveNext(); });
    if (EOF_()) run.Step([&] { RS().MovePrevious(); });
}

} // namespace TarnIndex
