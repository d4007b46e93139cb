#pragma once

#include "platform/db/Collation.h"
#include "platform/db/Schema.h"
#include "platform/runtime/Error.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace platform::db {

// Internal: the one SQLite connection of a database file, shared by every object that opens the
// file. It keeps the prepared statements (always reset between calls, so no statement is left
// running), counts changes per table so record sets know when their cached rows are stale, and
// maps SQLite's failures to the engine's error numbers.
class Connection {
public:
    // Written into the header of every database file this engine creates ("TRN7").
    static constexpr qint32 kApplicationId = 0x54524E37;

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The live connection of the file, or a new one. Error 3024 when there is no file, 3049 when
    // it does not begin as a database file does (an empty file is no database).
    // A source opened to be read (`readOnly`) gets a private connection that SQLite opens for
    // reading: nothing done through it, nor a workspace transaction, can write to the file.
    static std::shared_ptr<Connection> Open(const QString& path, bool readOnly = false);
    // A new, empty database file. Error 3204 when a file exists at the path. Its text encoding
    // is UTF-16 unless another is named (a file attached to another must share its encoding).
    static std::shared_ptr<Connection> Create(const QString& path,
                                              const QString& encoding = QStringLiteral("UTF-16le"));
    // True when a write to the main file would fail (see Database::ReadOnly).
    bool ReadOnly() const;
    // The text encoding of the main file, as SQLite names it.
    QString Encoding();
    // Whether the file holds its text as UTF-16 (asked once).
    bool StoresUtf16();
    static std::vector<std::shared_ptr<Connection>> Live();

    const QString& Path() const { return m_path; }
    sqlite3* Handle() const { return m_db; }

    // A prepared statement kept for its text, with whether it is in use and when it was last
    // taken (by the count of uses). Kept at a fixed address while it is in the cache.
    struct KeptStatement {
        sqlite3_stmt* Handle = nullptr;
        bool InUse = false;
        quint64 LastUse = 0;
    };

    // A statement from the cache; it is reset and its bindings cleared when it goes out of scope.
    class Statement {
    public:
        // `kept`: the cache's entry of the statement; null for one used once and finalized.
        Statement(Connection* connection, sqlite3_stmt* statement, KeptStatement* kept);
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&&) = delete;
        ~Statement();

        void Bind(int index, const QVariant& value); // 1-based
        void Bind(const QVariantList& values, int first = 1);
        // A value read by another statement, bound exactly as SQLite holds it.
        void BindValue(int index, sqlite3_value* value);
        bool Step(); // true when a row is ready
        // Back to the start, keeping the bindings: the statement can be stepped again.
        void Reset();
        QVariant Column(int index) const;
        // The column's value as SQLite holds it, for readers that keep it in a form of their
        // own: its storage class (SQLITE_INTEGER ...), and its text, valid until the next step.
        int Type(int index) const;
        double Double(int index) const;
        QStringView Text(int index) const;
        // The same text decoded from the UTF-8 form SQLite keeps it in (no copy of its own) when
        // that form decodes as SQLite decodes it, and from SQLite's own conversion otherwise.
        QString Utf8Text(int index) const;
        // That UTF-8 form itself, valid until the next step.
        QByteArrayView Utf8(int index) const;
        // The UTF-8 form, when decoding it as UTF-8 gives the text that Text answers. SQLite's
        // conversions are not lossless for text that is not well formed: in a file of UTF-8 it
        // turns bytes that are not valid UTF-8, and the noncharacters U+FFFE and U+FFFF, into
        // other characters; in a file of UTF-16 it pairs a lone surrogate with the unit after
        // it. False for such text.
        bool DecodableUtf8(int index, QByteArrayView& text) const;
        qint64 Int64(int index) const;
        bool IsNull(int index) const;
        // The column's value itself, valid until the next step (for BindValue).
        sqlite3_value* Value(int index) const;
        int ColumnCount() const;

