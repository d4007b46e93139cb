// The current cell: which cell becomes current on a move, in what order the old cell is left,
// the row committed, the record source moved and the host told, and what happens at the edges.
#include "controls/grid/Fields.h"
#include "controls/grid/GridSurface.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/SelectedRecords.h"

#include "controls/textbox/TarnTextbox.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"

#include <QScrollBar>

namespace Ledger {

void Ledger::UnSelectAll(bool Force) {
    if (Force) {
        // Column marks stay: only the records and the marking's state go.
        m_selected->Clear();
        m_dragType = eDragNone;
        if (m_initialized) {
            DrawGrid(m_topRowBookmark);
            ShowCurrentCell();
        }
        return;
    }
    if (ShiftIsDown()) return;
    bool anySelected = false;
    for (int i = 1; i <= m_fields->Count(); ++i) {
        Field& field = *m_fields->Item(i);
        if (field.Selected()) {
            anySelected = true;
            field.SetSelected(false);
        }
    }
    const srSelectTypes type = m_selected->SelType();
    if (type == srMarkColumn) {
        m_selected->SetSelType(srMarkNone);
        DrawColumnHeads();
    }
    if (type != srMarkNone) m_selected->SelectedRecs().clear();
    m_selected->SetSelType(srMarkNone);
    m_dragType = eDragNone;
    if ((anySelected || type != srMarkNone) && m_initialized) {
        DrawGrid(m_topRowBookmark);
        ShowCurrentCell();
    }
}

void Ledger::PaintCurrentCell() {
    int highlight = 1;
    DrawCell(m_gridRow, m_gridCol, highlight, true);
}

void Ledger::PaintCellPlain(int Row, int Col) {
    int highlight = 0;
    DrawCell(Row, Col, highlight, false);
}

void Ledger::EnterCurrentCell() {
    bool cancel = false;
    if (m_host) m_host->EnterCell(cancel, CellField());
    BringColumnIntoView(m_gridCol);
}

void Ledger::ExitCurrentCell(bool& Cancel) {
    if (m_editing) {
        CloseEditBox(Cancel);
        if (Cancel) return;
    }
    if (m_host) m_host->ExitCell(Cancel, CellField());
    if (Cancel) return;
    if (m_selected->SelType() != srMarkMouse) UnSelectAll(false);
    if (m_rowBookmark != 0) SourceGotoBookmark(m_rowBookmark);
    const srSelectTypes type = m_selected->SelType();
    int highlight = 0;
    if (type != srMarkNone && m_gridCol >= 1 && m_gridCol <= m_gridCols &&
        (type != srMarkColumn || FieldOfColumn(m_gridCol).Selected()))
        highlight = 1;
    DrawCell(m_gridRow, m_gridCol, highlight, false);
}

// With no column that takes the cursor (every field skipped), a move has nowhere to go: it
// beeps and the current cell stays.
void Ledger::MoveToEdgeColumn(bool Last) {
    UnSelectAll(false);
    bool cancel = false;
    ExitCurrentCell(cancel);
    if (cancel) return;
    // Both searches wrap: from position 1 onwards, or backwards from the last position.
    const int column = Last ? PreviousFocusableColumn(1) : NextFocusableColumn(m_fieldCount);
    if (column < 1) {
        platform::Beep();
        PaintCurrentCell();
        return;
    }
    m_gridCol = column;
    PaintCurrentCell();
    EnterCurrentCell();
}

void Ledger::FirstCell() {
    MoveToEdgeColumn(false);
}

void Ledger::LastCell() {
    MoveToEdgeColumn(true);
}

void Ledger::NextCell(bool SameRow) {
    bool cancel = false;
    const auto offerFocus = [this] {
        bool moved = false;
        if (m_host) m_host->CMDGiveFocusToNextControl(moved);
        if (!moved) platform::Beep();
    };
    if (m_appending) {
        // The new row: every position in turn, Skip or not; it is left only by row moves.
        if (m_firstRowBookmark == 0 && m_gridCol >= m_gridCols) {
            offerFocus();
            return;
        }
        ExitCurrentCell(cancel);
        if (cancel) return;
        if (m_gridCol >= m_gridCols) {
            platform::Beep();
            PaintCurrentCell();
            return;
        }
        ++m_gridCol;
        if (m_gridCol > m_rightCol) m_scrHorz->setValue(m_scrHorz->value() + 1);
        PaintCurrentCell();
        EnterCurrentCell();
        return;
    }
    ExitCurrentCell(cancel);
    if (cancel) return;
    if (m_rowBookmark == m_lastRowBookmark && !m_allowAppend && m_gridCol == m_gridCols) {
        offerFocus();
        return;
    }
    BringCurrentRowIntoView();
    const int column = NextFocusableColumn(m_gridCol);
    if (column < 1) {
        platform::Beep();
        PaintCurrentCell();
        return;
    }
    const int old = m_gridCol;
    m_gridCol = column;
    if (column <= old && !SameRow) {
        int one = 1;
        NextRow(one);
    }
    PaintCurrentCell();
    EnterCurrentCell();
}

void Ledger::PreviousCell(bool SameRow) {
    const int first = FirstFocusableColumn();
    if (m_gridCol == first && m_rowBookmark == m_firstRowBookmark) {
        if (m_appending) {
            if (m_firstRowBookmark == 0) {
                platform::Beep();
                return;
            }
        } else {
            bool moved = false;
            if (m_host) m_host->CMDGiveFocusToPreviousControl(moved);
            if (!moved) platform::Beep();
            return;
        }
    }
    bool cancel = false;
    ExitCurrentCell(cancel);
    if (cancel) return;
    UnSelectAll(false);
    const int column = PreviousFocusableColumn(m_gridCol);
    BringCurrentRowIntoView();
    if (column < 1) {
        platform::Beep();
        PaintCurrentCell();
        return;
    }
    if (column < m_gridCol) {
        m_gridCol = column;
    } else if (m_rowBookmark != m_firstRowBookmark || m_appending) {
        m_gridCol = column;
        if (!SameRow) {
            int one = 1;
            PreviousRow(one);
        }
    } else {
        BringColumnIntoView(m_gridCol);
        return;
    }
    PaintCurrentCell();
    EnterCurrentCell();
}

// A Shift move marks rows: it needs row marking, and more than one row needs multiple marks.
bool Ledger::ShiftMoveRefused(int Count) const {
    if (!ShiftIsDown()) return false;
    if (!m_allowRowSelect) return true;
    return !m_allowMultiSelect && !(Count <= 1 && m_selected->SelType() == srMarkNone);
}

// With Shift held a row move marks: a marking starts on the record the move leaves. Returns
// whether the move marks at all.
bool Ledger::StartKeyboardMarking(srDirection Direction) {
    if (!ShiftIsDown()) return false;
    if (m_selected->SelType() == srMarkNone) SelectCurrent(srMarkKeyboard, Direction);
    return true;
}

// After a Shift move: the marking reaches the new current record and the view shows it.
void Ledger::ExtendKeyboardMarking(srDirection Direction) {
    SelectToCurrent(Direction);
    DrawGrid(m_topRowBookmark);
    ShowCurrentCell();
}

// Where a row move starts: the current row's view row and the view's top; a current record out
// of view counts as the top row.
void Ledger::RowMoveStart(int& OldRow, Bookmark& Top, Bookmark& Current) {
    OldRow = m_gridRow;
    Top = m_topRowBookmark;
    Current = m_rowBookmark;
    UnSelectAll(false);
    if (OldRow == 0) {
        OldRow = 1;
        Top = Current;
    }
}

void Ledger::NextRow(int& Count) {
    if (m_firstRowBookmark == 0 || ShiftMoveRefused(Count)) return;
    if ((m_rowBookmark == m_lastRowBookmark && !m_allowAppend) || m_appending) {
        platform::Beep();
        return;
    }
    int oldRow = 0;
    Bookmark top = 0, current = 0;
    RowMoveStart(oldRow, top, current);
    if (SourceRecordCount() == 0) return;
    const bool marking = StartKeyboardMarking(srForward);
    SourceGotoBookmark(current);
    int left = Count;
    bool append = false;
    while (!SourceEOF() && left > 0) {
        SourceMoveNext();
        --left;
    }
    if (SourceEOF()) {
        if (Count == 1) append = true;
        SourceMovePrevious();
        Count -= left;
    }
    current = SourceBookmark();
    const int rows = m_gridRows - (m_partialRow ? 1 : 0);
    if (Count + oldRow > rows) {
        SourceGotoBookmark(top);
        for (int i = 0; i < Count - rows + oldRow; ++i)
            SourceMoveNext();
        top = SourceBookmark();
    }
    if (append && m_allowAppend) {
        CommitAll();
        Append(FieldGivenColumn(m_leftCol));
    } else {
        NewCurrentRow(current, top, -1, m_gridCol);
    }
    if (marking) ExtendKeyboardMarking(srForward);
}

void Ledger::PreviousRow(int& Count) {
    if (m_firstRowBookmark == 0 || ShiftMoveRefused(Count)) return;
    if (m_appending) {
        --Count;
        bool cancel = false;
        CancelAppendRow(cancel);
        if (cancel) {
            ++Count;
            return;
        }
        if (Count < 1) return;
    }
    int oldRow = 0;
    Bookmark top = 0, current = 0;
    RowMoveStart(oldRow, top, current);
    const bool marking = StartKeyboardMarking(srBackward);
    // The walk starts from the current record; a source that lost it has nothing to move.
    if (!SourceGotoBookmark(current)) return;
    int left = Count;
    while (!SourceBOF() && left > 0) {
        SourceMovePrevious();
        --left;
    }
    if (SourceBOF()) {
        SourceMoveNext();
        Count -= left;
    }
    current = SourceBookmark();
    if (Count >= oldRow) top = current;
    const int newRow = std::max(oldRow - Count, 1);
    for (int i = 0; i < newRow - 1; ++i)
        SourceMovePrevious();
    NewCurrentRow(current, top, newRow, m_gridCol);
    if (marking) ExtendKeyboardMarking(srBackward);
}

void Ledger::FirstRow(bool IgnoreShiftKey) {
    if (m_firstRowBookmark == 0) return;
    if (!IgnoreShiftKey && ShiftIsDown() && !(m_allowRowSelect && m_allowMultiSelect)) return;
    CommitAll();
    bool cancel = false;
    CancelAppendRow(cancel);
    if (cancel) return;
    UnSelectAll(false);
    const bool marking = !IgnoreShiftKey && StartKeyboardMarking(srBackward);
    SourceMoveFirst();
    const Bookmark first = SourceBookmark();
    NewCurrentRow(first, first, 1, m_gridCol);
    if (marking) ExtendKeyboardMarking(srBackward);
}

void Ledger::LastRow() {
    if (m_firstRowBookmark == 0) return;
    if (ShiftIsDown() && !(m_allowRowSelect && m_allowMultiSelect)) return;
    CommitAll();
    bool cancel = false;
    CancelAppendRow(cancel);
    if (cancel) return;
    UnSelectAll(false);
    const bool marking = StartKeyboardMarking(srForward);
    SourceMoveLast();
    const Bookmark current = SourceBookmark();
    // The last record stands on the last full row but one, the new-record row beneath it.
    const int rows = m_gridRows - (m_partialRow ? 2 : 1);
    int row = 1;
    while (row < rows) {
        SourceMovePrevious();
        if (SourceBOF()) {
            SourceMoveFirst();
            break;
        }
        ++row;
    }
    NewCurrentRow(current, SourceBookmark(), row, m_gridCol);
    if (marking) ExtendKeyboardMarking(srForward);
}

void Ledger::MoveToGridBottom() {
    int count = m_gridRows - m_gridRow - (m_partialRow ? 1 : 0);
    NextRow(count);
}

void Ledger::MoveToGridTop() {
    int count = m_gridRow - 1;
    PreviousRow(count);
}

void Ledger::NewCurrentRow(Bookmark NewBookmark, Bookmark TopBookmark, int NewGridRow,
                           int NewGridCol) {
    const int fieldNo = FieldGivenColumn(NewGridCol);
    if (m_firstRowBookmark == 0) {
        ResetForEmptySource();
        return;
    }
    if (TopBookmark == 0) TopBookmark = NewBookmark;
    if (NewGridRow == -1) {
        SourceGotoBookmark(TopBookmark);
        NewGridRow = 1;
        bool found = false;
        while (!SourceEOF()) {
            if (SourceBookmark() == NewBookmark) {
                found = true;
                break;
            }
            SourceMoveNext();
            ++NewGridRow;
        }
        if (!found) {
            SourceGotoBookmark(TopBookmark);
            NewGridRow = 1;
        }
    }
    const auto showTop = [this, TopBookmark] {
        if (TopBookmark == m_topRowBookmark) return;
        m_topRowBookmark = TopBookmark;
        DrawGrid(TopBookmark);
        UpdateVerticalScrollBar();
    };
    bool cancel = false;
    if (!m_appending || m_rowModified) {
        ExitCurrentCell(cancel);
        if (cancel) return;
        CommitCurrentRow(cancel);
        if (cancel) return;
        LoadRowAtBookmark(NewBookmark);
        showTop();
        m_gridRow = NewGridRow;
        m_gridCol = NewGridCol;
        DrawRow(m_gridRow, m_rowBookmark, false);
        ShowCurrentCell();
        if (m_host) m_host->AfterRowChange(cancel);
        if (cancel) return;
        UpdateVerticalScrollBar();
    } else {
        // An untouched new row is dropped without leaving its cell or committing it.
        m_appending = false;
        DrawAppendRow();
        LoadRowAtBookmark(NewBookmark);
        m_gridRow = NewGridRow;
        showTop();
        m_gridCol = NewGridCol;
        ShowCurrentCell();
        if (m_host) m_host->AfterRowChange(cancel);
        if (cancel) return;
        UpdateVerticalScrollBar();
        PaintCurrentCell();
    }
    if (m_host) m_host->EnterCell(cancel, fieldNo);
}

void Ledger::SelectCell(int Row, int Col, int Button) {
    RecordMouseButtons(Button);
    const bool newRecordRow = Row == m_bottomRow + 1;
    // A click on the new row while it is already current only moves along it.
    if (newRecordRow && !m_appending && !Append(FieldGivenColumn(m_leftCol))) return;
    const Bookmark bookmark = newRecordRow ? 0 : RowBookmarkGivenRowNumber(Row);
    bool cancel = false;
    if (bookmark != 0) {
        if (Row != m_gridRow || Col != m_gridCol) {
            if (m_selected->SelType() != srMarkNone) UnSelectAll(false);
            NewCurrentRow(bookmark, m_topRowBookmark, Row, Col);
        } else if (!CtrlIsDown() && m_leftButtonDown) {
            OpenEditBox(cancel, -1, -1);
        }
        return;
    }
    if (m_appending) {
        PaintCellPlain(m_gridRow, m_gridCol);
        m_gridCol = Col;
        PaintCurrentCell();
        if (Row == m_gridRow && m_leftButtonDown) OpenEditBox(cancel, -1, -1);
        return;
    }
    if (m_selected->SelType() != srMarkNone) UnSelectAll(false);
    PaintCellPlain(m_gridRow, m_gridCol);
    m_gridCol = Col;
    PaintCurrentCell();
}

bool Ledger::EditRowIsVisible() {
    SourceGotoBookmark(m_topRowBookmark);
    for (int row = 1; row <= m_gridRows; ++row) {
        if (SourceEOF()) return false;
        if (SourceBookmark() == m_editRowBookmark) return true;
        SourceMoveNext();
    }
    return false;
}

void Ledger::BringCurrentRowIntoView() {
    if (m_gridRow != 0) return;
    m_gridRow = 1;
    m_topRowBookmark = m_rowBookmark;
    DrawGrid(m_topRowBookmark);
}

void Ledger::RedrawCurrentRow(bool SetFocus) {
    if (!m_enabled) return;
    try {
        // A new row is no record yet: its buffers are shown by ShowCurrentCell.
        if (!m_appending) DrawRow(m_gridRow, m_rowBookmark, false);
    } catch (const platform::Error&) {
    }
    ShowCurrentCell();
    if (!SetFocus) return;
    if (m_editing)
        m_richTextBox->SetFocus();
    else
        m_picGrid->setFocus();
}

void Ledger::SetFocusToGrid() {
    m_picGrid->setFocus();
    RedrawCurrentRow(true);
}

void Ledger::SetFocus() {
    m_picGrid->setFocus();
}

void Ledger::SetGridCol(int NewCol) {
    if (!m_initialized || NewCol == m_gridCol || FieldGivenColumn(NewCol) < 1) return;
    bool cancel = false;
    if (m_appending) {
        ExitCurrentCell(cancel);
        if (cancel) return;
    } else {
        UnSelectAll(false);
        ExitCurrentCell(cancel);
        if (cancel) return;
        BringCurrentRowIntoView();
    }
    int highlight = 1;
    DrawCell(m_gridRow, NewCol, highlight, true);
    if (m_host) m_host->EnterCell(cancel, FieldGivenColumn(NewCol));
    if (!cancel) {
        // Painted again as the current column, so that a lookup cell shows its button.
        m_gridCol = NewCol;
        PaintCurrentCell();
    }
    BringColumnIntoView(m_gridCol);
}

void Ledger::SetFieldNo(int value) {
    if (!m_initialized || value < 0 || value > m_fieldCount) return;
    const int column = ColumnGivenFieldNo(value);
    if (column > 0) m_gridCol = column;
}

bool Ledger::MoveMarqueeToField(int FieldNo) {
    if (FieldNo < 1 || FieldNo > m_fieldCount) return false;
    const Field& field = *m_fields->Item(FieldNo);
    const int column = ColumnGivenFieldNo(FieldNo);
    if (!field.Visible() || !field.AllowFocus() || column < 1) return false;
    bool cancel = false;
    if (m_appending) {
        if (m_firstRowBookmark == 0 && m_gridCol >= m_gridCols) return false;
        ExitCurrentCell(cancel);
    } else {
        UnSelectAll(false);
        ExitCurrentCell(cancel);
        if (!cancel) BringCurrentRowIntoView();
    }
    if (!cancel) {
        m_gridCol = column;
        PaintCurrentCell();
        EnterCurrentCell();
    }
    return true;
}

} // namespace Ledger
