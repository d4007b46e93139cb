#pragma once

#include <QString>

namespace TarnTextbox {
class TarnTextbox;
}

namespace TarnIndex {

// What the keyboard handler reads and runs in the main window: its views (the grid and the
// formatted-index pane), the data-entry aids on their edit boxes and the commands that keys run.
// The main window provides it over its controls; every entry acts at once.
class KeyTargets {
public:
    virtual ~KeyTargets() = default;

    // State of the window.
    virtual int ViewMode() const = 0; // the pane's mode: 0 edit view, 1 data-entry view
    virtual bool DatabaseOpen() const = 0;
    virtual int ActiveGridNumber() const = 0; // 0 while the main window's grid is active
    virtual bool SeekRunning() const = 0;

    // The formatted-index pane.
    virtual void PaneKeyDown(int& KeyCode, int& Shift) = 0;
    virtual void PaneKeyUp(int& KeyCode, int& Shift) = 0;
    virtual void PaneKeyPress(int& KeyAscii) = 0;
    virtual bool PaneEditing() const = 0;
    virtual bool PaneEditInPlace() const = 0;
    virtual int PaneLevel() const = 0;
    // The pane's open edit box (heading, page or cross-reference box); null when none is open.
    virtual TarnTextbox::TarnTextbox* PaneEditBox() = 0;
    virtual bool PaneEditBoxIsCrossReference() const = 0;
    virtual void CenterPane() = 0;

    // The record grid.
    virtual bool GridEditing() const = 0;
    virtual int GridField() const = 0; // the field of the current cell
    virtual QString GridPageText() const = 0;
    virtual int MarkedCount() const = 0;
    virtual bool GridFocused() const = 0;
    virtual TarnTextbox::TarnTextbox* GridEditBox() = 0;
    virtual void CommitGrid() = 0;
    // The backslash key: an edited cell keeps its formatted text and closes; the grid moves down.
    virtual void CommitCellAndMoveDown() = 0;
    // Duplicates the current record and opens the copy's Page cell with Text.
    virtual void DuplicateIntoPageCell(const QString& Text) = 0;
    // Duplicates the marked records with a locator that the user is asked for.
    virtual void DuplicateMarkedWithNewLocator() = 0;
    // Starts editing the current cell with a typed character (no cell open); may clear it.
    virtual void StartCellEdit(int& KeyAscii) = 0;
    virtual void GridNextThenLastCell() = 0;

    // Data-entry aids on an edit box of the views.
    virtual void AutoCapsKeyPress(TarnTextbox::TarnTextbox& Box, int Field, int& KeyAscii) = 0;
    virtual void AutoCompleteKeyDown(TarnTextbox::TarnTextbox* Box, int& KeyCode, int Shift) = 0;
    virtual void AutoCompleteKeyUp(TarnTextbox::TarnTextbox& Box, bool Locator) = 0;
    virtual bool AutoCompleteOn(int Level) const = 0;
    virtual bool AutoCompleteXrefs() const = 0;

    // Commands run by keys.
    virtual void StepPage(int Code) = 0;
    virtual void AppendNew() = 0;
    virtual void SelectAll() = 0;
    virtual void CopyFieldFromPreviousRecord(bool MoveNext) = 0;
    virtual void ShowGridContextMenu() = 0;
    virtual void PropagateEdit() = 0;
    virtual void CloseIndex() = 0;
    virtual void SeekSameLocator(bool Backward) = 0;
    virtual void GotoTopRecordOfSeek() = 0;
    virtual void IncrementalSeek(const QString& Text, bool Quiet) = 0;
    virtual void EndSeek() = 0; // empties the seek text and restores the caption
    virtual void UpdateLabelStatus(bool ShowActive) = 0;
    virtual void PlayPendingMacro() = 0;
    virtual bool MacroPending() const = 0;
    // The centring of the pane that a quick grid move left pending; taking it clears it.
    virtual bool TakeCenteringPending() = 0;
};

// The keyboard front end of the main window: it sees every key event of the window before the
// focused control, runs the keys that are commands of their own and the typing aids, hands the
// other keys to the pane in edit view, and swallows a key by setting its code to 0. Key codes are
// Windows virtual-key codes; masks add 1 Shift, 2 Ctrl and 4 Alt.
class KeyboardAndMenuHandler {
public:
    void SetTargets(KeyTargets* Targets) { m_targets = Targets; }

    void SetIndexIsOpen(bool value) { m_indexOpen = value; }
    bool EscapePressed() const { return m_escapePressed; }
    void ClearEscapePressed() { m_escapePressed = false; }
    bool IgnoreAll() const { return m_ignoreAll; }
    void SetIgnoreAll(bool value) { m_ignoreAll = value; }

    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);

    // The modifier state of the last key event, not of the live keyboard.
    int AltState() const { return (m_shift & 4) ? 1 : 0; }
    int CtrlState() const { return (m_shift & 2) ? 1 : 0; }
    int ShiftState() const { return (m_shift & 1) ? 1 : 0; }
    bool AltIsDown() const { return AltState() != 0; }
    bool CtrlIsDown() const { return CtrlState() != 0; }
    bool ShiftIsDown() const { return ShiftState() != 0; }

private:
    bool EditView() const;
    bool DataEntryView() const;
    void KeyDownPlain(int& KeyCode);
    void KeyDownCtrlOnly(int& KeyCode);
    void KeyDownCtrlShift(int& KeyCode);
    void KeyDownAltOnly(int& KeyCode);
    void KeyDownAltCtrl(int& KeyCode);
    void KeyDownCtrlAltShift(int& KeyCode);
    // Each is false when the handling ends without the final swallowing step.
    bool KeyPressEditView(int& KeyAscii);
    bool KeyPressDataEntry(int& KeyAscii);

    KeyTargets* m_targets = nullptr;
    int m_shift = 0;
    bool m_indexOpen = false;
    bool m_ignoreAll = true;
    bool m_escapePressed = false;
    bool m_labelShown = false;
};

// Whether a key goes to the formatted-index pane in edit view rather than to the handler's own
// keys: the pane keeps the keys that carry no menu shortcut or handler command.
bool IsPaneKey(int KeyCode, int Shift);

// The program's one handler, created on first use.
KeyboardAndMenuHandler& KeyboardHandlerObj();

} // namespace TarnIndex
