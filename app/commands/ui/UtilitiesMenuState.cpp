#include "app/commands/ui/UtilitiesMenu.h"

#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Ledger.h"
#include "platform/commandbars/CommandBars.h"

namespace TarnIndex {

namespace {

const QString kUtilitiesBand = QStringLiteral("UtilitiesBand");

BandSwitch& utilitiesSwitch() {
    static BandSwitch band(kUtilitiesBand, QStringLiteral("miUtilities"));
    return band;
}

} // namespace

void UtilitiesMenu::Disable() {
    utilitiesSwitch().Disable();
}

void UtilitiesMenu::Enable() {
    utilitiesSwitch().Enable();
}

void UtilitiesMenu::UpdateMenus() {
    const Application::MainViews& views = Application::Views();
    const bool dataEntry = Application::DataEntryViewShowing();
    const bool marked = views.Grid && views.Grid->SelectedRecs_Count() > 0;
    Application::BandTool(kUtilitiesBand, QStringLiteral("miConsumeSubs"))
        .SetEnabled(!(dataEntry && marked));
    const bool pageOrder =
        Application::BandTool(QStringLiteral("ViewBand"), QStringLiteral("miPageOrdered"))
            .Checked();
    Application::BandTool(kUtilitiesBand, QStringLiteral("miNewChildTakeLocator"))
        .SetEnabled(!pageOrder);
}

} // namespace TarnIndex
