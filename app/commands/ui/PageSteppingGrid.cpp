// The page keys on the main window's grid: stepping locators and duplicating with a new one.
#include "app/commands/ui/PageSteppingGrid.h"
#include "app/commands/LocatorRun.h"

#include "app/commands/CommandServices.h"
#include "app/commands/PageStepping.h"
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/frmEnterLocator.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/format/cLocators.h"
#include "platform/runtime/Strings.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

namespace TarnIndex::PageSteppingGrid {

namespace {

constexpr int kPageField = 12;

qint32 FirstMarked(const Ledger::Ledger& grid) {
    return grid.SelectedRecs_Count() > 0 ? grid.SelectedRecs_Bookmark(1).toInt() : 0;
}

} // namespace

void IncDecPage(Ledger::Ledger& Grid, const Galley::GalleyPane& Pane, qint32 Code) {
    if (Pane.Mode() != Galley::vmSlave) return;
    bool cancel = false;
    if (Grid.Editing()) Grid.CloseEditBox(cancel);
    if (Grid.Appending()) {
        if (Grid.SelectedRecs_Count() >= 1) {
            platform::MsgBox(QStringLiteral("You have several records selected, but you can only "
                                            "use this command on a single record."),
                             platform::vbInformation, QStringLiteral("Command Misuse"));
            return;
        }
        Grid.CommitNewRow(cancel);
    }
    if (Grid.SelectedRecs_Count() > 0 && !SaveEditedRow(Grid)) return;
    Galley::cLocators& locators = IndexLocators();
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, QStringLiteral("Inc/Dec Locator"), FirstMarked(Grid), 0,
                   true);
    if (Grid.SelectedRecs_Count() > 0) {
        const RecordList marked = GridMarkedRecords(Grid);
        ToolCursor cursor(QStringLiteral("PageStepping"));
        for (qint32 record : marked) {
            if (record == 0 || !cursor.Find(record)) continue;
            undo.AddUndoRecord(record, 0, true);
            cursor->SetPage(StepLocator(Code, cursor->Page(), locators));
        }
        step.End();
        // The new pages can move the records in the view: the marks follow the records.
        MarkGridRecords(Grid, marked);
        return;
    }
    const QString page = Grid.ColValue(kPageField).toString();
    undo.AddUndoRecord(qint32(Grid.RowBookmark()), 0, true);
    Grid.SetColValue(kPageField, StepLocator(Code, page, locators));
    step.End();
}

void DuplicateWithNewLocator(Ledger::Ledger& Grid) {
    if (Grid.SelectedRecs_Count() == 0) return;
    QString locator;
    {
        frmEnterLocator dialog(Grid.window());
        platform::ShowModal(dialog);
        locator = platform::Trim(dialog.TextTarn());
    }
    if (locator.isEmpty()) return;
    // Duplicate as the Edit menu gives it, the row's pending edit saved inside its undo group;
    // the copies become the marked rows.
    qint32 copy = 0;
    EditMenuObj().Duplicate(false, copy);
    if (copy == 0) return;
    const RecordList copies = GridMarkedRecords(Grid);
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, QStringLiteral("Change Locator"), FirstMarked(Grid), -1,
                   true);
    ToolCursor cursor(QStringLiteral("PageStepping"));
    for (qint32 record : copies) {
        if (record == 0 || !cursor.Find(record)) continue;
        undo.AddUndoRecord(record, 0, true);
        cursor->SetPage(locator);
    }
    step.End();
    Grid.Refresh(false);
}

} // namespace TarnIndex::PageSteppingGrid
