#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

// Heading levels of the formatted-index pane.
enum HeadingLevels : qint32 {
    hlUnknownLevel = -3,
    hlPageLevel = -2,
    hlSeparatorLevel = -1,
    hlMainLevel = 0,
    hlSub1Level = 1,
    hlSub9Level = 9,
};

// Modes of the formatted-index pane.
enum PaneModes : qint32 {
    vmMaster = 0, // edit view
    vmSlave = 1,  // data-entry view: the pane follows the grid
    vmBrowse = 2,
};

// What the index data layer asks of the main window: its record grid, its formatted-index pane
// and its status bar. The data layer never touches widgets; the main window implements this and
// installs it with App::SetViewHost. The defaults answer as a window with an empty edit-view
// pane and no grid would, and do nothing.
class DataViewHost {
public:
    virtual ~DataViewHost() = default;

    // The formatted-index pane.
    virtual qint32 PaneMode() const { return vmMaster; }
    // The pane's current record and heading level; 0 when it has none.
    virtual qint32 PaneCurBookmark() const { return 0; }
    virtual qint32 PaneLevel() const { return hlMainLevel; }
    virtual void RedrawGalley(bool Update, bool Quiet) {
        Q_UNUSED(Update);
        Q_UNUSED(Quiet);
    }

    // The record grid: the record of its top row and of its current row, 0 for none.
    virtual qint32 GridTopRowBookmark() const { return 0; }
    virtual qint32 GridRowBookmark() const { return 0; }
    virtual void GridRefresh(bool Resize) { Q_UNUSED(Resize); }
    virtual void GridFirstRow(bool IgnoreShiftKey) { Q_UNUSED(IgnoreShiftKey); }
    // The grid's current cell: the row of a record, then its first cell and the next cell to
    // the right.
    virtual void GridSetRowBookmark(qint32 RecordNumber) { Q_UNUSED(RecordNumber); }
    virtual void GridFirstCell() {}
    virtual void GridNextCell() {}
    // The formatted-index pane shows a record at a heading level (hlUnknownLevel: none in
    // particular).
    virtual void PaneGotoRecord(qint32 RecordNumber, qint32 HeadingLevel) {
        Q_UNUSED(RecordNumber);
        Q_UNUSED(HeadingLevel);
    }

    // The main window: shows a record in the views at a heading level; with `SuppressEvent` the
    // pane's new-record event is not raised.
    virtual void GotoRecordInViews(qint32 RecordNumber, qint32 HeadingLevel, qint32& DatabaseLevel,
                                   bool SuppressEvent) {
        Q_UNUSED(RecordNumber);
        Q_UNUSED(HeadingLevel);
        Q_UNUSED(DatabaseLevel);
        Q_UNUSED(SuppressEvent);
    }
    virtual void UpdateRecordCountPanel() {}
    virtual void UpdateViewModePanel() {}

    // The grid: saves a pending cell edit to the record source; clears, adds to and types the
    // marks of its marked rows (type 1 keyboard marking).
    virtual void GridCommitAll() {}
    virtual void GridSelectedRecsClear() {}
    virtual void GridSelectedRecsAdd(qint32 RecordNumber) { Q_UNUSED(RecordNumber); }
    virtual void GridSelectedRecsSelectType(qint32 SelectType) { Q_UNUSED(SelectType); }
    // The status bar's progress display: mode 0 starts an operation of `Value` steps with the
    // text, 1 steps it, 2 ends it; an `EscapeReset` of -1 clears the Esc flag.
    virtual void ReportProgress(const QString& Text, qint32 Mode, qint32 EscapeReset,
                                qint32 Value) {
        Q_UNUSED(Text);
        Q_UNUSED(Mode);
        Q_UNUSED(EscapeReset);
        Q_UNUSED(Value);
    }
    virtual void UpdateProgress(qint32 Value) { Q_UNUSED(Value); }
    virtual void ClearStatus() {}
    // The Esc flag of long operations: set when the user pressed Escape since the progress
    // display last cleared it.
    virtual bool EscapePressed() const { return false; }
    // Lets the message loop run (menus, timers, the Escape key) during a long operation.
    virtual void YieldToEvents() {}
    // The formatted-index pane takes over a pending edit of its own.
    virtual void PaneCheckForChanges() {}
    // The find dialog sets its buttons for a search outcome: 0 nothing found or cancelled,
    // 2 a hit shown.
    virtual void UpdateFindButtonStates(qint32 State) { Q_UNUSED(State); }
    // The find dialog's mode: 0 no dialog, 1 find, 2 replace.
    virtual qint32 FindDialogMode() const { return 0; }
    // Gives the focus to the find dialog's find criteria; a failure to do so is ignored.
    virtual void FocusFindCriteria() {}
    virtual void HideFindDialog() {}
    // The main window's found-text panel: emptied, or given the found text and the replacement
    // (coded text, the hits coloured).
    virtual void ClearFoundText() {}
    virtual void SetFoundText(const QString& Text) { Q_UNUSED(Text); }
    virtual void SetFoundReplaceText(const QString& Text) { Q_UNUSED(Text); }
    // The main window lays out its grid and pane again, and gives the focus to the active view.
    virtual void LayoutPanes() {}
    virtual void SetFocusToActiveView() {}
    // Sets the Undo and Redo commands' captions from the undo history's next descriptions and
    // enables each unless it reads "Can't Undo" or "Can't Redo".
    virtual void UpdateUndoRedoMenu() {}
};

} // namespace TarnIndex
