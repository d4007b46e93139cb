#pragma once

#include "app/frame/DispatchTable.h"

#include <QObject>
#include <QString>
#include <functional>

namespace Ledger {
class Ledger;
}
namespace Galley {
class GalleyPane;
}

namespace TarnIndex {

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
    // Runs a command; no client command runs until it returns.
    void run(const DispatchEntry& entry);
    static void reportBusy();
    void launchAddin(const QString& ToolName);
    void insertAcronym(const QString& Acronym);

    Ledger::Ledger* m_grid;
    Galley::GalleyPane* m_pane;
    std::function<void()> m_clearRefreshSkip;
    DispatchTable& m_table;
};

// Holds the command-interface poll while a key or mouse event is delivered to any of the
// program's windows (the grid, the panes, the modeless dialogs, the buttons of a dialog that then
// does its work): what the event sets off (a row left, an edit checked, a macro played) finishes
// before a client's command runs. Installed on the application, after every other filter of the
// main window, so that it sees the event first.
class InputDeliveryHold : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace TarnIndex
