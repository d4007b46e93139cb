#include "platform/db/Connection.h"

#include "platform/db/DbErrors.h"
#include "platform/runtime/Strings.h"
#include "platform/db/JournalVfs.h"
#include "platform/runtime/DateSerial.h"
#include "platform/runtime/Like.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

namespace {

// The program uses each connection on one thread only (its main thread), so SQLite's own lock
// around every call on a connection is left out.
constexpr int kOneThread = SQLITE_OPEN_NOMUTEX;

// The registry and the collations are never destroyed: a database still open while the
// program's static objects are destroyed closes through them.
QHash<QString, std::weak_ptr<Connection>>& Registry() {
    static auto* registry = new QHash<QString, std::weak_ptr<Connection>>;
    return *registry;
}

QHash<QString, CollationFunction>& Collations() {
    static auto* collations = new QHash<QString, CollationFunction>{
        {TextCollationName.toString(), CompareTextNoCase},
        {KeyCollationName.toString(), PlaceholderKeyCompare},
    };
    return *collations;
}

QStringView ValueView(sqlite3_value* value) {
    const void* data = sqlite3_value_text16(value);
    return QStringView(static_cast<const char16_t*>(data), sqlite3_value_bytes16(value) / 2);
}

// The pattern operator: `text LIKE pattern` reaches SQLite as like(pattern, text). Letter case is
// ignored, as everywhere in the engine's text comparisons. A statement's constant pattern is
// compiled once and kept with the statement for the rows after.
void LikeFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    try {
        if (const auto* kept = static_cast<const LikePattern*>(sqlite3_get_auxdata(context, 0))) {
            sqlite3_result_int(context, kept->Matches(ValueView(argv[1])) ? 1 : 0);
            return;
        }
        auto* pattern = new LikePattern(ValueView(argv[0]), Compare::Text);
        sqlite3_result_int(context, pattern->Matches(ValueView(argv[1])) ? 1 : 0);
        // SQLite may drop the pattern at once, so it is not used after this.
        sqlite3_set_auxdata(context, 0, pattern,
                            [](void* kept) { delete static_cast<LikePattern*>(kept); });
    } catch (const Error& error) {
        static_cast<Connection*>(sqlite3_user_data(context))->SetCallbackError(error);
        sqlite3_result_error(context, "invalid pattern", -1);
    }
}

int CollationCallback(void* arg, int n1, const void* p1, int n2, const void* p2) {
    const auto& compare = *static_cast<CollationFunction*>(arg);
    try {
        return compare(QStringView(static_cast<const char16_t*>(p1), n1 / 2),
                       QStringView(static_cast<const char16_t*>(p2), n2 / 2));
    } catch (...) {
        return 0;
    }
}

QString AfterPrefix(const QString& message, const QString& prefix) {
    QString rest = message.mid(prefix.size()).trimmed();
    if (rest.startsWith(QLatin1String("main."))) rest = rest.mid(5);
    return rest;
}

