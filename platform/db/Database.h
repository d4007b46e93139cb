#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/db/TableDefCollection.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::db {

class Connection;

// An open database file. Every Database opened on the same file shares one connection.
// Closing it closes the record sets opened through it.
class Database : public std::enable_shared_from_this<Database> {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& Name() const { return m_name; }

    // Runs one statement of the engine's SQL (CREATE [TEMP] TABLE / INDEX, DROP TABLE / INDEX,
    // DELETE, UPDATE, INSERT). A statement either takes effect whole or raises an error.
    void Execute(const QString& sql);
    // A table name or a SELECT text; table-type, dynaset or the default for the source.
    std::shared_ptr<Recordset> OpenRecordset(const QString& source, int type = dbOpenDefault);
    TableDefCollection TableDefs();
    // True when the file was opened for reading only, because it or its folder (where a commit
    // keeps its rollback journal) could not be written by this process.
    bool ReadOnly();
    // The file's structure checked through (SQLite's quick check): false when it is damaged.
    bool Sound();
    // A new table definition, not yet part of the database (TableDefCollection::Append).
    TableDef CreateTableDef(const QString& name) const;
    void Close();

    // A new, empty database file that can be attached to this one (same text encoding), on a
    // connection of its own. Error 3204 when a file exists at the path.
    std::shared_ptr<Database> CreateAttachable(const QString& path);
    // Attaches another database file to this one's connection under a schema name, so that its
    // tables open through this database and one transaction covers both files (see
    // Connection::AttachFile); refused (3219) inside a transaction.
    void AttachDatabase(const QString& path, const QString& schema, bool scratch = false);
    void DetachDatabase(const QString& schema);

    // For the engine and the table definitions.
    static std::shared_ptr<Database> Attach(std::shared_ptr<Connection> connection);
    Connection& Link();

private:
    explicit Database(std::shared_ptr<Connection> connection);

    std::shared_ptr<Connection> m_connection;
    QString m_name;
    std::vector<std::weak_ptr<Recordset>> m_recordsets;
};

} // namespace platform::db
