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
