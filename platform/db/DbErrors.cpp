#include "platform/db/DbErrors.h"

#include "platform/runtime/Error.h"

namespace platform::db {

QString DbErrorDescription(int number, const QString& detail) {
    const std::initializer_list<ErrorText> texts = {
        {dbErrReserved, u"Reserved error (%1); there is no message for this error."},
        {dbErrInvalidArgument, u"Invalid argument."},
        {dbErrTableExists, u"Table '%1' already exists."},
        {dbErrNotAnIndex, u"'%1' isn't an index in this table."},
        {dbErrNoCurrentIndex, u"Operation invalid without a current index."},
        {dbErrUpdateWithoutEdit, u"Update or CancelUpdate without AddNew or Edit."},
        {dbErrNoCurrentRecord, u"No current record."},
        {dbErrDuplicateKey,
         u"The changes you requested to the table were not successful because they "
         "would create duplicate values in the index, primary key, or "
         "relationship."},
        {dbErrFileNotFound, u"Could not find file '%1'."},
        {dbErrDiskFull, u"Not enough space on disk."},
        {dbErrReadOnly, u"Cannot update. Database or object is read-only."},
        {dbErrNoTransaction,
         u"You tried to commit or rollback a transaction without first beginning "
         "a transaction."},
        {dbErrDiskIO, u"Disk or network error."},
        {dbErrInvalidPath, u"'%1' isn't a valid path."},
        {dbErrNotADatabase, u"Cannot open database '%1'. It may not be a database that your "
                            "application recognizes, or the file may be corrupt."},
        {dbErrCannotOpenFile,
         u"The database engine cannot open the file '%1'. It is already opened "
         "exclusively by another user, or you need permission to view its data."},
        {dbErrTooFewParameters, u"Too few parameters. Expected %1."},
        {dbErrCannotExecuteSelect, u"Cannot execute a select query."},
        {dbErrSyntaxInExpression, u"Syntax error in query expression '%1'."},
        {dbErrSyntaxInCriteria, u"Syntax error in expression."},
        {dbErrTableMissing, u"The database engine cannot find the input table or query '%1'. Make "
                            "sure it exists and that its name is spelled correctly."},
        {dbErrUndefinedFunction, u"Undefined function '%1' in expression."},
        {dbErrInvalidStatement, u"Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', "
                                "'SELECT', or 'UPDATE'."},
        {dbErrSyntaxInFrom, u"Syntax error in FROM clause."},
        {dbErrSyntaxInOrderBy, u"Syntax error in ORDER BY clause."},
        {dbErrNotValidBookmark, u"Not a valid bookmark."},
        {dbErrFieldTooSmall,
         u"The field is too small to accept the amount of data you attempted to "
         "add. Try inserting or pasting less data."},
        {dbErrFieldNotUpdatable, u"Field cannot be updated."},
        {dbErrRecordDeleted, u"Record is deleted."},
        {dbErrFieldDefinedTwice, u"Cannot define field more than once."},
        {dbErrDatabaseExists, u"Database already exists."},
        {dbErrLocked, u"Could not update; currently locked."},
        {dbErrInvalidOperation, u"Invalid operation."},
        {dbErrNotSupported, u"Operation is not supported for this type of object."},
        {dbErrUnrecognizedFormat, u"Unrecognized database format '%1'."},
        {dbErrInvalidFieldType, u"Invalid field data type."},
        {dbErrNoFieldDefined, u"No field defined--cannot append TableDef or Index."},
        {dbErrItemNotFound, u"Item not found in this collection."},
        {dbErrSyntaxInCreateTable, u"Syntax error in CREATE TABLE statement."},
        {dbErrSyntaxInCreateIndex, u"Syntax error in CREATE INDEX statement."},
        {dbErrSyntaxInFieldDefinition, u"Syntax error in field definition."},
        {dbErrSyntaxInDropStatement, u"Syntax error in DROP TABLE or DROP INDEX."},
        {dbErrRequired, u"The field '%1' cannot contain a Null value because the Required "
                        "property for this field is set to True. Enter a value in this field."},
        {dbErrNumericOverflow, u"Numeric field overflow."},
        {dbErrIndexExists, u"Table already has an index named '%1'."},
        {dbErrTableDoesNotExist, u"Table '%1' does not exist."},
        {dbErrObjectInvalid, u"Object invalid or no longer set."},
        {dbErrConversion, u"Data type conversion error."},
    };
    QString text = FindErrorText(texts, number);
    if (text.isEmpty()) text = FindErrorText(texts, dbErrReserved);
    if (text.contains(QLatin1String("%1"))) text = text.arg(detail);
    return text;
}

void RaiseDb(int number, const QString& source, const QString& detail) {
    Raise(number, source, DbErrorDescription(number, detail));
}

} // namespace platform::db
