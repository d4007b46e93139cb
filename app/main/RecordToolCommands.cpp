// The Tools menu's dialogs that rewrite the locators of many records, in the dispatch table.
#include "app/commands/ui/frmRenumberPages.h"
#include "app/commands/ui/frmRepaginate.h"
#include "app/commands/ui/frmVolumeLabels.h"
#include "app/main/CommandDispatch.h"

namespace TarnIndex {

void FillRecordToolCommands(DispatchTable& table) {
    const QString menu = QStringLiteral("ToolsMenu");
    table.SetCommand(menu, QStringLiteral("RenumberPages"),
                     [](const CommandArguments&) { frmRenumberPages::Show(); });
    table.SetCommand(menu, QStringLiteral("Repaginate"),
                     [](const CommandArguments&) { frmRepaginate::Show(); });
    table.SetCommand(menu, QStringLiteral("AddRemoveChapterVolumeLabels"),
                     [](const CommandArguments&) { frmVolumeLabels::Show(); });
}

} // namespace TarnIndex
