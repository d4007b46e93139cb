#pragma once

#include "app/frame/ui/Toolbars.h"

#include <QString>

namespace TarnIndex {

class DispatchTable;

// The commands of the View menu: the record orders (journalled), grouping and filtering, the
// switch between data-entry and edit view, refreshing the views, the optional grid columns,
// the toolbars and the reveal-codes bar, and the View band's state.
class ViewMenu {
public:
    // One record order, journalled as one step of a group; KeepGroup keeps the group in force.
    void AsEntered(bool KeepGroup);
    void Sorted(bool KeepGroup);
    void PageOrdered(bool KeepGroup);
    // Groups on the grid's marked rows, or on the current main heading when none is marked.
    void Grouped();
    // The filter dialog; a changed filter is journalled. The filter is re-applied in every case.
    void Filtered();
    // Switches between data-entry view and edit view.
    void ToggleEditView();
    // Requeries the views, keeping record and level.
    void Refresh();

    // The optional grid columns.
    void RecordNumbers();
    void Creator();
    void Editor();
    void DateCreated();
    void DateEdited();
    void EqualColumnWidths();
    void KeepEqualColumnWidths();

    // The toolbars.
    void ShowMainToolbar();
    void ShowEditToolbar();
    void ShowAcronymsToolbar();
    void ShowMacrosToolbar();
    void ShowSortToolbar();
    void ShowSearchesToolbar();

    void RevealCodes();
    // Shows the label palette, or closes it when it is shown.
    void ShowLabelSelector();

    void UpdateMenus();
    void Disable();
    void Enable();

    // Fills the View entries of the dispatch table.
    static void FillCommands(DispatchTable& table);

private:
    void ChangeOrder(qint32 Mode, bool KeepGroup, const QString& GroupDescription,
                     const QString& StepDescription);
    void ToggleColumn(const QString& Tool, int FieldNo);
    void ToggleToolbar(const QString& Tool, bool& Preference, const QString& Band);

    MenuState m_menuState;
};

// The program's one View menu, created on first use.
ViewMenu& TheViewMenu();

} // namespace TarnIndex