[[noreturn]] void RaiseSqlite(sqlite3* db, int rc, const QString& source, const QString& path,
                              int syntaxError) {
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        switch (extended) {
        case SQLITE_CONSTRAINT_CHECK:
            RaiseDb(dbErrFieldTooSmall, source);
        case SQLITE_CONSTRAINT_NOTNULL:
            RaiseDb(dbErrRequired, source,
                    AfterPrefix(message, QStringLiteral("NOT NULL constraint failed:")));
        default:
            RaiseDb(dbErrDuplicateKey, source);
        }
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        RaiseDb(dbErrLocked, source);
    case SQLITE_READONLY:
        RaiseDb(dbErrReadOnly, source);
    case SQLITE_FULL:
        RaiseDb(dbErrDiskFull, source);
    case SQLITE_IOERR:
        RaiseDb(dbErrDiskIO, source);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        RaiseDb(dbErrNotADatabase, source, path);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        RaiseDb(dbErrCannotOpenFile, source, path);
    default:
        break;
    }
    // Never destroyed: an index closed at exit still uses it.
    static const QRegularExpression& exists =
        *new QRegularExpression(QStringLiteral("^(table|index) \"?(.*?)\"? already exists$"));
    if (message.startsWith(QLatin1String("no such table:")))
        RaiseDb(dbErrTableMissing, source, AfterPrefix(message, QStringLiteral("no such table:")));
    if (message.startsWith(QLatin1String("no such column:")))
        RaiseDb(dbErrTooFewParameters, source, QStringLiteral("1"));
    if (message.startsWith(QLatin1String("no such function:")))
        RaiseDb(dbErrUndefinedFunction, source,
                AfterPrefix(message, QStringLiteral("no such function:")));
    if (message.startsWith(QLatin1String("duplicate column name:")))
        RaiseDb(dbErrFieldDefinedTwice, source);
    if (const auto m = exists.match(message); m.hasMatch()) {
        if (m.captured(1) == QLatin1String("table"))
            RaiseDb(dbErrTableExists, source, m.captured(2));
        RaiseDb(dbErrIndexExists, source, m.captured(2).section(u'|', 1));
    }
    if (message.contains(QLatin1String("syntax error")) ||
        message.startsWith(QLatin1String("near ")) ||
        message.startsWith(QLatin1String("unrecognized token")) ||
        message.startsWith(QLatin1String("incomplete input")))
        RaiseDb(syntaxError, source, message);
    RaiseDb(dbErrReserved, source, message.isEmpty() ? QString::number(rc) : message);
}

// SQLite would take an empty file for an empty database and begin writing one into it.
bool HasDatabaseHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true; // the engine reports what stops it
    static constexpr char kMagic[] = "SQLite format 3";
    return file.read(sizeof kMagic) == QByteArray(kMagic, sizeof kMagic);
}

// The registry's key: the file's identity (device and inode), so that every name of one file, a
// hard link or a symbolic link, reaches its one connection and never opens a second descriptor
// on it (closing that would drop the engine's locks on the file).
QString RegistryKey(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QFileInfo(path).absoluteFilePath();
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

// A table's name as its versions and changes are kept: folded to lower case (most callers pass
// a name folded already, which is kept as it is).
bool Writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

Connection::Connection(sqlite3* db, QString path) : m_db(db), m_path(std::move(path)) {}

Connection::~Connection() {
    for (const auto& [sql, kept] : m_statements)
        sqlite3_finalize(kept.Handle);
    sqlite3_close_v2(m_db);
    auto& registry = Registry();
    for (auto it = registry.begin(); it != registry.end();) {
        if (it->expired())
            it = registry.erase(it);
        else
            ++it;
    }
}

int& Connection::WorkspaceDepth() {
    static int depth = 0;
    return depth;
}

std::vector<std::shared_ptr<Connection>> Connection::Live() {
    std::vector<std::shared_ptr<Connection>> live;
    for (const auto& weak : std::as_const(Registry()))
        if (auto connection = weak.lock()) live.push_back(std::move(connection));
    return live;
}

std::shared_ptr<Connection> Connection::Open(const QString& path, bool readOnly) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir())
        RaiseDb(dbErrFileNotFound, QStringLiteral("DBEngine"), path);
    const QString key = RegistryKey(path);
    const std::shared_ptr<Connection> live = Registry().value(key).lock();
    if (live && !readOnly) return live;
    // A file held open here is known to be a database, and its header is not read through a
    // descriptor of its own.
    if (!live && !HasDatabaseHeader(path))
        RaiseDb(dbErrNotADatabase, QStringLiteral("DBEngine"), path);

    // A file that cannot be written, or whose folder cannot take the rollback journal that a
    // commit writes, is opened for reading: every write then fails as a write to a read-only
    // database does.
    const bool writable = !readOnly && Writable(info.absoluteFilePath()) &&
                          Writable(info.absoluteDir().absolutePath());
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(
        QFile::encodeName(path).constData(), &db,
        (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | kOneThread, JournalVfsName());
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        RaiseDb(dbErrCannotOpenFile, QStringLiteral("DBEngine"), path);
    }
    std::shared_ptr<Connection> connection(new Connection(db, path));
    connection->m_private = readOnly;
    connection->Configure(false);
    if (!readOnly) Registry().insert(key, connection);
    return connection;
}

