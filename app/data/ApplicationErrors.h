#pragma once

#include "platform/runtime/Error.h"

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// The application error codes. Raisers use the code as the error number and its ErrorText as
// the description (the acronym table adds the component-error base).
enum ApplicationError : qint16 {
    // No printer to print on (the number of the run-time printer error).
    aeNoPrinter = 482,
    aeInvalidCharacterCode = 1000,
    aeAcronymsOpenIndex = 1001,
    aeAcronymsDuplicate = 1002,
    aeAcronymsChangeFailed = 1003,
    aeAcronymsReadFailed = 1005,
    aeAcronymsWriteFailed = 1006,
    aeAcronymsAppendFailed = 1007,
    aeAcronymsBadBookmark = 1008,
    aeAcronymsOpenTable = 1009,
    aeAcronymsFieldCount = 1010,
    aeAcronymsFieldName = 1011,
    aeAcronymsFieldType = 1012,
    aeAcronymsSeekLastModified = 1013,
    aeAcronymsOpenDynaset = 1014,
    aeCreateIndexFailed = 1015,
    aeCreateTableFailed = 1016,
    aeAutoCompleteNotOpen = 1017,
    aeAutoCompleteAddFailed = 1018,
    aeAutoCompleteUpdateFailed = 1019,
    aeAutoCompleteResortFailed = 1020,
    aeMergeFailed = 1021,
    aeRebuildQueryFailed = 1022,
    // The configuration errors of the version-6 container (raised with the component-error base).
    aeConfigSectionNotAdded = 1101,
    aeConfigKeyNotAdded = 1102,
    aeConfigFileNotWritten = 1103,
    aeConfigNotOpen = 1104,
};

namespace Errors {

// The text of an application error code. Any other code is reported in a message box and gives
// the empty text.
QString ErrorText(qint16 Code);

// Raises the application error Code from Source, described by its ErrorText.
[[noreturn]] void RaiseApplicationError(qint16 Code, const QString& Source);

// The "Unexpected Error" box: the error (when its number is not 0), where it occurred and the
// optional description.
void ShowUnexpectedError(const platform::Error& ErrorObject, const QString& ModuleName,
                         const QString& ProcedureName, const QString& Description = {});

// The "Notice" that Operation cannot be applied at Level (0 main heading, -1 page field, else
// the lowest heading level); a non-empty Message is shown instead.
void ShowLevelNotice(const QString& Operation, qint32 Level, const QString& Message = {});

} // namespace Errors
} // namespace TarnIndex
