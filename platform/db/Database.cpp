#include "platform/db/Database.h"

#include "platform/db/Connection.h"
#include "platform/db/DbErrors.h"
#include "platform/db/JetSql.h"

namespace platform::db {

namespace {
const QString kDatabaseSource = QStringLiteral("Database");
}

Database::Database(std::shared_ptr<Connection> connection)
    : m_connection(std::move(connection)), m_name(m_connection->Path()) {}

Database::~Database() {
    try {
        Close();
    } catch (...) {
    }
}

std::shared_ptr<Database> Database::Attach(std::shared_ptr<Connection> connection) {
    return std::shared_ptr<Database>(new Database(std::move(connection)));
}

Connection& Database::Link() {
    if (!m_connection) RaiseDb(dbErrObjectInvalid, kDatabaseSource);
    return *m_connection;
}

void Database::Execute(const QString& sql) {
    Connection& connection = Link();
    const TranslatedStatement statement = TranslateStatement(sql);
    switch (statement.Kind) {
    case StatementKind::DropTable:
        if (!connection.ResolveTable(statement.Table))
            RaiseDb(dbErrTableDoesNotExist, kDatabaseSource, statement.Table);
        break;
    case StatementKind::DropIndex: {
        const IndexSchema* index = connection.Schema(statement.Table).FindIndex(statement.Index);
        if (!index || index->SqlName.isEmpty()) RaiseDb(dbErrNotAnIndex, kDatabaseSource, statement.Index);
        break;
    }
    case StatementKind::CreateTable: {
        // A working table may stand in for a table of the file with the same name.
        const auto existing = connection.LocateTable(statement.Table);
        if (existing && (!statement.Temporary || existing->first == QLatin1String("temp")))
            RaiseDb(dbErrTableExists, kDatabaseSource, statement.Table);
        break;
    }
    case StatementKind::CreateIndex:
        if (connection.Schema(statement.Table).FindIndex(statement.Index))
            RaiseDb(dbErrIndexExists, kDatabaseSource, statement.Index);
        break;
    default:
        break;
    }
    const bool several = statement.Steps.size() > 1;
    if (several) connection.Exec(QStringLiteral("SAVEPOINT statement"));
    try {
        for (const SqlText& step : statement.Steps)
            connection.Exec(step.Sql, step.Params, dbErrSyntaxInExpression);
    } catch (...) {
        if (several) {
            connection.Exec(QStringLiteral("ROLLBACK TO statement"));
            connection.Exec(QStringLiteral("RELEASE statement"));
        }
        throw;
    }
    if (several) connection.Exec(QStringLiteral("RELEASE statement"));
    switch (statement.Kind) {
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete:
        connection.Touch(statement.Table);
        break;
    default:
        connection.TouchAll();
        break;
    }
}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString& source, int type) {
    Connection& connection = Link();
    std::shared_ptr<Recordset> recordset;
    if (IsSelect(source)) {
        if (type == dbOpenTable) RaiseDb(dbErrInvalidOperation, kDatabaseSource);
        if (type != dbOpenDefault && type != dbOpenDynaset) RaiseDb(dbErrInvalidArgument, kDatabaseSource);
        recordset = Recordset::OpenDynaset(m_connection, TranslateSelect(source), source);
    } else {
        const TableSchema& schema = connection.Schema(source.trimmed());
        if (type == dbOpenDefault || type == dbOpenTable) {
            recordset = Recordset::OpenTable(m_connection, schema);
        } else if (type == dbOpenDynaset) {
            SelectQuery query;
            query.Table = schema.Name;
            recordset = Recordset::OpenDynaset(m_connection, query, source);
        } else {
            RaiseDb(dbErrInvalidArgument, kDatabaseSource);
        }
    }
    std::erase_if(m_recordsets, [](const auto& weak) { return weak.expired(); });
    m_recordsets.push_back(recordset);
    return recordset;
}

TableDefCollection Database::TableDefs() {
    Link();
    return TableDefCollection(shared_from_this());
}

bool Database::ReadOnly() {
    return Link().ReadOnly();
}

bool Database::Sound() {
    Connection& connection = Link();
    try {
        auto check = connection.Prepare(QStringLiteral("PRAGMA main.quick_check"));
        return check.Step() && check.Column(0).toString() == QLatin1String("ok");
    } catch (const Error&) {
        return false;
    }
}

TableDef Database::CreateTableDef(const QString& name) const {
    return TableDef(name);
}

void Database::Close() {
    if (!m_connection) return;
    for (const auto& weak : m_recordsets)
        if (auto recordset = weak.lock(); recordset && !recordset->m_closed) recordset->Close();
    m_recordsets.clear();
    m_connection.reset();
}

std::shared_ptr<Database> Database::CreateAttachable(const QString& path) {
    return Attach(Connection::Create(path, Link().Encoding()));
}

void Database::AttachDatabase(const QString& path, const QString& schema, bool scratch) {
    Link().AttachFile(path, schema, scratch);
}

void Database::DetachDatabase(const QString& schema) {
    Link().DetachFile(schema);
}

} // namespace platform::db
