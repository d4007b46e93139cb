#pragma once

#include <QString>

namespace platform::db {

// The database engine's error numbers. Callers test several of them by number (3021, 3022,
// 3078, 3167, 3420); the rest follow the engine's usual numbering.
enum DbError : int {
    dbErrReserved = 3000,
    dbErrInvalidArgument = 3001,
    dbErrTableExists = 3010,
    dbErrNotAnIndex = 3015,
    dbErrNoCurrentIndex = 3019,
    dbErrUpdateWithoutEdit = 3020,
    dbErrNoCurrentRecord = 3021,
    dbErrDuplicateKey = 3022,
    dbErrFileNotFound = 3024,
    dbErrDiskFull = 3026,
    dbErrReadOnly = 3027,
    dbErrNoTransaction = 3034,
    dbErrDiskIO = 3043,
    dbErrInvalidPath = 3044,
    dbErrNotADatabase = 3049,
    dbErrCannotOpenFile = 3051,
    dbErrTooFewParameters = 3061,
    dbErrCannotExecuteSelect = 3065,
    dbErrSyntaxInExpression = 3075,
    dbErrSyntaxInCriteria = 3077,
    dbErrTableMissing = 3078,
    dbErrUndefinedFunction = 3085,
    dbErrInvalidStatement = 3129,
    dbErrSyntaxInFrom = 3131,
    dbErrSyntaxInOrderBy = 3138,
    dbErrNotValidBookmark = 3159,
    dbErrFieldTooSmall = 3163,
    dbErrFieldNotUpdatable = 3164,
    dbErrRecordDeleted = 3167,
    dbErrFieldDefinedTwice = 3191,
    dbErrDatabaseExists = 3204,
    dbErrLocked = 3218,
    dbErrInvalidOperation = 3219,
    dbErrNotSupported = 3251,
    dbErrInvalidFieldType = 3259,
    dbErrNoFieldDefined = 3264,
    dbErrItemNotFound = 3265,
    dbErrSyntaxInCreateTable = 3290,
    dbErrSyntaxInCreateIndex = 3289,
    dbErrSyntaxInFieldDefinition = 3292,
    dbErrSyntaxInDropStatement = 3294,
    dbErrRequired = 3314,
    dbErrUnrecognizedFormat = 3343,
    dbErrNumericOverflow = 3349,
    dbErrIndexExists = 3375,
    dbErrTableDoesNotExist = 3376,
    dbErrObjectInvalid = 3420,
    dbErrConversion = 3421,
};

// The engine's sentence for an error number; "%1" in it takes `detail` (a name or an
// expression). Numbers without a sentence of their own get the reserved-error text with the
// detail.
QString DbErrorDescription(int number, const QString& detail = {});

// Raises platform::Error with the number, the source and the engine's sentence.
[[noreturn]] void RaiseDb(int number, const QString& source, const QString& detail = {});

} // namespace platform::db