std::shared_ptr<Connection> Connection::Create(const QString& path, const QString& encoding) {
    const QFileInfo info(path);
    if (info.exists()) RaiseDb(dbErrDatabaseExists, QStringLiteral("DBEngine"));
    if (path.isEmpty() || !info.absoluteDir().exists())
        RaiseDb(dbErrInvalidPath, QStringLiteral("DBEngine"), path);

    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kOneThread, JournalVfsName());
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        QFile::remove(path);
        RaiseDb(dbErrCannotOpenFile, QStringLiteral("DBEngine"), path);
    }
    std::shared_ptr<Connection> connection(new Connection(db, path));
    try {
        connection->Configure(true, encoding);
    } catch (...) {
        connection.reset();
        QFile::remove(path);
        throw;
    }
    Registry().insert(RegistryKey(path), connection);
    return connection;
}

void Connection::Configure(bool created, const QString& encoding) {
    sqlite3_extended_result_codes(m_db, 1);
    // A double-quoted name that names no column is an error, never a text literal.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(m_db, 5000);
    if (created) {
        // Never destroyed: an index closed at exit still uses it.
        static const QStringList& known = *new QStringList{
            QStringLiteral("UTF-8"), QStringLiteral("UTF-16le"), QStringLiteral("UTF-16be")};
        if (!known.contains(encoding)) RaiseDb(dbErrInvalidArgument, QStringLiteral("DBEngine"));
        Exec(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding));
    }
    for (auto it = Collations().cbegin(); it != Collations().cend(); ++it)
        InstallCollation(it.key(), it.value());
    sqlite3_create_function_v2(m_db, "like", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, this,
                               LikeFunction, nullptr, nullptr, nullptr);
    // Rollback journal: a closed database is one file; every commit is synced before it returns.
    Exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    Exec(QStringLiteral("PRAGMA synchronous = FULL"));
    // Dynasets read rows by id in their own order: keep the file's pages at hand.
    Exec(QStringLiteral("PRAGMA cache_size = -32768"));
    Exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
    if (created) Exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    Exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    NoteOtherWriters();
    if (m_private) return;
    for (int level = 1; level <= WorkspaceDepth(); ++level)
        Exec(QStringLiteral("SAVEPOINT t%1").arg(level));
    m_savepoints = WorkspaceDepth();
}

void Connection::InstallCollation(const QString& name, const CollationFunction& compare) {
    sqlite3_create_collation_v2(m_db, name.toUtf8().constData(), SQLITE_UTF16_ALIGNED,
                                new CollationFunction(compare), CollationCallback,
                                [](void* p) { delete static_cast<CollationFunction*>(p); });
}

void Connection::RegisterCollation(const QString& name, const CollationFunction& compare) {
    Collations().insert(name, compare);
    for (const auto& connection : Live()) {
        connection->InstallCollation(name, compare);
        // Indexes ordered by the collation are rebuilt in its new order, and record sets read
        // their keys again.
        connection->Exec(QStringLiteral("REINDEX ") + QuoteIdentifier(name));
        connection->TouchAll();
    }
}

// Seeded as QHash seeds its hashes, for the quicker hash that a seed allows.
size_t Connection::SqlHash::operator()(const QString& sql) const noexcept {
    return qHash(sql, QHashSeed::globalSeed());
}

Connection::Statement Connection::Prepare(const QString& sql, int syntaxError) {
    constexpr size_t kKeptStatements = 256;
    auto it = m_statements.find(sql);
    if (it != m_statements.end() && !it->second.InUse) {
        it->second.InUse = true;
        it->second.LastUse = ++m_uses;
        return Statement(this, it->second.Handle, &it->second);
    }
    sqlite3_stmt* statement = nullptr;
    // A full cache gives up the statement used longest ago, so statements of texts used once
    // (values written into the text) never keep the ones used all the time out.
    if (it == m_statements.end() && m_statements.size() >= kKeptStatements) {
        auto oldest = m_statements.end();
        for (auto kept = m_statements.begin(); kept != m_statements.end(); ++kept)
            if (!kept->second.InUse &&
                (oldest == m_statements.end() || kept->second.LastUse < oldest->second.LastUse))
                oldest = kept;
        if (oldest != m_statements.end()) {
            sqlite3_finalize(oldest->second.Handle);
            m_statements.erase(oldest);
        }
    }
    const bool cache = it == m_statements.end() && m_statements.size() < kKeptStatements;
    const int rc = sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * 2),
                                        cache ? SQLITE_PREPARE_PERSISTENT : 0, &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(rc, QStringLiteral("Database"), syntaxError);
    }
    if (!cache) return Statement(this, statement, nullptr);
    KeptStatement& kept = m_statements[sql];
    kept = {statement, true, ++m_uses};
    return Statement(this, statement, &kept);
}

