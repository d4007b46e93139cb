#pragma once

#include <QString>
#include <exception>
#include <initializer_list>
#include <string>

namespace platform {

// Standard run-time error numbers that callers test by number.
enum RuntimeError : int {
    errReturnWithoutGoSub = 3,
    errInvalidProcedureCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscriptOutOfRange = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errOutOfStringSpace = 14,
    errBadFileNameOrNumber = 52,
    errFileNotFound = 53,
    errBadFileMode = 54,
    errFileAlreadyOpen = 55,
    errDeviceIO = 57,
    errFileAlreadyExists = 58,
    errDiskFull = 61,
    errInputPastEndOfFile = 62,
    errPermissionDenied = 70,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectNotSet = 91,
    errInvalidPattern = 93,
    errInvalidUseOfNull = 94,
    errControlArrayElement = 340,
    errInvalidPropertyValue = 380,
    errObjectDoesNotSupport = 438,
};

// The one exception type: a number, the source that raised it and a sentence, as raised errors
// carry them.
class Error : public std::exception {
public:
    Error(int number, QString source = {}, QString description = {});

    int Number() const { return m_number; }
    const QString& Source() const { return m_source; }
    const QString& Description() const { return m_description; }

    const char* what() const noexcept override { return m_what.c_str(); }

    // The standard description of a run-time error number; empty for numbers it does not know.
    static QString StandardDescription(int number);

private:
    int m_number;
    QString m_source;
    QString m_description;
    std::string m_what;
};

// A sentence of an error-text table. The tables are constant data, never destroyed, so an error
// raised while the program's static objects are being destroyed still has its text.
struct ErrorText {
    int number;
    const char16_t* text;
};
// The text of `number` in the table; empty when the table has none.
QString FindErrorText(std::initializer_list<ErrorText> table, int number);

// Raises Error(number, source, description); the description defaults to the standard one.
[[noreturn]] void Raise(int number, const QString& source = {}, const QString& description = {});

} // namespace platform
