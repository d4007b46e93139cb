#include "platform/db/TableDefCollection.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Schema.h"
#include "platform/runtime/DateSerial.h"

namespace platform::db {

namespace {
const QString kTableDefCollectionSource = QStringLiteral("TableDefs");
}

TableDefCollection::TableDefCollection(std::shared_ptr<Database> database)
    : m_database(std::move(database)) {
    Refresh();
}

void TableDefCollection::Refresh() {
    Connection& connection = m_database->Link();
    m_tables.clear();
    for (const QString& name : connection.TableNames()) {
        const TableSchema& schema = connection.Schema(name);
        TableDef table(schema.Name);
        table.m_fields = schema.Fields;
        for (const IndexSchema& index : schema.Indexes)
            table.m_indexes.push_back(index.Def);
        table.m_database = m_database;
        table.m_dateCreated = schema.Created;
        m_tables.push_back(std::move(table));
    }
}

const TableDef& TableDefCollection::Item(int index) const {
    if (index < 0 || index >= Count()) RaiseDb(dbErrItemNotFound, kTableDefCollectionSource);
    return m_tables[size_t(index)];
}

const TableDef& TableDefCollection::Item(const QString& name) const {
    for (const TableDef& table : m_tables)
        if (table.Name().compare(name, Qt::CaseInsensitive) == 0) return table;
    RaiseDb(dbErrItemNotFound, kTableDefCollectionSource);
}

void TableDefCollection::Append(const TableDef& table) {
    Connection& connection = m_database->Link();
    if (table.Fields().empty()) RaiseDb(dbErrNoFieldDefined, kTableDefCollectionSource);
    if (connection.ResolveTable(table.Name())) RaiseDb(dbErrTableExists, kTableDefCollectionSource, table.Name());
    QStringList definitions;
    bool counter = false;
    for (const FieldDef& field : table.Fields()) {
        if (field.Attributes & dbAutoIncrField) {
            if (counter) RaiseDb(dbErrNotSupported, kTableDefCollectionSource); // one counter per table
            counter = true;
        }
        definitions << ColumnDefinitionSql(field);
    }
    // SQLite keeps no creation date of a table: the statement it stores carries one.
    connection.Exec(QStringLiteral("CREATE TABLE %1 (%2 %3)")
                        .arg(QuoteIdentifier(table.Name()), CreatedComment(platform::Now()),
                             definitions.join(u", ")));
    connection.TouchAll();
    Refresh();
}

void TableDefCollection::Delete(const QString& name) {
    Connection& connection = m_database->Link();
    const auto actual = connection.ResolveTable(name);
    if (!actual) RaiseDb(dbErrItemNotFound, kTableDefCollectionSource);
    connection.Exec(QStringLiteral("DROP TABLE ") + QuoteIdentifier(*actual));
    connection.TouchAll();
    Refresh();
}

} // namespace platform::db
