#pragma once

#include "app/commands/CommandServices.h"

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

// The record numbers of the grid's marked rows, in the order of the marks.
RecordList GridMarkedRecords(const Ledger::Ledger& Grid);
// Marks exactly the records (forward, by keyboard) after a command that can move them in the
// view, and redraws the grid once.
void MarkGridRecords(Ledger::Ledger& Grid, const RecordList& Records);
// The first step of every command that writes the grid's marked records (or those of a whole
// marked column), and of the grid edit dispatcher: saves the edited row into its record as
// leaving the row does (an "Edit Record" undo step of its own, or one inside the undo group the
// command has opened) with the data-entry page check, and the rows or the column that were
// marked stay marked. The command then reads the records as the indexer left them and acts on
// every one that was marked. False when the row could not be saved: the command does nothing.
bool SaveEditedRow(Ledger::Ledger& Grid);

class DispatchTable;

// The commands of the Tools menu that work on the main window's grid and pane: prefixes and
// suffixes, the page-number change of the marked records, the auto-completion rebuild and the
// duplicate removal, and the flag that a spell check runs.
class ToolsMenu {
public:
    void AddPrefix();
    void AddSuffix();
    void ChangePageNumber();
    // Commits the grid's pending edit and rebuilds the auto-completion list without asking.
    void UpdateAutoComplete();
    void UpdateAutoCompleteList(bool Quiet);
    void RemoveDuplicateRecords();
    // Rewrites the maiden-name markers of every record of the grid's view, each with its extra
    // entry under the maiden name, as one undo group.
    void ProcessMaidenNames();
    // The Tools menu switched off as a whole and on again (nesting).
    void Disable();
    void Enable();
    // Spell Check is off while a spell check runs; Process Maiden Names shows while its
    // preference is on.
    void UpdateMenus();

    bool SpellChecking() const { return m_spellChecking; }
    // While a spell check runs its tool is switched off.
    void SetSpellChecking(bool value);

private:
    void OpenPrefixDialog(bool Prefix);

    bool m_spellChecking = false;
};

// The program's Tools menu object, created on first use.
ToolsMenu& ToolsMenuObj();

// Fills the Tools menu's tools that this class serves in the dispatch table.
void FillToolsMenuCommands(DispatchTable& Table);

} // namespace TarnIndex
