#pragma once

#include <QtGlobal>

namespace TarnIndex {

class DispatchTable;

// The commands of the Utilities menu. In the data-entry view each works on the main window's
// grid (its marked rows or its current row); in the edit view it hands the command to the
// formatted-index pane's current heading. Commands that change records do so inside one undo
// group, which a failure abandons. The tools pass Level -2 (the grid's current column).
class UtilitiesMenu {
public:
    // Band state, shortcuts and visibility
    void Disable();
    void Enable();
    // Consume Subheadings is off for marked rows in data-entry view; Create Subheadings from
    // Locators is off while the records are shown in page order.
    void UpdateMenus();

    // Saves the pending edits and moves the pane to its bookmarked heading, if any.
    void GotoBookmark();
    // Carries the heading just edited over to the records that repeated it.
    void PropagateEdit();
    void ConvertCrossReference();
    // Copies a "see also" record into its reciprocal cross-reference (data-entry view only).
    void CreateReciprocalXref(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel);
    void ToggleSeeSeeAlso(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel);
    // Folds the subheadings below the current level into it, keeping the locators.
    void ConsumeSubheadings();
    void SplitHeading(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel);
    void SwapAcronym(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel);
    // Gives each locator of the current heading a new subheading of its own.
    void NewChildTakeLocator();
};

// The program's Utilities menu object, created on first use.
UtilitiesMenu& UtilitiesMenuObj();

// Fills the Utilities menu's tools in the dispatch table.
void FillUtilitiesMenuCommands(DispatchTable& Table);

} // namespace TarnIndex
