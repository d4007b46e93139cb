#pragma once

#include <QString>
#include <functional>

namespace TarnIndex {

// The commands of other subsystems that the main window's start-up, activation and shut-down
// run. The subsystems that own them fill the slots; the window runs its own default for an empty
// slot that has one and skips the others.
struct MainCommands {
    // Opens an index and reports its own failures. Default: the data layer opens the file with
    // its standing views and the window shows it.
    std::function<void(const QString& Path)> OpenFile;
    // Asks for a new index file (the two texts are the file name and the dialog title; empty for
    // the defaults) and creates it. No default.
    std::function<void(const QString& FileName, const QString& Title)> NewIndex;
    // Stores the open index's configuration and closes it. Default: the data layer closes the
    // index and the views are emptied.
    std::function<void()> CloseFile;
    // Loads the options of another index or template into the open index (Import's
    // LoadIndexOptions); true when loaded. No default.
    std::function<bool(const QString& TemplatePath, bool LoadAllLists, bool OpenExclusive)>
        LoadIndexOptions;
    // Sets up the view-mode state at start-up.
    std::function<void()> InitCurrentViewMode;
    // Hands the program's font and colour tables to the grid, the panes and the renderers.
    std::function<void()> ApplyFontsAndColors;
    // The keyboard handler; each may clear the key (code 0) so that no control sees it.
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
};

// The program's table.
MainCommands& TheMainCommands();

} // namespace TarnIndex
