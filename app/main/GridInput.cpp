// The main window's answers to the grid's focus, keys, mouse, context menu, record count and
// batch edits: auto-completion while typing, moving the formatted-index pane from the grid's
// keyboard, following a cross-reference with Ctrl+click, and undo steps for appended rows.
#include "app/data/RecordColumns.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/main/PaneWindow.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/WriteGroup.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/StatusBar.h"
#include "app/main/BatchUndo.h"
#include "app/main/GridSource.h"
#include "app/main/GuardedHandler.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <limits>

namespace TarnIndex {

namespace {

constexpr int kCtrlAlt = platform::vbCtrlMask | platform::vbAltMask;
constexpr int kCtrlAltShift = kCtrlAlt | platform::vbShiftMask;

// Moves the pane for a Ctrl+Alt key of the grid; false for a key that does not move it.
bool MovePane(Galley::GalleyPane& pane, int keyCode) {
    switch (keyCode) {
    case platform::vbKeyDown:
        pane.NextEntry();
        return true;
    case platform::vbKeyUp:
        pane.PreviousEntry();
        return true;
    case platform::vbKeyPageDown:
        pane.NextPage();
        return true;
    case platform::vbKeyPageUp:
        pane.PreviousPage();
        return true;
    case platform::vbKeyEnd:
        pane.MoveToLast();
        return true;
    case platform::vbKeyHome:
        pane.MoveToFirst();
        return true;
    default:
        return false;
    }
}

// Scrolls the pane for a Ctrl+Alt+Shift key of the grid; false for a key that does not.
bool ScrollPane(Galley::GalleyPane& pane, int keyCode) {
    switch (keyCode) {
    case platform::vbKeyHome:
        pane.ScrollToTop();
        return true;
    case platform::vbKeyEnd:
        pane.ScrollToBottom();
        return true;
    case platform::vbKeyPageDown:
        pane.ScrollForward(Galley::glOnePage);
        return true;
    case platform::vbKeyDown:
        pane.ScrollForward(Galley::glOneLine);
        return true;
    case platform::vbKeyPageUp:
        pane.ScrollBackward(Galley::glOnePage);
        return true;
    case platform::vbKeyUp:
        pane.ScrollBackward(Galley::glOneLine);
        return true;
    default:
        return false;
    }
}

bool Within(const QWidget* widget, const QWidget* container) {
    return widget && container && (widget == container || container->isAncestorOf(widget));
}

} // namespace

void MainGridHost::SetInputWindow(InputWindow Window) {
    m_window = std::move(Window);
    if (m_inputSignals) return;
    m_inputSignals = std::make_unique<QObject>();
    QObject* receiver = m_inputSignals.get();
    QObject::connect(
        &m_grid, &Ledger::Ledger::NewRecordCount, receiver,
        Guarded("Grid_NewRecordCount", [this](int reason) { Grid_NewRecordCount(reason); }));
    QObject::connect(&m_grid, &Ledger::Ledger::ShowContextMenu, receiver,
                     Guarded("Grid_ShowContextMenu",
                             [this](int col, int row) { Grid_ShowContextMenu(col, row); }));
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        QObject::connect(app, &QApplication::focusChanged, receiver,
                         Guarded("Grid_GotFocus", [this](QWidget* old, QWidget* now) {
                             if (Within(now, &m_grid) && !Within(old, &m_grid)) Grid_GotFocus();
                         }));
}

bool MainGridHost::DataEntryView() const {
    return !m_window.Pane || m_window.Pane->Mode() == Galley::vmSlave;
}

bool MainGridHost::Browsing() const {
    const Application::BrowseFlags& browse = Application::Browse();
    return browse.ShowBrowsePane || browse.ShowCrossReferenceTarget;
}

void MainGridHost::Grid_GotFocus() {
    Application::ActiveGrid() = 0;
    // In data-entry view the grid is the active view already: refocusing it would take the
    // focus from its own cell editor.
    if (Browsing() || !DataEntryView()) App::ViewHost().SetFocusToActiveView();
}

void MainGridHost::KeyDown(int& KeyCode, int& Shift) {
    // The writes of the key before are on the disk before this key makes any.
    BeginKeyWrites();
    if (Browsing()) return;
    if (DataEntryView()) {
        if (TarnTextbox::TarnTextbox* box = m_grid.EditBox())
            App::AutoCompleteObj().KeyDown(*box, KeyCode, Shift);
        Galley::GalleyPane* pane = m_window.Pane;
        if (pane && Shift == kCtrlAlt) {
            const int key = KeyCode;
            const bool moves = key == platform::vbKeyDown || key == platform::vbKeyUp ||
                               key == platform::vbKeyPageDown || key == platform::vbKeyPageUp ||
                               key == platform::vbKeyEnd || key == platform::vbKeyHome;
            if (moves) {
                FollowFlags().GridQuickMove = true;
                if (m_grid.Editing()) {
                    m_grid.CommitAll();
                    if (TNP7Recordset* preview = App::PreviewRS().get()) preview->Requery();
                }
                MovePane(*pane, key);
                KeyCode = 0;
            }
        } else if (pane && Shift == kCtrlAltShift && ScrollPane(*pane, KeyCode)) {
            KeyCode = 0;
        }
    }
    m_clickClosedMenu = false;
}

void MainGridHost::KeyPress(int& KeyAscii) {
    if (DataEntryView()) App::AutoCompleteObj().KeyPress(KeyAscii);
}

void MainGridHost::KeyUp(int& /*KeyCode*/, int& /*Shift*/) {
    TarnTextbox::TarnTextbox* box = m_grid.EditBox();
    if (DataEntryView() && box) {
        const int field = m_grid.FieldNo();
        AutoComplete& list = App::AutoCompleteObj();
        if (field >= gfMain && field <= gfSub6 &&
            m_settings.AutoCompleteEnable[size_t(field - gfMain)]) {
            list.KeyUp(*box);
        } else if (field == gfPage && m_settings.AutoCompleteXrefs) {
            list.SetLocator(true);
            list.KeyUp(*box);
            list.SetLocator(false);
        }
    }
    if (m_window.CheckAttributeStatus) m_window.CheckAttributeStatus();
}

void MainGridHost::MouseDown(int& /*Button*/, int& /*Shift*/, float& /*X*/, float& /*Y*/) {
    if (Browsing() && m_window.HideBrowsePane) m_window.HideBrowsePane();
    if (m_window.MenuIsOpen && m_window.MenuIsOpen()) {
        if (m_window.SetMenuIsOpen) m_window.SetMenuIsOpen(false);
        m_clickClosedMenu = true;
    } else {
        m_clickClosedMenu = false;
    }
}

void MainGridHost::MouseUp(int& /*Button*/, int& Shift, float& /*X*/, float& /*Y*/) {
    if (m_window.CheckAttributeStatus) m_window.CheckAttributeStatus();
    Application::UpdateEditMenu();
    Application::UpdateGroupMenu();
    if (m_grid.CellField() == gfPage && Shift == platform::vbCtrlMask &&
        m_window.FollowCrossReference)
        m_window.FollowCrossReference(m_grid.CellValue().toString());
}

void MainGridHost::Grid_ShowContextMenu(int /*GridCol*/, int /*GridRow*/) {
    Application::ShowGridContextMenu();
}

void MainGridHost::Grid_NewRecordCount(int Reason) {
    if (m_window.Settings) m_window.Settings->IndexHasChanged = true;
    TNP7Recordset* preview = App::PreviewRS().get();
    if (preview && preview->IsOpen()) preview->Requery();
    switch (Reason) {
    case Ledger::rcrCommitNew:
        // The new record is kept for Undo and Redo as its row saved it (the fields carried over
        // from the row above included), not as the blank record it was appended as.
        if (!Pasting()) {
            if (TNP7Recordset* cursor = Cursor()) {
                cursor->MoveLast();
                const qint32 record = cursor->Record();
                Undo& undo = App::UndoObject();
                undo.BeginUndo(uaRecordsAdded, QStringLiteral("Append New Record"), record, -3,
                               false);
                undo.AddUndoRecord(record, 0, false);
                undo.EndUndo();
            }
        }
        // The pane's lines are built again before it is next shown or read; a move of the pane
        // that follows (to the heading being typed) builds them once for both.
        if (m_window.Pane) m_window.Pane->Refresh(true);
        break;
    case Ledger::rcrPasteRecords:
        if (m_window.Pane) m_window.Pane->RedrawGalley(true, false);
        break;
    case Ledger::rcrDeleteRecords: {
        // 0 when the row's bookmark is not a record number.
        const Ledger::Bookmark row = m_grid.RowBookmark();
        const qint32 record =
            row > 0 && row <= std::numeric_limits<qint32>::max() ? qint32(row) : 0;
        if (m_window.Pane) {
            m_window.Pane->RedrawGalley(false, false);
            m_window.Pane->UpdateNow(record, Galley::hlMainLevel);
        }
        break;
    }
    default:
        break;
    }
    Application::RefreshRecordCount();
}

void MainGridHost::StartBatchEdit(int& BatchEditType, bool& /*Cancel*/) {
    BatchUndo::Begin(BatchEditType);
}

} // namespace TarnIndex
