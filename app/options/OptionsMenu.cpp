#include "app/options/OptionsMenu.h"

#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/frame/ConfigPush.h"
#include "app/frame/GridLayout.h"
#include "app/frame/IndexMenu.h"
#include "app/frame/MenuChecks.h"
#include "app/frame/ViewPositioning.h"
#include "app/main/CommandDispatch.h"
#include "app/options/frmIndexOptions.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iSortingInfo.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <memory>

namespace TarnIndex::OptionsMenu {

namespace {

// Edit view cannot show an index whose subheadings are sorted by page: it is closed.
void CloseEditViewForPageSort(IndexSettings& settings) {
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!settings.SortingInfo().SortByPage() || !pane || pane->Mode() != Galley::vmMaster) return;
    platform::MsgBox(
        QStringLiteral("You have chosen to sort one of the subheadings of this index by Page "
                       "rather than by its heading. Edit View is not compatibile with this sort "
                       "option and will now be closed. Edit View will be re-enabled if you "
                       "chnage the sort configuration to sort all headings alphabetically. Click "
                       "OK to continue."),
        platform::vbOKOnly | platform::vbExclamation,
        QStringLiteral("Important notice about Edit View"));
    if (const DispatchEntry* toggle = TheDispatchTable().Find(QStringLiteral("miMode"));
        toggle && toggle->Slot)
        toggle->Slot(toggle->Arguments);
}

} // namespace

void IndexOptions() {
    IndexSettings* settings = Application::Views().Settings;
    if (!settings) return;
    const qint16 levels = settings->IndexInfo().SubheadingLevels();
    std::unique_ptr<frmIndexOptions> dialog;
    {
        const platform::WaitCursor wait;
        Application::CommitPendingEdits();
        dialog = std::make_unique<frmIndexOptions>(Application::Views().Window);
    }
    platform::ShowModal(*dialog);
    dialog.reset();

    const platform::WaitCursor wait;
    Application::ApplyIndexOptionChanges();
    if (settings->ResortRequired) {
        TheIndexMenu().ResortIndex(true);
        settings->ResortRequired = false;
    }
    Ledger::Ledger* grid = Application::Views().Grid;
    if (grid) Initializers::UpdateGridColumnMenu(*grid);
    const qint16 newLevels = settings->IndexInfo().SubheadingLevels();
    if (newLevels != levels) {
        if (grid) Application::ShowSubheadingColumns(*grid, *settings, newLevels);
        if (App::DB()) App::DB()->SetSubheadingLevels(newLevels);
    }
    Application::ApplyFontsAndColors();
    App::ViewHost().LayoutPanes();
    CloseEditViewForPageSort(*settings);
    Application::SetFocusToActiveView();
}

void FillCommands(DispatchTable& table) {
    table.SetCommand(QStringLiteral("OptionsMenu"), QStringLiteral("IndexOptions"),
                     [](const CommandArguments&) { IndexOptions(); });
}

} // namespace TarnIndex::OptionsMenu
