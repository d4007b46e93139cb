#include "platform/db/Recordset.h"

#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Field.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Numbers.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace platform::db {

namespace {

const QString kRecordsetSource = QStringLiteral("Recordset");
constexpr qint64 kUnknown = -2;
// Rows kept read: enough that the formatted-index pane's fill around a heading of several hundred
// records finds them again on the next fill, not read anew after every typed record.
constexpr int kCacheRows = 4096;
constexpr int kBlockRows = 64; // rows fetched by one statement

QByteArray EncodeRowid(qint64 rowid) {
    QByteArray bytes(8, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((quint64(rowid) >> (8 * i)) & 0xff);
    return bytes;
}

std::optional<qint64> DecodeRowid(const QByteArray& bytes) {
    if (bytes.size() != 8) return std::nullopt;
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value |= quint64(quint8(bytes[i])) << (8 * i);
    return qint64(value);
}

bool IsNumber(const QVariant& value) {
    return IsWholeNumber(value) || value.typeId() == QMetaType::Double ||
           value.typeId() == QMetaType::Float;
}

// A value as a number for a numeric or date field; 3421 when it is not one.
double ToNumber(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? -1 : 0;
    if (IsNumber(value)) return value.toDouble();
    if (value.typeId() == QMetaType::QDateTime) return ToDateSerial(value.toDateTime());
    if (value.typeId() == QMetaType::QDate)
        return ToDateSerial(QDateTime(value.toDate(), QTime(0, 0)));
    double number = 0;
    if (value.typeId() == QMetaType::QString && TryTextToNumber(value.toString(), number))
        return number;
    RaiseDb(dbErrConversion, kRecordsetSource);
}

qint64 ToWhole(const QVariant& value, qint64 low, qint64 high) {
    const double rounded = RoundHalfEven(ToNumber(value));
    if (!std::isfinite(rounded) || rounded < double(low) || rounded > double(high))
        RaiseDb(dbErrNumericOverflow, kRecordsetSource);
    return qint64(rounded);
}

// A value given for a field, in the form the field stores.
QVariant Coerce(const FieldDef& field, const QVariant& value) {
    if (field.Attributes & dbAutoIncrField) RaiseDb(dbErrFieldNotUpdatable, kRecordsetSource);
    if (!value.isValid() || value.isNull())
        return field.Type == dbBoolean ? QVariant(qint64(0)) : QVariant();
    switch (field.Type) {
    case dbBoolean: {
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString().trimmed();
            for (const char* word : {"True", "Yes", "On"})
                if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return qint64(-1);
            for (const char* word : {"False", "No", "Off"})
                if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return qint64(0);
        }
        if (value.typeId() == QMetaType::QDateTime) RaiseDb(dbErrConversion, kRecordsetSource);
        return qint64(ToNumber(value) != 0 ? -1 : 0);
    }
    case dbByte:
        return ToWhole(value, 0, 255);
    case dbInteger:
        return ToWhole(value, -32768, 32767);
    case dbLong:
        return ToWhole(value, -2147483647LL - 1, 2147483647LL);
    case dbCurrency:
    case dbSingle:
    case dbDouble:
        return ToNumber(value);
    case dbDate: {
        double serial = 0;
        if (value.typeId() == QMetaType::QString && ParseDateLiteral(value.toString(), serial))
            return serial;
        return ToNumber(value);
    }
    default: {
        QString text;
        if (value.typeId() == QMetaType::Bool)
            text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
            text = NumberToText(value.toDouble());
        else if (value.typeId() == QMetaType::QDateTime)
            text = value.toDateTime().toString(Qt::ISODate);
        else
            text = value.toString();
        if (field.Type == dbText && text.size() > field.Size)
            RaiseDb(dbErrFieldTooSmall, kRecordsetSource);
        return text;
    }
    }
}

// Whether a field shows a stored text as it is (Present's last case).
bool ShowsTextAsStored(const FieldDef& field) {
    switch (field.Type) {
    case dbBoolean:
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbSingle:
    case dbCurrency:
    case dbDouble:
    case dbDate:
        return false;
    default:
        return true;
    }
}

// A stored whole number as a field of whole numbers shows it; none for another field.
std::optional<qint64> ShownInteger(const FieldDef& field, qint64 raw) {
    switch (field.Type) {
    case dbBoolean:
        return raw != 0;
    case dbByte:
        return quint8(raw);
    case dbInteger:
        return qint16(raw);
    case dbLong:
        return qint32(raw);
    default:
        return std::nullopt;
    }
}

// A stored value in the field's own type.
QVariant Present(const FieldDef& field, const QVariant& raw) {
    if (!raw.isValid()) return QVariant();
    switch (field.Type) {
    case dbBoolean:
        return QVariant(raw.toLongLong() != 0);
    case dbByte:
        return QVariant::fromValue(quint8(raw.toLongLong()));
    case dbInteger:
        return QVariant::fromValue(qint16(raw.toLongLong()));
    case dbLong:
        return QVariant::fromValue(qint32(raw.toLongLong()));
    case dbSingle:
        return QVariant(float(raw.toDouble()));
    case dbCurrency:
    case dbDouble:
        return QVariant(raw.toDouble());
    case dbDate:
        return QVariant(FromDateSerial(raw.toDouble()));
    default:
        return raw.typeId() == QMetaType::QString ? raw : QVariant(raw.toString());
    }
}

constexpr int kNotRead = -1; // the storage class of a cell whose field was not read

// Whether field `index` is among those of `mask`; a set of more than 64 fields reads them all.
bool InMask(quint64 mask, size_t index) {
    return index >= 64 || (mask >> index) & 1;
}

// The statement that reads the fields of `mask` of `rows` rows by id (unused ids stay Null and
// match nothing), the row id in the first column.
QString FetchSql(const QString& table, const std::vector<FieldDef>& fields, quint64 mask,
                 int rows) {
    QStringList columns{QStringLiteral("rowid")};
    for (size_t i = 0; i < fields.size(); ++i)
        if (InMask(mask, i)) columns << QuoteIdentifier(fields[i].Name);
    QStringList marks;
    for (int i = 1; i <= rows; ++i)
        marks << QStringLiteral("?%1").arg(i);
    return QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
        .arg(columns.join(u", "), QuoteIdentifier(table), marks.join(u", "));
}

// Whether a translated condition or order list gives each row a value of its own alone: no
// subquery reads other rows and every function it calls gives the same result for the same row
// each time (a call of another function, such as one that reads the clock, is taken as not).
bool DependsOnRowAlone(const QString& sql) {
    // Never destroyed: an index closed at exit still uses them.
    static const QRegularExpression& quoted =
        *new QRegularExpression(QStringLiteral("\"(?:[^\"]|\"\")*\""));
    static const QRegularExpression& call =
        *new QRegularExpression(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\s*\\("));
    static const QSet<QString>& pure = *new QSet<QString>{
        QStringLiteral("and"),     QStringLiteral("or"),       QStringLiteral("not"),
        QStringLiteral("in"),      QStringLiteral("is"),       QStringLiteral("like"),
        QStringLiteral("between"), QStringLiteral("lower"),    QStringLiteral("upper"),
        QStringLiteral("instr"),   QStringLiteral("substr"),   QStringLiteral("length"),
        QStringLiteral("abs"),     QStringLiteral("coalesce"), QStringLiteral("ifnull"),
        QStringLiteral("nullif"),  QStringLiteral("trim"),     QStringLiteral("ltrim"),
        QStringLiteral("rtrim"),   QStringLiteral("replace"),  QStringLiteral("round"),
        QStringLiteral("typeof"),  QStringLiteral("iif"),      QStringLiteral("min"),
        QStringLiteral("max"),     QStringLiteral("hex"),      QStringLiteral("unicode"),
    };
    QString bare = sql;
    bare.replace(quoted, QStringLiteral("\"\""));
    if (bare.contains(QLatin1String("SELECT"), Qt::CaseInsensitive)) return false;
    for (auto it = call.globalMatch(bare); it.hasNext();)
        if (!pure.contains(it.next().captured(1).toLower())) return false;
    return true;
}

// The columns of an order list made of plain columns of the table, each in ascending order (as
// `"A", "B" ASC`); nothing for any other list (an expression, DESC, a collation, a parameter).
QStringList PlainOrderColumns(const SqlText& order, const TableSchema& schema) {
    if (order.Sql.isEmpty() || !order.Params.isEmpty()) return {};
    QStringList columns;
    const QStringView sql = order.Sql;
    qsizetype i = 0;
    while (true) {
        if (i >= sql.size() || sql[i] != u'"') return {};
        QString name;
        for (++i;; ++i) {
            if (i >= sql.size()) return {};
            if (sql[i] != u'"') {
                name += sql[i];
            } else if (i + 1 < sql.size() && sql[i + 1] == u'"') {
                name += u'"';
                ++i;
            } else {
                break;
            }
        }
        ++i;
        // A name the table's row id goes by could name the query's own row id column instead.
        if (schema.FieldIndex(name) < 0 || name.compare(u"rowid", Qt::CaseInsensitive) == 0 ||
            name.compare(u"oid", Qt::CaseInsensitive) == 0 ||
            name.compare(u"_rowid_", Qt::CaseInsensitive) == 0)
            return {};
        columns << name;
        if (sql.mid(i).startsWith(u" ASC")) i += 4;
        if (i == sql.size()) return columns;
        if (!sql.mid(i).startsWith(u", ")) return {};
        i += 2;
    }
}

} // namespace

Recordset::Recordset(std::shared_ptr<Connection> connection, int type, QString source)
    : m_connection(std::move(connection)), m_type(type), m_source(std::move(source)) {}

Recordset::~Recordset() = default;

std::shared_ptr<Recordset> Recordset::OpenTable(std::shared_ptr<Connection> connection,
                                                const TableSchema& schema) {
    std::shared_ptr<Recordset> rs(new Recordset(std::move(connection), dbOpenTable, schema.Name));
    rs->m_table = schema.Name;
    rs->m_tableKey = schema.Name.toLower();
    rs->m_fields = schema.Fields;
    rs->BuildKeyset();
    rs->GoTo(0);
    return rs;
}

std::shared_ptr<Recordset> Recordset::OpenDynaset(std::shared_ptr<Connection> connection,
                                                  const SelectQuery& query, const QString& source) {
    const TableSchema& schema = connection->Schema(query.Table);
    std::shared_ptr<Recordset> rs(new Recordset(connection, dbOpenDynaset, source));
    rs->m_table = schema.Name;
    rs->m_tableKey = schema.Name.toLower();
    if (query.Columns.isEmpty()) {
        rs->m_fields = schema.Fields;
    } else {
        for (const QString& name : query.Columns) {
            const int index = schema.FieldIndex(name);
            if (index < 0) RaiseDb(dbErrTooFewParameters, kRecordsetSource, QStringLiteral("1"));
            rs->m_fields.push_back(schema.Fields[size_t(index)]);
        }
    }
    rs->m_where = query.Where;
    rs->m_orderBy = query.OrderBy;
    rs->m_leadingColumn = query.LeadingColumn;
    rs->m_rowLocal = DependsOnRowAlone(query.Where.Sql) && DependsOnRowAlone(query.OrderBy.Sql);
    if (const QStringList columns = PlainOrderColumns(query.OrderBy, schema); !columns.isEmpty()) {
        // "+" takes the column's affinity away, so a bound value is compared as it is, as the
        // sort compares it, while the column's collation still applies.
        QStringList plain, marks;
        for (const QString& column : columns) {
            plain << u'+' + QuoteIdentifier(column);
            marks << QStringLiteral("?%1").arg(marks.size() + 1);
        }
        const QString table = QuoteIdentifier(schema.Name);
        rs->m_orderValuesSql =
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(plain.join(u", "), table);
        rs->m_orderTerms = int(columns.size());
        rs->m_beforeValuesSql =
            QStringLiteral("SELECT (%1, rowid) < (%2, ?%3) FROM %4 WHERE rowid = ?%5")
                .arg(plain.join(u", "), marks.join(u", "), QString::number(columns.size() + 1),
                     table, QString::number(columns.size() + 2));
    }
    rs->BuildKeyset();
    rs->GoTo(0);
    return rs;
}

void Recordset::CheckOpen() const {
    if (m_closed) RaiseDb(dbErrObjectInvalid, kRecordsetSource);
}

void Recordset::BuildKeyset() {
    SqlText query{QStringLiteral("SELECT rowid FROM ") + QuoteIdentifier(m_table), {}};
    if (!m_where.Sql.isEmpty()) {
        query.Sql += QStringLiteral(" WHERE ") + m_where.Sql;
        query.Params += m_where.Params;
    }
    query.Sql += QStringLiteral(" ORDER BY ");
    if (!m_orderBy.Sql.isEmpty()) {
        query.Sql += m_orderBy.Sql + QStringLiteral(", rowid");
        query.Params += m_orderBy.Params;
    } else if (!m_indexColumns.isEmpty()) {
        QStringList columns;
        for (const QString& c : m_indexColumns)
            columns << QuoteIdentifier(c);
        query.Sql += columns.join(u", ") + QStringLiteral(", rowid");
    } else {
        query.Sql += QStringLiteral("rowid");
    }
    const quint64 version = TableVersion();
    auto statement = m_connection->Prepare(query.Sql, dbErrSyntaxInExpression);
    statement.Bind(query.Params);
    std::vector<qint64> keys;
    keys.reserve(size_t(m_keys.Size()));
    while (statement.Step())
        keys.push_back(statement.Int64(0));
    m_keys.Assign(std::move(keys));
    m_sortedCount = Size();
    m_keysVersion = version;
    m_queryVersion = version;
}

// Dynaset: the keys made the query's result again from the rows changed since they last were
// (through this set or any other of the connection): each changed row leaves its place, then
// the ones that still meet the condition are placed in the set's order. False, with the keys as
// they were, when the changes are not all known or reading every key again costs less.
bool Recordset::FollowChanges() {
    if (m_type != dbOpenDynaset || !m_rowLocal) return false;
    m_connection->NoteOtherWriters();
    const auto changes = m_connection->ChangesAfter(m_tableKey, m_queryVersion);
    if (!changes) return false;
    std::vector<qint64> rows;
    QSet<qint64> seen;
    for (const Connection::RowChange& change : *changes)
        if (!seen.contains(change.Rowid)) {
            seen.insert(change.Rowid);
            rows.push_back(change.Rowid);
        }
    // Placing a row costs a few statements per doubling of the set; reading a key costs little.
    if (qint64(rows.size()) > 64 + Size() / 512) return false;
    const quint64 version = TableVersion();
    // Where each changed row stood, as the first unchanged key after it (nothing: at the end):
    // a row whose change left its place alone goes back there after two comparisons.
    struct Place {
        bool known = false;
        std::optional<qint64> follower;
    };
    std::vector<Place> places(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        qint64 position = PositionOf(rows[i]);
        if (position < 0) continue;
        places[i].known = true;
        while (++position < Size())
            if (const qint64 key = m_keys.At(position); !seen.contains(key)) {
                places[i].follower = key;
                break;
            }
    }
    for (const qint64 rowid : rows)
        if (const qint64 position = PositionOf(rowid); position >= 0) m_keys.Erase(position);
    m_sortedCount = Size();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!Matches(rows[i])) continue;
        std::optional<qint64> hint;
        if (places[i].known) hint = places[i].follower ? PositionOf(*places[i].follower) : Size();
        PlaceInOrder(rows[i], hint);
    }
    m_keysVersion = version;
    m_queryVersion = version;
    return true;
}

