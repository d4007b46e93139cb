#pragma once

namespace platform::db {
class Database;
}

namespace TarnIndex {

struct IndexSettings;

// Loads and saves the version-7 configuration of an index database (table
// "Index_Configuration", field "Data") into and from the open index's settings.
class IndexConfigStore {
public:
    virtual ~IndexConfigStore() = default;
    // Loads the database's configuration, with the defaults for whatever it lacks.
    virtual bool GetIndexConfiguration(platform::db::Database& database,
                                       IndexSettings& settings) = 0;
    // Writes every section of the configuration into the database.
    virtual void SaveIndexConfiguration(platform::db::Database& database,
                                        IndexSettings& settings) = 0;
};

} // namespace TarnIndex
