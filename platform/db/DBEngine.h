#pragma once

#include "platform/db/Collation.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringView>
#include <memory>

namespace platform::db {

// The locale text every database of the system is created with.
inline constexpr QStringView dbLangGeneral = u";LANGID=0x0409;CP=1252;COUNTRY=0";

// The database engine and its one workspace.
class DBEngine {
public:
    // A new, empty database (3204 when a file exists at the path). Its text is ordered as the
    // engine's collations say whatever the locale text.
    static std::shared_ptr<Database> CreateDatabase(const QString& path,
                                                    QStringView locale = dbLangGeneral);
    // Shared, read and write (3024 when there is no file, 3049 when it is not a database).
    static std::shared_ptr<Database> OpenDatabase(const QString& path);
    // For reading only, on a connection of its own: every write through it fails (3027) and the
    // file stays byte for byte as it was. For other indexes and templates read as sources.
    static std::shared_ptr<Database> OpenDatabaseReadOnly(const QString& path);
    // Whether the file's header says this engine made it, whether or not the rest of it can
    // still be read.
    static bool MadeByThisEngine(const QString& path);
    // Writes a compacted copy of a database to a new file (3204 when it exists).
    static void CompactDatabase(const QString& source, const QString& destination);
    // The same copy read on a read-only connection of its own, outside workspace transactions:
    // a consistent snapshot of another file, which stays byte for byte as it was.
    static void CopyDatabaseReadOnly(const QString& source, const QString& destination);

    // Workspace transactions cover every open database, those opened later included; nested
    // ones are savepoints. Changes are durable when the outermost CommitTrans returns.
    static void BeginTrans();
    static void CommitTrans();
    static void Rollback();
    static int TransactionLevel();

    // Registers a collation for every connection, open now or later; indexes ordered by it are
    // rebuilt. The key collation (KeyCollationName) is registered this way by its owner.
    static void RegisterCollation(const QString& name, const CollationFunction& compare);
};

} // namespace platform::db