    private:
        Connection* m_connection;
        sqlite3_stmt* m_statement;
        KeptStatement* m_kept;
    };

    // `syntaxError` is the number a syntax error in this text is reported with.
    Statement Prepare(const QString& sql, int syntaxError = 3000);
    // Runs a statement to its end.
    void Exec(const QString& sql, const QVariantList& params = {}, int syntaxError = 3000);
    qint64 LastInsertRowid() const;
    int Changes() const; // rows changed by the last statement

    // Change counters: a table's version grows with every change to it made through this
    // connection; schema changes and rollbacks change every version.
    quint64 TableVersion(const QString& table) const;
    // A change to one row made through a record set. The recent ones of each table are kept, so
    // a live record set follows them instead of reading its keys again.
    struct RowChange {
        enum Kind { Added, Changed, Deleted };
        quint64 Version;
        qint64 Rowid;
        Kind What;
        QStringList Columns; // the columns a change wrote
    };
    // Counts a change to one row of the table (a new version) and keeps it.
    void TouchRow(const QString& table, qint64 rowid, RowChange::Kind what,
                  QStringList columns = {});
    // The changes to the table after `version`, oldest first; nothing when they are not all
    // known (a statement changed the table, or too many changes were made since).
    std::optional<std::vector<RowChange>> ChangesSince(const QString& table, quint64 version) const;
    // The same, read where they are kept: valid until the next change is counted.
    struct ChangeRange {
        std::deque<RowChange>::const_iterator First, Last;
        auto begin() const { return First; }
        auto end() const { return Last; }
    };
    std::optional<ChangeRange> ChangesAfter(const QString& table, quint64 version) const;
    // Grows with every change to any table: while it stands still, no table version moved.
    quint64 ChangeCounter() const { return m_counter; }
    void Touch(const QString& table);
    void TouchAll();
    // Another connection (another program) that committed to the file or an attached one since
    // the last look makes every version move: what it changed is not known here.
    void NoteOtherWriters();

    // The table's name as stored, or nothing when there is no such table.
    std::optional<QString> ResolveTable(const QString& name);
    // The schema ("temp", "main" or an attached file's) and stored name of a table.
    std::optional<std::pair<QString, QString>> LocateTable(const QString& name);
    // Error 3078 when there is no such table.
    const TableSchema& Schema(const QString& table);
    // The tables that names reach: the working tables and the file's, each name once.
    QStringList TableNames();

    // Raises the engine error for SQLite result `rc`.
    [[noreturn]] void Fail(int rc, const QString& source, int syntaxError = 3000);
    // A failure inside an SQL function, raised again when the statement returns.
    void SetCallbackError(const Error& error) { m_callbackError = error; }

    // Another database file attached under a schema name: one transaction of this connection
    // covers it with this file, and in rollback-journal mode their commit is atomic. Its tables
    // are reached by their plain names (a table of this file of the same name comes first).
    // Attaching and detaching are refused inside a transaction. A scratch file (one that is
    // thrown away after a crash) is not synced and its rollback journal is kept in memory: a
    // commit then reaches the disk only in this file, and a transaction still rolls back in both.
    void AttachFile(const QString& path, const QString& schema, bool scratch = false);
    void DetachFile(const QString& schema);
    const QStringList& AttachedSchemas() const { return m_attached; }

    // Workspace transactions: how many savepoints this connection holds.
    int SavepointDepth() const { return m_savepoints; }
    void SetSavepointDepth(int depth) { m_savepoints = depth; }

    // Engine-wide collations, applied to every live connection and every one opened later.
    static void RegisterCollation(const QString& name, const CollationFunction& compare);
    // Workspace transaction depth, so connections opened inside a transaction join it.
    static int& WorkspaceDepth();

private:
    Connection(sqlite3* db, QString path);
    void Configure(bool created, const QString& encoding = {});
    void InstallCollation(const QString& name, const CollationFunction& compare);

    sqlite3* m_db;
    std::optional<bool> m_storesUtf16;
    QString m_path;
    // One look-up per statement taken: the entries stay where they are when others are added.
    struct SqlHash {
        size_t operator()(const QString& sql) const noexcept;
    };
    std::unordered_map<QString, KeptStatement, SqlHash> m_statements;
    quint64 m_uses = 0;
    // Each table's version and its recent changes. A table without one is at version 0; after
    // TouchAll every table is at least at m_allVersion, so the logs are dropped then.
    struct ChangeLog {
        quint64 Version = 0;
        quint64 Start = 0; // every change after this version is kept
        std::deque<RowChange> Changes;
    };
    QHash<QString, ChangeLog> m_logs;
    quint64 m_counter = 0;
    quint64 m_allVersion = 0;
    quint64 m_dataVersion = 0; // SQLite's data versions of the files, as last seen
    // SQLite's data versions of the file and the attached ones, combined.
    quint64 DataVersions();
    QHash<QString, TableSchema> m_schemas;
    std::optional<Error> m_callbackError;
    int m_savepoints = 0;
    QStringList m_attached;
    bool m_private = false; // a read-only source's own connection, outside the workspace
};

} // namespace platform::db
