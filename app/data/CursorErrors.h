#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// A class's own error numbers are this base plus a code.
inline constexpr qint32 vbObjectError = qint32(0x80040000);

// The record cursor's error codes.
enum CursorErrorCodes : qint16 {
    ceCreateTable = 101,
    ceNoMessage = 102,
    ceAddEntry = 103,
    ceEdit = 104,
    ceDeleteTable = 105,
    ceGetField = 106,
    ceSetField = 107,
    ceBookmark = 108,
};

// The message of a cursor error code; "This error has no message." for any code without one.
QString CursorErrorMessage(qint16 Code);

// Raises the cursor error: number vbObjectError + Code, source "Subroutine: " + Procedure,
// description "Error: " + the number of the failure being handled (0 when none) + " " + the
// code's message.
[[noreturn]] void RaiseCursorError(qint16 Code, const QString& Procedure, int handledNumber);

} // namespace TarnIndex
