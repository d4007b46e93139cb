#include "platform/db/DbErrors.h"

#include "platform/runtime/Error.h"

#include <QHash>

namespace platform::db {

QString DbErrorDescription(int number, const QString& detail) {
    static const QHash<int, QString> texts = {
        {dbErrReserved, QStringLiteral("Reserved error (%1); there is no message for this error.")},
        {dbErrInvalidArgument, QStringLiteral("Invalid argument.")},
        {dbErrTableExists, QStringLiteral("Table '%1' already exists.")},
        {dbErrNotAnIndex, QStringLiteral("'%1' isn't an index in this table.")},
        {dbErrNoCurrentIndex, QStringLiteral("Operation invalid without a current index.")},
        {dbErrUpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit.")},
        {dbErrNoCurrentRecord, QStringLiteral("No current record.")},
        {dbErrDuplicateKey,
         QStringLiteral("The changes you requested to the table were not successful because they "
                        "would create duplicate values in the index, primary key, or "
                        "relationship.")},
        {dbErrFileNotFound, QStringLiteral("Could not find file '%1'.")},
        {dbErrDiskFull, QStringLiteral("Not enough space on disk.")},
        {dbErrReadOnly, QStringLiteral("Cannot update. Database or object is read-only.")},
        {dbErrNoTransaction,
         QStringLiteral("You tried to commit or rollback a transaction without first beginning "
                        "a transaction.")},
        {dbErrDiskIO, QStringLiteral("Disk or network error.")},
        {dbErrInvalidPath, QStringLiteral("'%1' isn't a valid path.")},
        {dbErrNotADatabase,
         QStringLiteral("Cannot open database '%1'. It may not be a database that your "
                        "application recognizes, or the file may be corrupt.")},
        {dbErrCannotOpenFile,
         QStringLiteral("The database engine cannot open the file '%1'. It is already opened "
                        "exclusively by another user, or you need permission to view its data.")},
        {dbErrTooFewParameters, QStringLiteral("Too few parameters. Expected %1.")},
        {dbErrCannotExecuteSelect, QStringLiteral("Cannot execute a select query.")},
        {dbErrSyntaxInExpression, QStringLiteral("Syntax error in query expression '%1'.")},
        {dbErrSyntaxInCriteria, QStringLiteral("Syntax error in expression.")},
        {dbErrTableMissing,
         QStringLiteral("The database engine cannot find the input table or query '%1'. Make "
                        "sure it exists and that its name is spelled correctly.")},
        {dbErrUndefinedFunction, QStringLiteral("Undefined function '%1' in expression.")},
        {dbErrInvalidStatement,
         QStringLiteral("Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', "
                        "'SELECT', or 'UPDATE'.")},
        {dbErrSyntaxInFrom, QStringLiteral("Syntax error in FROM clause.")},
        {dbErrSyntaxInOrderBy, QStringLiteral("Syntax error in ORDER BY clause.")},
        {dbErrNotValidBookmark, QStringLiteral("Not a valid bookmark.")},
        {dbErrFieldTooSmall,
         QStringLiteral("The field is too small to accept the amount of data you attempted to "
                        "add. Try inserting or pasting less data.")},
        {dbErrFieldNotUpdatable, QStringLiteral("Field cannot be updated.")},
        {dbErrRecordDeleted, QStringLiteral("Record is deleted.")},
        {dbErrFieldDefinedTwice, QStringLiteral("Cannot define field more than once.")},
        {dbErrDatabaseExists, QStringLiteral("Database already exists.")},
        {dbErrLocked, QStringLiteral("Could not update; currently locked.")},
        {dbErrInvalidOperation, QStringLiteral("Invalid operation.")},
        {dbErrNotSupported, QStringLiteral("Operation is not supported for this type of object.")},
        {dbErrUnrecognizedFormat, QStringLiteral("Unrecognized database format '%1'.")},
        {dbErrInvalidFieldType, QStringLiteral("Invalid field data type.")},
        {dbErrNoFieldDefined, QStringLiteral("No field defined--cannot append TableDef or Index.")},
        {dbErrItemNotFound, QStringLiteral("Item not found in this collection.")},
        {dbErrSyntaxInCreateTable, QStringLiteral("Syntax error in CREATE TABLE statement.")},
        {dbErrSyntaxInCreateIndex, QStringLiteral("Syntax error in CREATE INDEX statement.")},
        {dbErrSyntaxInFieldDefinition, QStringLiteral("Syntax error in field definition.")},
        {dbErrSyntaxInDropStatement, QStringLiteral("Syntax error in DROP TABLE or DROP INDEX.")},
        {dbErrRequired,
         QStringLiteral("The field '%1' cannot contain a Null value because the Required "
                        "property for this field is set to True. Enter a value in this field.")},
        {dbErrNumericOverflow, QStringLiteral("Numeric field overflow.")},
        {dbErrIndexExists, QStringLiteral("Table already has an index named '%1'.")},
        {dbErrTableDoesNotExist, QStringLiteral("Table '%1' does not exist.")},
        {dbErrObjectInvalid, QStringLiteral("Object invalid or no longer set.")},
        {dbErrConversion, QStringLiteral("Data type conversion error.")},
    };
    const auto it = texts.constFind(number);
    QString text = it == texts.constEnd() ? texts.value(dbErrReserved) : *it;
    if (text.contains(QLatin1String("%1"))) text = text.arg(detail);
    return text;
}

void RaiseDb(int number, const QString& source, const QString& detail) {
    Raise(number, source, DbErrorDescription(number, detail));
}

} // namespace platform::db
