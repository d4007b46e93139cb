#pragma once

#include <QString>
#include <QtGlobal>

namespace Ledger {

// The grid's own error codes: a failure that a grid operation caught is raised again under one
// of these, with the caught number in the description.
enum GridErrorCode : qint32 {
    gerrSetFont = 5000,
    gerrCommitAll = 5001,
    gerrCommitNewRow = 5002,
    gerrCloseEditBox = 5003,
    gerrSelectAll = 5004,
    gerrMarking = 5005,
    gerrBookmark = 5006,
    gerrRowChange = 5007,
    gerrAppend = 5008,
    gerrAppendBlank = 5009,
    gerrDrawGrid = 5010,
    gerrDrawRow = 5011,
    gerrDrawCell = 5012,
    gerrColumnOrderString = 5013,
    gerrColumnList = 5014,
    gerrCommitCurrent = 5015,
    gerrSaveValue = 5016,
    gerrUnused = 5017,
    gerrUnknown = 6000,
};

// The caught number in decimal, ":" and the code's message (the general message for a code
// without one of its own).
QString GetErrorMessage(qint32 Code, qint32 CaughtNumber);

// Raises error Code from Source, described by GetErrorMessage.
[[noreturn]] void RaiseError(qint32 Code, qint32 CaughtNumber, const QString& Source);

} // namespace Ledger