void Connection::Exec(const QString& sql, const QVariantList& params, int syntaxError) {
    Statement statement = Prepare(sql, syntaxError);
    statement.Bind(params);
    while (statement.Step()) {
    }
}

qint64 Connection::LastInsertRowid() const {
    return sqlite3_last_insert_rowid(m_db);
}

int Connection::Changes() const {
    return sqlite3_changes(m_db);
}

quint64 Connection::TableVersion(const QString& table) const {
    const auto it = m_logs.constFind(platform::LowerCaseKey(table));
    return std::max(it == m_logs.constEnd() ? 0 : it->Version, m_allVersion);
}

void Connection::Touch(const QString& table) {
    ++m_counter;
    // Which rows changed is not known: the kept changes end here.
    m_logs.insert(platform::LowerCaseKey(table), ChangeLog{m_counter, m_counter, {}});
}

void Connection::TouchRow(const QString& table, qint64 rowid, RowChange::Kind what,
                          QStringList columns) {
    constexpr size_t kKeptChanges = 1024;
    ChangeLog& log = m_logs[platform::LowerCaseKey(table)];
    log.Version = ++m_counter;
    log.Changes.push_back({m_counter, rowid, what, std::move(columns)});
    if (log.Changes.size() > kKeptChanges) {
        log.Start = log.Changes.front().Version;
        log.Changes.pop_front();
    }
}

std::optional<Connection::ChangeRange> Connection::ChangesAfter(const QString& table,
                                                                quint64 version) const {
    // Never destroyed: an index closed at exit still uses it.
    static const std::deque<RowChange>& none = *new std::deque<RowChange>;
    if (version < m_allVersion) return std::nullopt;
    const auto it = m_logs.constFind(platform::LowerCaseKey(table));
    if (it == m_logs.constEnd()) return ChangeRange{none.begin(), none.end()};
    if (version < it->Start) return std::nullopt;
    // Mostly asked for the last few changes: a short look back from the end, then a halving.
    auto first = it->Changes.end();
    for (int step = 0; step < 8 && first != it->Changes.begin(); ++step) {
        if (std::prev(first)->Version <= version) return ChangeRange{first, it->Changes.end()};
        --first;
    }
    first = std::upper_bound(it->Changes.begin(), first, version,
                             [](quint64 v, const RowChange& change) { return v < change.Version; });
    return ChangeRange{first, it->Changes.end()};
}

std::optional<std::vector<Connection::RowChange>> Connection::ChangesSince(const QString& table,
                                                                           quint64 version) const {
    const auto changes = ChangesAfter(table, version);
    if (!changes) return std::nullopt;
    return std::vector<RowChange>(changes->begin(), changes->end());
}

void Connection::TouchAll() {
    m_allVersion = ++m_counter;
    m_schemas.clear();
    m_logs.clear();
}

quint64 Connection::DataVersions() {
    quint64 seen = 0;
    for (const QString& schema : QStringList{QStringLiteral("main")} + m_attached) {
        Statement statement =
            Prepare(QStringLiteral("PRAGMA %1.data_version").arg(QuoteIdentifier(schema)));
        if (statement.Step()) seen = seen * 1000003 + quint64(statement.Int64(0));
    }
    return seen;
}

void Connection::NoteOtherWriters() {
    const quint64 seen = DataVersions();
    if (seen != m_dataVersion) TouchAll();
    m_dataVersion = seen;
}

