#include "app/files/OwnFileTypes.h"

#include <QStringList>

namespace TarnIndex {

bool OutputExtensionRefused(const QString& Extension) {
    static const QStringList own = {QStringLiteral("tr7"), QStringLiteral("tr7backup"),
                                    QStringLiteral("undo"), QStringLiteral("trx"),
                                    QStringLiteral("mdb")};
    return Extension.contains(u'/') || Extension.contains(u'\\') || Extension.contains(u'.') ||
           own.contains(Extension, Qt::CaseInsensitive);
}

} // namespace TarnIndex
