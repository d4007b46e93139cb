#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/FieldDef.h"
#include "platform/db/JetSql.h"
#include "platform/db/KeyList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform::db {

class Database;
struct TableSchema;

enum RecordsetTypeEnum : int {
    dbOpenDefault = 0, // a table name opens as a table, an SQL text as a dynaset
    dbOpenTable = 1,
    dbOpenDynaset = 2,
};

enum EditModeEnum : int {
    dbEditNone = 0,
    dbEditInProgress = 1,
    dbEditAdd = 2,
};

// A set of records with a current record.
//
// A dynaset is keyset-driven: opening it runs its query once for the ordered row ids, and rows
// are fetched by id when a field is read, with the rows that follow in the set's order (a small
// cache serves the reads that follow). It shows the rows added through it (at its end), passes
// over the rows deleted through it, and keeps its order until Requery. A table-type record set
// shows a whole table, live, in the order of its current index; it seeks on that index.
//
// Values are QVariant: a null QVariant is Null, an empty text is a text. Bookmarks are opaque
// bytes (see Bookmark.h for their text form). After Close every member raises 3420.
class Recordset : public std::enable_shared_from_this<Recordset> {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    int Type() const { return m_type; }
    const QString& Name() const { return m_source; }

    // Before the first record / after the last; both when there is no record. (`EOF` is a macro
    // of the C library, hence the underscore.)
    bool BOF();
    bool EOF_();
    void MoveFirst();
    void MoveLast(int options = 0);
    void MoveNext();
    void MovePrevious();
    void Move(qint64 rows);

    // The exact number of records (dynasets count the rows added and deleted through them).
    qint64 RecordCount();
    // Position of the current record from 0; -1 when there is none.
    qint64 AbsolutePosition();
    void SetAbsolutePosition(qint64 position);

    QByteArray Bookmark();
    void SetBookmark(const QByteArray& bookmark);
    QByteArray LastModified() const;

    // Dynaset: moves to the first, last, next or previous record meeting a criterion such as
    // "[Record] = 17" or "[Sort Key] >= 'abc'"; NoMatch tells when there is none (the current
    // record then stays).
    void FindFirst(const QString& criteria);
    void FindLast(const QString& criteria);
    void FindNext(const QString& criteria);
    void FindPrevious(const QString& criteria);
    bool NoMatch() const;

    // Table type: the current index by name, and a seek on it with "=", "<", "<=", ">" or
    // ">=" and one value per leading index column (fewer than the index has is a partial key).
    QString Index() const;
    void SetIndex(const QString& name);
    void Seek(const QString& comparison, const QVariantList& keys);

    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const;
    // For a run of records added inside the caller's transaction: writes the row id of the
    // record last added or changed through this set into one of its fields (a record numbered by
    // its counter), as SetBookmark, Edit, setting the field and Update would, but without moving
    // the current record or reading the row. Returns the row id.
    qint64 WriteLastModifiedRowid(int index);

    int FieldCount() const;
    Field Fields(int index);
    Field Fields(const QString& name);

    void Requery();
    void Close();

    // Every record's bookmark in the set's order with the value of one field, read in one
    // statement rather than record by record (for a walk that takes the order once).
    std::vector<std::pair<QByteArray, QVariant>> BookmarksWithField(const QString& name);
    // Calls `row` with the values of fields `indexes` (as FieldValues answers them) of every
    // record of the set and its position in the set's order, read in one statement rather than
    // record by record (for a run over the whole set). The records come in the table's order;
    // `row` may move the values away. A row deleted through another record set is passed over.
    void ReadAll(std::span<const int> indexes,
                 const std::function<void(qint64 position, QVariant* values)>& row);

    // The same pass with the fields read as the reader needs them: Next steps to each record
    // (in the table's order) and the record's fields are then read from the statement itself,
    // text decoded once and no value made for a field read as a number. The set must not change
    // while the pass lasts.
    class Pass {
    public:
        // False after the last record.
        bool Next();
        // The record's position in the set's order.
        qint64 Position() const { return m_position; }
        // Field indexes[i] as FieldValues answers it, and the same value as text and as a whole
        // number (QVariant's toString and toLongLong of that value).
        QVariant Value(size_t i) const;
        QString Text(size_t i) const;
        qint64 Integer(size_t i) const;
        // The field's text in the UTF-8 form it is stored in (valid until the next step), when
        // Text answers it decoded as it is: a text in a field of text, stored as UTF-8 that
        // decodes as the per-record read decodes it. False otherwise.
        bool StoredText(size_t i, QByteArrayView& text) const;

    private:
        friend class Recordset;
        Pass(const Recordset& set, std::span<const int> indexes, Connection::Statement statement,
             const std::vector<qint64>& keys);
        const FieldDef& FieldOf(size_t i) const;
        // The position of a row id in the set's order; -1 for an id the set does not hold.
        qint64 PlaceOf(qint64 rowid) const;

        const Recordset& m_set;
        std::span<const int> m_indexes;
        Connection::Statement m_statement;
        // The positions by row id: by its distance from the lowest one when the ids lie close
        // together (as a table's mostly do), in a hash otherwise.
        qint64 m_firstKey = 0;
        std::vector<qint64> m_places;
        QHash<qint64, qint64> m_sparsePlaces;
        qint64 m_position = -1;
    };
    // `indexes` must outlive the pass.
    Pass ReadAll(std::span<const int> indexes);

    // Field access, for Field.
    const FieldDef& FieldInfo(int index) const;
    QVariant FieldValue(int index);
    // Several fields of the current record at once, as FieldValue answers each: values[i] is
    // field indexes[i]. The record is looked up once for all of them.
    void FieldValues(std::span<const int> indexes, QVariant* values);
    void SetFieldValue(int index, const QVariant& value);

private:
    friend class Database;
    enum class At { Bof, Eof, Row, Deleted };
    enum class Direction { First, Last, Next, Previous };

