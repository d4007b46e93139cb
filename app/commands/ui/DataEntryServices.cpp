// The maiden-name and automatic-entry checks that the main window runs before the grid appends a
// row: they read the row just finished and leave the entry to offer next.
#include "app/commands/ui/DataEntryServices.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoEntry.h"
#include "app/commands/CommandServices.h"
#include "app/commands/MaidenNames.h"
#include "app/commands/PropagateEdits.h"
#include "app/config/IndexSettings.h"
#include "app/data/RecordColumns.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

namespace {

constexpr int kSub1 = gfMain + 1;
constexpr int kSub2 = gfMain + 2;

QString Cell(Ledger::Ledger& grid, int field) {
    return grid.ColValue(field).toString();
}

QStringList IgnoreWords() {
    IndexSettings* settings = Application::Views().Settings;
    return settings ? settings->IgnoreWordsList : QStringList();
}

bool ParseMaidenNameEntry(QStringList& Fields) {
    Ledger::Ledger* grid = Application::Views().Grid;
    if (!grid) return false;
    const auto parts = ApplyMaidenNameRule(Cell(*grid, kSub1));
    if (!parts) return false;
    Fields = {parts->Maiden, parts->Given, Cell(*grid, kSub2), Cell(*grid, gfPage)};
    // The rewritten Sub1 goes where the user sees it: the open editor, else the row.
    try {
        if (grid->FieldNo() == kSub1 && grid->Editing() && grid->EditBox())
            grid->EditBox()->SetTextTarn(parts->Sub1);
        else
            grid->SetColValue(kSub1, parts->Sub1);
    } catch (const platform::Error&) {
        // The extra entry is still offered when the row cannot take the rewritten text.
    }
    return true;
}

bool CheckAutoEntry(bool AddingAutoEntry, QStringList& Fields) {
    Ledger::Ledger* grid = Application::Views().Grid;
    if (AddingAutoEntry || !grid) return false;
    LevelArray typed{QString()};
    for (int field = gfMain; field <= gfSub6; ++field)
        typed << Cell(*grid, field);
    if (!Sub1TakesAutoEntry(typed[2], IgnoreWords())) return false;
    LevelArray levels(gfSub6 - gfMain + 1);
    // The automatic entries report nothing: a rule table that cannot be read offers none.
    try {
        if (App::AutoEntryObj().GetSwappedEntry(typed, levels) != 0) return false;
    } catch (const platform::Error&) {
        return false;
    }
    Fields = levels;
    Fields << Cell(*grid, gfPage);
    return true;
}

} // namespace

void PropagateEdit() {
    Ledger::Ledger* grid = Application::Views().Grid;
    if (!grid || !grid->Editing() || !grid->EditBox()) return;
    const int field = grid->FieldNo();
    if (field < gfMain || field > gfSub6) return;
    const QString newText = grid->EditBox()->TextTarn();
    // The editor closes keeping what was typed; the record still holds the levels before it.
    bool cancel = false;
    grid->CloseEditBox(cancel);
    const qint32 record = qint32(grid->RowBookmark());
    const LevelArray levels = StoredLevels(record);
    if (levels.isEmpty()) return;
    Application::SetStatusText(QStringLiteral("Propagating..."));
    PropagateLevelText(levels, newText, qint16(field), record);
    grid->SetRowModified(true);
    grid->GetFields().Item(field)->SetModified(true);
    grid->Refresh(false);
    grid->NextCell(false);
    Application::ResetStatusBar();
    if (Galley::GalleyPane* pane = Application::Views().Preview) pane->Refresh(true);
}

void FillDataEntryServices() {
    Services().ParseMaidenNameEntry = ParseMaidenNameEntry;
    Services().CheckAutoEntry = CheckAutoEntry;
}

} // namespace TarnIndex
