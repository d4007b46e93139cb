#pragma once

#include <QString>
#include <vector>

namespace platform {
class CommandBars;
}

namespace TarnIndex {

namespace Application {

// The main window's menu and toolbar control, through which every routine reaches the bands
// and tools. The main window registers it when it is made; error 91 before that.
platform::CommandBars& GetToolbars();
// Registers the control; Unset forgets it when it is the registered one (the main window ends).
void SetToolbars(platform::CommandBars* toolbars);
void UnsetToolbars(const platform::CommandBars* toolbars);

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

} // namespace TarnIndex
