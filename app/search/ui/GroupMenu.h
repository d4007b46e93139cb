#pragma once

#include "app/frame/ui/Toolbars.h"

#include <QString>
#include <functional>

namespace TarnIndex {

class DispatchTable;

// The grouping of the views as the undo journal records it: the journal's grouping kind, the
// group state and data, and the "Grid" view's order.
struct GroupingState {
    qint32 Type = 0;
    qint32 State = 0;
    QString Data;
    qint32 SortMethod = -1;
    static GroupingState Now();
};

// The commands of the Group menu. Each grouping is journalled as one step holding the grouping
// before and after, written whatever the command did (also after a cancelled dialog).
class GroupMenu {
public:
    void Disable();
    void Enable();
    // The Group on Locator dialog, modally; it forms the group itself.
    void GroupOnLocator();
    // Groups on the main heading of the current record.
    void GroupOnMainHeading();
    // Groups on the grid's marked rows, or on the edit view's selected headings.
    void GroupOnSelected();
    // Groups on the records whose heading path or locator holds Text; an empty Text asks for it.
    void GroupOnText(const QString& Text);
    // Groups on what lies under the cursor: the word being edited, a locator, the marked rows or
    // the current cell.
    void GroupOnCurrent();
    // The Group Orphan Subheadings dialog, modally; it journals its own step.
    void GroupOrphanSubheadings();
    // Forms the current group again.
    void RefreshGroup();
    // The find dialog, prepared for a search whose hits are grouped.
    void GroupUsingFind();
    // Ends the grouping, back to the full view in its order; one undo reverses it.
    void Ungroup();
    void UpdateMenus();

    // Groups on the records whose first page matches one locator.
    void GroupOnLocatorText(const QString& Locator);

    // Runs Action between noting the grouping and journalling the change as one grouping step
    // named Description.
    void Journalled(const QString& Description, const std::function<void()>& Action);

    static void FillCommands(DispatchTable& table);

private:
    MenuState m_menuState;
};

// The program's one Group menu, created on first use.
GroupMenu& TheGroupMenu();

// The records of the "Grid" view that the request takes in get their Selected flag (the others
// lose it), and the views are grouped on them; false, with the notice that no locator matches,
// when nothing matched. Runs under the busy state, yielding to Escape, which stops the walk.
struct LocatorRequest;
bool GroupOnLocatorRequest(const LocatorRequest& Request);

} // namespace TarnIndex
