#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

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

// The program's table, which the subsystems fill as they provide their commands. Made on first
// use with every subsystem's commands; the main window's command layer defines it.
DispatchTable& TheDispatchTable();

} // namespace TarnIndex