bool Connection::ReadOnly() const {
    return sqlite3_db_readonly(m_db, "main") == 1;
}

QString Connection::Encoding() {
    Statement statement = Prepare(QStringLiteral("PRAGMA main.encoding"));
    return statement.Step() ? statement.Column(0).toString() : QString();
}

bool Connection::StoresUtf16() {
    if (!m_storesUtf16) m_storesUtf16 = Encoding().startsWith(QLatin1StringView("UTF-16"));
    return *m_storesUtf16;
}

std::optional<QString> Connection::ResolveTable(const QString& name) {
    const auto located = LocateTable(name);
    if (!located) return std::nullopt;
    return located->second;
}

std::optional<std::pair<QString, QString>> Connection::LocateTable(const QString& name) {
    // SQLite's own order: the connection's working tables, the file's, the attached files'.
    QStringList schemas{QStringLiteral("temp"), QStringLiteral("main")};
    schemas += m_attached;
    for (const QString& schema : std::as_const(schemas)) {
        Statement statement =
            Prepare(QStringLiteral("SELECT name FROM ") + QuoteIdentifier(schema) +
                    QStringLiteral(".sqlite_master WHERE type = 'table' AND "
                                   "name = ?1 COLLATE NOCASE"));
        statement.Bind(1, name);
        if (statement.Step()) return std::make_pair(schema, statement.Column(0).toString());
    }
    return std::nullopt;
}

void Connection::AttachFile(const QString& path, const QString& schema, bool scratch) {
    if (sqlite3_get_autocommit(m_db) == 0 || m_savepoints > 0)
        RaiseDb(dbErrInvalidOperation, QStringLiteral("Database"));
    if (!QFileInfo(path).isFile()) RaiseDb(dbErrFileNotFound, QStringLiteral("Database"), path);
    // What other connections wrote before is noted now: the versions seen from here on include
    // the attached file's.
    NoteOtherWriters();
    const QString quoted = QuoteIdentifier(schema);
    Exec(QStringLiteral("ATTACH DATABASE ?1 AS ") + quoted, {path});
    try {
        // A commit that covers both files reaches the disk in each, in rollback-journal mode;
        // an unsynced scratch file takes no part in the multi-file commit. A scratch file keeps
        // its rollback journal in memory: a transaction that writes it makes, writes and deletes
        // no journal file of its own, and rolls back all the same.
        Exec(QStringLiteral("PRAGMA %1.journal_mode = %2")
                 .arg(quoted, scratch ? "MEMORY" : "DELETE"));
        Exec(QStringLiteral("PRAGMA %1.synchronous = %2").arg(quoted, scratch ? "OFF" : "FULL"));
        // Nobody else opens a scratch file: its lock, once taken, is kept until it is detached,
        // so a transaction that writes it takes no file lock for it.
        if (scratch) Exec(QStringLiteral("PRAGMA %1.locking_mode = EXCLUSIVE").arg(quoted));
        Exec(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(quoted));
    } catch (...) {
        Exec(QStringLiteral("DETACH DATABASE ") + quoted);
        throw;
    }
    m_attached.append(schema);
    m_dataVersion = DataVersions();
    // The file only adds tables: names are resolved anew, but the tables already read keep their
    // versions, so record sets over them stay current.
    m_schemas.clear();
}

void Connection::DetachFile(const QString& schema) {
    if (!m_attached.contains(schema)) return;
    if (sqlite3_get_autocommit(m_db) == 0 || m_savepoints > 0)
        RaiseDb(dbErrInvalidOperation, QStringLiteral("Database"));
    Exec(QStringLiteral("DETACH DATABASE ") + QuoteIdentifier(schema));
    m_attached.removeAll(schema);
    TouchAll();
}

QStringList Connection::TableNames() {
    Statement statement =
        Prepare(QStringLiteral("SELECT name FROM (SELECT name, type FROM temp.sqlite_master "
                               "UNION SELECT name, type FROM main.sqlite_master) WHERE type = "
                               "'table' AND substr(name, 1, 7) <> 'sqlite_' GROUP BY name "
                               "COLLATE NOCASE ORDER BY name"));
    QStringList names;
    while (statement.Step())
        names << statement.Column(0).toString();
    return names;
}

