#pragma once

#include "app/config/ConfigText.h"

#include <memory>

namespace platform::db {
class Database;
class Recordset;
} // namespace platform::db

namespace TarnIndex {

// A configuration text read from a file or from the long-text field of the single row of a
// table, written back to where it came from when it is closed after a change. Failures are
// reported through 16-bit codes: 0 success, 1 not open, 2 a missing section could not be added,
// 3 a missing key could not be added, 6 the file or table could not be read or created,
// 8 already open, 9 to 11 the table copy failed (creating the target table, opening it,
// opening the source table).
class ProgramConfigV7 : public ConfigText {
public:
    ProgramConfigV7() = default;
    ~ProgramConfigV7() override;

    // Writes a changed file text back, then closes. A write failure reaches the caller and
    // leaves the container open.
    void CloseCfg();
    // Writes a changed database text back into its row, then closes. A failure reaches the
    // caller and leaves the container open.
    void CloseFromDatabase();
    // The names of the section headers in text order; left as they were when there is none.
    void EnumSections(QStringList& names) const;
    // Reads a value, adding the key with the default when it or its section is missing (the
    // value then receives the default itself).
    bool GetEntry(const QString& section, const QString& key, QVariant& value,
                  const QVariant& defaultValue, qint16& errorCode);
    bool OpenCfg(const QString& path, qint16& errorCode);
    // Loads the text of the table's first row, creating the table and the row when missing.
    // An open container is reopened without writing anything back.
    bool OpenFromDatabase(platform::db::Database& database, const QString& tableName,
                          const QString& fieldName, qint16& errorCode);
    void CopyToDatabase(platform::db::Database& source, platform::db::Database& target,
                        const QString& tableName, const QString& fieldName, qint16& errorCode);
    bool PutEntry(const QString& section, const QString& key, const QVariant& value,
                  qint16& errorCode);

private:
    std::shared_ptr<platform::db::Recordset> m_recordset;
};

} // namespace TarnIndex
