// The row buffer, the bookmarks that anchor the view, moving the current row and scrolling.
#include "controls/grid/CellFormat.h"
#include "controls/grid/Fields.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/ScopeGuards.h"
#include "controls/grid/SelectedRecords.h"

#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QScrollBar>
#include <climits>

namespace Ledger {

namespace {

int ScrollRange(qint64 value) {
    return int(std::clamp<qint64>(value, 0, INT_MAX));
}

} // namespace

void Ledger::InitRowBuffer(Bookmark Bookmark) {
    if (Bookmark == 0) Bookmark = m_rowBookmark;
    if (!SourceGotoBookmark(Bookmark)) return;
    for (int i = 1; i <= m_fieldCount; ++i) {
        Field& field = *m_fields->Item(i);
        field.SetBuffer(FormatValue(SourceField(i), field.FormatStr()));
    }
}

void Ledger::LoadRowAtBookmark(Bookmark Bookmark) {
    SourceGotoBookmark(Bookmark);
    m_rowBookmark = Bookmark;
    InitRowBuffer(0);
}

void Ledger::InitFirstTopLast(Bookmark Top, Bookmark Current) {
    try {
        SourceMoveLast();
        if (SourceRecordCount() < 1) {
            m_topRowBookmark = m_lastRowBookmark = m_firstRowBookmark = m_rowBookmark = 0;
        } else {
            SourceMoveFirst();
            m_firstRowBookmark = SourceBookmark();
            m_topRowBookmark = Top != 0 ? Top : m_firstRowBookmark;
            m_rowBookmark = Current != 0 ? Current : m_topRowBookmark;
            SourceMoveLast();
            m_lastRowBookmark = SourceBookmark();
        }
    } catch (const platform::Error&) {
    }
    UpdateVerticalScrollBar();
}

void Ledger::SetRowBookmark(Bookmark NewBookmark) {
    if (!m_initialized || !SourceGotoBookmark(NewBookmark)) return;
    if (!SourceGotoBookmark(m_topRowBookmark)) {
        // The view lost its anchor: the new row becomes the top, and current and top stay on
        // it while the first and last records are read again.
        m_rowBookmark = NewBookmark;
        InitRowBuffer(NewBookmark);
        DrawGrid(NewBookmark);
        InitFirstTopLast(m_topRowBookmark, NewBookmark);
        ShowCurrentCell();
        return;
    }
    const bool changed = NewBookmark != m_rowBookmark;
    CommitAll();
    const Bookmark old = m_rowBookmark;
    const int oldRow = m_gridRow;
    m_rowBookmark = 0;
    if (old != 0) DrawRow(oldRow, old, false);
    // A cancelled change leaves the old row current and shown as such.
    const auto cancelled = [&] {
        if (!changed) return false;
        bool cancel = false;
        if (m_host) m_host->BeforeRowChange(old, cancel);
        if (!cancel) return false;
        m_rowBookmark = old;
        m_gridRow = oldRow;
        ShowCurrentCell();
        return true;
    };
    const auto afterChange = [&] {
        bool cancel = false;
        if (changed && m_host) m_host->AfterRowChange(cancel);
        return !cancel;
    };

    SourceGotoBookmark(m_topRowBookmark);
    for (int i = 1; i <= m_gridRows - 1; ++i) {
        if (SourceBookmark() == NewBookmark) {
            if (cancelled()) return;
            m_gridRow = i;
            m_rowBookmark = NewBookmark;
            InitRowBuffer(NewBookmark);
            DrawRow(i, NewBookmark, false);
            ShowCurrentCell();
            if (afterChange() && m_bottomRow < m_gridRows) {
                DrawGrid(m_topRowBookmark);
                ShowCurrentCell();
            }
            return;
        }
        SourceMoveNext();
        if (SourceEOF()) break;
    }

    if (!SourceGotoBookmark(NewBookmark)) {
        m_rowBookmark = old;
        ShowCurrentCell();
        return;
    }
    const int comparison = SourceCompareBookmarks(old, NewBookmark);
    Bookmark top = NewBookmark;
    if (comparison == 1 || comparison == 0) {
        // Later in the view (or unordered): shown on the second-last view row when enough
        // records precede it.
        SourceGotoBookmark(NewBookmark);
        for (int step = 1; step <= m_gridRows - 2; ++step) {
            if (SourceBOF()) break;
            SourceMovePrevious();
        }
        if (SourceBOF()) SourceMoveNext();
        top = SourceBookmark();
    }
    if (cancelled()) return;
    m_rowBookmark = NewBookmark;
    InitRowBuffer(NewBookmark);
    DrawGrid(top);
    ShowCurrentCell();
    if (afterChange()) InitFirstTopLast(m_topRowBookmark, m_rowBookmark);
}

void Ledger::SetTopRowBookmark(Bookmark Value) {
    if (!m_initialized || Value == m_topRowBookmark) return;
    m_topRowBookmark = Value;
    DrawGrid(Value);
    ShowCurrentCell();
}

void Ledger::SetFirstRowBookmark(Bookmark Value) {
    if (m_initialized) m_firstRowBookmark = Value;
}

void Ledger::SetLastRowBookmark(Bookmark Value) {
    if (m_initialized) m_lastRowBookmark = Value;
}

Bookmark Ledger::RowBookmarkGivenRowNumber(int GridRow) {
    Bookmark result = 0;
    SourceGotoBookmark(m_topRowBookmark);
    try {
        bool atEnd = false;
        for (int i = 1; i < GridRow && !atEnd; ++i) {
            SourceMoveNext();
            atEnd = SourceEOF();
        }
        if (!atEnd && !SourceEOF()) result = SourceBookmark();
    } catch (const platform::Error& e) {
        RaiseError(gerrBookmark, e.Number(), QStringLiteral("RowBookmarkGivenRowNumber"));
    }
    return result;
}

void Ledger::ScrollUp(int Count) {
    SourceGotoBookmark(m_topRowBookmark);
    int moved = 0;
    for (; moved < Count; ++moved) {
        SourceMoveNext();
        if (SourceEOF()) {
            SourceMovePrevious();
            break;
        }
    }
    m_selected->SetSelOffset(m_selected->SelOffset() + moved);
    MovedTop(SourceBookmark());
}

void Ledger::ScrollDown(int Count) {
    SourceGotoBookmark(m_topRowBookmark);
    int moved = 0;
    for (; moved < Count; ++moved) {
        SourceMovePrevious();
        if (SourceBOF()) {
            SourceMoveNext();
            break;
        }
    }
    m_selected->SetSelOffset(m_selected->SelOffset() - moved);
    MovedTop(SourceBookmark());
}

// Shows the view from a new top record.
void Ledger::MovedTop(Bookmark NewTop) {
    m_topRowBookmark = NewTop;
    ConcealEditor();
    DrawGrid(m_topRowBookmark);
    ShowCurrentCell();
    UpdateVerticalScrollBar();
}

void Ledger::ScrollToFirstRecord() {
    if (m_selected->SelType() == srMarkMouse) {
        const Bookmark anchor = m_selected->SelTopRow().toLongLong();
        SourceMoveFirst();
        int steps = 0;
        while (!SourceEOF() && SourceBookmark() != anchor) {
            SourceMoveNext();
            ++steps;
        }
        m_selected->SetSelOffset(-steps);
    }
    SourceMoveFirst();
    MovedTop(SourceBookmark());
}

void Ledger::ScrollToLastRecord() {
    if (m_selected->SelType() == srMarkMouse) {
        const Bookmark anchor = m_selected->SelTopRow().toLongLong();
        SourceMoveLast();
        int steps = 0;
        while (!SourceBOF() && SourceBookmark() != anchor) {
            SourceMovePrevious();
            ++steps;
        }
        m_selected->SetSelOffset(steps);
    }
    SourceMoveLast();
    MovedTop(SourceBookmark());
}

void Ledger::ConfigureVerticalScrollBar() {
    FlagGuard updating(m_scrollUpdating);
    try {
        if (m_absPositioning) {
            m_scrVert->setMinimum(0);
            const qint64 count = SourceRecordCount();
            m_scrVert->setMaximum(ScrollRange(count - 1));
            m_scrVert->setPageStep(std::max(m_gridRows - 1, 1));
            m_scrVert->setSingleStep(1);
            if (count > 0 && SourceGotoBookmark(m_topRowBookmark))
                m_scrVert->setValue(ScrollRange(SourceAbsolutePosition()));
        } else {
            m_scrVert->setRange(1, 7);
            m_scrVert->setPageStep(2);
            m_scrVert->setSingleStep(1);
            m_scrVert->setValue(4);
        }
    } catch (const platform::Error&) {
    }
}

void Ledger::UpdateVerticalScrollBar() {
    FlagGuard updating(m_scrollUpdating);
    if (m_absPositioning) {
        try {
            const qint64 count = SourceRecordCount();
            if (count > 0) {
                SourceGotoBookmark(m_topRowBookmark);
                const int position = ScrollRange(SourceAbsolutePosition());
                m_scrVert->setMaximum(ScrollRange(count - 1));
                if (m_scrVert->value() != position) m_scrVert->setValue(position);
            }
        } catch (const platform::Error&) {
        }
    } else {
        int value = 4;
        if (m_firstRowBookmark == m_topRowBookmark)
            value = 1;
        else if (m_lastRowBookmark == m_topRowBookmark)
            value = 7;
        m_scrVert->setValue(value);
        m_lastScrollValue = m_scrVert->value();
    }
}

void Ledger::ApplyVerticalScroll() {
    if (m_scrollUpdating || m_applyingScroll) return;
    FlagGuard running(m_applyingScroll);
    const int value = m_scrVert->sliderPosition();
    if (m_absPositioning) {
        SourceGotoAbsolutePosition(value);
        m_topRowBookmark = SourceBookmark();
        DrawGrid(m_topRowBookmark);
        ShowCurrentCell();
        return;
    }
    const bool middle = m_lastScrollValue == 4;
    const int page = m_gridRows - 1;
    switch (value) {
    case 1:
        ScrollToFirstRecord();
        break;
    case 2:
        middle ? ScrollDown(page) : ScrollUp(1);
        break;
    case 3:
        middle ? ScrollDown(1) : ScrollUp(page);
        break;
    case 5:
        middle ? ScrollUp(1) : ScrollDown(page);
        break;
    case 6:
        middle ? ScrollUp(page) : ScrollDown(1);
        break;
    case 7:
        ScrollToLastRecord();
        break;
    default:
        break;
    }
    UpdateVerticalScrollBar();
}

void Ledger::SetAbsPositioning(bool value) {
    m_absPositioning = value;
    if (m_initialized) ConfigureVerticalScrollBar();
    Notify("AbsPositioning");
}

int Ledger::ScrollMin() const {
    return m_scrVert->minimum();
}

int Ledger::ScrollMax() const {
    return m_scrVert->maximum();
}

int Ledger::ScrollValue() const {
    return m_scrVert->value();
}

void Ledger::SetScrollValue(int value) {
    if (m_initialized) m_scrVert->setValue(value);
}

void Ledger::RedrawGrid() {
    if (!m_enabled) return;
    m_appending = false;
    DrawColumnHeads();
    // The current row is drawn from the buffer, so the buffer is read first.
    InitRowBuffer(m_rowBookmark);
    DrawGrid(m_topRowBookmark);
    ShowCurrentCell();
    if (m_editing)
        m_richTextBox->setFocus();
    else
        SetFocusToGrid();
    m_scrVert->update();
    m_scrHorz->update();
    ConfigureVerticalScrollBar();
}

void Ledger::Refresh(bool Resize) {
    bool cancel = false;
    if (m_host) m_host->BeforeRefresh(cancel);
    if (!cancel) {
        if (Resize) SurfaceLayout();
        // A source that lost all its records shows none; one that gained records while the grid
        // showed none is shown from its first.
        const qint64 records = SourceRecordCount();
        if (records == 0 && m_firstRowBookmark != 0) ResetForEmptySource();
        if (m_firstRowBookmark == 0 && records > 0)
            RedrawAfterRecordsetChange(0);
        else
            RedrawGrid();
    }
    if (m_host) m_host->AfterRefresh(cancel);
}

void Ledger::RedrawAfterRecordsetChange(Bookmark NewCurrentRec) {
    if (m_host) m_host->DBMoveFirst();
    DrawGrid(SourceBookmark());
    InitFirstTopLast(0, 0);
    m_gridRow = SourceRecordCount() != 0 ? 1 : -1;
    if (NewCurrentRec != 0) {
        SetRowBookmark(NewCurrentRec);
    } else {
        // The first record is now current: the view shows it as such.
        InitRowBuffer(0);
        DrawGrid(m_topRowBookmark);
        ShowCurrentCell();
    }
    emit NewRecordCount(rcrRefreshRecordset);
}

void Ledger::ResetForEmptySource() {
    // The new row starts empty and unchanged: nothing of a row that was there is saved with it.
    for (int i = 1; i <= m_fields->Count(); ++i) {
        m_fields->Item(i)->SetBuffer(QString());
        m_fields->Item(i)->SetModified(false);
    }
    m_rowModified = false;
    m_rowBookmark = m_firstRowBookmark = m_lastRowBookmark = m_topRowBookmark = 0;
    FlagGuard updating(m_scrollUpdating);
    m_scrVert->setMaximum(0);
    m_scrVert->setValue(0);
    m_appending = true;
}

void Ledger::CancelAppendRow(bool& Cancel) {
    if (!m_appending) return;
    try {
        if (m_host) m_host->BeforeRowChange(-1, Cancel);
        if (Cancel) return;
        m_appending = false;
        for (int i = 1; i <= m_fields->Count(); ++i)
            m_fields->Item(i)->SetBuffer(QString());
        DrawAppendRow();
        SourceMoveLast();
        m_rowBookmark = m_lastRowBookmark = SourceBookmark();
        InitRowBuffer(0);
        m_gridRow = m_bottomRow;
        ShowCurrentCell();
        if (m_host) {
            m_host->EnterCell(Cancel, CellField());
            m_host->AfterRowChange(Cancel);
        }
    } catch (const platform::Error&) {
    }
}

void Ledger::ReloadCurrentCell() {
    SourceGotoBookmark(m_rowBookmark);
    const int fieldNo = CellField();
    if (fieldNo < 1) return;
    const bool newRow = m_appending && m_gridRow > m_bottomRow;
    if (m_editing) {
        m_richTextBox->SetTextTarn(newRow ? QString() : SourceField(fieldNo));
        m_richTextBox->SetSelStart(m_richTextBox->Text().size());
        return;
    }
    m_fields->Item(fieldNo)->SetBuffer(newRow ? QString() : SourceField(fieldNo));
    ShowCurrentCell();
}

int Ledger::LineHeight() {
    return TextHeight(QString()) + 2;
}

void Ledger::SetRowHeight(qint32 Height, int Lines) {
    const int line = LineHeight();
    if (Height != -1) {
        Height = std::max(Height, line);
        if (Lines == -1) m_linesPerRow = int(platform::RoundHalfEven(double(Height) / line));
    }
    m_rowHeight = m_linesPerRow * line;
    ConcealEditor();
    m_richTextBox->SetMultiline(m_linesPerRow > 1);
    m_renderer->SetWordWrap(m_linesPerRow > 1);
    m_richTextBox->resize(m_richTextBox->width(), std::max(m_rowHeight - 1, 1));
    m_headHeight = line;
    CountViewRows();
}

void Ledger::CountViewRows() {
    const int available = std::max(m_gridHeight - ScrollBarExtent - m_headHeight, 0);
    m_gridRows = m_rowHeight > 0 ? available / m_rowHeight : 0;
    m_partialRow = m_rowHeight > 0 && available % m_rowHeight != 0;
    if (m_partialRow) ++m_gridRows;
    m_viewRows.resize(m_gridRows + 2);
    m_rowPictures = QVector<QString>(m_gridRows + 2);
    m_rowPictureMarks = QVector<Bookmark>(m_gridRows + 2, 0);
    for (int r = 1; r <= m_gridRows + 1; ++r)
        m_viewRows[r] = m_headHeight - 1 + (r - 1) * m_rowHeight;
}

void Ledger::RowResized(float Y, int Rows) {
    const int line = LineHeight();
    qint32 height = 0;
    if (Rows != 0) {
        height = Rows * line;
    } else {
        height = qint32(
            platform::RoundHalfEven(Y - (m_headHeight + (m_sizingRow - 1) * double(m_rowHeight))));
        for (int n = 1; n <= 6; ++n)
            if ((n - 0.5) * line <= height && height < (n + 0.5) * line) height = n * line;
    }
    SetRowHeight(std::clamp(height, line, 6 * line), -1);
    RedrawGrid();
    emit AfterRowResize();
}

void Ledger::SetRowHeight(qint32 value) {
    if (!m_initialized) return;
    SetRowHeight(value, -1);
    RedrawGrid();
}

void Ledger::SetLinesPerRow(int value) {
    m_linesPerRowSetting = value;
    if (m_initialized) RowResized(0, value);
    Notify("LinesPerRow");
}

} // namespace Ledger
