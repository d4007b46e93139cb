#include "app/data/Data_Generic.h"

#include "app/data/AppGlobals.h"
#include "app/data/StepRunner.h"
#include "app/data/Undo.h"
#include "platform/db/Bookmark.h"
#include "platform/db/DBEngine.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/db/TableDefCollection.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <utility>

namespace TarnIndex {

namespace {

struct WrapperCode {
    qint32 Code;
    const char* Text;
    const char* Source;
};

const WrapperCode kCodes[] = {
    {2000, "The array bounds of the required arrays did not match", "CreateTable"},
    {2001, "An error occurred when trying to add the specified field", "CreateTable"},
    {2002, "Could not create table", "CreateTable"},
    {2003, "Could not add index", "AddIndex"},
    {2004, "Could not open specified database", "AddIndex"},
    {2005, "Could not add specified index to the current table", ""},
    {2006, "Specified Bookmark did not exist", "Bookmark"},
    {2007, "Specified Database could not be opened", ""},
    {2008, "Could not retreive field count", "FieldCount"},
    {2009, "Could not append a blank record", "AppendBlank"},
    {2010, "Could not retreive field name", "FieldName"},
    {2011, "Could not retrevie field type", "FieldType"},
    {2012, "Could not read the value of the specified field", "Fields"},
    {2013, "Could not write the value to the specified field", "Fields"},
    {2014, "Field change would have resulted in an illegal duplicate value", "Fields"},
    {2015, "Could not determine last modified record", "LastModified"},
    {2016, "Could not create the specified Recordset", "Open_Recordset"},
    {2017, "Could not retrevie field size", "FieldSize"},
};

const WrapperCode* FindCode(qint32 code) {
    for (const WrapperCode& entry : kCodes)
        if (entry.Code == code) return &entry;
    return nullptr;
}

// Makes a wrapper code the last failure of the operation, in place of the engine's error.
void Report(StepRunner& run, qint32 code) {
    const WrapperCode* entry = FindCode(code);
    run.Step([&] {
        throw platform::Error(kComponentErrorBase + code, QString::fromLatin1(entry->Source),
                              QString::fromLatin1(entry->Text));
    });
}

// Runs a guarded step that reads a value; on failure the value is `fallback` and the wrapper
// code (when not 0) is left pending.
template <typename T, typename F> T ReadGuarded(qint32 code, T fallback, F&& read) {
    StepRunner run;
    T value = fallback;
    if (!run.Step([&] { value = read(); }) && code != 0) Report(run, code);
    return run.Failed() ? fallback : value;
}

// Reads a flag or a count that leaves no failure pending, whatever happened before.
template <typename T, typename F> T ReadQuietly(T fallback, F&& read) {
    T value = fallback;
    try {
        value = read();
    } catch (const platform::Error&) {
    }
    ClearPendingError();
    return value;
}

template <typename F> void RunGuarded(F&& step) {
    StepRunner run;
    run.Step(step);
}

// The date and time format of field texts: the user's short forms, widened to a four-digit year
// and to seconds so that nothing is lost when the text is read back.
QString DateTimeFormat() {
    const QLocale locale = platform::UserLocale();
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy"))) {
        static const QRegularExpression shortYear(QStringLiteral("y+"));
        date.replace(shortYear, QStringLiteral("yyyy"));
    }
    QString time = locale.timeFormat(QLocale::ShortFormat);
    const qsizetype minutes = time.indexOf(QLatin1String("mm"));
    if (minutes >= 0 && !time.contains(u's')) {
        const QChar separator =
            minutes > 0 && !time[minutes - 1].isLetter() ? time[minutes - 1] : QChar(u':');
        time.insert(minutes + 2, separator + QStringLiteral("ss"));
    }
    return date + u' ' + time;
}

// A field by position when the item is a number, by name otherwise.
platform::db::Field FieldOf(platform::db::Recordset& rs, const QVariant& item) {
    if (platform::IsNumberType(item)) return rs.Fields(int(platform::CLng(item.toDouble())));
    return rs.Fields(item.toString());
}

// " ORDER BY [a], [b]" from "a;b", names as given.
QString OrderClause(const QString& fields) {
    if (fields.isEmpty()) return {};
    const QStringList names = platform::Split(fields, u";");
    QString clause = QStringLiteral(" ORDER BY ") + platform::db::BracketName(names.first());
    for (qsizetype i = 1; i < names.size(); ++i)
        clause += QStringLiteral(", ") + platform::db::BracketName(names[i]);
    return clause;
}

const QString kDataGenericSource = QStringLiteral("Data_Generic");

} // namespace

