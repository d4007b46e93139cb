#include "app/search/ui/ViewMenu.h"

#include "app/commands/ui/GridLayout.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/frame/ui/frmDataEntryTip.h"
#include "app/search/ui/GroupMenu.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "app/search/ui/frmFilter.h"
#include "app/search/ui/frmLabelSelector.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "core/format/iSortingInfo.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/system/Prompts.h"

#include <QApplication>

namespace TarnIndex {

namespace {

const QString kViewBand = QStringLiteral("ViewBand");
const QString kToolbarsBand = QStringLiteral("menuToolbars");

platform::Tool* BandTool(const QString& band, const QString& tool) {
    platform::Band* found = Application::GetToolbars().FindBand(band);
    return found ? found->FindTool(tool) : nullptr;
}

// Inverts a tool's check mark; the new state.
bool InvertCheck(platform::Tool* tool) {
    if (!tool) return false;
    tool->SetChecked(!tool->Checked());
    return tool->Checked();
}

bool SortsByPage() {
    const IndexSettings* settings = Application::Views().Settings;
    return settings && const_cast<IndexSettings*>(settings)->SortingInfo().SortByPage();
}

} // namespace

void ViewMenu::ChangeOrder(qint32 Mode, bool KeepGroup, const QString& GroupDescription,
                           const QString& StepDescription) {
    if (!Application::IndexIsOpen()) return;
    Undo& undo = App::UndoObject();
    const GroupingState before = GroupingState::Now();
    UndoScope group(undo, GroupDescription);
    UndoScope step(undo, uaViewOrderChanged, StepDescription);
    TheViewsAndGrouping().SetViewMode(Mode, QString(), KeepGroup);
    const GroupingState after = GroupingState::Now();
    undo.AddGroupViewRecord(before.Type, before.State, before.Data, after.Type, after.State,
                            after.Data, after.SortMethod, before.SortMethod);
    step.End();
    group.End();
}

void ViewMenu::AsEntered(bool KeepGroup) {
    ChangeOrder(vmAsEntered, KeepGroup, QStringLiteral("Change sort to As Entered order"),
                QStringLiteral("Change sort to As Entered order"));
}

void ViewMenu::Sorted(bool KeepGroup) {
    ChangeOrder(vmSorted, KeepGroup, QStringLiteral("Change sort to As Sorted order"),
                QStringLiteral("Change sort to Sorted order"));
}

void ViewMenu::PageOrdered(bool KeepGroup) {
    ChangeOrder(vmPageOrdered, KeepGroup, QStringLiteral("Change sort to As Page order"),
                QStringLiteral("Change sort to Page order"));
}

void ViewMenu::Grouped() {
    Ledger::Ledger* grid = Application::Views().Grid;
    if (grid && grid->SelectedRecs_SelectType() != Ledger::srMarkNone)
        TheGroupMenu().GroupOnSelected();
    else
        TheGroupMenu().GroupOnMainHeading();
}

void ViewMenu::Filtered() {
    const auto db = App::OpenDB();
    if (!db) return;
    const QString before = db->Filter().All();
    Application::CommitPendingEdits();
    ShowFilterDialog(Application::Views().Window);
    const QString after = db->Filter().All();
    if (after != before) {
        Undo& undo = App::UndoObject();
        UndoScope step(undo, uaFilterChanged, QStringLiteral("Filter"));
        undo.AddFilterRecord(before, after);
        step.End();
        if (IndexSettings* settings = Application::Views().Settings)
            settings->IndexHasChanged = true;
    }
    TheViewsAndGrouping().Filtered();
}

void ViewMenu::ShowLabelSelector() {
    platform::Tool* tool = BandTool(kToolbarsBand, QStringLiteral("miLabelSelector"));
    if (tool && tool->Checked())
        UnloadLabelSelector();
    else
        TarnIndex::ShowLabelSelector(Application::Views().Window);
    ProgramPreferences().ShowLabelSelector = tool && tool->Checked();
}

void ViewMenu::ToggleEditView() {
    MainWindowServices* window = Application::MainWindow();
    const auto db = App::OpenDB();
    Ledger::Ledger* grid = Application::Views().Grid;
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!window || !grid || !pane) return;
    if (App::ViewHost().FindDialogMode() != 0) {
        platform::Beep();
        return;
    }
    window->HideBrowsePane();
    if (Application::DataEntryViewShowing() && SortsByPage()) {
        platform::MsgBox(QStringLiteral("Edit View is currently disabled because your index has a "
                                        "subheading sorted by Page. Edit View is not compatible "
                                        "with this sorting option."),
                         platform::vbInformation, QStringLiteral("Edit View is disabled"));
        return;
    }
    if (db && db->PreviewRS()) {
        // Blank records at the top (no heading and no locator) are dropped; a record that
        // holds a locator is kept.
        TNP7Recordset& preview = *db->PreviewRS();
        preview.MoveFirst();
        while (!preview.EOF_() && preview.Entry() == QLatin1String("\t") &&
               preview.Page().isEmpty()) {
            preview.DeleteCurrentRecord();
            preview.MoveFirst();
        }
    }
    qint32 record = pane->CurBookmark();
    if (record == 0) record = qint32(grid->RowBookmark());
    const qint32 level = pane->Level();
    if (pane->Mode() != Galley::vmMaster) {
        grid->CommitAll();
        pane->Clear();
    } else {
        bool canceled = false;
        pane->CheckForChanges(canceled);
    }
    const Galley::gleViewModes mode =
        pane->Mode() == Galley::vmMaster ? Galley::vmSlave : Galley::vmMaster;
    pane->SetMode(mode);
    if (IndexSettings* settings = Application::Views().Settings) settings->PreviewMode = mode;
    window->HideShowGridAndGalley(false);
    if (db) {
        qint32 databaseLevel = hlUnknownLevel;
        db->RequeryRecordsets(false, 0, hlSeparatorLevel, databaseLevel);
    }
    pane->RedrawGalley(true, false);
    const qint32 gridLevel = mode == Galley::vmSlave
                                 ? Application::FieldToHeadingLevel(grid->FieldNo())
                                 : qint32(hlUnknownLevel);
    Application::GotoRecordInViews(record, level, gridLevel, false);
    window->pnlGridPreviewContainer_Resize();
    grid->CommitAll();
    window->HideShowGridAndGalley(true);
    Application::SetFocusToActiveView();
    Application::UpdateMenusAndViewMode();
    if (mode == Galley::vmMaster && ProgramPreferences().MustPressF2) {
        bool shown = false;
        frmDataEntryTip::ShowTip(
            QStringLiteral(
                "To edit a heading, press F2 or Enter. Please note that there are three distinct "
                "fields to edit. They are: Heading, Locator(s), Cross-reference(s). To move focus "
                "to the next field, press tab. To move to the previous field press Shift+Tab. "
                "Ctrl+N will add a new heading at the current level. Ctrl+Shift+N will add a "
                "child heading from the current level. If you wish to start adding new records "
                "to the index, you can press Ctrl+; (semicolon) or Shift+F10 to take you back to "
                "Data Entry View."),
            QStringLiteral("How to use in-place editing"), QStringLiteral("in-place editing"),
            shown);
    }
}