bool Recordset::Matches(qint64 rowid) {
    if (m_where.Sql.isEmpty()) return RowExists(rowid);
    if (m_matchSql.isEmpty())
        m_matchSql = QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ? AND (%2)")
                         .arg(QuoteIdentifier(m_table), m_where.Sql);
    auto statement = m_connection->Prepare(m_matchSql, dbErrSyntaxInExpression);
    statement.Bind(1, rowid);
    statement.Bind(m_where.Params, 2);
    return statement.Step();
}

quint64 Recordset::TableVersion() const {
    if (m_connection->ChangeCounter() != m_seenCounter) {
        m_seenVersion = m_connection->TableVersion(m_tableKey);
        m_seenCounter = m_connection->ChangeCounter();
    }
    return m_seenVersion;
}

bool Recordset::KeysetCurrent() const {
    return m_keysVersion == TableVersion();
}

void Recordset::KeepKeysetCurrent(bool wasCurrent) {
    if (wasCurrent) m_keysVersion = TableVersion();
}

// A table-type record set is live: when its table changed, the changes made through record
// sets are followed one by one; after any other change its keys are read again and the current
// record is found again in them.
void Recordset::Sync() {
    if (m_type != dbOpenTable || KeysetCurrent()) return;
    if (m_at == At::Row && m_pos == kUnknown) m_pos = PositionOf(m_rowid);
    if (const auto changes = m_connection->ChangesAfter(m_tableKey, m_keysVersion)) {
        const quint64 version = TableVersion();
        for (const Connection::RowChange& change : *changes)
            Follow(change);
        m_keysVersion = version;
        return;
    }
    const std::vector<qint64> old = m_keys.ToVector();
    const qint64 oldPos = m_pos;
    BuildKeyset();
    if (m_at == At::Row) {
        m_pos = PositionOf(m_rowid);
        if (m_pos < 0) { // deleted elsewhere: stand before the row that followed it
            m_at = At::Deleted;
            m_pos = Size();
            for (qint64 p = std::max<qint64>(oldPos + 1, 0); p < qint64(old.size()); ++p)
                if (const qint64 next = PositionOf(old[size_t(p)]); next >= 0) {
                    m_pos = next;
                    break;
                }
        }
    } else if (m_at == At::Deleted) {
        m_pos = std::min(m_pos, Size());
    } else if (m_at == At::Eof) {
        m_pos = Size();
    }
}

