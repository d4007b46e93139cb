// The main window's answer to a cell value dragged onto another cell of the grid: the heading or
// locator values are swapped or copied between records, or start a new record, as one undoable
// step "Swap Fields".
#include "app/data/AppGlobals.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/main/GridSource.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/system/VirtualKeys.h"

namespace TarnIndex {

namespace {

// The fields a cell drag takes: the record number, the headings and the page field; the
// fields after it are not shown. Only the headings and the page field are written.
constexpr int kLastDragField = 12;

// Whether the drop swaps the two values rather than copying the dragged one: Shift swaps, Ctrl
// copies, and with no key a drag within one record swaps and a drag to another record copies.
bool Swaps(int shift, bool sameRecord) {
    if (shift & platform::vbShiftMask) return true;
    if (shift & platform::vbCtrlMask) return false;
    if (shift == 0) return sameRecord;
    return true;
}

} // namespace

void MainGridHost::HandleGridDragDrop(Ledger::Bookmark& BeginBookMark, int& BeginFieldNo,
                                      QVariant& BeginCellText, Ledger::Bookmark& EndBookmark,
                                      int& EndFieldNo, int& Shift) {
    if (BeginFieldNo > kLastDragField || EndFieldNo > kLastDragField || BeginFieldNo == -1 ||
        m_clickClosedMenu)
        return;
    TNP7Recordset* cursor = Cursor();
    if (!cursor) return;
    const qint32 beginLevel = Undo::RestoreLevelGivenFieldNo(qint16(BeginFieldNo));
    const qint32 endLevel = Undo::RestoreLevelGivenFieldNo(qint16(EndFieldNo));
    const QVariant begin{qint32(BeginBookMark)};
    const QVariant end{qint32(EndBookmark)};
    const bool swaps = Swaps(Shift, BeginBookMark == EndBookmark);
    // The record number is never rewritten: a drop onto it, or a swap with it, does nothing.
    if (EndFieldNo <= gfRecord || (swaps && BeginFieldNo <= gfRecord)) return;

    Undo& undo = App::UndoObject();
    undo.BeginUndo(uaRecordsEdited, QStringLiteral("Swap Fields"), qint32(m_grid.RowBookmark()), -3,
                   false);
    if (swaps) {
        // Both values are read before either is written, and nothing is written unless both
        // records were found: a swap with a missing record would blank the other's field.
        const bool haveBegin = cursor->GotoBookmark(begin);
        QVariant endText;
        const bool haveEnd = cursor->GotoBookmark(end);
        if (haveEnd) endText = cursor->Fields(qint16(EndFieldNo));
        if (haveBegin && haveEnd && cursor->GotoBookmark(begin)) {
            undo.AddUndoRecord(qint32(BeginBookMark), beginLevel, false);
            cursor->SetFields(qint16(BeginFieldNo), endText);
            if (cursor->GotoBookmark(end)) {
                undo.AddUndoRecord(qint32(EndBookmark), endLevel, false);
                cursor->SetFields(qint16(EndFieldNo), BeginCellText);
            }
        }
    } else if (EndBookmark == -1) {
        m_grid.AppendBlank();
        m_grid.MoveToGridBottom();
        m_grid.SetGridCol(m_grid.ColumnGivenFieldNo(EndFieldNo));
        bool cancel = false;
        m_grid.OpenEditBox(cancel, -1, EndFieldNo);
        if (TarnTextbox::TarnTextbox* box = m_grid.EditBox())
            box->SetTextTarn(BeginCellText.toString());
        m_grid.CommitAll();
    } else if (cursor->GotoBookmark(begin) && cursor->GotoBookmark(end)) {
        // A source record that is gone gives nothing to copy.
        undo.AddUndoRecord(qint32(EndBookmark), endLevel, false);
        cursor->SetFields(qint16(EndFieldNo), BeginCellText);
    }
    if (EndBookmark != BeginBookMark) {
        m_grid.SetRowBookmark(EndBookmark);
    } else {
        m_grid.Refresh(false);
        m_grid.RedrawCurrentRow(false);
    }
    m_grid.MoveMarqueeToField(EndFieldNo);
    undo.EndUndo();
}

} // namespace TarnIndex