void ViewMenu::Refresh() {
    const auto db = App::OpenDB();
    Ledger::Ledger* grid = Application::Views().Grid;
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!db || !grid || !pane) return;
    qint32 record = 0, level = 0, gridLevel = 0;
    try {
        if (pane->Mode() == Galley::vmMaster) {
            bool canceled = false;
            pane->CheckForChanges(canceled);
            record = pane->CurBookmark();
            level = gridLevel = pane->Level();
        } else {
            grid->CommitAll();
            record = qint32(grid->RowBookmark());
            level = pane->Level();
            gridLevel = Application::FieldToHeadingLevel(grid->FieldNo());
        }
    } catch (const platform::Error& e) {
        platform::MsgBox(QString::number(e.Number()) + QStringLiteral(": ") + e.Description(),
                         platform::vbOKOnly);
        return;
    }
    const qint64 count = db->GridRS() ? db->GridRS()->RecordCount() : 0;
    db->RequeryRecordsets(true, record, level, gridLevel);
    const qint64 now = db->GridRS() ? db->GridRS()->RecordCount() : 0;
    if (now != count)
        if (IndexSettings* settings = Application::Views().Settings)
            settings->IndexHasChanged = true;
}

void ViewMenu::ToggleColumn(const QString& Tool, int FieldNo) {
    Ledger::Ledger* grid = Application::Views().Grid;
    IndexSettings* settings = Application::Views().Settings;
    if (!grid) return;
    if (InvertCheck(BandTool(kViewBand, Tool))) {
        grid->ShowColumn(FieldNo, Ledger::spNatural);
        if (FieldNo == 1) grid->GetFields().Item(1)->SetSkip(true);
    } else {
        grid->HideColumn(FieldNo);
    }
    if (settings) Application::AdjustColumnWidths(*grid, *settings, true);
}