void Recordset::Follow(const Connection::RowChange& change) {
    // A change that leaves the row's index columns alone leaves the order as it is.
    bool moves = change.What != Connection::RowChange::Changed;
    for (const QString& column : change.Columns)
        moves = moves || m_indexColumns.contains(column, Qt::CaseInsensitive);
    if (!moves) return;
    const qint64 position = PositionOf(change.Rowid);
    const bool added = change.What == Connection::RowChange::Added;
    if ((added && position >= 0) || (!added && position < 0)) return;
    const bool current = m_at == At::Row && m_rowid == change.Rowid;
    const bool placed = m_at == At::Row || m_at == At::Deleted;
    if (position >= 0) {
        m_keys.Erase(position);
        if (position < m_sortedCount) --m_sortedCount;
        if (current) {
            // Deleted elsewhere: stand before the row that followed it.
            m_at = At::Deleted;
            m_pos = position;
        } else if (placed && m_pos > position) {
            --m_pos;
        }
    }
    if (change.What != Connection::RowChange::Deleted) {
        const qint64 to = PlaceInOrder(change.Rowid, position >= 0 ? std::optional<qint64>(position)
                                                                   : std::nullopt);
        if (current) {
            m_at = At::Row;
            m_pos = to;
        } else if (placed && m_pos >= to) {
            ++m_pos;
        }
    }
    if (m_at == At::Eof) m_pos = Size();
}

void Recordset::ResolvePosition() {
    if (m_at == At::Row && m_pos == kUnknown) m_pos = PositionOf(m_rowid);
    if (m_at == At::Row && m_pos < 0) RaiseDb(dbErrRecordDeleted, kRecordsetSource);
}

void Recordset::GoTo(qint64 position) {
    if (position < 0) {
        m_at = At::Bof;
        m_pos = -1;
    } else if (position >= Size()) {
        m_at = At::Eof;
        m_pos = Size();
    } else {
        m_at = At::Row;
        m_pos = position;
        m_rowid = m_keys.At(position);
    }
}

void Recordset::LeaveEdit() {
    m_editMode = dbEditNone;
    m_buffer.clear();
    m_dirty.clear();
}

void Recordset::RequireCurrent() {
    CheckOpen();
    if (m_at == At::Deleted) RaiseDb(dbErrRecordDeleted, kRecordsetSource);
    if (m_at != At::Row) RaiseDb(dbErrNoCurrentRecord, kRecordsetSource);
}

bool Recordset::BOF() {
    CheckOpen();
    Sync();
    return m_at == At::Bof || m_keys.Empty();
}

bool Recordset::EOF_() {
    CheckOpen();
    Sync();
    return m_at == At::Eof || m_keys.Empty();
}

void Recordset::MoveFirst() {
    CheckOpen();
    LeaveEdit();
    Sync();
    if (m_keys.Empty()) RaiseDb(dbErrNoCurrentRecord, kRecordsetSource);
    GoTo(0);
}

void Recordset::MoveLast(int) {
    CheckOpen();
    LeaveEdit();
    Sync();
    if (m_keys.Empty()) RaiseDb(dbErrNoCurrentRecord, kRecordsetSource);
    GoTo(Size() - 1);
}

void Recordset::MoveNext() {
    if (EOF_()) RaiseDb(dbErrNoCurrentRecord, kRecordsetSource);
    LeaveEdit();
    switch (m_at) {
    case At::Bof:
        GoTo(0);
        break;
    case At::Row:
        ResolvePosition();
        GoTo(m_pos + 1);
        break;
    case At::Deleted:
        GoTo(m_pos);
        break;
    case At::Eof:
        break;
    }
}

void Recordset::MovePrevious() {
    if (BOF()) RaiseDb(dbErrNoCurrentRecord, kRecordsetSource);
    LeaveEdit();
    switch (m_at) {
    case At::Eof:
        GoTo(Size() - 1);
        break;
    case At::Row:
        ResolvePosition();
        GoTo(m_pos - 1);
        break;
    case At::Deleted:
        GoTo(m_pos - 1);
        break;
    case At::Bof:
        break;
    }
}

void Recordset::Move(qint64 rows) {
    RequireCurrent();
    LeaveEdit();
    Sync();
    ResolvePosition();
    if (rows == 0) {
        if (!RowExists(m_rowid)) RaiseDb(dbErrRecordDeleted, kRecordsetSource);
        return;
    }
    GoTo(m_pos + rows);
}

qint64 Recordset::RecordCount() {
    CheckOpen();
    Sync();
    return Size();
}

qint64 Recordset::AbsolutePosition() {
    CheckOpen();
    Sync();
    if (m_at != At::Row) return -1;
    ResolvePosition();
    return m_pos;
}

void Recordset::SetAbsolutePosition(qint64 position) {
    CheckOpen();
    LeaveEdit();
    Sync();
    if (position < 0 || position >= Size()) RaiseDb(dbErrInvalidArgument, kRecordsetSource);
    GoTo(position);
}