const TableSchema& Connection::Schema(const QString& table) {
    const QString key = table.toLower();
    if (auto it = m_schemas.constFind(key); it != m_schemas.constEnd()) return *it;
    const auto located = LocateTable(table);
    if (!located) RaiseDb(dbErrTableMissing, QStringLiteral("Database"), table);
    const QString& file = located->first;

    TableSchema schema;
    schema.Name = located->second;
    {
        Statement columns = Prepare(
            QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?1, ?2) ORDER BY cid"));
        columns.Bind(1, schema.Name);
        columns.Bind(2, file);
        while (columns.Step())
            schema.Fields.push_back(FieldFromDeclaredType(
                columns.Column(0).toString(), columns.Column(1).toString(), columns.Int64(2) != 0));
    }
    {
        Statement sql = Prepare(QStringLiteral("SELECT sql FROM ") + QuoteIdentifier(file) +
                                QStringLiteral(".sqlite_master WHERE name = ?1"));
        sql.Bind(1, schema.Name);
        if (sql.Step()) schema.Created = CreatedFromSql(sql.Column(0).toString());
    }
    for (const FieldDef& field : schema.Fields) {
        if (!(field.Attributes & dbAutoIncrField)) continue;
        Statement sql = Prepare(QStringLiteral("SELECT sql FROM ") + QuoteIdentifier(file) +
                                QStringLiteral(".sqlite_master WHERE name = ?1"));
        sql.Bind(1, schema.Name);
        QString name = QStringLiteral("PrimaryKey");
        if (sql.Step()) {
            const QRegularExpression constraint(
                QRegularExpression::escape(QuoteIdentifier(field.Name)) +
                QStringLiteral(" INTEGER CONSTRAINT \"((?:[^\"]|\"\")*)\" PRIMARY KEY"));
            if (const auto m = constraint.match(sql.Column(0).toString()); m.hasMatch())
                name = m.captured(1).replace(QLatin1String("\"\""), QLatin1String("\""));
        }
        schema.Indexes.push_back({IndexDef{name, {field.Name}, true, true}, QString()});
    }
    {
        Statement indexes =
            Prepare(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?1, ?2)"));
        indexes.Bind(1, schema.Name);
        indexes.Bind(2, file);
        const QString prefix = schema.Name + u'|';
        while (indexes.Step()) {
            const QString sqlName = indexes.Column(0).toString();
            if (!sqlName.startsWith(prefix, Qt::CaseInsensitive)) continue;
            IndexSchema index{
                IndexDef{sqlName.mid(prefix.size()), {}, indexes.Int64(1) != 0, false}, sqlName};
            Statement columns = Prepare(
                QStringLiteral("SELECT name FROM pragma_index_info(?1, ?2) ORDER BY seqno"));
            columns.Bind(1, sqlName);
            columns.Bind(2, file);
            while (columns.Step())
                index.Def.Fields << columns.Column(0).toString();
            schema.Indexes.push_back(std::move(index));
        }
    }
    return *m_schemas.insert(key, std::move(schema));
}

void Connection::Fail(int rc, const QString& source, int syntaxError) {
    if (m_callbackError) {
        const Error error = *m_callbackError;
        m_callbackError.reset();
        throw error;
    }
    RaiseSqlite(m_db, rc, source, m_path, syntaxError);
}

// Statement

Connection::Statement::Statement(Connection* connection, sqlite3_stmt* statement,
                                 KeptStatement* kept)
    : m_connection(connection), m_statement(statement), m_kept(kept) {}

Connection::Statement::Statement(Statement&& other) noexcept
    : m_connection(other.m_connection), m_statement(other.m_statement), m_kept(other.m_kept) {
    other.m_statement = nullptr;
}

Connection::Statement::~Statement() {
    if (!m_statement) return;
    if (m_kept) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_kept->InUse = false;
    } else {
        sqlite3_finalize(m_statement);
    }
}