void ViewMenu::RecordNumbers() {
    ToggleColumn(QStringLiteral("miRecordNumbers"), 1);
}
void ViewMenu::DateCreated() {
    ToggleColumn(QStringLiteral("miDateCreated"), 17);
}
void ViewMenu::DateEdited() {
    ToggleColumn(QStringLiteral("miDateEdited"), 18);
}
void ViewMenu::Creator() {
    ToggleColumn(QStringLiteral("miCreator"), 19);
}
void ViewMenu::Editor() {
    ToggleColumn(QStringLiteral("miEditor"), 20);
}

void ViewMenu::EqualColumnWidths() {
    if (Ledger::Ledger* grid = Application::Views().Grid) grid->EqualizeColumns();
}

void ViewMenu::KeepEqualColumnWidths() {
    Ledger::Ledger* grid = Application::Views().Grid;
    IndexSettings* settings = Application::Views().Settings;
    if (!grid || !settings) return;
    const bool keep = InvertCheck(BandTool(kViewBand, QStringLiteral("miKeepEqualWidthCols")));
    settings->KeepEqualWidthCols = keep;
    grid->SetKeepEqualColWidth(keep);
    if (keep) Application::AdjustColumnWidths(*grid, *settings, false);
}

void ViewMenu::ToggleToolbar(const QString& Tool, bool& Preference, const QString& Band) {
    platform::CommandBars& toolbars = Application::GetToolbars();
    platform::Tool* tool = Tool == QLatin1String("miShowAcronyms") ? toolbars.FindTool(Tool)
                                                                   : BandTool(kToolbarsBand, Tool);
    Preference = InvertCheck(tool);
    if (platform::Band* band = toolbars.FindBand(Band)) band->SetVisible(Preference);
    toolbars.RecalcLayout();
}

void ViewMenu::ShowMainToolbar() {
    ToggleToolbar(QStringLiteral("miShowToolbar"), ProgramPreferences().ShowToolbar,
                  QStringLiteral("tbStandard"));
}
void ViewMenu::ShowEditToolbar() {
    ToggleToolbar(QStringLiteral("miShowEditToolbar"), ProgramPreferences().ShowEditToolbar,
                  QStringLiteral("tbEdit"));
}
void ViewMenu::ShowAcronymsToolbar() {
    ToggleToolbar(QStringLiteral("miShowAcronyms"), ProgramPreferences().ShowAcronyms,
                  QStringLiteral("tbAcronyms"));
}
void ViewMenu::ShowMacrosToolbar() {
    ToggleToolbar(QStringLiteral("miShowMacros"), ProgramPreferences().ShowMacros,
                  QStringLiteral("tbMacros"));
}
void ViewMenu::ShowSortToolbar() {
    ToggleToolbar(QStringLiteral("miShowSortbar"), ProgramPreferences().ShowSortbar,
                  QStringLiteral("tbQuickAccess"));
}
void ViewMenu::ShowSearchesToolbar() {
    ToggleToolbar(QStringLiteral("miShowSavedSearches"), ProgramPreferences().ShowSearches,
                  QStringLiteral("tbSavedSearches"));
}

