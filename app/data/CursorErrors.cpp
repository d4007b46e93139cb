#include "app/data/CursorErrors.h"

#include "platform/runtime/Error.h"

namespace TarnIndex {

QString CursorErrorMessage(qint16 Code) {
    switch (Code) {
    case ceCreateTable:
        return QStringLiteral("Could not create the specified table.");
    case ceAddEntry:
        return QStringLiteral("Attempt to add a new index record failed.");
    case ceEdit:
        return QStringLiteral("Attempt to edit failed.");
    case ceDeleteTable:
        return QStringLiteral("Attempt to delete table failed.");
    case ceGetField:
        return QStringLiteral("Unable to retrieve field value.");
    case ceSetField:
        return QStringLiteral("Unable to store field value.");
    case ceBookmark:
        return QStringLiteral("The specified bookmark does not exist.");
    default:
        return QStringLiteral("This error has no message.");
    }
}

void RaiseCursorError(qint16 Code, const QString& Procedure, int handledNumber) {
    platform::Raise(vbObjectError + Code, QStringLiteral("Subroutine: ") + Procedure,
                    QStringLiteral("Error: ") + QString::number(handledNumber) + u' ' +
                        CursorErrorMessage(Code));
}

} // namespace TarnIndex