void Connection::Statement::Bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    if (IsWholeNumber(value)) {
        rc = sqlite3_bind_int64(m_statement, index, value.toLongLong());
        if (rc != SQLITE_OK) m_connection->Fail(rc, QStringLiteral("Database"));
        return;
    }
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(m_statement, index);
        break;
    case QMetaType::Bool:
        rc = sqlite3_bind_int64(m_statement, index, value.toBool() ? -1 : 0);
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(m_statement, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob64(m_statement, index, bytes.constData(), quint64(bytes.size()),
                                 SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime:
        rc = sqlite3_bind_double(m_statement, index, ToDateSerial(value.toDateTime()));
        break;
    case QMetaType::QDate:
        rc = sqlite3_bind_double(m_statement, index,
                                 ToDateSerial(QDateTime(value.toDate(), QTime(0, 0))));
        break;
    default: {
        const QString text = value.toString();
        rc = sqlite3_bind_text16(m_statement, index, text.utf16(), int(text.size() * 2),
                                 SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK) m_connection->Fail(rc, QStringLiteral("Database"));
}

void Connection::Statement::Bind(const QVariantList& values, int first) {
    for (int i = 0; i < values.size(); ++i)
        Bind(first + i, values[i]);
}

void Connection::Statement::BindValue(int index, sqlite3_value* value) {
    const int rc = sqlite3_bind_value(m_statement, index, value);
    if (rc != SQLITE_OK) m_connection->Fail(rc, QStringLiteral("Database"));
}

void Connection::Statement::Reset() {
    sqlite3_reset(m_statement);
}

bool Connection::Statement::Step() {
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    m_connection->Fail(rc, QStringLiteral("Database"));
}

QVariant Connection::Statement::Column(int index) const {
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, index));
    case SQLITE_TEXT: {
        const void* data = sqlite3_column_text16(m_statement, index);
        const int bytes = sqlite3_column_bytes16(m_statement, index);
        QString text(bytes / 2, Qt::Uninitialized);
        if (bytes > 0) std::memcpy(text.data(), data, size_t(bytes / 2) * 2);
        return text;
    }
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_statement, index);
        return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(m_statement, index));
    }
    default:
        return QVariant();
    }
}

int Connection::Statement::Type(int index) const {
    return sqlite3_column_type(m_statement, index);
}

double Connection::Statement::Double(int index) const {
    return sqlite3_column_double(m_statement, index);
}

QStringView Connection::Statement::Text(int index) const {
    const void* data = sqlite3_column_text16(m_statement, index);
    const int bytes = sqlite3_column_bytes16(m_statement, index);
    return QStringView(static_cast<const char16_t*>(data), bytes / 2);
}

QString Connection::Statement::Utf8Text(int index) const {
    if (QByteArrayView text; DecodableUtf8(index, text)) return QString::fromUtf8(text);
    return Text(index).toString();
}

bool Connection::Statement::DecodableUtf8(int index, QByteArrayView& text) const {
    if (m_connection->StoresUtf16()) {
        // The stored form first, then SQLite's conversion of it.
        if (!Text(index).isValidUtf16()) return false;
        text = Utf8(index);
        return true;
    }
    text = Utf8(index);
    if (text.isEmpty()) return true;
    if (!text.isValidUtf8()) return false;
    // U+FFFE and U+FFFF are EF BF BE and EF BF BF; text without an EF byte holds neither.
    const char* at = text.data();
    const char* const end = at + text.size();
    while ((at = static_cast<const char*>(std::memchr(at, 0xEF, size_t(end - at))))) {
        if (end - at >= 3 && at[1] == '\xBF' && (at[2] == '\xBE' || at[2] == '\xBF')) return false;
        ++at;
    }
    return true;
}

QByteArrayView Connection::Statement::Utf8(int index) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, index));
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, index));
}

qint64 Connection::Statement::Int64(int index) const {
    return sqlite3_column_int64(m_statement, index);
}

bool Connection::Statement::IsNull(int index) const {
    return sqlite3_column_type(m_statement, index) == SQLITE_NULL;
}

sqlite3_value* Connection::Statement::Value(int index) const {
    return sqlite3_column_value(m_statement, index);
}

int Connection::Statement::ColumnCount() const {
    return sqlite3_column_count(m_statement);
}

} // namespace platform::db
