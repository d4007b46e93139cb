#pragma once

#include "platform/db/TableDef.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::db {

class Database;

// The table definitions of a database, in name order, as they were when it was made.
class TableDefCollection {
public:
    explicit TableDefCollection(std::shared_ptr<Database> database);

    int Count() const { return int(m_tables.size()); }
    // Error 3265 when there is no such table.
    const TableDef& Item(int index) const;
    const TableDef& Item(const QString& name) const;
    std::vector<TableDef>::const_iterator begin() const { return m_tables.begin(); }
    std::vector<TableDef>::const_iterator end() const { return m_tables.end(); }

    // Creates the table of a new definition (3010 when it exists, 3264 without fields).
    void Append(const TableDef& table);
    // Drops a table (3265 when there is none).
    void Delete(const QString& name);
    void Refresh();

private:
    std::shared_ptr<Database> m_database;
    std::vector<TableDef> m_tables;
};

} // namespace platform::db
