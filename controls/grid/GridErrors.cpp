#include "controls/grid/GridErrors.h"

#include "platform/runtime/Error.h"

namespace Ledger {

namespace {

const QString GeneralMessage =
    QStringLiteral("An undetermined application error has occured. If this problem persists, "
                   "please seek technical assistance.");

} // namespace

QString GetErrorMessage(qint32 Code, qint32 CaughtNumber) {
    const QString message = platform::FindErrorText(
        {
            {gerrSetFont, u"An attempt to change a font or font size has failed."},
            {gerrCommitAll, u"Attempt to commit edits to disk failed."},
            {gerrCommitNewRow, u"Attempt to commit new row to disk failed."},
            {gerrCloseEditBox, u"An error occured when attempting to close the edit box. "
                               u"Changes may not have been saved."},
            {gerrMarking, u"An error occured while marking records. Cut/Copy/Paste may be "
                          u"unreliable."},
            {gerrBookmark, u"An error occured when retrieving a database bookmark. Displayed "
                           u"data may be incorrect."},
            {gerrRowChange, u"An error occured when changing the current row. Displayed data "
                            u"may be incorrect."},
            {gerrAppend, u"An error occured when attempting to append a new row."},
            {gerrAppendBlank, u"An error occured when attempting to add an empty record to the "
                              u"database."},
            {gerrDrawGrid, u"An error occured while drawing the current grid. Displayed data "
                           u"may be incorrect."},
            {gerrDrawRow, u"An error occured while drawing the current grid row. Displayed data "
                          u"may be incorrect."},
            {gerrDrawCell, u"An error occured while drawing the current grid cell. Displayed "
                           u"data may be incorrect."},
            {gerrColumnOrderString, u"Column order string contained too few or too many "
                                    u"columns."},
            {gerrColumnList, u"A call to SetColumnOrder/SetColumnWidths/SetVisibleColumns "
                             u"contained too few or too many columns."},
            {gerrCommitCurrent, u"Attempt to commit current edits failed. Most likely because "
                                u"the current cell contents were invalid for the field type."},
            {gerrSaveValue, u"Specified value could not be saved to database."},
            {gerrUnused, u"."},
            {gerrUnknown, u"An unknown error has occured."},
        },
        Code);
    return QString::number(CaughtNumber) + u':' + (message.isEmpty() ? GeneralMessage : message);
}

void RaiseError(qint32 Code, qint32 CaughtNumber, const QString& Source) {
    platform::Raise(Code, Source, GetErrorMessage(Code, CaughtNumber));
}

} // namespace Ledger
