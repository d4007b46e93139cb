#pragma once

#include "controls/galley/GalleyTypes.h"

#include <QString>
#include <QtGlobal>

namespace Galley {
class GalleyPane;
}
namespace Ledger {
class Ledger;
}

namespace TarnIndex {

class DispatchTable;

// The commands of the Edit menu and of the editing toolbars. Each public operation is one user
// command that works in the view in use: in the edit view on the formatted-index pane's current
// heading, otherwise on the grid's marked rows or its current row (through the grid's edit
// dispatcher). A command that changes records does so inside one undo group, so that one Undo
// reverses it; a command that fails abandons its group. The tools always pass Level -2 (the
// grid's current column); Duplicate copies the records first and Group groups the view on them
// afterwards.
class EditMenu {
public:
    // Goes to the blank row after the grid's last record, leaving the edit view first.
    void AppendNew();
    // The heading clipboard of the edit view: the pane's current heading and its subheadings.
    void CopyHeading();
    void CutHeading();
    void PasteHeading();
    void DeleteHeading();
    // Copies the locator fields of the current heading into the program's locator buffer, and
    // gives the current heading the buffer's locators.
    void CopyLocators();
    void PasteLocators();

    // The restructuring commands of the heading at Level. PresetLevel, when not -2, is the level
    // used for marked rows without asking.
    void Combine(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel);
    void Promote(qint32 Level, bool Duplicate, bool Group);
    void Demote(qint32 Level, bool Duplicate, bool Group);
    void Shiftleft(qint32 Level, bool Duplicate, bool Group);
    void ShiftLeftToMain(qint32 Level, bool Duplicate, bool Group);
    void ShiftRight(qint32 Level, bool Duplicate, bool Group);
    void Swap(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel);
    // Swaps two heading levels and combines them.
    void SwapAndCombine(bool Duplicate, bool Group);

    // Opens the cell editor of the grid, or the pane's in-place editor.
    void EnterTextEditMode();
    // A new heading, or a subheading of the current one, in the edit view; elsewhere a beep.
    void NewHeading();
    void NewSubheading();
    // The text-edit keys sent to the working view: Ctrl+C, Ctrl+X, Ctrl+V and Delete.
    void Copy();
    void Cut();
    void Paste();
    void Delete();
    // Copies the marked rows (or the current row, or the pane's heading); NewRecNo receives the
    // copy of the last marked row, 0 without marked rows.
    void Duplicate(bool Group, qint32& NewRecNo);
    void DuplicateAndSwapSub1();
    void DuplicateEntry(bool Group);
    void DuplicateHeading(bool Group);
    void ToggleEditTextMode();
    void Undo();
    void Redo();

    // Selection: every row, the rows of the current entry, of the heading at the grid's
    // current column, or the current row. Commit saves the grid's pending edits first;
    // Exclusive replaces the marks instead of adding to them.
    void SelectAll();
    void SelectEntry(bool Duplicate, bool Group, bool Commit);
    void SelectHeading(bool Duplicate, bool Group);
    void DoSelectIndexEntry(bool Duplicate, bool Commit);
    void DoSelectHeading(qint32 FieldNo, bool Duplicate, bool Exclusive = false);
    void SelectRecord();

    // Band state, shortcuts and visibility
    // The Edit menu switched off as a whole and on again (nesting).
    void Disable();
    void Enable();
    // Gives the Edit menu's tools the default keys of the view (Mode 0 edit view), and shows
    // the tools that apply in the view in use.
    void UpdateKeyboardShortcuts(qint32& Mode);
    void UpdateVisibility();
    // Brings the level tools, keys, visible entries and undo captions up to date with the view,
    // the level at the cursor, the marked rows and the index's subheading levels.
    void UpdateMenus();

private:
    void UpdateLevelCommands(qint32& Level);
    // The group description: "Duplicate + " before and " + Group" after the base when asked.
    static QString UndoGroupDescription(const QString& Base, bool Duplicate, bool Group);
    // One restructuring command: its edit command code in the grid, its pane command in the
    // edit view.
    void Restructure(qint32 Code, qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel);
    void SendKey(qint16 KeyCode, const char* Tool);
};

// The main window's views as the Edit and Utilities commands read them on every call.
namespace EditMenuViews {
// The pane's mode is edit view (vmMaster).
bool EditView();
Galley::GalleyPane* Pane();
Ledger::Ledger* Grid();
// The pane's current heading level.
Galley::gleHeadingLevel PaneLevel();
// The main window's grid, not a manager dialog's, has the focus.
bool MainGridActive();
} // namespace EditMenuViews

// The locator buffer: the locators that Copy Locators collected, kept for the program's run.
QString& LocatorBuffer();

// The program's Edit menu object, created on first use.
EditMenu& EditMenuObj();

// Fills the Edit menu's tools in the dispatch table.
void FillEditMenuCommands(DispatchTable& Table);

} // namespace TarnIndex
