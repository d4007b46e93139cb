#include "app/commands/ui/ToolsMenu.h"

#include "app/commands/ui/AutoCompleteRebuild.h"
#include "app/commands/MaidenNames.h"
#include "app/commands/PageStepping.h"
#include "app/commands/ui/frmPrefixSuffix.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/frame/BusyState.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

constexpr const char* kToolsMenuNotice = "Notice";

bool HasMarks(const Ledger::Ledger& grid) {
    return grid.SelectedRecs_SelectType() != Ledger::srMarkNone;
}

} // namespace

RecordList GridMarkedRecords(const Ledger::Ledger& Grid) {
    RecordList records;
    for (qint32 i = 1; i <= Grid.SelectedRecs_Count(); ++i)
        records.push_back(Grid.SelectedRecs_Bookmark(i).toInt());
    return records;
}

bool SaveEditedRow(Ledger::Ledger& Grid) {
    if (!Grid.RowModified()) return true;
    if (!Grid.CommitAllKeepingMarks()) return false;
    // The page check belongs to the main window's records; a manager's grid has none.
    if (&Grid != Application::Views().Grid) return true;
    if (const auto& check = Services().CheckPageRange) check(QString());
    return true;
}

void MarkGridRecords(Ledger::Ledger& Grid, const RecordList& Records) {
    Grid.InitRowBuffer(0);
    Grid.SetSelectedRecs_Direction(Ledger::srForward);
    Grid.SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
    Grid.SelectedRecs_Clear();
    for (qint32 record : Records)
        Grid.SelectedRecs_Add(record);
    Grid.Refresh(false);
}

void ToolsMenu::AddPrefix() {
    OpenPrefixDialog(true);
}

void ToolsMenu::AddSuffix() {
    OpenPrefixDialog(false);
}

void ToolsMenu::OpenPrefixDialog(bool Prefix) {
    Ledger::Ledger* grid = Application::Views().Grid;
    if (!grid) return;
    if (!HasMarks(*grid)) {
        platform::MsgBox(
            QStringLiteral("You must select one or more records to use this function."),
            platform::vbInformation, QString::fromLatin1(kToolsMenuNotice));
        return;
    }
    if (!SaveEditedRow(*grid)) return;
    frmSuffixPrefix dialog(Prefix ? QStringLiteral("prefix") : QStringLiteral("suffix"), *grid,
                           grid->window());
    // The dialog's work acts on the marked records: no client's command runs from the moment it
    // opens until that work has ended, so none can change the marks the person made.
    const Application::CommandPollPause hold;
    platform::ShowModal(dialog);
}

void ToolsMenu::ChangePageNumber() {
    const Application::MainViews& views = Application::Views();
    if (!views.Grid || !views.Preview) return;
    if (!Application::DataEntryViewShowing()) {
        platform::MsgBox(QStringLiteral("This tool can only be used in Data Entry View."),
                         platform::vbInformation, QString::fromLatin1(kToolsMenuNotice));
        return;
    }
    Ledger::Ledger& grid = *views.Grid;
    if (!HasMarks(grid)) {
        platform::MsgBox(QStringLiteral("You must select the records containing the page numbers "
                                        "to change in order to use this tool."),
                         platform::vbInformation, QStringLiteral("Change Page Numbers"));
        return;
    }
    if (!SaveEditedRow(grid)) return;
    const QString answer = platform::InputBox(QStringLiteral("Please enter the new page number."),
                                              QStringLiteral("Change Page Number"));
    if (!(platform::LeadingNumber(answer) > 0)) return;
    const bool crossReferenceLeft = ChangePageNumbers(GridMarkedRecords(grid), answer);
    qint32 level = 0;
    App::DB()->RefreshViews(qint32(grid.RowBookmark()), -1, level);
    if (crossReferenceLeft)
        platform::MsgBox(QStringLiteral("There were cross-references in your selection which were "
                                        "not modified."),
                         platform::vbInformation, QString::fromLatin1(kToolsMenuNotice));
}

void ToolsMenu::UpdateAutoComplete() {
    if (Ledger::Ledger* grid = Application::Views().Grid) grid->CommitAll();
    UpdateAutoCompleteList(true);
}

void ToolsMenu::UpdateAutoCompleteList(bool Quiet) {
    if (const IndexSettings* settings = Application::Views().Settings)
        TarnIndex::UpdateAutoCompleteList(Quiet, *settings);
}

void ToolsMenu::RemoveDuplicateRecords() {
    if (IndexSettings* settings = Application::Views().Settings)
        TarnIndex::RemoveDuplicateRecords(*settings);
}

void ToolsMenu::ProcessMaidenNames() {
    TarnIndex::ProcessMaidenNames();
}

void ToolsMenu::SetSpellChecking(bool value) {
    m_spellChecking = value;
    if (platform::Tool* tool = Application::GetToolbars().FindTool(QStringLiteral("miSpellCheck")))
        tool->SetEnabled(!value);
}

ToolsMenu& ToolsMenuObj() {
    static ToolsMenu menu;
    return menu;
}

void FillToolsMenuCommands(DispatchTable& Table) {
    const QString target = QStringLiteral("ToolsMenu");
    const std::pair<const char*, void (ToolsMenu::*)()> commands[] = {
        {"AddPrefix", &ToolsMenu::AddPrefix},
        {"AddSuffix", &ToolsMenu::AddSuffix},
        {"ChangePageNumber", &ToolsMenu::ChangePageNumber},
        {"UpdateAutoComplete", &ToolsMenu::UpdateAutoComplete},
        {"RemoveDuplicateRecords", &ToolsMenu::RemoveDuplicateRecords},
        {"ProcessMaidenNames", &ToolsMenu::ProcessMaidenNames},
    };
    for (const auto& [method, member] : commands)
        Table.SetCommand(
            target, QString::fromLatin1(method),
            [member = member](const CommandArguments&) { (ToolsMenuObj().*member)(); });
}

} // namespace TarnIndex
