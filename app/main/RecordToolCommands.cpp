// The Tools menu's dialogs that rewrite the locators of many records, and the spell check of
// all records, in the dispatch table.
#include "app/commands/CommandServices.h"
#include "app/commands/SpellCheckRecords.h"
#include "app/commands/frmRenumberPages.h"
#include "app/commands/frmRepaginate.h"
#include "app/commands/frmVolumeLabels.h"
#include "app/main/CommandDispatch.h"

namespace TarnIndex {

namespace {

// The View menu's change to data-entry view, as the spell check asks for it.
bool EnterDataEntryView() {
    const DispatchEntry* mode = TheDispatchTable().Find(QStringLiteral("miMode"));
    if (!mode || !mode->Slot) {
        ReportMissingService(QStringLiteral("ViewMenu.ToggleEditView"));
        return false;
    }
    mode->Slot(mode->Arguments);
    return true;
}

} // namespace

void FillRecordToolCommands(DispatchTable& table) {
    const QString menu = QStringLiteral("ToolsMenu");
    table.SetCommand(menu, QStringLiteral("RenumberPages"),
                     [](const CommandArguments&) { frmRenumberPages::Show(); });
    table.SetCommand(menu, QStringLiteral("Repaginate"),
                     [](const CommandArguments&) { frmRepaginate::Show(); });
    table.SetCommand(menu, QStringLiteral("AddRemoveChapterVolumeLabels"),
                     [](const CommandArguments&) { frmVolumeLabels::Show(); });
    table.SetCommand(menu, QStringLiteral("SpellCheck"),
                     [](const CommandArguments&) { SpellCheckRecords(EnterDataEntryView); });
}

} // namespace TarnIndex
