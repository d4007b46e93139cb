#include "platform/runtime/Error.h"

#include <QHash>

namespace platform {

Error::Error(int number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)) {
    if (m_description.isEmpty()) m_description = StandardDescription(number);
    m_what = QStringLiteral("Error %1 (%2): %3")
                 .arg(m_number)
                 .arg(m_source, m_description)
                 .toStdString();
}

QString Error::StandardDescription(int number) {
    static const QHash<int, QString> texts = {
        {errReturnWithoutGoSub, QStringLiteral("Return without GoSub")},
        {errInvalidProcedureCall, QStringLiteral("Invalid procedure call or argument")},
        {errOverflow, QStringLiteral("Overflow")},
        {errOutOfMemory, QStringLiteral("Out of memory")},
        {errSubscriptOutOfRange, QStringLiteral("Subscript out of range")},
        {errDivisionByZero, QStringLiteral("Division by zero")},
        {errTypeMismatch, QStringLiteral("Type mismatch")},
        {errOutOfStringSpace, QStringLiteral("Out of string space")},
        {errBadFileNameOrNumber, QStringLiteral("Bad file name or number")},
        {errFileNotFound, QStringLiteral("File not found")},
        {errBadFileMode, QStringLiteral("Bad file mode")},
        {errFileAlreadyOpen, QStringLiteral("File already open")},
        {errDeviceIO, QStringLiteral("Device I/O error")},
        {errFileAlreadyExists, QStringLiteral("File already exists")},
        {errDiskFull, QStringLiteral("Disk full")},
        {errInputPastEndOfFile, QStringLiteral("Input past end of file")},
        {errPermissionDenied, QStringLiteral("Permission denied")},
        {errPathFileAccess, QStringLiteral("Path/File access error")},
        {errPathNotFound, QStringLiteral("Path not found")},
        {errObjectNotSet, QStringLiteral("Object variable or With block variable not set")},
        {errInvalidPattern, QStringLiteral("Invalid pattern string")},
        {errInvalidUseOfNull, QStringLiteral("Invalid use of Null")},
        {errInvalidPropertyValue, QStringLiteral("Invalid property value")},
        {errObjectDoesNotSupport, QStringLiteral("Object doesn't support this property or method")},
    };
    return texts.value(number);
}

void Raise(int number, const QString& source, const QString& description) {
    throw Error(number, source, description);
}

} // namespace platform