QByteArray Recordset::Bookmark() {
    RequireCurrent();
    return EncodeRowid(m_rowid);
}

void Recordset::SetBookmark(const QByteArray& bookmark) {
    CheckOpen();
    const auto rowid = DecodeRowid(bookmark);
    if (!rowid) RaiseDb(dbErrNotValidBookmark, kRecordsetSource);
    if (m_type == dbOpenTable) {
        // The current row while nothing changed the table since the keys were read or followed
        // (a record saved through this set and made current again): it is there, where it was.
        if (m_at == At::Row && *rowid == m_rowid && KeysetCurrent()) {
            LeaveEdit();
            return;
        }
        if (!RowExists(*rowid)) RaiseDb(dbErrNotValidBookmark, kRecordsetSource);
        LeaveEdit();
        m_at = At::Row;
        m_rowid = *rowid;
        m_pos = kUnknown;
        return;
    }
    const qint64 position = PositionOf(*rowid);
    if (position < 0) RaiseDb(dbErrNotValidBookmark, kRecordsetSource);
    LeaveEdit();
    GoTo(position);
}

QByteArray Recordset::LastModified() const {
    CheckOpen();
    if (!m_lastModified) RaiseDb(dbErrNoCurrentRecord, kRecordsetSource);
    return EncodeRowid(*m_lastModified);
}

void Recordset::FindFirst(const QString& criteria) {
    Find(Direction::First, criteria);
}
void Recordset::FindLast(const QString& criteria) {
    Find(Direction::Last, criteria);
}
void Recordset::FindNext(const QString& criteria) {
    Find(Direction::Next, criteria);
}
void Recordset::FindPrevious(const QString& criteria) {
    Find(Direction::Previous, criteria);
}

bool Recordset::NoMatch() const {
    CheckOpen();
    return m_noMatch;
}

void Recordset::Find(Direction direction, const QString& criteria) {
    CheckOpen();
    if (m_type == dbOpenTable) RaiseDb(dbErrNotSupported, kRecordsetSource);
    const SqlText condition = TranslateCriteria(criteria);
    LeaveEdit();

    std::optional<qint64> found;
    if (direction == Direction::First) found = FindByLeadingKey(condition);
    if (!found) {
        qint64 start = 0;
        const bool forward = direction == Direction::First || direction == Direction::Next;
        switch (direction) {
        case Direction::First:
            start = 0;
            break;
        case Direction::Last:
            start = Size() - 1;
            break;
        case Direction::Next:
            start = m_at == At::Row       ? m_pos + 1
                    : m_at == At::Deleted ? m_pos
                    : m_at == At::Bof     ? 0
                                          : Size();
            break;
        case Direction::Previous:
            start = m_at == At::Row || m_at == At::Deleted ? m_pos - 1
                    : m_at == At::Eof                      ? Size() - 1
                                                           : -1;
            break;
        }
        // The rows meeting the criterion, then the first of them in this set's order.
        auto statement =
            m_connection->Prepare(QStringLiteral("SELECT rowid FROM ") + QuoteIdentifier(m_table) +
                                      QStringLiteral(" WHERE ") + condition.Sql,
                                  dbErrSyntaxInCriteria);
        statement.Bind(condition.Params);
        std::vector<qint64> matches;
        while (statement.Step())
            matches.push_back(statement.Int64(0));
        if (qint64(matches.size()) * 8 < Size()) {
            // Few matches: their positions, the nearest one from the start in the direction.
            for (const qint64 rowid : matches) {
                const qint64 p = PositionOf(rowid);
                if (p < 0 || (forward ? p < start : p > start)) continue;
                if (!found || (forward ? p < *found : p > *found)) found = p;
            }
        } else {
            const QSet<qint64> matching(matches.begin(), matches.end());
            if (forward) {
                for (qint64 p = std::max<qint64>(start, 0); p < Size() && !found; ++p)
                    if (matching.contains(m_keys.At(p))) found = p;
            } else {
                for (qint64 p = std::min(start, Size() - 1); p >= 0 && !found; --p)
                    if (matching.contains(m_keys.At(p))) found = p;
            }
        }
    }
    m_noMatch = !found;
    if (found) GoTo(*found);
}

// "[column] >= value" (also ">" and "=") on the column the set is ordered by: a binary search
// over the rows in query order, then the rows added since. Used while the keys are in order.
std::optional<qint64> Recordset::FindByLeadingKey(const SqlText& criteria) {
    // Never destroyed: an index closed at exit still uses it.
    static const QRegularExpression& form =
        *new QRegularExpression(QStringLiteral("^\"((?:[^\"]|\"\")*)\" (>=|>|=) \\?$"));
    const auto m = form.match(criteria.Sql);
    if (!m.hasMatch() || criteria.Params.size() != 1 || m_leadingColumn.isEmpty() ||
        !KeysetCurrent())
        return std::nullopt;
    const QString column = m.captured(1).replace(QLatin1String("\"\""), QLatin1String("\""));
    if (column.compare(m_leadingColumn, Qt::CaseInsensitive) != 0) return std::nullopt;
    const QString op = m.captured(2);
    const QString test = QStringLiteral("SELECT 1 FROM ") + QuoteIdentifier(m_table) +
                         QStringLiteral(" WHERE rowid = ? AND ") + QuoteIdentifier(column) + u' ';
    const QString search = test + (op == u"=" ? QStringLiteral(">=") : op) + QStringLiteral(" ?");
    const QString exact = test + op + QStringLiteral(" ?");
    auto holds = [&](const QString& sql, qint64 position) {
        auto statement = m_connection->Prepare(sql);
        statement.Bind(1, m_keys.At(position));
        statement.Bind(2, criteria.Params[0]);
        return statement.Step();
    };
    qint64 low = 0, high = m_sortedCount;
    // An unfiltered set in a plain order: SQLite names the first row of that order that holds,
    // through the column's index, and two probes confirm it is where the halving would end.
    if (m_where.Sql.isEmpty() && m_orderBy.Params.isEmpty() && !m_orderBy.Sql.isEmpty()) {
        auto first = m_connection->Prepare(
            QStringLiteral("SELECT rowid FROM ") + QuoteIdentifier(m_table) +
            QStringLiteral(" WHERE ") + QuoteIdentifier(column) + u' ' +
            (op == u"=" ? QStringLiteral(">=") : op) + QStringLiteral(" ? ORDER BY ") +
            m_orderBy.Sql + QStringLiteral(", rowid LIMIT 1"));
        first.Bind(1, criteria.Params[0]);
        const qint64 at = first.Step() ? m_keys.PositionOf(first.Int64(0)) : m_sortedCount;
        if (at >= 0 && at <= m_sortedCount && (at == m_sortedCount || holds(search, at)) &&
            (at == 0 || !holds(search, at - 1)))
            low = high = at;
    }
    while (low < high) {
        const qint64 mid = low + (high - low) / 2;
        if (holds(search, mid))
            high = mid;
        else
            low = mid + 1;
    }
    if (low < m_sortedCount && (op != u"=" || holds(exact, low))) return low;
    for (qint64 p = m_sortedCount; p < Size(); ++p)
        if (holds(exact, p)) return p;
    m_noMatch = true;
    return std::nullopt;
}

QString Recordset::Index() const {
    CheckOpen();
    return m_indexName;
}

