#include "app/commands/ui/ToolsMenu.h"

#include "app/config/PreferenceStore.h"
#include "app/frame/ui/Toolbars.h"
#include "platform/commandbars/CommandBars.h"

namespace TarnIndex {

namespace {

const QString kToolsBand = QStringLiteral("ToolsBand");

BandSwitch& toolsSwitch() {
    static BandSwitch band(kToolsBand, QStringLiteral("miTools"));
    return band;
}

} // namespace

void ToolsMenu::Disable() {
    toolsSwitch().Disable();
}

void ToolsMenu::Enable() {
    toolsSwitch().Enable();
}

void ToolsMenu::UpdateMenus() {
    Application::BandTool(kToolsBand, QStringLiteral("miSpellCheck")).SetEnabled(!m_spellChecking);
    Application::BandTool(kToolsBand, QStringLiteral("miProcessMaidenNames"))
        .SetVisible(ProgramPreferences().MaidenNames);
}

} // namespace TarnIndex