QString DateTimeText(const QDateTime& value) {
    return platform::UserLocale().toString(value, DateTimeFormat());
}

std::optional<QDateTime> DateTimeFromText(const QString& text) {
    const QDateTime value = platform::UserLocale().toDateTime(text.trimmed(), DateTimeFormat());
    if (!value.isValid()) return std::nullopt;
    return value;
}

QString FieldText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime:
        return DateTimeText(value.toDateTime());
    case QMetaType::Double:
        return platform::NumberToText(value.toDouble());
    case QMetaType::Float:
        return platform::SingleToText(value.toFloat());
    default:
        return platform::IsNumberType(value) ? QString::number(value.toLongLong())
                                             : value.toString();
    }
}

Data_Generic::Data_Generic() = default;

Data_Generic::~Data_Generic() {
    try {
        if (auto rs = std::exchange(m_rs, nullptr)) rs->Close();
    } catch (const platform::Error&) {
    }
    try {
        if (m_db) m_db->Close();
    } catch (const platform::Error&) {
    }
}

platform::db::Database& Data_Generic::DB() const {
    if (!m_db) platform::Raise(platform::errObjectNotSet, kDataGenericSource);
    return *m_db;
}

platform::db::Recordset& Data_Generic::RS() const {
    if (!m_rs) platform::Raise(platform::errObjectNotSet, kDataGenericSource);
    return *m_rs;
}

bool Data_Generic::Open_DB(const QString& Path) {
    StepRunner run;
    if (m_db) {
        run.Step([&] {
            if (auto rs = std::exchange(m_rs, nullptr)) rs->Close();
        });
        run.Step([&] { std::exchange(m_db, nullptr)->Close(); });
    }
    run.Step([&] { m_db = platform::db::DBEngine::OpenDatabase(Path); });
    if (!m_db) return false;
    m_databaseName = Path;
    m_nameOnly = QFileInfo(Path).fileName();
    m_recordSource.clear();
    return true;
}

bool Data_Generic::Create_Database(const QString& Path, qint32& Status) {
    {
        StepRunner run;
        // An index that another opener works in is not deleted (its journal lock is held).
        const Undo::IndexLock lock = Undo::LockIndex(Path);
        run.Step([&] {
            if (QFileInfo::exists(Path) && (lock.inUse || !QFile::remove(Path)))
                platform::Raise(platform::errPermissionDenied, kDataGenericSource);
        });
        if (run.Step([&] { platform::db::DBEngine::CreateDatabase(Path)->Close(); })) {
            run.Forget();
            Status = 0;
            return true;
        }
    }
    Status = PendingError().Number;
    return false;
}

void Data_Generic::Close_DB() {
    ReleaseRecordset();
    if (m_db) {
        std::exchange(m_db, nullptr)->Close();
        m_databaseName.clear();
        m_nameOnly.clear();
    }
}

void Data_Generic::ReleaseRecordset() {
    m_recordSource.clear();
    m_tableName.clear();
    m_orderClause.clear();
    if (auto rs = std::exchange(m_rs, nullptr)) rs->Close();
}

void Data_Generic::OpenRecordsetAsTable(const QString& TableName, const QString& Index) {
    if (!HasPath()) return;
    StepRunner run;
    run.Step([&] { ReleaseRecordset(); });
    m_tableName = TableName;
    m_recordSource = TableName;
    run.Step([&] { m_rs = DB().OpenRecordset(TableName, platform::db::dbOpenTable); });
    if (!Index.isEmpty()) run.Step([&] { RS().SetIndex(Index); });
    if (run.Failed()) Report(run, 2016);
}

void Data_Generic::OpenRecordsetAsDynaset(const QString& TableName, const QString& OrderByFields) {
    if (!HasPath()) return;
    StepRunner run;
    run.Step([&] { ReleaseRecordset(); });
    m_tableName = TableName;
    m_orderClause = OrderClause(OrderByFields);
    run.Step([&] { OpenOrderedDynaset(); });
    if (run.Failed()) Report(run, 2016);
}

void Data_Generic::OrderByFields(const QString& Fields) {
    m_orderClause = OrderClause(Fields);
    ReopenRecordset();
}

void Data_Generic::OpenOrderedDynaset() {
    m_recordSource =
        QStringLiteral("SELECT * FROM ") + platform::db::BracketName(m_tableName) + m_orderClause;
    m_rs = DB().OpenRecordset(m_recordSource, platform::db::dbOpenDynaset);
}

