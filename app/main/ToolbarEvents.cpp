#include "app/main/ToolbarEvents.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/DataViewHost.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/MenuHelp.h"
#include "app/frame/ui/ToolbarBands.h"
#include "app/main/GuardedHandler.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Error.h"
#include "platform/system/Help.h"
#include "platform/system/VirtualKeys.h"

#include <QWidget>
#include <utility>

namespace TarnIndex {

ToolbarEvents::ToolbarEvents(platform::CommandBars& toolbars, QObject* parent)
    : QObject(parent), m_toolbars(toolbars) {
    using platform::Band;
    using platform::CommandBars;
    using platform::Tool;
    connect(&toolbars, &CommandBars::BandOpen, this,
            Guarded("Toolbars_BandOpen", [this](Band& band) { BandOpen(band); }));
    connect(&toolbars, &CommandBars::BandClose, this,
            Guarded("Toolbars_BandClose", [this](Band& band) { BandClose(band); }));
    connect(&toolbars, &CommandBars::GotFocus, this,
            Guarded("Toolbars_GotFocus", [this] { GotFocus(); }));
    connect(&toolbars, &CommandBars::KeyDown, this,
            Guarded("Toolbars_KeyDown", [this](int key, int shift) { KeyDown(key, shift); }));
    connect(&toolbars, &CommandBars::MenuItemEnter, this, &ToolbarEvents::MenuItemEnter);
    connect(&toolbars, &CommandBars::MenuItemExit, this, &ToolbarEvents::MenuItemExit);
    connect(&toolbars, &CommandBars::ToolPressed, this, &ToolbarEvents::ToolPressed);
    connect(&toolbars, &CommandBars::ToolPressAbandoned, this, &ToolbarEvents::ToolPressAbandoned);
    connect(
        &toolbars, &CommandBars::FreeAreaChanged, this,
        Guarded("Toolbars_Resize", [this](qint32, qint32, qint32, qint32) { FreeAreaChanged(); }));
    connect(
        &toolbars, &CommandBars::ContextHelp, this,
        Guarded("Toolbars_WhatsThisHelp", [this](Band*, Tool*, qint32 id) { ContextHelp(id); }));
}

void ToolbarEvents::SetPaneHolder(QWidget* holder, QWidget* taskTabs) {
    m_paneHolder = holder;
    m_taskTabs = taskTabs;
}

void ToolbarEvents::bandShown(platform::Band& band, bool shown) {
    if (const ToolbarVisibility* row = ToolbarVisibilityOfBand(band.Name()))
        SetToolbarShownState(*row, shown);
}

void ToolbarEvents::BandOpen(platform::Band& band) {
    m_menuIsOpen = true;
    bandShown(band, true);
    Application::UpdateAllMenus();
    m_toolbars.RecalcLayout();
}

void ToolbarEvents::BandClose(platform::Band& band) {
    bandShown(band, false);
    m_toolbars.RecalcLayout();
}

void ToolbarEvents::GotFocus() {
    App::ViewHost().SetFocusToActiveView();
}

void ToolbarEvents::KeyDown(int keyCode, int shift) {
    if (keyCode != platform::vbKeyF1 || shift != 0 || Application::HelpOnMenu() == 0) return;
    if (ProgramPreferences().PDFHelp)
        platform::ShowPDFHelp(QStringLiteral("Contents"));
    else
        platform::ShowHtmlHelp(-1);
}

void ToolbarEvents::MenuItemEnter(platform::Tool& tool) {
    Application::SetHelpOnMenu(qint16(tool.HelpContextID()));
}

void ToolbarEvents::MenuItemExit(platform::Tool&) {
    Application::SetHelpOnMenu(0);
}

// Tools made at run time (acronyms, macros) carry no help topic; operating one changes the
// grid, whose refreshes wait until its click has been dispatched.
void ToolbarEvents::ToolPressed(platform::Tool& tool) {
    if (tool.HelpContextID() == 0) ++m_refreshSkipCount;
}

void ToolbarEvents::ToolPressAbandoned(platform::Tool& tool) {
    if (tool.HelpContextID() == 0) m_refreshSkipCount = 0;
}

void ToolbarEvents::FreeAreaChanged() {
    if (m_taskTabs) m_taskTabs->setVisible(false);
    if (m_paneHolder) m_paneHolder->setGeometry(m_toolbars.ClientArea());
}

void ToolbarEvents::ContextHelp(qint32 helpContextId) {
    if (!ProgramPreferences().PDFHelp) platform::ShowHtmlHelp(helpContextId);
}

} // namespace TarnIndex