void Recordset::SetIndex(const QString& name) {
    CheckOpen();
    if (m_type != dbOpenTable) RaiseDb(dbErrNotSupported, kRecordsetSource);
    const IndexSchema* index = m_connection->Schema(m_table).FindIndex(name);
    if (!index) RaiseDb(dbErrNotAnIndex, kRecordsetSource, name);
    LeaveEdit();
    m_indexName = index->Def.Name;
    m_indexColumns = index->Def.Fields;
    m_seekSql.clear();
    m_indexDefs.clear();
    const TableSchema& schema = m_connection->Schema(m_table);
    for (const QString& column : std::as_const(m_indexColumns))
        m_indexDefs.push_back(schema.Fields[size_t(schema.FieldIndex(column))]);
    // Row a before row b in index order: key by key, Null first, then by row id.
    QString precedes = QStringLiteral("a.rowid < b.rowid");
    for (auto column = m_indexColumns.crbegin(); column != m_indexColumns.crend(); ++column) {
        const QString c = QuoteIdentifier(*column);
        precedes = QStringLiteral("(a.%1 IS NULL AND b.%1 IS NOT NULL OR a.%1 < b.%1 OR "
                                  "a.%1 IS b.%1 AND %2)")
                       .arg(c, precedes);
    }
    m_precedesSql = QStringLiteral("SELECT 1 FROM %1 AS a, %1 AS b WHERE a.rowid = ?1 AND "
                                   "b.rowid = ?2 AND %2")
                        .arg(QuoteIdentifier(m_table), precedes);
    QStringList descending;
    for (const QString& column : std::as_const(m_indexColumns))
        descending << QuoteIdentifier(column) + QStringLiteral(" DESC");
    m_lastInIndexSql = QStringLiteral("SELECT rowid FROM %1 ORDER BY %2, rowid DESC LIMIT 1")
                           .arg(QuoteIdentifier(m_table), descending.join(u", "));
    ClearCache();
    BuildKeyset();
    GoTo(0);
}

void Recordset::Seek(const QString& comparison, const QVariantList& keys) {
    CheckOpen();
    if (m_type != dbOpenTable) RaiseDb(dbErrNotSupported, kRecordsetSource);
    if (m_indexColumns.isEmpty()) RaiseDb(dbErrNoCurrentIndex, kRecordsetSource);
    const QString op = comparison.trimmed();
    // Never destroyed: an index closed at exit still uses it.
    static const QStringList& operators =
        *new QStringList{QStringLiteral("="), QStringLiteral(">="), QStringLiteral(">"),
                         QStringLiteral("<="), QStringLiteral("<")};
    const qsizetype opIndex = operators.indexOf(op);
    if (opIndex < 0 || keys.isEmpty() || keys.size() > m_indexColumns.size())
        RaiseDb(dbErrInvalidArgument, kRecordsetSource);
    LeaveEdit();

    // The statement for this comparison and number of keys, made once for the index.
    const bool backward = op.startsWith(u'<');
    const int sqlKey = int(keys.size() * operators.size() + opIndex);
    auto made = m_seekSql.constFind(sqlKey);
    if (made == m_seekSql.constEnd()) {
        QStringList left, marks, order;
        for (int i = 0; i < m_indexColumns.size(); ++i) {
            const QString column = QuoteIdentifier(m_indexColumns[i]);
            order << column + (backward ? QStringLiteral(" DESC") : QString());
            if (i >= keys.size()) continue;
            left << column;
            marks << QStringLiteral("?");
        }
        order << (backward ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
        made = m_seekSql.insert(
            sqlKey, QStringLiteral("SELECT rowid FROM %1 WHERE (%2) %3 (%4) ORDER BY %5 LIMIT 1")
                        .arg(QuoteIdentifier(m_table), left.join(u", "), op, marks.join(u", "),
                             order.join(u", ")));
    }
    QVariantList values;
    for (int i = 0; i < keys.size(); ++i) {
        FieldDef def = m_indexDefs[size_t(i)];
        def.Attributes = 0; // a counter key is compared, not written
        values << Coerce(def, keys[i]);
    }
    auto statement = m_connection->Prepare(*made);
    statement.Bind(values);
    m_noMatch = !statement.Step();
    if (m_noMatch) return;
    m_at = At::Row;
    m_rowid = statement.Int64(0);
    m_pos = kUnknown;
}

void Recordset::Edit() {
    RequireCurrent();
    // The row must still be there. The edit buffer holds only the fields set since: a field not
    // set reads through the row cache, so an edit costs no read of the whole record.
    Row(m_rowid);
    m_buffer.assign(m_fields.size(), QVariant());
    m_editMode = dbEditInProgress;
    m_dirty.assign(m_fields.size(), false);
}

void Recordset::AddNew() {
    CheckOpen();
    m_editMode = dbEditAdd;
    m_buffer.assign(m_fields.size(), QVariant());
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].Type == dbBoolean) m_buffer[i] = qint64(0);
    m_dirty.assign(m_fields.size(), false);
}

void Recordset::CancelUpdate() {
    CheckOpen();
    if (m_editMode == dbEditNone) RaiseDb(dbErrUpdateWithoutEdit, kRecordsetSource);
    LeaveEdit();
}

int Recordset::EditMode() const {
    CheckOpen();
    return m_editMode;
}

// The statement that writes the fields set since Edit or AddNew: an INSERT of them, or an UPDATE
// of them by row id. Made once for each set of fields written.
const QString& Recordset::WriteSql(bool insert) {
    quint64 mask = 0;
    const bool kept = m_fields.size() <= 64;
    for (size_t i = 0; i < m_fields.size() && kept; ++i)
        if (m_dirty[i]) mask |= quint64(1) << i;
    QHash<quint64, QString>& made = insert ? m_insertSql : m_updateSql;
    if (kept)
        if (const auto it = made.constFind(mask); it != made.constEnd()) return *it;
    QStringList columns, marks;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_dirty[i]) continue;
        columns << QuoteIdentifier(m_fields[i].Name) +
                       (insert ? QString() : QStringLiteral(" = ?"));
        marks << QStringLiteral("?");
    }
    const QString table = QuoteIdentifier(m_table);
    QString sql =
        !insert ? QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, columns.join(u", "))
        : columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table, columns.join(u", "), marks.join(u", "));
    return *made.insert(kept ? mask : ~quint64(0), std::move(sql));
}

void Recordset::Update() {
    CheckOpen();
    if (m_editMode == dbEditNone) RaiseDb(dbErrUpdateWithoutEdit, kRecordsetSource);
    if (m_editMode == dbEditInProgress) KeepOnlyChangedFields();
    const bool adding = m_editMode == dbEditAdd;
    QVariantList values;
    values.reserve(qsizetype(m_fields.size()) + 1); // and the row id of an edit
    QStringList written; // an edit's: the columns it writes, and whether they include a key
    bool orderChanged = false;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_dirty[i]) continue;
        values << m_buffer[i];
        if (adding) continue;
        const QString& name = m_fields[i].Name;
        written << name;
        orderChanged = orderChanged || name.compare(m_leadingColumn, Qt::CaseInsensitive) == 0 ||
                       m_indexColumns.contains(name, Qt::CaseInsensitive);
    }
    const bool wasCurrent = KeysetCurrent();
    if (adding) {
        m_connection->Exec(WriteSql(true), values);
        const qint64 rowid = m_connection->LastInsertRowid();
        m_connection->TouchRow(m_tableKey, rowid, Connection::RowChange::Added);
        m_lastModified = rowid;
        if (m_type == dbOpenDynaset) {
            m_keys.PushBack(rowid);
            if (m_at == At::Eof) m_pos = Size();
            KeepKeysetCurrent(wasCurrent);
        } else if (wasCurrent) {
            const qint64 position = PlaceInOrder(rowid);
            if (m_at != At::Bof && m_pos >= position) ++m_pos;
            KeepKeysetCurrent(true);
        }
    } else {
        if (!written.isEmpty())
            WriteRow(m_rowid, std::move(values), std::move(written), orderChanged);
        m_lastModified = m_rowid;
    }
    LeaveEdit();
}

