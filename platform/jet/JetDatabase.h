#pragma once

#include "platform/jet/JetColumn.h"
#include "platform/jet/JetRecordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>

namespace platform {

// Read-only access to a Jet database: its tables, their columns and rows. Table names
// compare without regard to case, as the engine's did.
class JetDatabase {
public:
    virtual ~JetDatabase();

    // The database's file path.
    virtual QString Name() const = 0;
    // The user tables, in the order the database lists them (system tables left out).
    virtual QStringList TableNames() const = 0;
    bool HasTable(QStringView table) const;
    // A walk over the table's rows; error 3078 when the table does not exist.
    virtual std::unique_ptr<JetRecordset> OpenTable(const QString& table) const = 0;
    // The table's columns in their order; error 3078 when the table does not exist.
    QList<JetColumn> Columns(const QString& table) const;

protected:
    [[noreturn]] void RaiseTableNotFound(const QString& table) const;
};

// Opens a Jet file (Jet 3 or Jet 4 and later) for reading; the file is never written.
// Errors: 3024 no such file, 3051 the file cannot be read, 3343 not a Jet database,
// 3049 a damaged database.
std::shared_ptr<JetDatabase> OpenJetDatabase(const QString& path);

} // namespace platform