void Data_Generic::ReopenRecordset() {
    if (!HasPath()) return;
    StepRunner run;
    try {
        if (auto rs = std::exchange(m_rs, nullptr)) rs->Close();
    } catch (const platform::Error&) {
    }
    if (!run.Step([&] { OpenOrderedDynaset(); })) Report(run, 2016);
}

void Data_Generic::RequeryRecordset() {
    if (m_rs) m_rs->Requery();
}

void Data_Generic::xCreateTable(const QString& TableName, const QStringList& FieldNames,
                                const QList<qint32>& FieldTypes,
                                const QList<qint32>& FieldLengths) {
    using namespace platform::db;
    StepRunner run;
    if (FieldTypes.size() != FieldNames.size() || FieldLengths.size() != FieldNames.size()) {
        Report(run, 2000);
        return;
    }
    TableDef table(TableName);
    for (qsizetype i = 0; i < FieldNames.size(); ++i) {
        const QString& name = FieldNames[i];
        const bool added = run.Step([&] {
            FieldDef field;
            switch (const qint32 type = FieldTypes[i]) {
            case dbText:
                field = table.CreateField(name, dbText, FieldLengths[i]);
                break;
            case dbLong:
                field = table.CreateField(name, dbLong);
                if (i == 0 && (name == u"ID" || name == u"Record"))
                    field.Attributes |= dbAutoIncrField;
                break;
            case dbInteger:
            case dbBoolean:
            case dbDate:
            case dbMemo:
            case 22: // handed to the engine as it stands
                field = table.CreateField(name, type);
                break;
            default:
                return;
            }
            table.AppendField(field);
        });
        if (!added) {
            Report(run, 2001);
            return;
        }
    }
    if (!run.Step([&] { DB().TableDefs().Append(table); })) Report(run, 2002);
}

void Data_Generic::AddIndex(const QString& TableName, const QString& IndexName,
                            const QString& Fields, bool Unique, bool Primary) {
    StepRunner run;
    if (!m_db) {
        Report(run, 2004);
        return;
    }
    const QString suffix = Primary  ? QStringLiteral(" WITH PRIMARY")
                           : Unique ? QStringLiteral(" WITH UNIQUE")
                                    : QString();
    const QString sql = QStringLiteral("CREATE INDEX ") + platform::db::BracketName(IndexName) +
                        QStringLiteral(" ON ") + platform::db::BracketName(TableName) +
                        QStringLiteral(" (") + QString(Fields).replace(u';', u',') + u')' + suffix;
    if (!run.Step([&] { m_db->Execute(sql); })) Report(run, 2003);
}

void Data_Generic::DeleteTable(const QString& TableName) {
    DB().Execute(QStringLiteral("DROP TABLE ") + platform::db::BracketName(TableName));
}

void Data_Generic::ClearTable() {
    DB().Execute(QStringLiteral("DELETE * FROM ") + platform::db::BracketName(m_tableName));
    // Read again, so that the record set shows none of the deleted rows.
    RequeryRecordset();
}

void Data_Generic::Clear() {
    StepRunner run;
    if (m_db) run.Step([&] { ClearTable(); });
}

void Data_Generic::DeleteAll() {
    StepRunner run;
    qint64 count = 0;
    if (!run.Step([&] { count = RS().RecordCount(); })) return;
    // Ends when a row cannot be deleted or the count stops falling.
    while (count > 0) {
        qint64 left = count;
        if (!run.Step([&] {
                RS().MoveFirst();
                RS().Delete();
                left = RS().RecordCount();
            }))
            return;
        if (left >= count) return;
        count = left;
    }
}

void Data_Generic::Delete() {
    StepRunner run;
    run.Step([&] { RS().Delete(); });
    run.Step([&] {
        if (RS().RecordCount() == 0) return; // the only row went: nothing to move to
        RS().MoveNext();
        if (RS().EOF_()) RS().MovePrevious();
    });
}

void Data_Generic::AppendRow() {
    platform::db::Recordset& rs = RS();
    try {
        rs.AddNew();
        rs.Update();
    } catch (const platform::Error&) {
        if (rs.EditMode() != platform::db::dbEditNone) rs.CancelUpdate();
        throw;
    }
    rs.SetBookmark(rs.LastModified());
}

void Data_Generic::AppendBlank() {
    StepRunner run;
    if (!run.Step([&] { AppendRow(); })) Report(run, 2009);
}

