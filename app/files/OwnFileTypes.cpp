#include "app/files/OwnFileTypes.h"

#include <QStringList>

namespace TarnIndex {

bool IsOwnFileType(const QString& Extension) {
    static const QStringList own = {QStringLiteral("tr7"), QStringLiteral("tr7backup"),
                                    QStringLiteral("undo"), QStringLiteral("trx"),
                                    QStringLiteral("mdb")};
    return own.contains(Extension, Qt::CaseInsensitive);
}

} // namespace TarnIndex
