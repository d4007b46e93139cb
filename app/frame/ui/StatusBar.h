#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;

namespace TarnTextbox {
class TarnIndexColors;
}

namespace TarnIndex {

class GaugeControl;
struct IndexSettings;

// The status band "miStatus" of the main window's menu and toolbar control: its panels, the label
// of the current record and the progress display of long operations.
namespace StatusBar {

// The main window's progress gauge (hosted in "ctrGauge"), its label display (hosted in
// "ctrLabelStatus") and the window itself, whose font measures the panels and whose width the
// gauge takes. Registering them also starts the input guard of long operations: while the
// progress display shows or an operation is busy, no mouse or key input but Escape reaches the
// program's windows (a modal window opened on top still takes its own input), and Escape raises
// the Escape flag. Null controls forget the registration.
void SetControls(GaugeControl* gauge, GaugeControl* labelStatus, QWidget* mainWindow);

// What the panels read of the program and of the open index besides the database object and its
// cursors, and the calls they make into the main window's grid, pane and Labels menu.
struct Sources {
    // The program's colour and label table.
    const TarnTextbox::TarnIndexColors* Colors = nullptr;
    // The open index's settings, whose sorting settings name the sort method.
    IndexSettings* Settings = nullptr;
    // Whether the grid is appending a new row.
    std::function<bool()> GridAppending;
    // The formatted-index pane recomputes its scroll bar.
    std::function<void()> PaneInitScrollbar;
    // The Labels menu shows the current label names.
    std::function<void()> UpdateLabelNames;
};
void SetSources(Sources sources);

// True between the start and the end of the progress mode.
bool ProgressShowing();

} // namespace StatusBar

namespace Initializers {

// Sizes the panels from the main window's font; the label panel and the label display take
// LabelPanelWidth.
void BuildStatusBar();
// The width in twips the label panel needs for the longest label name or "Not Labeled".
qint32 LabelPanelWidth();

} // namespace Initializers

namespace Application {

// Shows the label of the current record of the active view, or the active label with
// ShowActive. Does nothing without an open index holding records; failures are passed over.
void UpdateLabelStatus(bool ShowActive);

// Switches to the progress mode (the gauge takes the status text's place with the given
// maximum, position and caption) or back to the status text; then lets pending events run once.
void ShowProgress(bool Show, const QString& Caption, qint32 Value, qint32 MaxValue);
// Moves the gauge; nothing else.
void UpdateProgress(qint32 Value);

void SetStatusText(const QString& Text);
// Back to "Press F1 for help" and the default pointer, unless the gauge shows or a command holds
// the status text.
void ResetStatusBar();
// Ends a long operation: the normal panels and the idle status text.
void ClearStatus();
// Starts the status display of a long operation. Mode 0 shows the gauge and the hourglass, 1 the
// gauge alone, 2 the text alone with the hourglass; ClearEscape -1 lowers the Escape flag first.
void ReportProgress(const QString& Text, qint32 Mode, qint32 ClearEscape, qint32 Maximum);

void UpdateSortModePanel();
void UpdateFilteredPanel();
void UpdateViewModePanel();
void UpdateRecordCountPanel();
// With an open index: the record-count panel and the pane's scroll bar.
void RefreshRecordCount();
// Every panel after an index opens; UpdateStatusPanels leaves the filter panel out.
void UpdateStatusBar();
void UpdateStatusPanels();

// Set by a command that keeps its own status text for a while; ResetStatusBar leaves it alone.
bool StatusTextHeld();
void SetStatusTextHeld(bool value);

} // namespace Application

} // namespace TarnIndex
