#pragma once

#include "platform/db/FieldDef.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace platform::db {

class Database;

// A table's definition: its fields and indexes. A definition read from a database changes that
// table when a field is appended; a new one (Database::CreateTableDef) collects fields until it
// is appended to the database's table definitions.
class TableDef {
public:
    explicit TableDef(QString name = {});

    const QString& Name() const { return m_name; }
    const std::vector<FieldDef>& Fields() const { return m_fields; }
    const std::vector<IndexDef>& Indexes() const { return m_indexes; }
    // The field of that name (case ignored), or nothing.
    const FieldDef* FindField(const QString& name) const;
    // When the table was created (local time); invalid for a table made before the engine
    // recorded it.
    const QDateTime& DateCreated() const { return m_dateCreated; }

    // A field definition of a type of DataTypeEnum; a text field without a size holds 255.
    FieldDef CreateField(const QString& name, int type, int size = 0) const;
    void AppendField(const FieldDef& field);

private:
    friend class TableDefCollection;
    QString m_name;
    std::vector<FieldDef> m_fields;
    std::vector<IndexDef> m_indexes;
    QDateTime m_dateCreated;
    std::weak_ptr<Database> m_database; // set while the table exists in a database
};

} // namespace platform::db
