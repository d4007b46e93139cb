#include "platform/runtime/Error.h"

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
    return FindErrorText(
        {
            {errReturnWithoutGoSub, u"Return without GoSub"},
            {errInvalidProcedureCall, u"Invalid procedure call or argument"},
            {errOverflow, u"Overflow"},
            {errOutOfMemory, u"Out of memory"},
            {errSubscriptOutOfRange, u"Subscript out of range"},
            {errDivisionByZero, u"Division by zero"},
            {errTypeMismatch, u"Type mismatch"},
            {errOutOfStringSpace, u"Out of string space"},
            {errBadFileNameOrNumber, u"Bad file name or number"},
            {errFileNotFound, u"File not found"},
            {errBadFileMode, u"Bad file mode"},
            {errFileAlreadyOpen, u"File already open"},
            {errDeviceIO, u"Device I/O error"},
            {errFileAlreadyExists, u"File already exists"},
            {errDiskFull, u"Disk full"},
            {errInputPastEndOfFile, u"Input past end of file"},
            {errPermissionDenied, u"Permission denied"},
            {errPathFileAccess, u"Path/File access error"},
            {errPathNotFound, u"Path not found"},
            {errObjectNotSet, u"Object variable or With block variable not set"},
            {errInvalidPattern, u"Invalid pattern string"},
            {errInvalidUseOfNull, u"Invalid use of Null"},
            {errControlArrayElement, u"Control array element doesn't exist"},
            {errInvalidPropertyValue, u"Invalid property value"},
            {errObjectDoesNotSupport, u"Object doesn't support this property or method"},
        },
        number);
}

QString FindErrorText(std::initializer_list<ErrorText> table, int number) {
    for (const ErrorText& entry : table)
        if (entry.number == number) return QString::fromUtf16(entry.text);
    return {};
}

void Raise(int number, const QString& source, const QString& description) {
    throw Error(number, source, description);
}

} // namespace platform
