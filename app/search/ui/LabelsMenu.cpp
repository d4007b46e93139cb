#include "app/search/ui/LabelsMenu.h"

#include "app/commands/CommandServices.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/LongLoop.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "app/search/ui/frmLabelManager.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/text/TarnIndexColors.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/Recordset.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

namespace TarnIndex {

namespace {

const QString kLabelBand = QStringLiteral("LabelBand");

bool LabelsMenuInEditView() {
    const Galley::GalleyPane* pane = Application::Views().Preview;
    return pane && pane->Mode() == Galley::vmMaster;
}

int ActiveLabel() {
    const auto& colors = Application::Views().Colors;
    return colors ? colors->ActiveLabelIndex() : 0;
}

void SetMenuTitleEnabled(bool enabled) {
    if (platform::Tool* menu = Application::GetToolbars()
                                   .BandByName(QStringLiteral("MainMenu"))
                                   .FindTool(QStringLiteral("miLabels")))
        menu->SetEnabled(enabled);
}

} // namespace

QString LabelToolCaption(int n, const QString& Name) {
    QString name = Name;
    name.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1  Toggle ").arg(n) + name;
}

void LabelsMenu::Disable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_menuState.SaveState(toolbars, kLabelBand);
    SetMenuTitleEnabled(false);
    m_menuState.DisableAll(toolbars, kLabelBand);
}

void LabelsMenu::Enable() {
    m_menuState.RestoreState(Application::GetToolbars(), kLabelBand);
    SetMenuTitleEnabled(true);
}

void LabelsMenu::NextActiveLabel() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    Ledger::Ledger* grid = Application::Views().Grid;
    if (!db || !db->GridRS() || !grid) return;
    TNP7Recordset& view = *db->GridRS();
    platform::db::Recordset& rows = *view.RecordsetObject();
    const QString carries = QStringLiteral("[Label] = %1").arg(ActiveLabel());
    bool found = false;
    // A row that cannot be matched to a record leaves the search where the cursor was.
    try {
        if (!LabelsMenuInEditView()) view.GotoBookmark(grid->RowBookmark());
    } catch (const platform::Error&) {
    }
    try {
        rows.FindNext(carries);
        found = !rows.NoMatch();
        // From the first record again, the starting record included.
        if (!found) {
            rows.FindFirst(carries);
            found = !rows.NoMatch();
        }
    } catch (const platform::Error&) {
        found = false;
    }
    if (found)
        grid->SetRowBookmark(view.Record());
    else
        platform::MsgBox(QStringLiteral("There are no records in the current view that are "
                                        "marked with the Active label."),
                         platform::vbInformation, QStringLiteral("Label Not Found"));
}

void LabelsMenu::GroupOnActiveLabel() {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!db) return;
    Undo& undo = App::UndoObject();
    const qint32 oldType = undo.GroupType();
    const qint32 oldState = db->GroupState();
    const QString oldData = db->GroupData();
    TheViewsAndGrouping().SetViewMode(vmGroupedBySQL,
                                      QStringLiteral("Label = %1").arg(ActiveLabel()), false);
    UndoScope step(undo, 3, QStringLiteral("Group on Active Label"), -1, hlUnknownLevel, false);
    undo.AddGroupViewRecord(oldType, oldState, oldData, undo.GroupType(), db->GroupState(),
                            db->GroupData(), db->SortMethod(), -1);
    step.End();
}

void LabelsMenu::ShowLabelManager() {
    const Application::MainViews& views = Application::Views();
    if (!views.Colors) return;
    frmLabelManager dialog(
        *views.Colors,
        [] {
            Application::SaveOpenIndexConfiguration();
            Application::ApplyFontsAndColors();
            Initializers::BuildStatusBar();
        },
        views.Window);
    platform::ShowModal(dialog);
}

