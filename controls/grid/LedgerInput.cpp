// Keys, the mouse and the timers: what the drawing surface, the cell editor, the lookup list and
// the navigation buttons do with their input. Every key and mouse event is offered to the host
// first; the grid acts on the values the host leaves.
#include "controls/grid/Fields.h"
#include "controls/grid/GridSurface.h"
#include "controls/grid/Ledger.h"
#include "controls/grid/SelectedRecords.h"

#include "controls/textbox/KeyInput.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/db/FieldDef.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

namespace Ledger {

namespace {

using namespace platform;

constexpr int NavigateInterval = 250;
constexpr int NavigateRepeat = 50;
constexpr int WheelStep = 120;

// The characters that may start or go into an edit of a cell of each type; empty for any.
QString AcceptedCharacters(qint32 type) {
    switch (type) {
    case db::dbByte:
    case db::dbInteger:
    case db::dbLong:
        return QStringLiteral("0123456789");
    case db::dbCurrency:
        return QStringLiteral("0123456789.,$()-");
    case db::dbSingle:
    case db::dbDouble:
        return QStringLiteral("0123456789.");
    case db::dbDate:
        return QStringLiteral("0123456789-/, januryfebmchpilgstovd");
    default:
        return {};
    }
}

bool IsNumberOrDate(qint32 type) {
    return type >= db::dbByte && type <= db::dbDate;
}

} // namespace

void Ledger::EditorEvents::KeyUp(int& KeyCode, int& Shift) {
    if (!m_grid.m_gridIsBusy && m_grid.m_host) m_grid.m_host->KeyUp(KeyCode, Shift);
}

// Ctrl+C, Ctrl+X, Ctrl+V and Del (KeyCode): on marked rows or a marked column the record
// commands, otherwise the cell's own. KeyCode becomes 0 when the key is swallowed.
void Ledger::RecordKey(int& KeyCode) {
    const srSelectTypes type = m_selected->SelType();
    const bool rows = type == srMarkKeyboard || type == srMarkMouse;
    const bool column = type == srMarkColumn;
    // The host saves the edited row before a record command reads the marked records.
    const auto hostAgrees = [this] {
        bool cancel = false;
        if (m_host) m_host->BeforeMarkedRecordsKey(cancel);
        return !cancel;
    };
    bool swallow = false;
    switch (KeyCode) {
    case 'C':
    case 'X': {
        const bool copy = KeyCode == 'C';
        if ((rows || column) && (copy ? m_handleCopyRec : m_handleCutRec)) {
            if (column)
                MsgBox(QStringLiteral("You cannot '%1' a column")
                           .arg(copy ? QStringLiteral("Copy") : QStringLiteral("Cut")));
            else if (!hostAgrees())
                swallow = true;
            else if (copy)
                CopySelectedRecords();
            else
                CutSelectedRecords();
            swallow = true;
        } else {
            if (copy)
                CopyCellText();
            else
                CutCellText();
            swallow = copy ? m_handleCopy : m_handleCut;
        }
        break;
    }
    case vbKeyDelete:
        if ((rows || column) && m_handleDelRec) {
            bool currentRow = false;
            if (hostAgrees()) {
                if (rows)
                    DeleteSelectedRecords(currentRow);
                else
                    DeleteSelectedColumnContents();
            }
            swallow = true;
        } else {
            if (type == srMarkNone) ClearCurrentCell();
            swallow = m_handleDel;
        }
        break;
    case 'V':
        if (QApplication::clipboard()->text() == ClipboardMarkerLine()) {
            PasteRecords();
            swallow = m_handlePasteRec;
        } else {
            PasteIntoCell();
            swallow = m_handlePaste;
        }
        break;
    default:
        return;
    }
    if (swallow) KeyCode = 0;
}

void Ledger::KeyDown(int& KeyCode, int& Shift) {
    if (m_gridIsBusy) return;
    if (m_list->isVisible()) {
        ListKeyDown(KeyCode, Shift);
        return;
    }
    if (m_host) m_host->KeyDown(KeyCode, Shift);
    m_lastShift = Shift;
    bool cancel = false;
    const auto rows = [this](int count, bool down) {
        if (down)
            NextRow(count);
        else
            PreviousRow(count);
    };
    // The page keys go to the edge of the view first and scroll by a page from there.
    const auto pageDown = [&] {
        const int lastFull = m_partialRow ? m_gridRows - 1 : m_gridRows;
        if (m_gridRow == lastFull)
            rows(m_gridRows - 1, true);
        else
            MoveToGridBottom();
    };
    const auto pageUp = [&] {
        if (m_gridRow == 1)
            rows(m_gridRows - 1, false);
        else
            MoveToGridTop();
    };
    // Keys that act alike with and without Shift (Shift extends the marks).
    const auto rowKey = [&]() -> bool {
        switch (KeyCode) {
        case vbKeyDown:
            rows(1, true);
            return true;
        case vbKeyUp:
            rows(1, false);
            return true;
        case vbKeyPageDown:
            pageDown();
            return true;
        case vbKeyPageUp:
            pageUp();
            return true;
        default:
            return false;
        }
    };
    bool handled = false;
    switch (Shift) {
    case 0:
        handled = true;
        switch (KeyCode) {
        case vbKeyDelete:
            RecordKey(KeyCode);
            handled = KeyCode == 0;
            break;
        case vbKeyEscape:
            ReloadCurrentCell();
            break;
        case vbKeyReturn:
        case vbKeyTab:
            NextCell(false);
            break;
        case vbKeyRight:
            if (m_editing && m_richTextBox->SelStart() < m_richTextBox->Text().size())
                handled = false;
            else
                NextCell(false);
            break;
        case vbKeyLeft:
            if (!m_editing || (m_richTextBox->SelStart() == 0 && m_richTextBox->SelLength() == 0))
                PreviousCell(false);
            else
                m_richTextBox->SetSelStart(m_richTextBox->SelStart());
            break;
        case vbKeyHome:
            if (m_editing)
                handled = false;
            else
                FirstCell();
            break;
        case vbKeyEnd:
            if (m_editing)
                handled = false;
            else
                LastCell();
            break;
        case vbKeyF2:
            if (m_editing)
                CloseEditBox(cancel);
            else
                OpenEditBox(cancel, -1, -1);
            break;
        default:
            handled = rowKey();
            break;
        }
        break;
    case vbShiftMask:
        handled = true;
        if (KeyCode == vbKeyF2) {
            if (!m_editing) OpenEditBox(cancel, -1, -1);
            if (m_editing) m_richTextBox->InvokeLargeEditor();
        } else if (KeyCode == vbKeyTab) {
            m_backTabbing = true;
            PreviousCell(false);
            m_backTabbing = false;
        } else {
            handled = rowKey();
        }
        break;
    case vbCtrlMask | vbShiftMask:
    case vbCtrlMask: {
        const bool withShift = Shift != vbCtrlMask;
        // With Ctrl alone, Home and End stay with an open editor of several lines.
        const bool toGrid = withShift || !m_editing || m_rowHeight == LineHeight();
        handled = true;
        if ((KeyCode == vbKeyHome || KeyCode == vbKeyEnd) && toGrid) {
            // Ctrl+Shift moves the column first, Ctrl the row.
            const bool last = KeyCode == vbKeyEnd;
            if (withShift) MoveToEdgeColumn(last);
            if (last)
                LastRow();
            else
                FirstRow(false);
            if (!withShift) MoveToEdgeColumn(last);
        } else if (!withShift && (KeyCode == 'C' || KeyCode == 'X' || KeyCode == 'V')) {
            RecordKey(KeyCode);
            handled = KeyCode == 0;
        } else if (KeyCode == vbKeyPageUp) {
            FirstRow(false);
        } else if (KeyCode == vbKeyPageDown) {
            LastRow();
        } else {
            handled = false;
        }
        break;
    }
    default:
        break;
    }
    if (handled) KeyCode = 0;
    FormattingKeys(KeyCode, Shift);
    if (Shift == vbAltMask && KeyCode == vbKeyDown) {
        // Alt+Down opens a lookup cell's list as a press on its drop-down button does.
        m_downX = float(m_lookupButton.left());
        m_downY = float(m_lookupButton.top());
        OpenEditBox(cancel, -1, -1);
    }
}

void Ledger::KeyPress(int& KeyAscii) {
    if (m_gridIsBusy) return;
    if (m_host) m_host->KeyPress(KeyAscii);
    if (m_list->isVisible()) return;
    if (KeyAscii == vbKeyTab) KeyAscii = 0;
    if (!m_editing && m_initialized && CellField() > 0) TypeIntoClosedCell(KeyAscii);
}

void Ledger::TypeIntoClosedCell(int& KeyAscii) {
    const Field& field = CurrentField();
    const bool printable = platform::IsPrintableCharacter(KeyAscii);
    if (!m_allowEdit || field.IsLookup() || !field.AllowEdit()) {
        if (printable) platform::Beep();
        return;
    }
    const qint32 type = field.FieldType();
    const QChar ch{char16_t(KeyAscii)};
    if (type == db::dbBoolean) {
        if (ch == u' ') {
            SetCheckCell(2);
            KeyAscii = 0;
        } else if (ch == u'y' || ch == u't') {
            SetCheckCell(-1);
        } else if (ch == u'n' || ch == u'f') {
            SetCheckCell(0);
        } else if (KeyAscii != 0 && KeyAscii != vbKeyReturn && KeyAscii != vbKeyTab) {
            platform::Beep();
        }
        return;
    }
    const bool text = type == db::dbText || type == db::dbMemo;
    if (!text && !IsNumberOrDate(type)) return;
    const bool accepted = text ? printable : KeyAscii > 0 && AcceptedCharacters(type).contains(ch);
    if (!accepted) {
        if (!text && KeyAscii >= 32 && KeyAscii <= 127) platform::Beep();
        return;
    }
    bool cancel = false;
    OpenEditBox(cancel, -1, -1);
    if (!cancel && m_editing) SetEditorText(QString(ch));
    KeyAscii = 0;
}

void Ledger::KeyUp(int& KeyCode, int& Shift) {
    if (m_gridIsBusy) return;
    if (m_host) m_host->KeyUp(KeyCode, Shift);
    if (!m_list->isVisible()) m_lastShift = Shift;
}

void Ledger::ListKeyDown(int& KeyCode, int& Shift) {
    if (m_gridIsBusy) return;
    if (m_host) m_host->KeyDown(KeyCode, Shift);
    int key = KeyCode;
    int shift = Shift;
    if ((Shift == 0 && (KeyCode == vbKeyReturn || KeyCode == vbKeyTab)) ||
        (Shift == vbShiftMask && KeyCode == vbKeyTab)) {
        // The choice is kept, then the key moves the cell as the grid's own.
        SaveListChoice();
        KeyCode = 0;
        if (!m_list->isVisible()) KeyDown(key, shift);
    } else if (Shift == 0 && KeyCode == vbKeyEscape) {
        HideLookupList();
        m_editing = false;
        KeyCode = 0;
        KeyDown(key, shift);
    }
}

void Ledger::EditorKeyDown(int& KeyCode, int& Shift) {
    if (m_gridIsBusy) return;
    if (m_host) m_host->KeyDown(KeyCode, Shift);
    if (m_richTextBox->LargeEditorVisible()) return;
    const auto toGrid = [&](int key, int shift) {
        KeyCode = 0;
        KeyDown(key, shift);
    };
    const int caret = m_richTextBox->SelStart();
    const bool singleLine = !m_richTextBox->Multiline();
    if (Shift == 0) {
        switch (KeyCode) {
        case vbKeyF2:
        case vbKeyReturn:
        case vbKeyTab:
        case vbKeyEscape:
            toGrid(KeyCode, 0);
            break;
        case vbKeyDown:
            if (singleLine || caret >= m_richTextBox->Text().size()) toGrid(vbKeyDown, 0);
            break;
        case vbKeyUp:
            if (singleLine || caret == 0) toGrid(vbKeyUp, 0);
            break;
        default:
            break;
        }
    } else if (Shift == vbShiftMask && KeyCode == vbKeyTab) {
        // The editor closes keeping what was typed, then the cell moves back.
        toGrid(vbKeyF2, 0);
        KeyDown(KeyCode = vbKeyTab, Shift);
        KeyCode = 0;
    } else if ((Shift == vbCtrlMask || Shift == vbAltMask) && CellField() > 0 &&
               CurrentField().AllowRTF() && KeyCode >= vbKeyF1 && KeyCode <= vbKeyF10) {
        // The grid's colour and font keys, used up here so that the editor does not apply
        // them a second time; Alt+F10 sets the default font.
        const int entry = KeyCode == vbKeyF10 ? 0 : KeyCode - vbKeyF1 + 1;
        if (Shift == vbCtrlMask && m_actOnColorKeys) {
            SetSelColor(entry);
            KeyCode = 0;
        } else if (Shift == vbAltMask && m_actOnFontKeys) {
            SetSelFont(entry);
            KeyCode = 0;
        }
    } else if (Shift == vbCtrlMask && CellField() > 0 && CurrentField().AllowRTF()) {
        TarnTextbox::TarnTextbox& box = *m_richTextBox;
        if (KeyCode == 'B') {
            box.SetSelBold(!box.SelBold());
            KeyCode = 0;
        } else if (KeyCode == 'I') {
            box.SetSelItalic(!box.SelItalic());
            KeyCode = 0;
        } else if (KeyCode == 'U') {
            box.SetSelUnderline(!box.SelUnderline());
            KeyCode = 0;
        }
    }
}

void Ledger::EditorKeyPress(int& KeyAscii) {
    if (m_gridIsBusy) return;
    if (m_host) m_host->KeyPress(KeyAscii);
    if (KeyAscii < 32 || KeyAscii > 127 || CellField() < 1) return;
    const Field& field = CurrentField();
    const qint32 type = field.FieldType();
    bool accepted = true;
    if (IsNumberOrDate(type))
        accepted = AcceptedCharacters(type).contains(QChar(char16_t(KeyAscii)));
    else if (type == db::dbText || type == db::dbMemo)
        accepted = field.Size() == 0 || m_richTextBox->Text().size() != field.Size();
    if (accepted) return;
    platform::Beep();
    KeyAscii = 0;
}

void Ledger::SurfaceKey(QKeyEvent& event, bool Press) {
    try {
        auto [keyCode, shift] = TarnTextbox::KeyCodesOf(event);
        if (!Press) {
            KeyUp(keyCode, shift);
            return;
        }
        KeyDown(keyCode, shift);
        // Delete, which has just deleted the record, types nothing into the next one.
        const QString text = platform::TypedCharacters(event.text());
        // A Ctrl or Alt key types no printable character, as in the cell editor: Ctrl+V must
        // not also start an edit with "v".
        const bool commandKey = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        for (const QChar c : text) {
            if (commandKey && c.unicode() >= 32) continue;
            int ascii = c.unicode();
            KeyPress(ascii);
        }
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

bool Ledger::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QWidget::eventFilter(watched, event);
    try {
        auto [keyCode, shift] = TarnTextbox::KeyCodesOf(static_cast<QKeyEvent&>(*event));
        if (event->type() == QEvent::KeyRelease) {
            if (!m_gridIsBusy && m_host) m_host->KeyUp(keyCode, shift);
            return false;
        }
        ListKeyDown(keyCode, shift);
        return keyCode == 0;
    } catch (const std::exception& e) {
        ReportFailure(e);
        return true;
    }
}

void Ledger::SurfaceMouse(int kind, int button, int shift, float x, float y) {
    if (!m_enabled || m_gridIsBusy || (kind == 0 && m_ignoreMouse)) return;
    try {
        if (kind == 0) {
            m_lastShift = shift;
            if (m_host) m_host->MouseDown(button, shift, x, y);
        } else if (kind == 1) {
            if (m_host) m_host->MouseMove(button, shift, x, y);
        } else {
            if (m_host) m_host->MouseUp(button, shift, x, y);
        }
        RecordMouseButtons(button);
        if (!m_initialized) return;
        if (kind == 0)
            SurfacePress(button, x, y);
        else if (kind == 1)
            SurfaceMove(x, y);
        else
            SurfaceRelease(x, y);
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void Ledger::SurfacePress(int Button, float X, float Y) {
    if (Button & 1) {
        m_downX = X;
        m_downY = Y;
        bool far = false;
        m_dragStartRow = ViewRowOfY(Y, far);
    }
    int row = 0, col = 0;
    GridCell(X, Y, row, col);
    bool handled = false;
    const bool marked = m_selected->SelType() != srMarkNone;
    if (row >= 1 && col >= 1) {
        if (ShiftIsDown() || (marked && m_rightButtonDown)) {
            // Marks are kept for the marking commands and the context menu.
        } else if (marked && m_leftButtonDown && !CtrlIsDown()) {
            m_pressedCol = col;
            m_pressedRow = row;
        } else {
            const Field& field = FieldOfColumn(col);
            if (field.AllowEdit() && !field.Skip()) {
                SelectCell(row, col, Button);
                // Only the cell that became current is toggled, and only in an editable grid.
                if (field.FieldType() == db::dbBoolean && m_allowEdit && m_gridRow == row &&
                    m_gridCol == col)
                    SetCheckCell(2);
            } else {
                platform::Beep();
            }
        }
    } else if (col == -1 && row == -1 && m_leftButtonDown) {
        // The corner above the record selectors marks every record.
        SelectAll();
    } else if (col == -1 && row >= 1) {
        if (m_sizingEdge == 2 && (m_leftButtonDown || m_rightButtonDown)) {
            m_sizingLineY = int(Y);
            m_dragType = eDragRowSizing;
            handled = m_rightButtonDown;
            m_picGrid->update();
        } else if (m_leftButtonDown && !ShiftIsDown() && !CtrlIsDown() && row <= m_bottomRow) {
            UnSelectAll(false);
            ToggleRowMark(row, false);
        } else if (m_leftButtonDown && CtrlIsDown() && !ShiftIsDown() && row <= m_bottomRow) {
            ToggleRowMark(row, true);
        } else if (m_leftButtonDown && ShiftIsDown() && !CtrlIsDown() && row <= m_bottomRow) {
            SelectShiftedRow(row);
        } else if (m_rightButtonDown && !marked && row <= m_bottomRow && !ShiftIsDown()) {
            const Bookmark bookmark = RowBookmarkGivenRowNumber(row);
            if (bookmark != 0) NewCurrentRow(bookmark, m_topRowBookmark, row, m_gridCol);
            emit SelectEntry();
            handled = true;
        }
    } else if (row == -1 && col >= 1 && m_leftButtonDown) {
        if (m_sizingEdge == 1) {
            m_sizingLineX = int(X) + 1;
            m_dragType = eDragColSizing;
            m_picGrid->update();
        } else {
            PressColumnHead(col);
        }
    }
    if (Button == 2 && !handled) emit ShowContextMenu(col, row);
}

// A press on a column's heading marks the column when the grid and the field allow it.
void Ledger::PressColumnHead(int Col) {
    UnSelectAll(false);
    m_selected->SetSelType(srMarkColumn);
    Field& field = FieldOfColumn(Col);
    if (!field.AllowSelectCol() || !m_allowColSelect) return;
    field.SetSelected(true);
    DrawColumnHeads();
    DrawGrid(m_topRowBookmark);
}

void Ledger::SurfaceMove(float X, float Y) {
    switch (m_dragType) {
    case eDragNone: {
        if (m_leftButtonDown) {
            StartDrag(X, Y);
            return;
        }
        // Hovering: column edges size in the heading row, row edges in the selector column.
        m_sizingEdge = 0;
        if (m_allowColSizing && Y <= m_headHeight) {
            for (int c = m_leftCol; c <= m_rightCol && c <= m_gridCols; ++c) {
                if (!IsOnColumnBorder(X, c)) continue;
                if (FieldOfColumn(c).AllowSizing()) {
                    m_sizingEdge = 1;
                    m_sizingCol = c;
                }
                break;
            }
        }
        int row = 0;
        if (m_sizingEdge == 0 && m_allowRowSizing && X <= m_headWidth && IsOnRowBorder(Y, row)) {
            m_sizingEdge = 2;
            m_sizingRow = row;
        }
        m_picGrid->setCursor(m_sizingEdge == 1   ? Qt::SizeHorCursor
                             : m_sizingEdge == 2 ? Qt::SizeVerCursor
                                                 : Qt::ArrowCursor);
        break;
    }
    case eDragColSizing:
        // The line stops where the column would be narrower than the least width.
        if (m_leftButtonDown && X >= FieldOfColumn(m_sizingCol).Left() + 6) {
            m_sizingLineX = int(X) + 1;
            m_picGrid->update();
        }
        break;
    case eDragRowMarking:
        DragMarking(Y);
        break;
    case eDragRowSizing:
        if (m_leftButtonDown) {
            CommitAll();
            m_sizingLineY = int(Y) + 1;
            m_picGrid->update();
        }
        break;
    default:
        break;
    }
}

void Ledger::SurfaceRelease(float X, float Y) {
    const eDragTypes drag = m_dragType;
    m_dragType = eDragNone;
    m_dragMode = eDragNot;
    m_sizingLineX = m_sizingLineY = -1;
    m_sizingEdge = 0;
    m_picGrid->setCursor(Qt::ArrowCursor);
    m_picGrid->update();
    m_timNavigate->stop();
    if (m_pressedRow != 0 || m_pressedCol != 0) {
        // A press on a marked grid that did not become a drag ends as a plain cell selection.
        int row = 0, col = 0;
        GridCell(X, Y, row, col);
        if (row >= 1 && col >= 1) {
            UnSelectAll(false);
            const int pressedRow = std::exchange(m_pressedRow, 0);
            const int pressedCol = std::exchange(m_pressedCol, 0);
            SelectCell(pressedRow, pressedCol, 1);
        }
    }
    if (m_selected->SelType() == srMarkMouse) DrawRowHead(m_gridRow, stCurSelecting);
    if (drag == eDragColSizing)
        EndColumnResize(qint32(X), m_sizingCol);
    else if (drag == eDragRowSizing)
        RowResized(Y, 0);
}

void Ledger::SurfaceDoubleClick(float X) {
    if (m_gridIsBusy) return;
    emit DblClick();
    if (X >= 0 && X <= m_headWidth) emit SelectEntry();
}

void Ledger::WheelScroll(int delta) {
    if (!m_reactToScrollWheel || !m_initialized) return;
    try {
        m_wheelDelta += delta;
        while (m_wheelDelta <= -WheelStep) {
            m_wheelDelta += WheelStep;
            ScrollUp(3);
        }
        while (m_wheelDelta >= WheelStep) {
            m_wheelDelta -= WheelStep;
            ScrollDown(3);
        }
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

void Ledger::StripMouse(bool Press, float X) {
    try {
        if (!Press) {
            if (m_showVCR) {
                m_timNavigate->stop();
                if (m_navButton >= 1 && m_navButton <= 4)
                    DrawNavButton(eVCRButton(m_navButton - 1), 0);
            }
            m_timNavigate->setInterval(NavigateInterval);
            m_navButton = 0;
            SetFocusToGrid();
            return;
        }
        if (!m_showVCR || X < 0 || X >= 4 * m_headWidth) return;
        const int button = int(X) / m_headWidth;
        m_navButton = button + 1;
        DrawNavButton(eVCRButton(button), 1);
        int one = 1;
        switch (button) {
        case eHome:
            FirstRow(false);
            break;
        case ePrevious:
            PreviousRow(one);
            m_timNavigate->start();
            break;
        case eNext:
            NextRow(one);
            m_timNavigate->start();
            break;
        default:
            LastRow();
            break;
        }
        m_timNavigate->setInterval(NavigateRepeat);
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
}

// Repeats the held navigation button's move.
void Ledger::NavigationTick() {
    if (!m_initialized) {
        m_timNavigate->stop();
        return;
    }
    int one = 1;
    if (m_navButton == 0)
        AutoScrollStep();
    else if (m_navButton == 2)
        PreviousRow(one);
    else if (m_navButton == 3)
        NextRow(one);
}

void Ledger::ExecutePendingCommand() {
    if (!m_initialized) {
        m_timCommand->stop();
        return;
    }
    if (m_commandBusy || m_pending->isEmpty()) return;
    m_commandBusy = true;
    const QString command = *m_pending;
    try {
        if (command == u"recalc" || command == u"fWidth") {
            ComputeRightColumn();
            LayOutColumns();
            SurfaceLayout();
        } else if (command == u"resize") {
            SurfaceLayout();
        } else if (command == u"fSkip") {
            if (CellField() > 0 && CurrentField().Skip()) NextCell(true);
        }
    } catch (const std::exception&) {
        // A failed command is dropped like a finished one.
    }
    m_pending->clear();
    m_commandBusy = false;
}

} // namespace Ledger