QVariant Data_Generic::ReadField(const QVariant& Item) {
    if (platform::IsNumberType(Item) || platform::IsNumeric(Item.toString()))
        return FieldOf(RS(), Item).Value();
    return FieldText(FieldOf(RS(), Item).Value());
}

void Data_Generic::WriteField(const QVariant& Item, const QVariant& Value) {
    platform::db::Recordset& rs = RS();
    try {
        rs.Edit();
        FieldOf(rs, Item).SetValue(Value);
        rs.Update();
    } catch (const platform::Error&) {
        if (rs.EditMode() != platform::db::dbEditNone) rs.CancelUpdate();
        throw;
    }
}

QVariant Data_Generic::Fields(const QVariant& Item) {
    return ReadGuarded(2012, QVariant(), [&] { return ReadField(Item); });
}

void Data_Generic::SetFields(const QVariant& Item, const QVariant& Value) {
    if (!HasPath()) return;
    StepRunner run;
    if (run.Step([&] { WriteField(Item, Value); })) return;
    const bool duplicate = run.Failure(platform::db::dbErrDuplicateKey) || run.Failure(3604);
    Report(run, duplicate ? 2014 : 2013);
}

qint32 Data_Generic::FieldCount() {
    if (!HasPath()) return 0;
    return ReadGuarded(2008, 0, [&] { return RS().FieldCount(); });
}

QString Data_Generic::FieldName(qint32 Index) {
    if (!HasPath()) return {};
    return ReadGuarded(2010, QString(), [&] { return RS().Fields(Index).Name(); });
}

qint32 Data_Generic::FieldSize(qint32 Index) {
    if (!HasPath()) return 0;
    return ReadGuarded(2017, 0, [&] { return RS().Fields(Index).Size(); });
}

qint32 Data_Generic::FieldType(qint32 Index) {
    if (!HasPath()) return 0;
    return ReadGuarded(2011, 0, [&] { return RS().Fields(Index).Type(); });
}

void Data_Generic::MoveFirst() {
    RunGuarded([&] { RS().MoveFirst(); });
}
void Data_Generic::MoveLast() {
    RunGuarded([&] { RS().MoveLast(); });
}
void Data_Generic::MoveNext() {
    RunGuarded([&] { RS().MoveNext(); });
}
void Data_Generic::MovePrevious() {
    RunGuarded([&] { RS().MovePrevious(); });
}

bool Data_Generic::HeadOFile() {
    return ReadQuietly(false, [&] { return RS().BOF(); });
}

bool Data_Generic::TailOFile() {
    return ReadQuietly(true, [&] { return RS().EOF_(); });
}

qint64 Data_Generic::RecordCount() {
    return ReadQuietly(qint64(0), [&] { return RS().RecordCount(); });
}

qint64 Data_Generic::AbsolutePosition() {
    return RS().AbsolutePosition();
}

void Data_Generic::SetAbsolutePosition(qint64 New_AbsolutePosition) {
    RS().SetAbsolutePosition(New_AbsolutePosition);
}

QString Data_Generic::Bookmark() {
    return ReadGuarded(0, QString(), [&] { return platform::db::BookmarkToText(RS().Bookmark()); });
}

void Data_Generic::SetBookmark(const QString& New_Bookmark) {
    StepRunner run;
    if (!run.Step([&] { RS().SetBookmark(platform::db::TextToBookmark(New_Bookmark)); }))
        Report(run, 2006);
}

QString Data_Generic::LastModified() {
    return ReadGuarded(2015, QString(),
                       [&] { return platform::db::BookmarkToText(RS().LastModified()); });
}

QString Data_Generic::Index() {
    return ReadGuarded(0, QString(), [&] { return RS().Index(); });
}

void Data_Generic::SetIndex(const QString& New_Index) {
    RunGuarded([&] { RS().SetIndex(New_Index); });
}

bool Data_Generic::FindRecord(qint32 RecNo) {
    RS().FindFirst(QStringLiteral("Record = ") + QString::number(RecNo));
    return !RS().NoMatch();
}

void Data_Generic::StartTransaction() {
    platform::db::DBEngine::BeginTrans();
}

void Data_Generic::EndTransaction() {
    platform::db::DBEngine::CommitTrans();
}

QString Data_Generic::ErrorMessage(qint32 ErrNo) {
    const WrapperCode* entry = FindCode(ErrNo);
    return entry ? QString::fromLatin1(entry->Text) : QString();
}

} // namespace TarnIndex
