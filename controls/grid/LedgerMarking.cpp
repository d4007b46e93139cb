// Marking rows with the mouse: a press on a record selector starts a marking, a drag down the
// selectors extends it, and beyond the rows the navigation timer scrolls and extends it.
#include "controls/grid/GridErrors.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/SelectedRecords.h"

#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QTimer>

namespace Ledger {

void Ledger::SelectCurrent(srSelectTypes SelectType, srDirection Direction) {
    if (m_backTabbing || !m_allowRowSelect) return;
    if (SelectType != srMarkKeyboard && SelectType != srMarkMouse) return;
    try {
        if (SelectType == srMarkKeyboard && m_appending) {
            platform::Beep();
            return;
        }
        bool cancel = false;
        if (m_host) m_host->BeforeSelectRow(m_rowBookmark, cancel);
        if (cancel) return;
        CommitAll();
        QList<Bookmark>& marked = m_selected->SelectedRecs();
        if (SelectType == srMarkMouse && Direction == srNonContiguous) {
            marked.append(m_rowBookmark);
            m_selected->SetSelType(srMarkMouse);
            m_selected->SetSelDirection(srForward);
        } else {
            UnSelectAll(false);
            marked.clear();
            marked.append(m_rowBookmark);
            m_selected->SetSelType(SelectType);
            m_selected->SetStartSelectionRow(m_gridRow);
            m_selected->SetSelOffset(0);
            m_selected->SetSelTopRow(m_topRowBookmark);
            m_selected->SetSelDirection(Direction);
        }
        m_dragType = SelectType == srMarkMouse ? eDragRowMarking : eDragNone;
        DrawRow(m_gridRow, m_rowBookmark, false);
        emit AfterSelectRow();
    } catch (const platform::Error&) {
    }
}

// Brings the moving end of a keyboard marking to the current record after a move in Direction.
// A move back towards the anchor unmarks the records it passes; one past the anchor turns the
// marking round, so the set always runs from the anchor to the current record without a gap.
void Ledger::SelectToCurrent(srDirection Direction) {
    if (!m_allowRowSelect || m_backTabbing) return;
    if (m_editing) CommitAll();
    if (!m_allowMultiSelect) return;
    QList<Bookmark>& marked = m_selected->SelectedRecs();
    if (marked.isEmpty() || marked.last() == m_rowBookmark) return;
    const auto step = [&] {
        if (Direction == srBackward)
            SourceMovePrevious();
        else
            SourceMoveNext();
        return !SourceEOF() && !SourceBOF();
    };
    // Appends records in Direction up to the current one; none when it is not that way.
    const auto grow = [&] {
        const qsizetype before = marked.size();
        while (step()) {
            const Bookmark bookmark = SourceBookmark();
            marked.append(bookmark);
            if (bookmark == m_rowBookmark) return;
        }
        marked.erase(marked.begin() + before, marked.end());
    };
    try {
        if (!SourceGotoBookmark(marked.last())) return;
        if (Direction == m_selected->SelDirection()) {
            grow();
            return;
        }
        while (marked.size() > 1) {
            const bool moved = step();
            marked.removeLast();
            if (!moved || SourceBookmark() == m_rowBookmark) break;
        }
        if (marked.size() == 1 && m_rowBookmark != marked.first()) {
            m_selected->SetSelDirection(Direction);
            SourceGotoBookmark(marked.first());
            grow();
        }
    } catch (const platform::Error& e) {
        RaiseError(gerrMarking, e.Number(), QStringLiteral("SelectToCurrent"));
    }
}

void Ledger::SelectAll() {
    if (!m_allowRowSelect || !m_allowMultiSelect) return;
    try {
        const platform::WaitCursor wait;
        UnSelectAll(false);
        m_dragType = eDragNone;
        QList<Bookmark>& marked = m_selected->SelectedRecs();
        marked.clear();
        m_selected->SetSelType(srMarkKeyboard);
        m_selected->SetSelDirection(srForward);
        SourceMoveFirst();
        while (!SourceEOF()) {
            marked.append(SourceBookmark());
            SourceMoveNext();
        }
        DrawGrid(m_topRowBookmark);
        ShowCurrentCell();
    } catch (const platform::Error& e) {
        UnSelectAll(false);
        RaiseError(gerrSelectAll, e.Number(), QStringLiteral("SelectAll"));
    }
}

// A press on a record selector. A plain one makes the row current and starts a marking on it.
// With Ctrl and rows marked, the record is taken out of the marking or added to it and becomes
// current, once the pending edit is committed; a host that refuses the commit keeps everything.
void Ledger::ToggleRowMark(int Row, bool WithCtrl) {
    if (!WithCtrl || m_selected->SelType() == srMarkNone) {
        if (WithCtrl) UnSelectAll(false);
        // The current row's own selector opens no editor.
        if (Row != m_gridRow) SelectCell(Row, m_gridCol, 1);
        SelectCurrent(srMarkMouse, srForward);
        return;
    }
    if (!m_allowRowSelect) return;
    const Bookmark bookmark = RowBookmarkGivenRowNumber(Row);
    if (bookmark == 0) return;
    bool cancel = false;
    if (m_editing) CloseEditBox(cancel);
    if (!cancel && m_rowModified) CommitCurrentRow(cancel);
    if (cancel) return;
    QList<Bookmark>& marked = m_selected->SelectedRecs();
    if (marked.contains(bookmark))
        marked.removeAll(bookmark);
    else
        marked.append(bookmark);
    LoadRowAtBookmark(bookmark);
    m_gridRow = Row;
    DrawGrid(m_topRowBookmark);
    ShowCurrentCell();
}

// A Shift+press on a record selector marks from the current record to the pressed one.
void Ledger::SelectShiftedRow(int Row) {
    if (!m_allowRowSelect || !m_allowMultiSelect) return;
    try {
        const Bookmark target = RowBookmarkGivenRowNumber(Row);
        if (target == 0) return;
        const bool forward = SourceCompareBookmarks(m_rowBookmark, target) >= 0;
        QList<Bookmark>& marked = m_selected->SelectedRecs();
        marked.clear();
        SourceGotoBookmark(m_rowBookmark);
        while (!SourceEOF() && !SourceBOF()) {
            const Bookmark bookmark = SourceBookmark();
            marked.append(bookmark);
            if (bookmark == target) break;
            if (forward)
                SourceMoveNext();
            else
                SourceMovePrevious();
        }
        m_selected->SetSelDirection(forward ? srForward : srBackward);
        m_selected->SetSelType(srMarkMouse);
        NewCurrentRow(target, m_topRowBookmark, -1, 1);
        DrawGrid(m_topRowBookmark);
        ShowCurrentCell();
    } catch (const platform::Error& e) {
        RaiseError(gerrMarking, e.Number(), QStringLiteral("SelectShiftedRow"));
    }
}

void Ledger::SelectToGivenRow(Bookmark Target, srDirection Direction) {
    if (!m_allowRowSelect || !m_allowMultiSelect) return;
    QList<Bookmark>& marked = m_selected->SelectedRecs();
    if (marked.isEmpty()) return;
    try {
        SourceGotoBookmark(marked.first());
        while (marked.size() > 1)
            marked.removeLast();
        Bookmark reached = 0;
        while (true) {
            if (Direction == srBackward)
                SourceMovePrevious();
            else
                SourceMoveNext();
            if (SourceEOF() || SourceBOF()) break;
            const Bookmark bookmark = SourceBookmark();
            marked.append(bookmark);
            if (bookmark == Target) {
                reached = bookmark;
                break;
            }
        }
        // A record not found that way leaves only the anchor marked, not every record to the end.
        if (reached == 0)
            marked.erase(marked.begin() + 1, marked.end());
        else
            NewCurrentRow(reached, m_topRowBookmark, -1, 1);
        DrawGrid(m_topRowBookmark);
    } catch (const platform::Error& e) {
        RaiseError(gerrMarking, e.Number(), QStringLiteral("SelectToGivenRow"));
    }
}

// The anchor's view row: where the marking started, moved by the scrolling since.
int Ledger::AnchorRow() const {
    return m_selected->StartSelectionRow() - m_selected->SelOffset();
}

void Ledger::DragMarking(float Y) {
    if (!m_allowMultiSelect) return;
    bool far = false;
    const int row = ViewRowOfY(Y, far);
    if (row == 0 || row == -1) {
        // Beyond the rows the timer scrolls: above towards earlier records, below later ones.
        if (row == 0)
            m_autoScrollMode = far ? eAutoScrollPgDn : eAutoScrollDown;
        else
            m_autoScrollMode = far ? eAutoScrollPgUp : eAutoScrollUp;
        if (!m_timNavigate->isActive()) m_timNavigate->start();
        return;
    }
    m_timNavigate->stop();
    const int anchor = AnchorRow();
    if (row == anchor) return;
    const Bookmark bookmark = RowBookmarkGivenRowNumber(row);
    if (bookmark != 0) SelectToGivenRow(bookmark, row > anchor ? srForward : srBackward);
}

void Ledger::AutoScrollStep() {
    const int page = std::max(m_gridRows - 1, 1);
    int lastSlot = m_gridRows;
    switch (m_autoScrollMode) {
    case eAutoScrollUp:
    case eAutoScrollPgUp:
        ScrollUp(m_autoScrollMode == eAutoScrollUp ? 1 : page);
        // The last slot may lie below the last record.
        while (lastSlot > 1 && RowBookmarkGivenRowNumber(lastSlot) == 0)
            --lastSlot;
        SelectToGivenRow(RowBookmarkGivenRowNumber(lastSlot), srForward);
        break;
    case eAutoScrollDown:
    case eAutoScrollPgDn:
        ScrollDown(m_autoScrollMode == eAutoScrollDown ? 1 : page);
        SelectToGivenRow(RowBookmarkGivenRowNumber(1), srBackward);
        break;
    default:
        break;
    }
}

void Ledger::SelectedRecs_Add(Bookmark Bookmark) {
    m_selected->SelectedRecs().append(Bookmark);
}

void Ledger::SelectedRecs_Clear() {
    m_selected->SelectedRecs().clear();
}

void Ledger::ResetMarkedRecs() {
    m_selected->Clear();
}

void Ledger::SelectedRecs_SetUpperBound(qint32 UpperBound) {
    QList<Bookmark>& marked = m_selected->SelectedRecs();
    const qsizetype size = std::max(UpperBound, 0);
    if (marked.size() > size) marked.resize(size);
    while (marked.size() < size)
        marked.append(0);
}

qint32 Ledger::SelectedRecs_Count() const {
    return qint32(m_selected->SelectedRecs().size());
}

QVariant Ledger::SelectedRecs_Bookmark(qint32 Index) const {
    const QList<Bookmark>& marked = m_selected->SelectedRecs();
    if (Index < 1 || Index > marked.size()) return {};
    return marked.at(Index - 1);
}

srDirection Ledger::SelectedRecs_Direction() const {
    return m_selected->SelDirection();
}

void Ledger::SetSelectedRecs_Direction(srDirection value) {
    m_selected->SetSelDirection(value);
}

srSelectTypes Ledger::SelectedRecs_SelectType() const {
    return m_selected->SelType();
}

void Ledger::SetSelectedRecs_SelectType(srSelectTypes value) {
    m_selected->SetSelType(value);
}

int Ledger::SelectedGridRow() const {
    return m_selected->StartSelectionRow();
}

void Ledger::SetSelectedGridRow(int value) {
    m_selected->SetStartSelectionRow(value);
}

int Ledger::SelectedOffset() const {
    return m_selected->SelOffset();
}

void Ledger::SetSelectedOffset(int value) {
    m_selected->SetSelOffset(value);
}

} // namespace Ledger
