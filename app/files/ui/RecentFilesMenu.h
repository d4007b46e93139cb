#pragma once

#include <QString>

namespace platform {
class CommandBars;
}

namespace TarnIndex::RecentFiles {

// Makes the tools "miRecent2" to "miRecent9" after "miRecent1" in band "FileBand" (dropping
// those an earlier call left), then shows the list.
void CreateRecentFilesMenu(platform::CommandBars& toolbars);
// Tool n shows slot n as "&n " and its path shortened to 40 characters (files of the index
// folder by name); empty slots hide their tools. The separator is shown when a slot is filled.
void RefreshRecentFilesMenu(platform::CommandBars& toolbars);
// The list operations of the program's list, each followed by the menu refresh.
void AddRecentFile(platform::CommandBars& toolbars, const QString& Path);
void RemoveMissingFiles(platform::CommandBars& toolbars);

} // namespace TarnIndex::RecentFiles
