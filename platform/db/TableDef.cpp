#include "platform/db/TableDef.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Schema.h"

namespace platform::db {

TableDef::TableDef(QString name) : m_name(std::move(name)) {}

const FieldDef* TableDef::FindField(const QString& name) const {
    for (const FieldDef& field : m_fields)
        if (field.Name.compare(name, Qt::CaseInsensitive) == 0) return &field;
    return nullptr;
}

FieldDef TableDef::CreateField(const QString& name, int type, int size) const {
    switch (type) {
    case dbBoolean:
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbCurrency:
    case dbSingle:
    case dbDouble:
    case dbDate:
    case dbMemo:
        return FieldDef{name, type, StorageSize(type), 0};
    case dbText:
        if (size < 0 || size > 255) RaiseDb(dbErrInvalidArgument, QStringLiteral("TableDef"));
        return FieldDef{name, type, size > 0 ? size : 255, 0};
    default:
        RaiseDb(dbErrInvalidFieldType, QStringLiteral("TableDef"));
    }
}

void TableDef::AppendField(const FieldDef& field) {
    if (FindField(field.Name)) RaiseDb(dbErrFieldDefinedTwice, QStringLiteral("TableDef"));
    if (auto database = m_database.lock()) {
        if (field.Attributes & dbAutoIncrField)
            RaiseDb(dbErrNotSupported, QStringLiteral("TableDef"));
        Connection& connection = database->Link();
        connection.Exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                            .arg(QuoteIdentifier(m_name), ColumnDefinitionSql(field)));
        connection.TouchAll();
    }
    m_fields.push_back(field);
}

} // namespace platform::db