    Recordset(std::shared_ptr<Connection> connection, int type, QString source);
    static std::shared_ptr<Recordset> OpenTable(std::shared_ptr<Connection> connection,
                                                const TableSchema& schema);
    static std::shared_ptr<Recordset> OpenDynaset(std::shared_ptr<Connection> connection,
                                                  const SelectQuery& query, const QString& source);

    void CheckOpen() const;
    void RequireCurrent();
    void LeaveEdit();
    void WriteRow(qint64 rowid, QVariantList values, QStringList written, bool orderChanged);
    void BuildKeyset();
    bool FollowChanges();
    bool Matches(qint64 rowid);
    void Sync();
    void Follow(const Connection::RowChange& change);
    void ResolvePosition();
    qint64 PositionOf(qint64 rowid) { return m_keys.PositionOf(rowid); }
    // `hint`: where the row is likely to belong (its place before a change).
    qint64 PlaceInOrder(qint64 rowid, std::optional<qint64> hint = std::nullopt);
    void GoTo(qint64 position);
    qint64 Size() const { return m_keys.Size(); }
    quint64 TableVersion() const;
    // The first cell of the row (see m_cells), read when it is not at hand.
    qsizetype Row(qint64 rowid);
    // A cell's value in stored form.
    QVariant Stored(qsizetype cell) const;
    // Field `index` of the current row, which starts at cell `row` of the cache.
    QVariant CachedValue(int index, qsizetype& row);
    void ClearCache();
    void FetchBlock(qint64 rowid);
    void CacheWrittenRow(qint64 rowid, const QVariantList& values);
    bool RowExists(qint64 rowid);
    bool KeysetCurrent() const;
    void KeepKeysetCurrent(bool wasCurrent);
    void Find(Direction direction, const QString& criteria);
    std::optional<qint64> FindByLeadingKey(const SqlText& criteria);
    int FieldIndex(const QString& name) const;
    const QString& WriteSql(bool insert);
    void KeepOnlyChangedFields();

    std::shared_ptr<Connection> m_connection;
    int m_type;
    QString m_source;
    QString m_table;
    QString m_tableKey; // the table's name folded, as the connection keeps its versions
    std::vector<FieldDef> m_fields;
    // The fields read so far, one bit each: rows are read with these only, so a walk that shows
    // a few fields does not read them all. An edit reads every field.
    quint64 m_readFields = 0;
    quint64 m_fetchMask = 0;
    QString m_fetchSql; // the fields of m_fetchMask of the rows whose ids are bound, row id first
    QString m_fetchOneSql; // the same for one row
    SqlText m_where;
    SqlText m_orderBy;
    QString m_leadingColumn;
    QString m_indexName;
    QStringList m_indexColumns;
    QString m_precedesSql;             // whether row ?1 comes before row ?2 in the index's order
    QString m_lastInIndexSql;          // the table's last row in the index's order
    std::vector<FieldDef> m_indexDefs; // the index's fields, as keys are coerced to them
    QHash<int, QString> m_seekSql; // a seek's statement by its comparison and key count

    KeyList m_keys;
    qint64 m_sortedCount = 0;  // keys in query order; rows added through a dynaset follow
    quint64 m_keysVersion = 0; // the table version the keys are known to be in order for
    // Dynaset: the table version the keys were the query's exact result at, before the changes
    // made through the set since; and whether a row's membership and place depend on its own
    // values alone, so a requery can follow the changed rows instead of reading every key.
    quint64 m_queryVersion = 0;
    bool m_rowLocal = false;
    QString m_matchSql;   // whether row ? meets the set's condition
    QString m_firstOfSql; // which of rows ? and ? comes first in the set's order
    // An order of plain columns in ascending order: their values in row ?, and whether row ?N+2
    // comes before the row whose values are ?1..?N and whose id is ?N+1 (Null when unknown).
    QString m_orderValuesSql;
    QString m_beforeValuesSql;
    int m_orderTerms = 0;

    At m_at = At::Eof;
    qint64 m_pos = -1; // index into m_keys; -2 while unknown (after a table seek)
    qint64 m_rowid = 0;

    // Rows as stored: each row read is a run of one cell per field, found by its row id. Text is
    // kept in one buffer and becomes a value of its own, in its field's type, only when a field
    // is read. A cell takes sixteen bytes: a pane's fill reads hundreds of cached rows.
    struct Cell {
        qint32 type = 0;   // SQLite's storage class; 0 for none (Null)
        qint32 length = 0; // a text's length
        union {
            qint64 integer = 0; // an integer; a text's offset in m_text; a blob's index in m_blobs
            double real;
        };
    };
    bool SetCell(Cell& cell, const FieldDef& field, const QVariant& value);
    QHash<qint64, qsizetype> m_cache;
    std::vector<Cell> m_cells;
    QString m_text;
    std::vector<QByteArray> m_blobs;
    quint64 m_cacheVersion = 0;
    qint64 m_lastFetch = -1; // the position the last block was fetched for
    mutable quint64 m_seenCounter = ~quint64(0);
    mutable quint64 m_seenVersion = 0;

    QHash<quint64, QString> m_insertSql; // by the fields written, one bit each
    QHash<quint64, QString> m_updateSql;
    QString m_deleteSql;
    QString m_existsSql; // whether row ? is in the table
    int m_editMode = dbEditNone;
    std::vector<QVariant> m_buffer; // an edit: the fields set since Edit; an add: every field
    std::vector<bool> m_dirty;
    std::optional<qint64> m_lastModified;
    bool m_noMatch = false;
    bool m_closed = false;
};

} // namespace platform::db
