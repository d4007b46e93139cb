// The Jet reader over libmdb. libmdb finds tables, columns, data pages and rows; the field
// values are decoded here from the row bytes, with every offset checked, because libmdb's own
// value conversion cannot tell Null from empty text, cuts long memos at its buffer size and
// turns characters outside the 16-bit range into "?".
#include "platform/jet/JetDatabase.h"

#include "platform/db/DbErrors.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <cstring>
#include <deque>
#include <mdbtools.h>
#include <vector>

namespace platform {

namespace {

const QString kMdbJetDatabaseSource = QStringLiteral("Jet");

constexpr int kRowOffsetMask = 0x1fff;
constexpr quint32 kLongValueInline = 0x80000000u;
constexpr quint32 kLongValueOnePage = 0x40000000u;
constexpr quint32 kLongValueFlags = 0xc0000000u;
constexpr int kLongValueHeader = 12;

quint32 le32(const unsigned char* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

qint64 le64(const unsigned char* p) {
    return qint64(quint64(le32(p)) | quint64(le32(p + 4)) << 32);
}

template <typename T> T readRaw(const unsigned char* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

[[noreturn]] void raiseDamaged(const QString& path, const QString& what) {
    Raise(db::dbErrNotADatabase, kMdbJetDatabaseSource,
          QStringLiteral("The database '%1' is damaged: %2.").arg(path, what));
}

// Checks the file before libmdb sees it: a Jet header and a whole number of pages.
void checkJetFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        Raise(db::dbErrFileNotFound, kMdbJetDatabaseSource,
              QStringLiteral("The file '%1' was not found.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Raise(db::dbErrCannotOpenFile, kMdbJetDatabaseSource,
              QStringLiteral("The file '%1' cannot be read: %2.").arg(path, file.errorString()));
    const QByteArray head = file.read(0x18);
    const bool jet = head.size() == 0x18 && head.startsWith(QByteArray("\x00\x01\x00\x00", 4)) &&
                     (head.mid(4, 16) == QByteArray("Standard Jet DB\0", 16) ||
                      head.mid(4, 16) == QByteArray("Standard ACE DB\0", 16));
    if (!jet)
        Raise(db::dbErrUnrecognizedFormat, kMdbJetDatabaseSource,
              QStringLiteral("The file '%1' is not a Jet database.").arg(path));
    const quint32 version = le32(reinterpret_cast<const unsigned char*>(head.constData()) + 0x14);
    const qint64 pageSize = version == MDB_VER_JET3 ? 2048 : 4096;
    if (file.size() < 3 * pageSize || file.size() % pageSize != 0)
        raiseDamaged(path, QStringLiteral("the file is cut short"));
}

// The open file: libmdb's handle and the catalog entries of its tables, shared by the database
// and every walk over one of its tables.
struct JetFile {
    QString path;
    qint64 size = 0;
    MdbHandle* mdb = nullptr;
    std::deque<MdbCatalogEntry> entries; // stable addresses: table definitions point into it

    ~JetFile() {
        if (mdb) mdb_close(mdb);
    }
    MdbCatalogEntry& AddEntry(const QByteArray& name, quint32 tablePage) {
        MdbCatalogEntry& entry = entries.emplace_back();
        entry.mdb = mdb;
        qstrncpy(entry.object_name, name.constData(), sizeof entry.object_name);
        entry.object_type = MDB_TABLE;
        entry.table_pg = tablePage;
        return entry;
    }
};

struct TableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};

class MdbRecordset : public JetRecordset {
public:
    MdbRecordset(std::shared_ptr<JetFile> file, std::unique_ptr<MdbTableDef, TableFreer> table,
                 QString name, QList<JetColumn> columns)
        : JetRecordset(std::move(name), std::move(columns)), m_file(std::move(file)),
          m_mdb(m_file->mdb), m_table(std::move(table)) {}

protected:
    bool FetchRow(QList<JetValue>& values) override;

private:
    JetValue decode(const MdbColumn& column, const MdbField& field);
    QByteArray longValue(const unsigned char* header, int size);
    QString text(const QByteArray& bytes) const;
    [[noreturn]] void damaged(const QString& what) const {
        raiseDamaged(m_file->path, QStringLiteral("%1 in the table '%2'").arg(what, TableName()));
    }

    std::shared_ptr<JetFile> m_file;
    MdbHandle* m_mdb;
    std::unique_ptr<MdbTableDef, TableFreer> m_table;
    bool m_started = false;
    quint64 m_delivered = 0;
};

bool MdbRecordset::FetchRow(QList<JetValue>& values) {
    MdbHandle* mdb = m_mdb;
    MdbTableDef* table = m_table.get();
    // Another walk over the same file may have read other pages meanwhile.
    if (m_started && table->cur_phys_pg && !mdb_read_pg(mdb, table->cur_phys_pg))
        damaged(QStringLiteral("a data page cannot be read"));
    m_started = true;
    if (!mdb_fetch_row(table)) {
        // libmdb ends the walk quietly when a data page cannot be read; the row count kept in
        // the table's definition tells a short walk from a whole one.
        if (m_delivered < table->num_rows) damaged(QStringLiteral("rows are missing"));
        return false;
    }
    ++m_delivered;

    // mdb_fetch_row leaves the row's page in pg_buf and cur_row one past the row. Its own
    // crack cannot be read back with Null apart from empty text, so the row is cracked again.
    int start = 0;
    size_t size = 0;
    if (table->cur_row == 0 || mdb_find_row(mdb, int(table->cur_row) - 1, &start, &size) != 0)
        damaged(QStringLiteral("a row cannot be found"));
    start &= kRowOffsetMask;
    const int columnCount = int(table->num_cols);
    std::vector<MdbField> fields(std::max(columnCount, 1));
    const int cracked = mdb_crack_row(table, start, size, fields.data());
    if (cracked < 0) damaged(QStringLiteral("a row cannot be read"));

    values = QList<JetValue>(columnCount);
    for (int i = 0; i < std::min(cracked, columnCount); ++i) {
        const MdbField& field = fields[size_t(i)];
        if (field.colnum < 0 || field.colnum >= columnCount)
            damaged(QStringLiteral("a row names a column the table does not have"));
        const auto* column =
            static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, guint(field.colnum)));
        values[field.colnum] = decode(*column, field);
    }
    return true;
}

JetValue MdbRecordset::decode(const MdbColumn& column, const MdbField& field) {
    // A Boolean is held in the row's null mask: a set bit is True.
    if (column.col_type == MDB_BOOL) return JetValue::OfBoolean(!field.is_null);
    if (field.is_null) return JetValue::Null();

    const int pageSize = int(m_mdb->fmt->pg_size);
    if (field.start < 0 || field.siz < 0 || field.start > pageSize ||
        field.siz > pageSize - field.start)
        damaged(QStringLiteral("a field lies outside its page"));
    const unsigned char* p = m_mdb->pg_buf + field.start;
    const auto need = [&](int bytes) {
        if (field.siz < bytes) damaged(QStringLiteral("a field is too short"));
    };
    const auto bytes = [&] { return QByteArray(reinterpret_cast<const char*>(p), field.siz); };

    switch (column.col_type) {
    case MDB_BYTE:
        need(1);
        return JetValue::OfInteger(p[0]);
    case MDB_INT:
        need(2);
        return JetValue::OfInteger(readRaw<qint16>(p));
    case MDB_LONGINT:
    case MDB_COMPLEX:
        need(4);
        return JetValue::OfInteger(readRaw<qint32>(p));
    case MDB_MONEY:
        need(8);
        return JetValue::OfNumber(double(le64(p)) / 10000.0);
    case MDB_FLOAT:
        need(4);
        return JetValue::OfNumber(readRaw<float>(p));
    case MDB_DOUBLE:
        need(8);
        return JetValue::OfNumber(readRaw<double>(p));
    case MDB_DATETIME:
        need(8);
        return JetValue::OfDate(readRaw<double>(p));
    case MDB_TEXT:
        return JetValue::OfText(text(bytes()));
    case MDB_MEMO:
        return JetValue::OfText(text(longValue(p, field.siz)));
    case MDB_OLE:
        return JetValue::OfBinary(longValue(p, field.siz));
    case MDB_REPID: {
        need(16);
        char* guid = mdb_uuid_to_string(m_mdb->pg_buf, field.start);
        const QString result = QString::fromLatin1(guid);
        g_free(guid);
        return JetValue::OfText(result);
    }
    case MDB_NUMERIC: {
        need(17);
        char* number = mdb_numeric_to_string(m_mdb, field.start, column.col_scale, column.col_prec);
        bool ok = false;
        const double value = QString::fromLatin1(number).toDouble(&ok);
        g_free(number);
        if (!ok) damaged(QStringLiteral("a decimal field cannot be read"));
        return JetValue::OfNumber(value);
    }
    default:
        return JetValue::OfBinary(bytes());
    }
}

// A memo or OLE value: held in the row itself, on one other page, or on a chain of pages.
QByteArray MdbRecordset::longValue(const unsigned char* header, int size) {
    if (size < kLongValueHeader) damaged(QStringLiteral("a long value is too short"));
    const quint32 word = le32(header);
    const qint64 length = word & ~kLongValueFlags;
    if (length > m_file->size) damaged(QStringLiteral("a long value is longer than the file"));

    if (word & kLongValueInline) {
        if (length > size - kLongValueHeader) damaged(QStringLiteral("a long value is cut short"));
        return QByteArray(reinterpret_cast<const char*>(header + kLongValueHeader), length);
    }
    if ((word & kLongValueFlags) != 0 && (word & kLongValueFlags) != kLongValueOnePage)
        damaged(QStringLiteral("a long value has an unknown form"));
    const bool onePage = word & kLongValueOnePage;

    QByteArray result;
    result.reserve(length);
    QSet<quint32> seen;
    quint32 pageRow = le32(header + 4);
    while (result.size() < length) {
        if (pageRow == 0 || seen.contains(pageRow))
            damaged(QStringLiteral("a long value's page chain is broken"));
        seen.insert(pageRow);
        void* buffer = nullptr;
        int offset = 0;
        size_t chunk = 0;
        if (mdb_find_pg_row(m_mdb, int(pageRow), &buffer, &offset, &chunk) != 0)
            damaged(QStringLiteral("a long value's page cannot be read"));
        const auto* data = static_cast<const unsigned char*>(buffer) + offset;
        if (onePage) {
            if (qint64(chunk) < length) damaged(QStringLiteral("a long value is cut short"));
            return QByteArray(reinterpret_cast<const char*>(data), length);
        }
        if (chunk <= 4) damaged(QStringLiteral("a long value's page is empty"));
        pageRow = le32(data);
        const qint64 take = std::min<qint64>(qint64(chunk) - 4, length - result.size());
        result.append(reinterpret_cast<const char*>(data + 4), take);
    }
    return result;
}

// Jet 3 stores text in the database's code page; Jet 4 and later in UTF-16, or in the
// compressed form that starts with FF FE and switches between one byte per character
// (Latin-1) and two at every 00 byte.
QString MdbRecordset::text(const QByteArray& bytes) const {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (m_mdb->f->jet_version == MDB_VER_JET3) {
        const int codePage = m_mdb->f->code_page;
        if (codePage != 0 && codePage != 1252) {
            QStringDecoder decoder(QStringLiteral("windows-%1").arg(codePage).toLatin1());
            if (decoder.isValid()) return decoder(bytes);
        }
        return FromWindows1252(bytes);
    }
    QString result;
    if (n >= 2 && b[0] == 0xff && b[1] == 0xfe) {
        result.reserve(n);
        bool compressed = true;
        for (qsizetype i = 2; i < n;) {
            if (b[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                result.append(QChar(b[i++]));
            } else if (i + 1 < n) {
                result.append(QChar(char16_t(b[i] | b[i + 1] << 8)));
                i += 2;
            } else {
                break;
            }
        }
        return result;
    }
    result.resize(n / 2);
    for (qsizetype i = 0; i + 1 < n; i += 2)
        result[i / 2] = QChar(char16_t(b[i] | b[i + 1] << 8));
    return result;
}

// Jet's object types and the flags of its system and hidden objects.
constexpr int kObjectTypeMask = 0x7f;
constexpr quint32 kSystemObjectFlags = 0x80000002u;
constexpr quint32 kObjectPageMask = 0x00ffffffu;
constexpr quint32 kObjectListPage = 2;

class MdbJetDatabase : public JetDatabase {
public:
    explicit MdbJetDatabase(const QString& path);

    QString Name() const override { return m_file->path; }
    QStringList TableNames() const override;
    std::unique_ptr<JetRecordset> OpenTable(const QString& table) const override;

private:
    std::unique_ptr<JetRecordset> open(MdbCatalogEntry& entry) const;

    std::shared_ptr<JetFile> m_file;
    QList<MdbCatalogEntry*> m_tables; // the user tables
};

// The list of tables is read from the object table by the same row reader as every other
// table: libmdb's own catalog reader also decodes every object's properties, and loops without
// end on some damaged files.
MdbJetDatabase::MdbJetDatabase(const QString& path) : m_file(std::make_shared<JetFile>()) {
    checkJetFile(path);
    m_file->path = path;
    m_file->size = QFileInfo(path).size();
    m_file->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!m_file->mdb)
        Raise(db::dbErrUnrecognizedFormat, kMdbJetDatabaseSource,
              QStringLiteral("The file '%1' is not a Jet database.").arg(path));

    const auto objects = open(m_file->AddEntry("MSysObjects", kObjectListPage));
    const int id = objects->FieldIndex(u"Id");
    const int name = objects->FieldIndex(u"Name");
    const int type = objects->FieldIndex(u"Type");
    const int flags = objects->FieldIndex(u"Flags");
    if (id < 0 || name < 0 || type < 0 || flags < 0)
        raiseDamaged(path, QStringLiteral("its list of tables cannot be read"));
    for (; !objects->AtEnd(); objects->MoveNext()) {
        const JetValue& typeValue = objects->Field(type);
        const JetValue& nameValue = objects->Field(name);
        if (typeValue.GetKind() != JetValue::Kind::Integer ||
            nameValue.GetKind() != JetValue::Kind::Text ||
            objects->Field(id).GetKind() != JetValue::Kind::Integer)
            continue;
        const quint32 objectFlags = objects->Field(flags).GetKind() == JetValue::Kind::Integer
                                        ? quint32(objects->Field(flags).ToLong())
                                        : 0;
        if ((typeValue.ToLong() & kObjectTypeMask) != MDB_TABLE ||
            (objectFlags & kSystemObjectFlags) != 0)
            continue;
        m_tables.append(&m_file->AddEntry(nameValue.ToText().toUtf8(),
                                          quint32(objects->Field(id).ToLong()) & kObjectPageMask));
    }
}

QStringList MdbJetDatabase::TableNames() const {
    QStringList names;
    for (const MdbCatalogEntry* entry : m_tables)
        names.append(QString::fromUtf8(entry->object_name));
    return names;
}

std::unique_ptr<JetRecordset> MdbJetDatabase::OpenTable(const QString& table) const {
    for (MdbCatalogEntry* entry : m_tables)
        if (TextEquals(QString::fromUtf8(entry->object_name), table)) return open(*entry);
    RaiseTableNotFound(table);
}

std::unique_ptr<JetRecordset> MdbJetDatabase::open(MdbCatalogEntry& entry) const {
    const QString name = QString::fromUtf8(entry.object_name);
    std::unique_ptr<MdbTableDef, TableFreer> def(mdb_read_table(&entry));
    // libmdb finds the table's data pages through its usage map without checking the map: an
    // empty one is not copied at all, and one longer than a page cannot be a map.
    const bool usableMap = def && def->usage_map && def->map_sz >= 1 &&
                           def->map_sz <= size_t(m_file->mdb->fmt->pg_size);
    if (!usableMap || !mdb_read_columns(def.get()))
        raiseDamaged(m_file->path,
                     QStringLiteral("the definition of the table '%1' cannot be read").arg(name));
    QList<JetColumn> columns;
    const bool jet3 = m_file->mdb->f->jet_version == MDB_VER_JET3;
    for (guint i = 0; i < def->num_cols; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(def->columns, i));
        // Jet 4 and later give a text column's size in bytes of UTF-16.
        const bool wide = column->col_type == MDB_TEXT && !jet3;
        columns.append({QString::fromUtf8(column->name), JetType(column->col_type),
                        wide ? column->col_size / 2 : column->col_size});
    }
    mdb_rewind_table(def.get());
    return std::make_unique<MdbRecordset>(m_file, std::move(def), name, columns);
}

} // namespace

std::shared_ptr<JetDatabase> OpenJetDatabase(const QString& path) {
    return std::make_shared<MdbJetDatabase>(path);
}

} // namespace platform
