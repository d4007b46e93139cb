#pragma once

class QObject;

namespace TarnIndex::Application {

// Whether a long operation is running. Commands that would take the index away from under it
// (opening, closing, exiting) are refused while it is, and the progress display lets only
// Escape reach the program.
bool IsBusy();

// Marks a long operation for its lifetime; scopes nest.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// ---- The command-interface poll held
// While a hold is taken no client command is taken (a client's time-out query is still answered);
// the commands wait and run afterwards, in order. A window command holds the poll until it
// returns, and so does the delivery of a key or mouse event; closing an index holds one that a
// prompt on the way does not set aside.
class CommandPollPause {
public:
    enum WhileWaiting { SetAside, Kept };
    explicit CommandPollPause(WhileWaiting Prompts = SetAside);
    ~CommandPollPause();
    CommandPollPause(const CommandPollPause&) = delete;
    CommandPollPause& operator=(const CommandPollPause&) = delete;

private:
    WhileWaiting m_prompts;
};

// Sets the holds taken so far aside (but those Kept) for its lifetime, while a command waits for
// the person before or after its work (an options dialog, a file dialog): a client is served
// meanwhile, as it is during any other prompt. A hold taken within it (the input that then starts
// the work) holds again. Scopes nest.
// Over an options dialog (HoldingSettings) a client's command that changes settings still waits,
// also through the scopes nested in it: the dialog's OK writes back its own copies of the
// settings, so the command runs afterwards, on what OK stored.
class CommandPollWait {
public:
    enum Serving { AnyCommand, HoldingSettings };
    explicit CommandPollWait(Serving Served = AnyCommand);
    ~CommandPollWait();
    CommandPollWait(const CommandPollWait&) = delete;
    CommandPollWait& operator=(const CommandPollWait&) = delete;

private:
    int m_setAsideBefore;
    Serving m_served;
};

// Whether a hold not set aside is taken.
bool CommandPollHeld();
// Whether a client's command that changes settings waits (an options dialog is open).
bool SettingCommandsHeld();

// ---- A search, Replace or Replace All running
// The find engine holds positions in the records and, in Replace All, an open undo step, so
// while it runs the program takes no command at all: no tool, edit, undo, file command, closing
// of the main window or client command. Only the search's cancel control and Escape act, and
// both raise the Escape flag. A search scope is also a busy scope.
bool SearchRunning();

class SearchScope {
public:
    SearchScope();
    ~SearchScope();
    SearchScope(const SearchScope&) = delete;
    SearchScope& operator=(const SearchScope&) = delete;

private:
    BusyScope m_busy;
};

// The control that stops a running search (the find dialog's Cancel button); a click on it
// raises the Escape flag. Null forgets it.
void SetSearchCancelControl(QObject* control);
QObject* SearchCancelControl();

} // namespace TarnIndex::Application
