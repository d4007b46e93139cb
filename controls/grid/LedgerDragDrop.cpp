// Drag and drop on the drawing surface: a cell dragged onto another cell of the grid (the host
// carries out the copy or move), the marked records dragged out with the data the host gives,
// and text dropped from another window pasted into the cell under it.
#include "controls/grid/GridSurface.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/SelectedRecords.h"

#include "platform/system/VirtualKeys.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <cmath>

namespace Ledger {

namespace {

// A press becomes a drag once the pointer has moved further than this, in pixels.
constexpr float DragDistance = 3;

} // namespace

// A move with the left button held over a data cell, after a press on one: the current cell,
// or the marked records when there are any, start to be dragged.
void Ledger::StartDrag(float X, float Y) {
    int row = 0, col = 0, downRow = 0, downCol = 0;
    GridCell(X, Y, row, col);
    GridCell(m_downX, m_downY, downRow, downCol);
    if (row < 1 || col < 1 || downRow < 1 || downCol < 1) return;
    if (std::abs(X - m_downX) <= DragDistance && std::abs(Y - m_downY) <= DragDistance) return;
    const bool rows = m_selected->SelType() != srMarkNone;
    if (!rows && !m_allowDragCell) return;
    bool cancel = false;
    if (m_editing) CloseEditBox(cancel);
    if (cancel) return;
    // The cell's own row, also when it is the last, partly shown one.
    m_dragStartRow = downRow;
    if (!rows) m_draggedCellValue = CellValue();
    m_dragType = rows ? eDragRows : eDragCell;
    m_dragMode = eDragMove;
    // The press turned into a drag: its release selects no cell.
    m_pressedRow = m_pressedCol = 0;
    auto* data = new QMimeData;
    QMimeData* given = data;
    qint32 effects = 3;
    if (m_host) m_host->OLEStartDrag(given, effects);
    ExecDrag(data);
    // The drag took the release of the button.
    m_dragType = eDragNone;
    m_dragMode = eDragNot;
    m_leftButtonDown = false;
    m_picGrid->setFocus();
}

void Ledger::ExecDrag(QMimeData* Data) {
    auto* drag = new QDrag(m_picGrid);
    drag->setMimeData(Data);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// What a drop at the event's position would do: a cell of this grid moves within its row and
// is copied to another (Shift forces a move, Ctrl a copy); outside text is copied into a cell;
// the marked records and anything over the headings or selectors are refused (IgnoreAction).
Qt::DropAction Ledger::DropEffect(const QDropEvent& Event, int& Row, int& Col) {
    const QPointF at = Event.position();
    Row = Col = 0;
    if (!m_initialized) return Qt::IgnoreAction;
    GridCell(float(at.x()), float(at.y()), Row, Col);
    if (Row < 1 || Col < 1) return Qt::IgnoreAction;
    const Qt::KeyboardModifiers keys = Event.modifiers();
    switch (m_dragType) {
    case eDragNone:
        if (!Event.mimeData() || !OffersText(*Event.mimeData())) return Qt::IgnoreAction;
        return Qt::CopyAction;
    case eDragCell:
        if (keys & Qt::ShiftModifier) return Qt::MoveAction;
        if (keys & Qt::ControlModifier) return Qt::CopyAction;
        return Row == m_dragStartRow ? Qt::MoveAction : Qt::CopyAction;
    default:
        return Qt::IgnoreAction;
    }
}

void Ledger::SurfaceDragOver(QDragMoveEvent& Event, bool Enter) {
    try {
        // The enter is always taken, so that the moves that follow decide cell by cell.
        if (Enter) {
            Event.acceptProposedAction();
            return;
        }
        int row = 0, col = 0;
        const Qt::DropAction effect = DropEffect(Event, row, col);
        if (effect == Qt::IgnoreAction) {
            Event.ignore();
            return;
        }
        Event.setDropAction(effect);
        Event.accept();
    } catch (const std::exception& e) {
        Event.ignore();
        ReportFailure(e);
    }
}

// A cell of this grid is handed to the host with where it came from and where it fell (-1 for
// the new-record row); outside text goes into the cell under it, straight from the dropped
// data, so the user's clipboard keeps what it held.
void Ledger::SurfaceDrop(QDropEvent& Event) {
    try {
        int row = 0, col = 0;
        const Qt::DropAction effect = DropEffect(Event, row, col);
        if (effect == Qt::IgnoreAction) {
            Event.ignore();
            return;
        }
        if (m_dragType == eDragCell) {
            int beginRow = 0, beginCol = 0;
            GridCell(m_downX, m_downY, beginRow, beginCol);
            Bookmark begin = RowBookmarkGivenRowNumber(beginRow);
            int beginField = FieldGivenColumn(beginCol);
            Bookmark end = row > m_bottomRow ? -1 : RowBookmarkGivenRowNumber(row);
            int endField = FieldGivenColumn(col);
            int shift = platform::ShiftMaskFromModifiers(Event.modifiers());
            if (m_host)
                m_host->HandleGridDragDrop(begin, beginField, m_draggedCellValue, end, endField,
                                           shift);
        } else {
            SelectCell(row, col, 0);
            // A host that kept the row where it was gets nothing pasted into another cell.
            if (row != m_gridRow || col != m_gridCol) {
                Event.ignore();
                return;
            }
            PasteCellData(*Event.mimeData());
        }
        Event.setDropAction(effect);
        Event.accept();
    } catch (const std::exception& e) {
        Event.ignore();
        ReportFailure(e);
    }
}

} // namespace Ledger
