#pragma once

#include "app/frame/ui/Toolbars.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace TarnIndex {

class DispatchTable;

// The pages window's list for the current heading: "<Cancel>" first, then the page field of
// each record of exactly that heading in the edit view's order ("<empty>" for an empty one),
// with its record number (0 for "<Cancel>"); Current is the grid row's page text, which the
// window selects.
struct PagesForEntry {
    QStringList Items;
    QList<qint32> Records;
    QString Current;
};

// The commands of the Search menu and of its toolbar band, and the Search menu's state: it is
// switched off and on as a whole, and its saved-search entries follow the saved-search table.
class SearchMenu {
public:
    // Switches the Search menu off, remembering each tool's enabled state, and back on.
    void Disable();
    void Enable();
    void UpdateMenus() {}

    // The find dialog, modeless, for finding (on the Find tab) or replacing (on the Replace
    // tab), with its find text selected; the views' pending edits are committed first.
    void Find();
    void Replace();
    // The next or previous hit of the current search from the active view's record; a notice
    // when no search has been run yet.
    void FindNext();
    void FindPrevious();
    // Searches every field from the start of the view for the text at the cursor (the word at the
    // caret of the box being edited, else the current cell or heading), then finds its next hit
    // from the current record.
    void FindCurrent();
    // Loads saved search n into the find dialog and runs it when it is marked to run at once.
    void RunSavedSearch(qint32 n);

    // The pages of the records that share the current heading, for the user to jump to one:
    // only in the data-entry view (a beep elsewhere), nothing for an empty view.
    void FindAllPagesForEntry();
    // The list that FindAllPagesForEntry shows; false when there is none to show.
    bool CollectPagesForEntry(PagesForEntry& Pages);
    // The Goto, Goto Locator and Goto Record dialogs, modally.
    void GotoEntry();
    void GotoLocator();
    void GotoRecord();
    // The saved-search manager, modally.
    void ManageSearches();
    // Moves the grid back to the record edited last, when it is in the current view.
    void ReturnToLastEdited();
    // Captions, shows or hides the Search band's entries of saved searches 1 to 9 from their
    // names (Enable True), or disables them all.
    void UpdateSavedSearchesToolbar(bool Enable);

    // Fills the Search entries of the dispatch table.
    static void FillCommands(DispatchTable& table);

private:
    void FindInDirection(qint32 Direction);
    void ShowFindDialog(qint16 Tab, qint32 Mode);

    MenuState m_menuState;
};

// The program's one Search menu, created on first use.
SearchMenu& TheSearchMenu();

} // namespace TarnIndex
