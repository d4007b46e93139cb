#pragma once

#include <QString>
#include <vector>

namespace platform {
class CommandBars;
class Tool;
} // namespace platform

namespace TarnIndex {

namespace Application {

// The main window's menu and toolbar control, through which every routine reaches the bands
// and tools. The main window registers it when it is made; error 91 before that.
platform::CommandBars& GetToolbars();
// Registers the control; Unset forgets it when it is the registered one (the main window ends).
void SetToolbars(platform::CommandBars* toolbars);
void UnsetToolbars(const platform::CommandBars* toolbars);
// A tool of a band of the registered control; error 5 when the band does not hold it.
platform::Tool& BandTool(const QString& BandName, const QString& ToolName);

} // namespace Application

// The enabled states of a band's tools, so that a menu switched off while its commands must not
// run comes back as it was.
class MenuState {
public:
    // Remembers the enabled state of every tool of the band, in the band's order.
    void SaveState(platform::CommandBars& toolbars, const QString& bandName);
    // Sets each tool to its remembered state; tools beyond the remembered ones are disabled.
    void RestoreState(platform::CommandBars& toolbars, const QString& bandName);
    void DisableAll(platform::CommandBars& toolbars, const QString& bandName);
    void EnableAll(platform::CommandBars& toolbars, const QString& bandName);

private:
    std::vector<bool> m_enabled;
};

// A command menu switched off and on again as a whole: its band's tools and its title in the
// menu bar. Calls nest: only the outermost Disable saves the tools' states and only the Enable
// that matches it brings them back, so two Disables and two Enables leave every tool as it was;
// an Enable without a Disable changes nothing.
class BandSwitch {
public:
    BandSwitch(QString BandName, QString MenuTool);
    void Disable();
    void Enable();

private:
    QString m_band;
    QString m_menuTool;
    MenuState m_state;
    int m_depth = 0;
};

} // namespace TarnIndex