// An edited field set to the value the row already stores is not written: writing it would only
// rewrite the table's and its indexes' pages with the same bytes (a re-sort saves every record,
// most of them with unchanged keys). A value of another storage class is written.
void Recordset::KeepOnlyChangedFields() {
    qsizetype row = Row(m_rowid);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_dirty[i]) continue;
        // A field not read before is read into the cache first.
        if (m_cells[size_t(row) + i].type == kNotRead) CachedValue(int(i), row);
        const Cell& cell = m_cells[size_t(row) + i];
        const QVariant& value = m_buffer[i];
        // Whole numbers and text, the values written most, are compared where they are kept.
        bool same = false;
        if (cell.type == SQLITE_INTEGER)
            same = value.typeId() == QMetaType::LongLong && value.toLongLong() == cell.integer;
        else if (cell.type == SQLITE_TEXT)
            same = value.typeId() == QMetaType::QString &&
                   QStringView(m_text).sliced(cell.integer, cell.length) == value.toString();
        else if (const QVariant stored = Stored(row + qsizetype(i));
                 stored.metaType() == value.metaType())
            same = stored == value;
        if (same) m_dirty[i] = false;
    }
}

// Writes the fields marked in m_dirty of a row by id. A table-type set that holds the row as its
// current record moves it to its new place in the order; any other change of order is followed
// when the set next syncs.
void Recordset::WriteRow(qint64 rowid, QVariantList values, QStringList written,
                         bool orderChanged) {
    const bool wasCurrent = KeysetCurrent();
    const bool cacheCurrent = m_cacheVersion == TableVersion();
    values << rowid;
    m_connection->Exec(WriteSql(false), values);
    if (m_connection->Changes() == 0) RaiseDb(dbErrRecordDeleted, kRecordsetSource);
    m_connection->TouchRow(m_tableKey, rowid, Connection::RowChange::Changed, std::move(written));
    // The cache followed every change until now: it follows this one itself.
    if (cacheCurrent) {
        CacheWrittenRow(rowid, values);
        m_cacheVersion = TableVersion();
    }
    if (m_type == dbOpenTable && orderChanged && wasCurrent && m_at == At::Row &&
        rowid == m_rowid) {
        ResolvePosition();
        m_keys.Erase(m_pos);
        m_pos = PlaceInOrder(m_rowid, m_pos);
        orderChanged = false;
    }
    KeepKeysetCurrent(wasCurrent && !orderChanged);
}

qint64 Recordset::WriteLastModifiedRowid(int index) {
    CheckOpen();
    if (!m_lastModified) RaiseDb(dbErrNoCurrentRecord, kRecordsetSource);
    if (m_editMode != dbEditNone) RaiseDb(dbErrUpdateWithoutEdit, kRecordsetSource);
    const FieldDef& field = m_fields.at(size_t(index));
    const qint64 rowid = *m_lastModified;
    const QVariant value = Coerce(field, rowid);
    m_dirty.assign(m_fields.size(), false);
    m_dirty[size_t(index)] = true;
    try {
        WriteRow(rowid, {value}, {field.Name},
                 field.Name.compare(m_leadingColumn, Qt::CaseInsensitive) == 0 ||
                     m_indexColumns.contains(field.Name, Qt::CaseInsensitive));
    } catch (const Error&) {
        LeaveEdit();
        throw;
    }
    LeaveEdit();
    return rowid;
}

void Recordset::Delete() {
    RequireCurrent();
    LeaveEdit();
    Sync();
    ResolvePosition();
    const bool wasCurrent = KeysetCurrent();
    if (m_deleteSql.isEmpty())
        m_deleteSql = QStringLiteral("DELETE FROM ") + QuoteIdentifier(m_table) +
                      QStringLiteral(" WHERE rowid = ?");
    m_connection->Exec(m_deleteSql, {m_rowid});
    m_connection->TouchRow(m_tableKey, m_rowid, Connection::RowChange::Deleted);
    m_keys.Erase(m_pos);
    if (m_pos < m_sortedCount) --m_sortedCount;
    m_at = At::Deleted;
    KeepKeysetCurrent(wasCurrent);
}

int Recordset::FieldCount() const {
    CheckOpen();
    return int(m_fields.size());
}

int Recordset::FieldIndex(const QString& name) const {
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].Name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    RaiseDb(dbErrItemNotFound, kRecordsetSource);
}

Field Recordset::Fields(int index) {
    CheckOpen();
    if (index < 0 || index >= int(m_fields.size())) RaiseDb(dbErrItemNotFound, kRecordsetSource);
    return Field(shared_from_this(), index);
}

Field Recordset::Fields(const QString& name) {
    CheckOpen();
    return Field(shared_from_this(), FieldIndex(name));
}

const FieldDef& Recordset::FieldInfo(int index) const {
    CheckOpen();
    return m_fields.at(size_t(index));
}

QVariant Recordset::FieldValue(int index) {
    CheckOpen();
    const FieldDef& field = m_fields.at(size_t(index));
    if (m_editMode == dbEditAdd || (m_editMode == dbEditInProgress && m_dirty[size_t(index)]))
        return Present(field, m_buffer[size_t(index)]);
    RequireCurrent();
    qsizetype row = Row(m_rowid);
    return CachedValue(index, row);
}

void Recordset::FieldValues(std::span<const int> indexes, QVariant* values) {
    CheckOpen();
    if (m_editMode != dbEditNone) {
        for (size_t i = 0; i < indexes.size(); ++i)
            values[i] = FieldValue(indexes[i]);
        return;
    }
    RequireCurrent();
    qsizetype row = Row(m_rowid);
    for (size_t i = 0; i < indexes.size(); ++i)
        values[i] = CachedValue(indexes[i], row);
}

QVariant Recordset::CachedValue(int index, qsizetype& row) {
    const FieldDef& field = m_fields.at(size_t(index));
    if (m_cells[size_t(row + index)].type == kNotRead) {
        // A field not read before: from now on the set reads it too, and the current row is
        // read again to a new place in the cache.
        m_readFields |= quint64(1) << index;
        ClearCache();
        row = Row(m_rowid);
    }
    return Present(field, Stored(row + index));
}

void Recordset::SetFieldValue(int index, const QVariant& value) {
    CheckOpen();
    if (m_editMode == dbEditNone) RaiseDb(dbErrUpdateWithoutEdit, kRecordsetSource);
    m_buffer[size_t(index)] = Coerce(m_fields.at(size_t(index)), value);
    m_dirty[size_t(index)] = true;
}

qsizetype Recordset::Row(qint64 rowid) {
    const quint64 version = TableVersion();
    if (version != m_cacheVersion) {
        // Rows changed through record sets are read again; after any other change, all are.
        if (const auto changes = m_connection->ChangesAfter(m_tableKey, m_cacheVersion))
            for (const Connection::RowChange& change : *changes)
                m_cache.remove(change.Rowid);
        else
            ClearCache();
        m_cacheVersion = version;
    }
    auto it = m_cache.constFind(rowid);
    if (it == m_cache.constEnd()) {
        FetchBlock(rowid);
        it = m_cache.constFind(rowid);
        if (it == m_cache.constEnd()) RaiseDb(dbErrRecordDeleted, kRecordsetSource);
    }
    return *it;
}

