#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class CommandBars;
}
namespace TarnTextbox {
class TarnIndexColors;
class TarnIndexFonts;
} // namespace TarnTextbox

namespace TarnIndex {

class Addins;

namespace Preferences {

// What the preferences fill besides the program settings.
struct Targets {
    platform::CommandBars* Toolbars = nullptr;
    TarnTextbox::TarnIndexColors* Colors = nullptr;
    TarnTextbox::TarnIndexFonts* Fonts = nullptr;
    Addins* AddinsObject = nullptr;
    // The per-user data folder, where the band layouts are kept; ends with a separator.
    QString UserDataFolder;
    // Asks for the indexer's name and initials when either is missing: the user-information
    // dialog unless a caller gives another.
    std::function<void()> AskUserName;
    // Hands the smart-quotes preference to the grid and the formatted-index pane.
    std::function<void(bool)> SetSmartQuotes;
};

// Reads every preference into the program settings and the targets, step by step: a step that
// fails keeps its setting and the rest goes on; the last failure is shown in one "Warning" box
// at the end and the result is then False (and the smart-quotes setting is not handed on).
// A saved window placement is brought back onto the screens. The open-index list is emptied
// when no other run of the program is running.
bool LoadPreferences(const Targets& targets);
// Rewrites the band layouts and writes every saved preference (the keys this run changed).
// Reports nothing but a store that cannot be written.
void SavePreferences(const Targets& targets);

// The indexes open in the user's runs of the program.
QStringList& OpenIndexList();

} // namespace Preferences
} // namespace TarnIndex
