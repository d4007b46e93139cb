#include "app/commands/ui/GridDoEdit.h"

#include "app/commands/EditFunctions.h"
#include "app/commands/GridEditDispatch.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/frmSelectField.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

// A whole column selected: OK marks every row and the command goes on.
bool AcceptColumnSelection(Ledger::Ledger& grid) {
    if (grid.SelectedField() == 0) return true;
    platform::Beep();
    const int answer = platform::MsgBox(
        QStringLiteral(
            "It appears that you have selected a column and tried to use one of the editing "
            "commands on the selected column. The proper way to do this is to select the entire "
            "grid (Edit>Select All) and then choose the desired command. If you click OK, the "
            "grid will be selected for you and the command will continue as you intended. If "
            "you click Cancel, the command will be cancelled. Click OK if you wish to continue."),
        platform::vbOKCancel | platform::vbInformation,
        QStringLiteral("Improper use of select column"));
    if (answer != platform::vbOK) return false;
    grid.SelectAll();
    return true;
}

// The grid as the dispatcher reads it; the row being edited is saved into its record first and
// the marks stay. False when the row could not be saved.
bool ReadGrid(Ledger::Ledger& grid, GridEditRequest& request) {
    request.FieldNo = grid.FieldNo();
    if (grid.Editing() && grid.EditBox()) {
        request.SelStart = grid.SelStart();
        request.SelLength = grid.SelLength();
        request.EditText = grid.EditBox()->TextTarn();
    }
    if (!SaveEditedRow(grid)) return false;
    request.CurrentRecNo = qint32(grid.RowBookmark());
    if (grid.SelectedRecs_SelectType() != Ledger::srMarkNone) {
        request.Marked = GridMarkedRecords(grid);
        request.Forward = grid.SelectedRecs_Direction() == Ledger::srForward;
    }
    return true;
}

} // namespace

bool DoEdit(qint32 Code, qint32& Level, bool Duplicate, bool Group, qint32 PresetLevel) {
    const Application::MainViews& views = Application::Views();
    if (!views.Grid) return false;
    Ledger::Ledger& grid = *views.Grid;
    if (!AcceptColumnSelection(grid)) return false;
    GridEditRequest request;
    if (!ReadGrid(grid, request)) return false;
    request.Code = Code;
    request.Level = Level;
    request.Duplicate = Duplicate;
    request.PresetLevel = PresetLevel;
    const GridEditOutcome out =
        RunGridEdit(request, [&views](const QString& Command, QString& Separator) {
            return AskForField(Command, views.Window, &Separator);
        });
    Level = out.Level;
    if (!out.Ran) return out.Result;
    if (Group) {
        ApplyGrouping();
        return out.Result;
    }
    if (const auto& preview = App::PreviewRS()) preview->Requery();
    // Beside the grid the formatted index shows the changed records in their new places at once,
    // not only when the pane next follows the grid.
    DataViewHost& host = App::ViewHost();
    if (host.PaneMode() == vmSlave) host.RedrawGalley(true, false);
    if (!request.Marked.empty()) {
        MarkGridRecords(grid, out.Marked);
        grid.SetCurrentColumn(grid.ColumnGivenIndexHeadingLevel(out.WorkingLevel));
    } else {
        grid.Refresh(false);
        grid.UnSelectAll(true);
        grid.InitRowBuffer(0);
        Application::GotoRecordInViews(out.Record, out.WorkingLevel, out.RestoreLevel, false);
    }
    return out.Result;
}

void ApplyGrouping() {
    Ledger::Ledger* grid = Application::Views().Grid;
    if (!grid) return;
    RecordList records = GridMarkedRecords(*grid);
    if (records.empty() &&
        !App::EditFunctionsObj().SelectHeading(qint32(grid->RowBookmark()), 0, records))
        return;
    if (const auto& group = Services().GroupOnSelected)
        group(records);
    else
        ReportMissingService(QStringLiteral("grouping on selected records"));
}

} // namespace TarnIndex