void LabelsMenu::ToggleLabel(qint16 LabelNum) {
    const qint16 n = LabelNum == -1                   ? qint16(ActiveLabel())
                     : LabelNum >= 1 && LabelNum <= 9 ? LabelNum
                                                      : qint16(0);
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    const Application::MainViews& views = Application::Views();
    if (!db || !db->GridRS() || !views.Grid || !views.Preview) return;
    {
        platform::WaitCursor wait;
        if (LabelsMenuInEditView()) {
            views.Preview->ToggleLabel(n);
        } else {
            Ledger::Ledger& grid = *views.Grid;
            const bool marked =
                grid.SelectedRecs_SelectType() != Ledger::srMarkNone && !grid.Editing();
            // The edited row is saved first, as a step of its own, whether the label goes to it
            // or to the marked rows.
            if (!SaveEditedRow(grid)) return;
            TNP7Recordset& view = *db->GridRS();
            const qint32 level = grid.CellField() - 2;
            UndoScope step(App::UndoObject(), 2, QStringLiteral("Toggle Label"), -1, hlUnknownLevel,
                           false);
            Undo& undo = App::UndoObject();
            if (!marked) {
                if (view.GotoBookmark(grid.RowBookmark())) {
                    undo.AddUndoRecord(view.Record(), level, false);
                    view.SetLabelID(view.LabelID() == n ? 0 : n);
                }
                grid.SetRowBookmark(grid.RowBookmark());
            } else {
                const qint16 apply =
                    view.GotoBookmark(grid.RowBookmark()) && view.LabelID() == n ? 0 : n;
                // The marked rows are placed through one read of the view's record numbers.
                const TNP7Recordset::RecordPlaces places = view.ReadRecordPlaces();
                // Escape stops the toggle and gives up the whole step: no label changes.
                LongLoop loop;
                const qint32 count = grid.SelectedRecs_Count();
                for (qint32 i = 1; i <= count; ++i) {
                    if (loop.Stopped()) return;
                    if (!view.GotoBookmark(grid.SelectedRecs_Bookmark(i), places)) continue;
                    undo.AddUndoRecord(view.Record(), level, true);
                    view.SetLabelID(apply);
                }
                grid.Refresh(false);
            }
            step.End();
            views.Preview->RedrawGalley(true, false);
        }
    }
    Application::UpdateLabelStatus(false);
}

void LabelsMenu::UpdateLabelNames() {
    const auto& colors = Application::Views().Colors;
    if (!colors) return;
    platform::Band& band = Application::GetToolbars().BandByName(kLabelBand);
    for (int n = 1; n <= 9; ++n)
        if (platform::Tool* tool = band.FindTool(QStringLiteral("miLabel%1").arg(n)))
            tool->SetCaption(LabelToolCaption(n, colors->LabelName(n)));
}

void LabelsMenu::UpdateMenus() {
    UpdateLabelNames();
    Application::GetToolbars().RecalcLayout();
}

void LabelsMenu::FillCommands(DispatchTable& table) {
    const QString target = QStringLiteral("LabelsMenu");
    const auto command = [&](const char* method, auto&& run) {
        table.SetCommand(target, QLatin1String(method),
                         [run](const CommandArguments& args) { run(TheLabelsMenu(), args); });
    };
    command("ShowLabelManager",
            [](LabelsMenu& menu, const CommandArguments&) { menu.ShowLabelManager(); });
    command("NextActiveLabel",
            [](LabelsMenu& menu, const CommandArguments&) { menu.NextActiveLabel(); });
    command("GroupOnActiveLabel",
            [](LabelsMenu& menu, const CommandArguments&) { menu.GroupOnActiveLabel(); });
    command("ToggleLabel", [](LabelsMenu& menu, const CommandArguments& args) {
        menu.ToggleLabel(qint16(args.value(0).toInt()));
    });
    // The label panel of the status bar and the edit view's label command reach the label
    // table and its manager through the command services.
    Services().ShowLabelManager = [] { TheLabelsMenu().ShowLabelManager(); };
    Services().ActiveLabelIndex = [] { return ActiveLabel(); };
}

LabelsMenu& TheLabelsMenu() {
    static LabelsMenu menu;
    return menu;
}

} // namespace TarnIndex
