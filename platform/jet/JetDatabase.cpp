#include "platform/jet/JetDatabase.h"

#include "platform/db/DbErrors.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace platform {

JetDatabase::~JetDatabase() = default;

bool JetDatabase::HasTable(QStringView table) const {
    const QStringList names = TableNames();
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return TextEquals(name, table); });
}

QList<JetColumn> JetDatabase::Columns(const QString& table) const {
    return OpenTable(table)->Columns();
}

void JetDatabase::RaiseTableNotFound(const QString& table) const {
    Raise(db::dbErrTableMissing, QStringLiteral("Jet"),
          QStringLiteral("The table '%1' does not exist in the database '%2'.").arg(table, Name()));
}

} // namespace platform
