#pragma once

#include <QString>

namespace TarnIndex::Application {

// Marks this run of the program as running, for the user's other runs to see: a lock file of
// its own in `folder` (the per-user data folder's "Instances" folder by default), held until
// the program ends. Calling it again does nothing.
void RegisterInstance(const QString& folder = {});
// Whether another run of the program is running for this user: another lock file in the folder
// is held by a live process.
bool OtherInstanceRunning(const QString& folder = {});

} // namespace TarnIndex::Application
