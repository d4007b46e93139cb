#pragma once

#include "app/frame/ui/Toolbars.h"

#include <QString>
#include <QtGlobal>

namespace TarnTextbox {
class TarnIndexColors;
}

namespace TarnIndex {

class DispatchTable;

// The commands of the Labels menu and its band: labels put on or taken off the current or
// marked records, the next record carrying the active label, grouping on it, the label manager,
// and the captions of the nine label tools.
class LabelsMenu {
public:
    // Switches the Labels menu off, remembering each tool's enabled state, and back on.
    void Disable();
    void Enable();
    // Moves the grid to the next record of the view carrying the active label, from the first
    // record again past the end; a notice when the view holds none.
    void NextActiveLabel();
    // Groups the views on the records carrying the active label, as one undoable step.
    void GroupOnActiveLabel();
    // The label manager, modally; OK stores the labels in the program's colour table.
    void ShowLabelManager();
    // Puts label LabelNum (1 to 9; -1 the active label; anything else none) on the current
    // record, or takes it off when the record has it; with rows marked, on all of them (off
    // when the current row has it). In the edit view the pane toggles its current heading.
    void ToggleLabel(qint16 LabelNum);
    // "&n  Toggle " and the label's name on each of the nine label tools.
    void UpdateLabelNames();
    void UpdateMenus();

    // Fills the Labels entries of the dispatch table.
    static void FillCommands(DispatchTable& table);

private:
    MenuState m_menuState;
};

// The program's one Labels menu, created on first use.
LabelsMenu& TheLabelsMenu();

// The caption of label tool n: "&n  Toggle " and the name, whose own "&" shows as typed.
QString LabelToolCaption(int n, const QString& Name);

} // namespace TarnIndex
