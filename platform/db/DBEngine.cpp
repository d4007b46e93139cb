#include "platform/db/DBEngine.h"

#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <unistd.h>

namespace platform::db {

namespace {

const QString kDBEngineSource = QStringLiteral("DBEngine");

QString SavepointName(int level) {
    return QStringLiteral("t%1").arg(level);
}

// Ends savepoint `level` on every connection that holds it: released (committed into the
// enclosing level, or to the file at level 1) or rolled back. The first failure is raised after
// every connection was dealt with; a connection whose release failed is rolled back.
void EndLevel(bool commit) {
    int& depth = Connection::WorkspaceDepth();
    if (depth == 0) RaiseDb(dbErrNoTransaction, kDBEngineSource);
    const int level = depth;
    const QString name = SavepointName(level);
    std::optional<Error> failure;
    for (const auto& connection : Connection::Live()) {
        if (connection->SavepointDepth() < level) continue;
        try {
            if (!commit) connection->Exec(QStringLiteral("ROLLBACK TO ") + name);
            connection->Exec(QStringLiteral("RELEASE ") + name);
        } catch (const Error& error) {
            if (!failure) failure = error;
            try {
                connection->Exec(QStringLiteral("ROLLBACK TO ") + name);
                connection->Exec(QStringLiteral("RELEASE ") + name);
            } catch (...) {
            }
        }
        connection->SetSavepointDepth(level - 1);
        if (!commit || failure) connection->TouchAll();
    }
    depth = level - 1;
    if (failure) throw *failure;
}

// VACUUM INTO a new file, flushed to the disk; a failure leaves no file there.
void WriteCompactedCopy(const QString& source, const QString& destination, bool readOnly) {
    if (QFileInfo::exists(destination)) RaiseDb(dbErrDatabaseExists, kDBEngineSource);
    if (!QFileInfo(destination).absoluteDir().exists())
        RaiseDb(dbErrInvalidPath, kDBEngineSource, destination);
    const auto connection = Connection::Open(source, readOnly);
    if (connection->SavepointDepth() > 0) RaiseDb(dbErrInvalidOperation, kDBEngineSource);
    try {
        connection->Exec(QStringLiteral("VACUUM INTO ?"), {destination});
        QFile file(destination);
        if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
            RaiseDb(dbErrDiskIO, kDBEngineSource);
    } catch (...) {
        QFile::remove(destination);
        throw;
    }
}

} // namespace

std::shared_ptr<Database> DBEngine::CreateDatabase(const QString& path, QStringView) {
    return Database::Attach(Connection::Create(path));
}

bool DBEngine::MadeByThisEngine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(100);
    return header.size() == 100 && header.startsWith(QByteArray("SQLite format 3", 16)) &&
           qFromBigEndian<qint32>(header.constData() + 68) == Connection::kApplicationId;
}

std::shared_ptr<Database> DBEngine::OpenDatabase(const QString& path) {
    return Database::Attach(Connection::Open(path));
}

std::shared_ptr<Database> DBEngine::OpenDatabaseReadOnly(const QString& path) {
    return Database::Attach(Connection::Open(path, true));
}

void DBEngine::CompactDatabase(const QString& source, const QString& destination) {
    WriteCompactedCopy(source, destination, false);
}

void DBEngine::CopyDatabaseReadOnly(const QString& source, const QString& destination) {
    WriteCompactedCopy(source, destination, true);
}

void DBEngine::BeginTrans() {
    int& depth = Connection::WorkspaceDepth();
    const int level = depth + 1;
    const auto live = Connection::Live();
    for (size_t i = 0; i < live.size(); ++i) {
        try {
            live[i]->Exec(QStringLiteral("SAVEPOINT ") + SavepointName(level));
        } catch (...) {
            for (size_t j = 0; j < i; ++j) {
                live[j]->Exec(QStringLiteral("RELEASE ") + SavepointName(level));
                live[j]->SetSavepointDepth(level - 1);
            }
            throw;
        }
        live[i]->SetSavepointDepth(level);
    }
    depth = level;
}

void DBEngine::CommitTrans() {
    EndLevel(true);
}

void DBEngine::Rollback() {
    EndLevel(false);
}

int DBEngine::TransactionLevel() {
    return Connection::WorkspaceDepth();
}

void DBEngine::RegisterCollation(const QString& name, const CollationFunction& compare) {
    Connection::RegisterCollation(name, compare);
}

Transaction::Transaction() {
    DBEngine::BeginTrans();
    m_level = DBEngine::TransactionLevel();
}

Transaction::~Transaction() {
    if (m_done || DBEngine::TransactionLevel() != m_level) return;
    try {
        DBEngine::Rollback();
    } catch (...) {
    }
}

void Transaction::Commit() {
    m_done = true;
    DBEngine::CommitTrans();
}

void Transaction::Rollback() {
    m_done = true;
    DBEngine::Rollback();
}

} // namespace platform::db