void ViewMenu::RevealCodes() {
    MainWindowServices* window = Application::MainWindow();
    Ledger::Ledger* grid = Application::Views().Grid;
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!window || !grid || !pane) return;
    window->Flags().RevealCodes = !window->Flags().RevealCodes;
    window->pnlGridPreviewContainer_Resize();
    Application::SetFocusToActiveView();
    QApplication::processEvents();
    window->SetRevealCodesText(pane->Mode() == Galley::vmMaster ? pane->CurHeadingText()
                                                                : grid->CellValue().toString());
}

void ViewMenu::UpdateMenus() {
    const Galley::GalleyPane* pane = Application::Views().Preview;
    const bool editView = pane && pane->Mode() == Galley::vmMaster;
    if (platform::Tool* mode = BandTool(kViewBand, QStringLiteral("miMode"))) {
        mode->SetChecked(editView);
        mode->SetEnabled(!SortsByPage());
    }
    for (const char* name : {"miAsEntered", "miPageOrdered"})
        if (platform::Tool* tool = BandTool(kViewBand, QLatin1String(name)))
            tool->SetVisible(!editView);
    // Keys belong to the control-wide tool, so the band's copy shares this one.
    if (platform::Tool* mode = Application::GetToolbars().FindTool(QStringLiteral("miMode")))
        mode->SetShortcuts({QStringLiteral("Shift+F10")});
}

void ViewMenu::Disable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_menuState.SaveState(toolbars, kViewBand);
    if (platform::Tool* menu = BandTool(QStringLiteral("MainMenu"), QStringLiteral("miView")))
        menu->SetEnabled(false);
    m_menuState.DisableAll(toolbars, kViewBand);
}

void ViewMenu::Enable() {
    m_menuState.RestoreState(Application::GetToolbars(), kViewBand);
    if (platform::Tool* menu = BandTool(QStringLiteral("MainMenu"), QStringLiteral("miView")))
        menu->SetEnabled(true);
}

void ViewMenu::FillCommands(DispatchTable& table) {
    const QString target = QStringLiteral("ViewMenu");
    const auto plain = [&](const char* method, void (ViewMenu::*member)()) {
        table.SetCommand(target, QLatin1String(method),
                         [member](const CommandArguments&) { (TheViewMenu().*member)(); });
    };
    const auto order = [&](const char* method, void (ViewMenu::*member)(bool)) {
        table.SetCommand(target, QLatin1String(method), [member](const CommandArguments& args) {
            (TheViewMenu().*member)(args.value(0).toBool());
        });
    };
    order("AsEntered", &ViewMenu::AsEntered);
    order("Sorted", &ViewMenu::Sorted);
    order("PageOrdered", &ViewMenu::PageOrdered);
    plain("Grouped", &ViewMenu::Grouped);
    plain("Filtered", &ViewMenu::Filtered);
    plain("ShowLabelSelector", &ViewMenu::ShowLabelSelector);
    plain("ToggleEditView", &ViewMenu::ToggleEditView);
    plain("Refresh", &ViewMenu::Refresh);
    plain("RecordNumbers", &ViewMenu::RecordNumbers);
    plain("Creator", &ViewMenu::Creator);
    plain("Editor", &ViewMenu::Editor);
    plain("DateCreated", &ViewMenu::DateCreated);
    plain("DateEdited", &ViewMenu::DateEdited);
    plain("EqualColumnWidths", &ViewMenu::EqualColumnWidths);
    plain("KeepEqualColumnWidths", &ViewMenu::KeepEqualColumnWidths);
    plain("ShowMainToolbar", &ViewMenu::ShowMainToolbar);
    plain("ShowEditToolbar", &ViewMenu::ShowEditToolbar);
    plain("ShowAcronymsToolbar", &ViewMenu::ShowAcronymsToolbar);
    plain("ShowMacrosToolbar", &ViewMenu::ShowMacrosToolbar);
    plain("ShowSortToolbar", &ViewMenu::ShowSortToolbar);
    plain("ShowSearchesToolbar", &ViewMenu::ShowSearchesToolbar);
    plain("RevealCodes", &ViewMenu::RevealCodes);
    Application::SetMenuRefresh(Application::MenuClass::ViewMenu,
                                [] { TheViewMenu().UpdateMenus(); });
}

ViewMenu& TheViewMenu() {
    static ViewMenu menu;
    return menu;
}

} // namespace TarnIndex