QVariant Recordset::Stored(qsizetype cell) const {
    const Cell& c = m_cells[size_t(cell)];
    switch (c.type) {
    case SQLITE_INTEGER:
        return QVariant(c.integer);
    case SQLITE_FLOAT:
        return QVariant(c.real);
    case SQLITE_TEXT:
        return QString(m_text.constData() + c.integer, c.length);
    case SQLITE_BLOB:
        return m_blobs[size_t(c.integer)];
    default:
        return QVariant();
    }
}

// A row just written through this set keeps its place in the cache with the values written
// (`values`: those of the fields marked in m_dirty, in field order), so the next edit of the row
// reads nothing again. A row with a value the column may store in another form (see SetCell)
// leaves the cache instead, to be read again when it is next needed.
void Recordset::CacheWrittenRow(qint64 rowid, const QVariantList& values) {
    const auto it = m_cache.constFind(rowid);
    if (it == m_cache.constEnd()) return;
    const qsizetype row = *it;
    qsizetype next = 0;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_dirty[i]) continue;
        Cell& cell = m_cells[size_t(row) + i];
        const QVariant& value = values[next++];
        // A field the set does not read stays unread.
        if (cell.type != kNotRead && !SetCell(cell, m_fields[i], value)) {
            m_cache.remove(rowid);
            return;
        }
    }
}

// A cell made to hold a value written to its field (a value as Coerce gives it), when the column
// stores that value exactly as it was bound: SQLite's affinity converts a text written to a
// numeric column, a whole number to a text or real column, and a real with no fraction to an
// integer. False, with the cell as it was, for any value that may be converted.
bool Recordset::SetCell(Cell& cell, const FieldDef& field, const QVariant& value) {
    const ColumnAffinity affinity = field.Affinity;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        cell.type = 0;
        return true;
    case QMetaType::LongLong:
        if (affinity != ColumnAffinity::None && affinity != ColumnAffinity::Numeric &&
            affinity != ColumnAffinity::Integer)
            return false;
        cell.type = SQLITE_INTEGER;
        cell.integer = value.toLongLong();
        return true;
    case QMetaType::Double: {
        const double real = value.toDouble();
        const bool fraction = std::isfinite(real) && real != std::trunc(real);
        if (affinity != ColumnAffinity::None &&
            !(fraction && (affinity == ColumnAffinity::Numeric || affinity == ColumnAffinity::Real)))
            return false;
        if (!std::isfinite(real)) return false; // SQLite stores no NaN
        cell.type = SQLITE_FLOAT;
        cell.real = real;
        return true;
    }
    case QMetaType::QString: {
        if (affinity != ColumnAffinity::None && affinity != ColumnAffinity::Text) return false;
        const QString text = value.toString();
        // Text that a file in another encoding could not hold as it is, and text past what the
        // cache keeps, are read again instead.
        if (!QStringView(text).isValidUtf16() || text.contains(QChar(0)) ||
            m_text.size() + text.size() > qsizetype(kCacheRows) * 256)
            return false;
        cell.type = SQLITE_TEXT;
        cell.integer = m_text.size();
        cell.length = qint32(text.size());
        m_text.append(text);
        return true;
    }
    default:
        return false;
    }
}

void Recordset::ClearCache() {
    m_cache.clear();
    m_cells.clear();
    m_text.resize(0);
    m_blobs.clear();
}

// Puts a row in its place among the keys, found by halving (a table's: a row added or re-keyed
// through it; a dynaset's: a changed row on a requery), so the set stays current without reading
// its keys again. Returns the row's position.
qint64 Recordset::PlaceInOrder(qint64 rowid, std::optional<qint64> hint) {
    if (m_type == dbOpenDynaset && m_firstOfSql.isEmpty() && !m_orderBy.Sql.isEmpty())
        m_firstOfSql = QStringLiteral("SELECT rowid FROM %1 WHERE rowid IN (?, ?) ORDER BY %2, "
                                      "rowid LIMIT 1")
                           .arg(QuoteIdentifier(m_table), m_orderBy.Sql);
    // An order of plain columns: the row's values are read once, and each row met is compared
    // with them in one lookup. The statement that read them stays on its row, so the lookups
    // share its read of the file.
    std::optional<Connection::Statement> values, before;
    if (m_type == dbOpenDynaset && !m_orderValuesSql.isEmpty()) {
        values.emplace(m_connection->Prepare(m_orderValuesSql));
        values->Bind(1, rowid);
        // A Null compares as unknown, where the sort puts it first: such a row is placed by the
        // sort alone.
        bool comparable = values->Step();
        for (int i = 0; comparable && i < m_orderTerms; ++i)
            comparable = !values->IsNull(i);
        if (comparable) {
            before.emplace(m_connection->Prepare(m_beforeValuesSql));
            for (int i = 0; i < m_orderTerms; ++i)
                before->BindValue(i + 1, values->Value(i));
            before->Bind(m_orderTerms + 1, rowid);
        }
    }
    const auto precedes = [&](qint64 position) {
        const qint64 other = m_keys.At(position);
        if (before) {
            before->Bind(m_orderTerms + 2, other);
            const bool found = before->Step();
            const bool known = found && !before->IsNull(0);
            const bool first = known && before->Int64(0) != 0;
            before->Reset();
            if (!found) return false; // the row is gone: the sort would not put it first either
            if (known) return first;
        }
        if (m_type == dbOpenDynaset) {
            if (m_firstOfSql.isEmpty()) return other < rowid;
            // SQLite orders the two rows itself, by the very list the keys were read in.
            auto statement = m_connection->Prepare(m_firstOfSql, dbErrSyntaxInExpression);
            statement.Bind(1, other);
            statement.Bind(2, rowid);
            statement.Bind(m_orderBy.Params, 3);
            return statement.Step() && statement.Int64(0) == other;
        }
        if (m_indexColumns.isEmpty()) return other < rowid;
        auto statement = m_connection->Prepare(m_precedesSql);
        statement.Bind(1, other);
        statement.Bind(2, rowid);
        return statement.Step();
    };
    // The place is the first position whose key does not precede the row; each comparison at
    // the hint narrows the search as a halving step would.
    qint64 low = 0, high = Size();
    if (hint && *hint >= 0 && *hint <= high) {
        const qint64 at = *hint;
        if (at > 0 && !precedes(at - 1))
            high = at - 1;
        else if (at < high && precedes(at))
            low = at + 1;
        else
            low = high = at;
    } else if (high > 0 && m_type == dbOpenTable && !m_indexColumns.isEmpty()) {
        // Most rows are added at the end: the table's last row in index order is found through
        // the index itself, where comparing the row with the last key reads both rows.
        auto last = m_connection->Prepare(m_lastInIndexSql);
        if (last.Step() && last.Int64(0) == rowid) low = high;
    } else if (high > 0 && precedes(high - 1)) {
        low = high; // most rows are added at the end
    }
    while (low < high) {
        const qint64 mid = low + (high - low) / 2;
        if (precedes(mid))
            low = mid + 1;
        else
            high = mid;
    }
    m_keys.Insert(low, rowid);
    m_sortedCount = Size();
    return low;
}

