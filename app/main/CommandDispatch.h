#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace Ledger {
class Ledger;
}
namespace Galley {
class GalleyPane;
}

namespace TarnIndex {

// The fixed arguments a tool passes to its command, in the command's order.
using CommandArguments = QVariantList;
// A command of a command class, called with the fixed arguments of the tool clicked.
using CommandSlot = std::function<void(const CommandArguments&)>;

// What a tool of the main window runs: every menu item, toolbar button, pop-up item and
// status-bar panel that does something names its command here.
struct DispatchEntry {
    enum class Kind {
        Command,  // calls Target.Method with the fixed arguments
        Nothing,  // a menu title that is also a tool
        PopupBand // pops up the band named Target
    };
    QString Identifier;
    Kind Action = Kind::Command;
    // Served only while an index is open.
    bool NeedsIndex = false;
    // Closes or replaces the open index, so it is refused while a long operation runs.
    bool TakesIndexAway = false;
    QString Target; // the command class ("EditMenu", "Application") or the band
    QString Method;
    CommandArguments Arguments;
    // Filled by the subsystem that provides the command; an empty slot reports that the command
    // is not available.
    CommandSlot Slot;

    // "EditMenu.Promote"
    QString TargetName() const { return Target + QLatin1Char('.') + Method; }
};

// The tools the main window serves, by identifier (compared exactly, letter case included).
class DispatchTable {
public:
    DispatchTable();

    const DispatchEntry* Find(const QString& Identifier) const;
    const std::vector<DispatchEntry>& Entries() const { return m_entries; }
    // Fills the slot of every entry that calls Target.Method; gives how many it filled.
    int SetCommand(const QString& Target, const QString& Method, const CommandSlot& Slot);

private:
    void add(DispatchEntry entry);
    std::vector<DispatchEntry> m_entries;
    QHash<QString, int> m_positions;
};

// The program's table, which the subsystems fill as they provide their commands.
DispatchTable& TheDispatchTable();

// Index menu and sort-method change: fills their slots and registers the menu's refresh.
void FillIndexMenuCommands(DispatchTable& table);

// The Tools menu's renumbering, repagination and label commands.
void FillRecordToolCommands(DispatchTable& table);

// Turns the main window's tool clicks into commands: the table's commands, the add-ins and the
// acronym buttons. It refreshes no menu state and commits no pending edit: each command does
// what it needs itself.
class CommandDispatch {
public:
    // The grid and the formatted-index pane are switched off while an add-in starts and take
    // the acronym insertions. ClearRefreshSkip sets the main window's refresh-skip counter back
    // to 0, which every click but an add-in launch does. The table defaults to the program's.
    CommandDispatch(Ledger::Ledger* Grid, Galley::GalleyPane* Pane,
                    std::function<void()> ClearRefreshSkip, DispatchTable* Table = nullptr);

    // The handler of the toolbars' click: runs the tool's command. A command that needs an
    // index does nothing while none is open; a failure a command lets escape is reported.
    void ToolClick(const QString& ToolName);

private:
    void run(const DispatchEntry& entry);
    static void reportBusy();
    void launchAddin(const QString& ToolName);
    void insertAcronym(const QString& Acronym);

    Ledger::Ledger* m_grid;
    Galley::GalleyPane* m_pane;
    std::function<void()> m_clearRefreshSkip;
    DispatchTable& m_table;
};

} // namespace TarnIndex
