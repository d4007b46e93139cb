#include "app/frame/ui/Toolbars.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

namespace {

platform::CommandBars*& registered() {
    static platform::CommandBars* toolbars = nullptr;
    return toolbars;
}

void setAll(platform::CommandBars& toolbars, const QString& bandName, bool enabled) {
    platform::Band& band = toolbars.BandByName(bandName);
    for (int i = 0; i < band.Count(); ++i)
        band.ToolAt(i).SetEnabled(enabled);
}

} // namespace

platform::CommandBars& Application::GetToolbars() {
    if (!registered())
        platform::Raise(platform::errObjectNotSet, QStringLiteral("Application.GetToolbars"));
    return *registered();
}

void Application::SetToolbars(platform::CommandBars* toolbars) {
    registered() = toolbars;
}

void Application::UnsetToolbars(const platform::CommandBars* toolbars) {
    if (registered() == toolbars) registered() = nullptr;
}

platform::Tool& Application::BandTool(const QString& BandName, const QString& ToolName) {
    platform::Tool* tool = GetToolbars().BandByName(BandName).FindTool(ToolName);
    if (!tool)
        platform::Raise(platform::errInvalidProcedureCall, QStringLiteral("Application.BandTool"));
    return *tool;
}

void MenuState::SaveState(platform::CommandBars& toolbars, const QString& bandName) {
    platform::Band& band = toolbars.BandByName(bandName);
    m_enabled.assign(size_t(band.Count()), false);
    for (int i = 0; i < band.Count(); ++i)
        m_enabled[size_t(i)] = band.ToolAt(i).Enabled();
}

void MenuState::RestoreState(platform::CommandBars& toolbars, const QString& bandName) {
    platform::Band& band = toolbars.BandByName(bandName);
    m_enabled.resize(size_t(band.Count()), false);
    for (int i = 0; i < band.Count(); ++i)
        band.ToolAt(i).SetEnabled(m_enabled[size_t(i)]);
}

void MenuState::DisableAll(platform::CommandBars& toolbars, const QString& bandName) {
    setAll(toolbars, bandName, false);
}

void MenuState::EnableAll(platform::CommandBars& toolbars, const QString& bandName) {
    setAll(toolbars, bandName, true);
}

BandSwitch::BandSwitch(QString BandName, QString MenuTool)
    : m_band(std::move(BandName)), m_menuTool(std::move(MenuTool)) {}

void BandSwitch::Disable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    if (m_depth++ > 0) return;
    m_state.SaveState(toolbars, m_band);
    Application::BandTool(QStringLiteral("MainMenu"), m_menuTool).SetEnabled(false);
    m_state.DisableAll(toolbars, m_band);
}

void BandSwitch::Enable() {
    if (m_depth == 0 || --m_depth > 0) return;
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_state.RestoreState(toolbars, m_band);
    Application::BandTool(QStringLiteral("MainMenu"), m_menuTool).SetEnabled(true);
}

} // namespace TarnIndex