// Reads the row into the cache. When it is the current row, the rows that follow it in the
// direction the set is being walked come along, so a walk costs one statement per block.
void Recordset::FetchBlock(qint64 rowid) {
    // Rows read again after a change leave their earlier cells behind: the cells count.
    if (m_cells.size() + kBlockRows * m_fields.size() > kCacheRows * m_fields.size()) ClearCache();
    if (m_fetchSql.isEmpty() || m_fetchMask != m_readFields) {
        m_fetchMask = m_readFields;
        m_fetchSql = FetchSql(m_table, m_fields, m_fetchMask, kBlockRows);
        m_fetchOneSql = FetchSql(m_table, m_fields, m_fetchMask, 1);
    }
    const bool current =
        m_at == At::Row && m_pos >= 0 && m_pos < Size() && m_keys.At(m_pos) == rowid;
    // A block only for a walk: a row near the last one read. A row reached by a jump (a seek, a
    // position, a bookmark) comes alone, so an edit here and there reads one row, not a block.
    const bool walking = current && m_lastFetch >= 0 && std::abs(m_pos - m_lastFetch) <= kBlockRows;
    if (current && !walking) m_lastFetch = m_pos;
    auto statement = m_connection->Prepare(walking ? m_fetchSql : m_fetchOneSql);
    if (walking) {
        // Backward when the row lies just before the last block: a walk towards the start.
        const bool backward = m_pos < m_lastFetch && m_lastFetch - m_pos <= kBlockRows;
        const qint64 first = backward ? std::max<qint64>(m_pos - kBlockRows + 1, 0) : m_pos;
        const qint64 last = std::min<qint64>(first + kBlockRows, Size());
        int bound = 0;
        for (qint64 p = first; p < last; ++p)
            if (const qint64 key = m_keys.At(p); !m_cache.contains(key))
                statement.Bind(++bound, key);
        m_lastFetch = m_pos;
    } else {
        statement.Bind(1, rowid);
    }
    while (statement.Step()) {
        m_cache.insert(statement.Int64(0), qsizetype(m_cells.size()));
        int column = 0;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            Cell& cell = m_cells.emplace_back();
            if (!InMask(m_fetchMask, i)) {
                cell.type = kNotRead;
                continue;
            }
            cell.type = statement.Type(++column);
            switch (cell.type) {
            case SQLITE_INTEGER:
                cell.integer = statement.Int64(column);
                break;
            case SQLITE_FLOAT:
                cell.real = statement.Double(column);
                break;
            case SQLITE_TEXT: {
                const QStringView text = statement.Text(column);
                cell.integer = m_text.size();
                cell.length = qint32(text.size());
                m_text.append(text);
                break;
            }
            case SQLITE_BLOB:
                cell.integer = qint64(m_blobs.size());
                m_blobs.push_back(statement.Column(column).toByteArray());
                break;
            default:
                cell.type = 0;
                break;
            }
        }
    }
}

bool Recordset::RowExists(qint64 rowid) {
    if (m_existsSql.isEmpty())
        m_existsSql = QStringLiteral("SELECT 1 FROM ") + QuoteIdentifier(m_table) +
                      QStringLiteral(" WHERE rowid = ?");
    auto statement = m_connection->Prepare(m_existsSql);
    statement.Bind(1, rowid);
    return statement.Step();
}

void Recordset::Requery() {
    CheckOpen();
    LeaveEdit();
    if (!FollowChanges()) {
        ClearCache();
        BuildKeyset();
    }
    GoTo(0);
}

void Recordset::ReadAll(std::span<const int> indexes,
                        const std::function<void(qint64 position, QVariant* values)>& row) {
    Pass pass = ReadAll(indexes);
    std::vector<QVariant> values(indexes.size());
    while (pass.Next()) {
        for (size_t i = 0; i < indexes.size(); ++i)
            values[i] = pass.Value(i);
        row(pass.Position(), values.data());
    }
}

Recordset::Pass Recordset::ReadAll(std::span<const int> indexes) {
    CheckOpen();
    Sync();
    const std::vector<qint64> keys = m_keys.ToVector();
    QStringList columns{QStringLiteral("rowid")};
    for (const int index : indexes)
        columns << QuoteIdentifier(m_fields.at(size_t(index)).Name);
    // One pass over the table in row-id order, over the ids the set holds.
    auto statement = m_connection->Prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid")
            .arg(columns.join(u", "), QuoteIdentifier(m_table)));
    return Pass(*this, indexes, std::move(statement), keys);
}

Recordset::Pass::Pass(const Recordset& set, std::span<const int> indexes,
                      Connection::Statement statement, const std::vector<qint64>& keys)
    : m_set(set), m_indexes(indexes), m_statement(std::move(statement)) {
    if (keys.empty()) {
        // No row lies between 1 and 0.
        m_statement.Bind(1, qint64(1));
        m_statement.Bind(2, qint64(0));
        return;
    }
    const auto [lowest, highest] = std::minmax_element(keys.cbegin(), keys.cend());
    m_statement.Bind(1, *lowest);
    m_statement.Bind(2, *highest);
    m_firstKey = *lowest;
    // From the last position back, so that a row id held twice keeps its first position.
    // Row ids may be negative: their distances are taken without sign.
    if (const quint64 span = quint64(*highest) - quint64(*lowest); span < 4 * keys.size() + 1024) {
        m_places.assign(size_t(span) + 1, -1);
        for (size_t position = keys.size(); position-- > 0;)
            m_places[size_t(quint64(keys[position]) - quint64(m_firstKey))] = qint64(position);
    } else {
        m_sparsePlaces.reserve(qsizetype(keys.size()));
        for (size_t position = keys.size(); position-- > 0;)
            m_sparsePlaces.insert(keys[position], qint64(position));
    }
}

qint64 Recordset::Pass::PlaceOf(qint64 rowid) const {
    if (m_places.empty()) return m_sparsePlaces.value(rowid, -1);
    const quint64 offset = quint64(rowid) - quint64(m_firstKey);
    return offset < m_places.size() ? m_places[size_t(offset)] : -1;
}

bool Recordset::Pass::Next() {
    while (m_statement.Step()) {
        if (const qint64 place = PlaceOf(m_statement.Int64(0)); place >= 0) {
            m_position = place;
            return true;
        }
    }
    return false;
}

const FieldDef& Recordset::Pass::FieldOf(size_t i) const {
    return m_set.m_fields[size_t(m_indexes[i])];
}

QVariant Recordset::Pass::Value(size_t i) const {
    const int column = int(i) + 1;
    return Present(FieldOf(i), m_statement.Type(column) == SQLITE_TEXT
                                   ? QVariant(m_statement.Utf8Text(column))
                                   : m_statement.Column(column));
}

QString Recordset::Pass::Text(size_t i) const {
    if (QByteArrayView text; StoredText(i, text)) return QString::fromUtf8(text);
    return Value(i).toString();
}

bool Recordset::Pass::StoredText(size_t i, QByteArrayView& text) const {
    const int column = int(i) + 1;
    return m_statement.Type(column) == SQLITE_TEXT && ShowsTextAsStored(FieldOf(i)) &&
           m_statement.DecodableUtf8(column, text);
}

qint64 Recordset::Pass::Integer(size_t i) const {
    const int column = int(i) + 1;
    if (m_statement.Type(column) == SQLITE_INTEGER)
        if (const auto shown = ShownInteger(FieldOf(i), m_statement.Int64(column))) return *shown;
    return Value(i).toLongLong();
}

std::vector<std::pair<QByteArray, QVariant>> Recordset::BookmarksWithField(const QString& name) {
    CheckOpen();
    const int index = FieldIndex(name);
    std::vector<std::pair<QByteArray, QVariant>> order(static_cast<size_t>(Size()));
    ReadAll(std::span(&index, 1), [&](qint64 position, QVariant* values) {
        order[size_t(position)] = {EncodeRowid(m_keys.At(position)), std::move(values[0])};
    });
    // A row deleted through another record set has no bookmark here.
    std::erase_if(order, [](const auto& record) { return record.first.isEmpty(); });
    return order;
}

void Recordset::Close() {
    CheckOpen();
    m_closed = true;
    m_keys.Clear();
    ClearCache();
    LeaveEdit();
}

} // namespace platform::db
