#pragma once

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

} // namespace TarnIndex::Application
