#include "app/search/ui/GroupMenu.h"

#include "app/commands/CommandServices.h"
#include "app/commands/LocatorRun.h"
#include "app/commands/ui/TypingAids.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/LocatorMatch.h"
#include "app/search/LongLoop.h"
#include "app/search/ui/ViewMenu.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "app/search/ui/frmFind.h"
#include "app/search/ui/frmGroupOnLocator.h"
#include "app/search/ui/frmGroupOnText.h"
#include "app/search/ui/frmGroupOrphanSubs.h"
#include "controls/findreplace/TarnFindControl.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnText.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QCheckBox>
#include <QHash>

namespace TarnIndex {

namespace {

const QString kGroupBand = QStringLiteral("GroupBand");
// The Find dialog's option that restores the last search instead of resetting the dialog.
constexpr qint32 kRestoreLastSearch = 2;

platform::Tool* GroupMenuTitle() {
    platform::Band* band = Application::GetToolbars().FindBand(QStringLiteral("MainMenu"));
    return band ? band->FindTool(QStringLiteral("miGroup")) : nullptr;
}

} // namespace

GroupingState GroupingState::Now() {
    GroupingState state;
    if (const auto db = App::OpenDB()) {
        state.Type = App::UndoObject().GroupType();
        state.State = db->GroupState();
        state.Data = db->GroupData();
        state.SortMethod = db->SortMethod();
    }
    return state;
}

void GroupMenu::Journalled(const QString& Description, const std::function<void()>& Action) {
    if (!Application::IndexIsOpen()) return;
    const GroupingState before = GroupingState::Now();
    Action();
    if (!Application::IndexIsOpen()) return;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaGroupingChanged, Description);
    const GroupingState after = GroupingState::Now();
    undo.AddGroupViewRecord(before.Type, before.State, before.Data, after.Type, after.State,
                            after.Data, after.SortMethod, -1);
    step.End();
}

void GroupMenu::Disable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_menuState.SaveState(toolbars, kGroupBand);
    if (platform::Tool* title = GroupMenuTitle()) title->SetEnabled(false);
    m_menuState.DisableAll(toolbars, kGroupBand);
}

void GroupMenu::Enable() {
    m_menuState.RestoreState(Application::GetToolbars(), kGroupBand);
    if (platform::Tool* title = GroupMenuTitle()) title->SetEnabled(true);
}

void GroupMenu::GroupOnLocator() {
    Journalled(QStringLiteral("Group on Locator"), [] {
        frmGroupOnLocator dialog(Application::Views().Window);
        platform::ShowModal(dialog);
    });
}

void GroupMenu::GroupOnMainHeading() {
    Journalled(QStringLiteral("Group on Main Heading"),
               [] { TheViewsAndGrouping().SetViewMode(vmGrouped, QString(), false); });
}

void GroupMenu::GroupOnSelected() {
    Journalled(QStringLiteral("Group on Selected Records"),
               [] { TheViewsAndGrouping().GroupMarkedRecords(); });
}

void GroupMenu::GroupOnText(const QString& Text) {
    Journalled(QStringLiteral("Group on Text"), [&] {
        QString text = Text;
        if (text.isEmpty()) {
            frmGroupOnText dialog(Application::Views().Window);
            platform::ShowModal(dialog);
            text = dialog.Tag();
        }
        if (!text.isEmpty()) TheViewsAndGrouping().SetViewMode(vmGroupedOnText, text, false);
    });
}

void GroupMenu::GroupOnCurrent() {
    Ledger::Ledger* grid = Application::Views().Grid;
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!grid || !pane) return;
    Journalled(QStringLiteral("Group on Current"), [&] {
        if (pane->Mode() == Galley::vmMaster) {
            const TarnTextbox::TarnTextbox* box = pane->ActiveEditBoxObj();
            GroupOnText(box ? Application::GetWordAtCursor(*box) : pane->CurHeadingText());
        } else if (grid->Editing() && grid->EditBox()) {
            GroupOnText(Application::GetWordAtCursor(*grid->EditBox()));
        } else if (grid->FieldNo() == gfPage) {
            const QString cell = grid->CellValue().toString();
            if (cell.left(4).toLower() == QLatin1String("see "))
                TheViewsAndGrouping().ViewGrouped(QStringLiteral("see "), true, true);
            else
                GroupOnLocatorText(cell);
        } else if (grid->SelectedRecs_Count() > 0) {
            TheViewMenu().Grouped();
        } else {
            GroupOnText(grid->CellValue().toString());
        }
    });
}

void GroupMenu::GroupOnLocatorText(const QString& Locator) {
    if (!Application::IndexIsOpen()) return;
    Galley::cLocators& locators = IndexLocators();
    GroupOnLocatorRequest(SingleLocatorRequest(ReadLocatorParts(locators, Locator), Locator));
}

bool GroupOnLocatorRequest(const LocatorRequest& Request) {
    const auto db = App::OpenDB();
    if (!db || !db->GridRS()) return false;
    bool matched = false;
    {
        platform::WaitCursor wait;
        LongLoop loop;
        // The flags are cleared and set in one transaction, so each page is written once.
        platform::db::Transaction transaction;
        db->ClearSelectedRecords(false);
        Galley::cLocators& locators = IndexLocators();
        // The flags are written straight on the view's records: they are no edits, so nothing
        // is stamped, and the view is rebuilt once, by the grouping. The view's locators are read
        // in one statement, in its order.
        const auto rs = db->GridRS()->RecordsetObject();
        const auto pages = rs->BookmarksWithField(rs->FieldInfo(colPage).Name);
        // Many records share a locator text: each text is split and matched once.
        QHash<QString, LocatorMatch> matches;
        for (const auto& [bookmark, value] : pages) {
            const QString page = value.toString();
            auto known = matches.constFind(page);
            if (known == matches.cend())
                known =
                    matches.insert(page, MatchLocator(Request, ReadLocatorParts(locators, page)));
            const LocatorMatch match = *known;
            if (match != LocatorMatch::None) {
                rs->SetBookmark(bookmark);
                rs->Edit();
                rs->SetFieldValue(colSelected, true);
                rs->Update();
                matched = matched || match == LocatorMatch::Match;
            }
            if (loop.Stopped()) break;
        }
        transaction.Commit();
    }
    if (!matched) {
        platform::MsgBox(QStringLiteral("No locators match the range specified."),
                         platform::vbInformation, QStringLiteral("Notice"));
        return false;
    }
    qint32 errNo = 0;
    db->GroupOnSelectedRecords(errNo);
    return true;
}

void GroupMenu::GroupOrphanSubheadings() {
    if (!Application::IndexIsOpen()) return;
    frmGroupOrphanSubs dialog(Application::Views().Window);
    platform::ShowModal(dialog);
}

void GroupMenu::RefreshGroup() {
    const auto db = App::OpenDB();
    if (!db) return;
    try {
        if (Ledger::Ledger* grid = Application::Views().Grid) grid->CommitAll();
    } catch (const platform::Error&) {
    }
    try {
        db->RefreshCurrentGroup();
    } catch (const platform::Error&) {
    }
}

void GroupMenu::GroupUsingFind() {
    MainWindowServices* window = Application::MainWindow();
    Ledger::Ledger* grid = Application::Views().Grid;
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!window || !grid || !pane) return;
    frmFind& dialog = window->FindDialog();
    dialog.tabsFind()->SetStartupTab(1);
    const bool restore = ProgramPreferences().FindReplaceOptions == kRestoreLastSearch;
    if (!restore) dialog.Reset(true);
    dialog.show();
    dialog.raise();
    dialog.ClickFindTab();
    QString loaded;
    bool hasText = false;
    if (Application::DataEntryViewShowing()) {
        loaded = grid->Editing() ? grid->SelText() : grid->CellValue().toString();
        hasText = true;
        grid->CommitAll();
    } else {
        bool canceled = false;
        pane->CheckForChanges(canceled);
    }
    if (!restore && hasText) {
        TarnTextbox::TarnText& text = *window->TXT();
        text.SetTarnText(loaded);
        dialog.FindCtrl()->SetFindText(1, text.GetTarnText(TarnTextbox::dfPlain, false, false));
    }
    dialog.chkGroupResults()->setChecked(true);
    dialog.SelectAll();
}

void GroupMenu::Ungroup() {
    const auto db = App::OpenDB();
    if (!db) return;
    Undo& undo = App::UndoObject();
    UndoScope group(undo, QStringLiteral("Ungroup"));
    Journalled(QStringLiteral("Ungroup"), [&] {
        if (!db->Grouped()) return;
        if (IndexSettings* settings = Application::Views().Settings)
            settings->IndexHasChanged = true;
        switch (db->SortMethod()) {
        case vmAsEntered:
            TheViewMenu().AsEntered(false);
            break;
        case vmSorted:
            TheViewMenu().Sorted(false);
            break;
        case vmPageOrdered:
            TheViewMenu().PageOrdered(false);
            break;
        default:
            break;
        }
    });
    group.End();
}

void GroupMenu::UpdateMenus() {
    const Ledger::Ledger* grid = Application::Views().Grid;
    platform::Band* band = Application::GetToolbars().FindBand(kGroupBand);
    platform::Tool* tool = band ? band->FindTool(QStringLiteral("miGroupOnMainHeading")) : nullptr;
    if (!tool) return;
    tool->SetCaption(grid && grid->SelectedRecs_Count() >= 1
                         ? QStringLiteral("Group on Selected &Records")
                         : QStringLiteral("Group on &Main heading"));
}

void GroupMenu::FillCommands(DispatchTable& table) {
    const QString target = QStringLiteral("GroupMenu");
    const auto plain = [&](const char* method, void (GroupMenu::*member)()) {
        table.SetCommand(target, QLatin1String(method),
                         [member](const CommandArguments&) { (TheGroupMenu().*member)(); });
    };
    plain("GroupOnLocator", &GroupMenu::GroupOnLocator);
    plain("GroupOnCurrent", &GroupMenu::GroupOnCurrent);
    plain("GroupOrphanSubheadings", &GroupMenu::GroupOrphanSubheadings);
    plain("RefreshGroup", &GroupMenu::RefreshGroup);
    plain("GroupUsingFind", &GroupMenu::GroupUsingFind);
    plain("Ungroup", &GroupMenu::Ungroup);
    table.SetCommand(target, QStringLiteral("GroupOnText"), [](const CommandArguments& args) {
        TheGroupMenu().GroupOnText(args.value(0).toString());
    });
    Application::SetMenuRefresh(Application::MenuClass::GroupMenu,
                                [] { TheGroupMenu().UpdateMenus(); });
    // The record commands group on the copies they made: the grid's marks in the data-entry
    // view, the heading selection in the edit view.
    Services().GroupOnSelected = [](const RecordList& Records) {
        App::SelectedRecords() = Records;
        TheGroupMenu().GroupOnSelected();
    };
}

GroupMenu& TheGroupMenu() {
    static GroupMenu menu;
    return menu;
}

} // namespace TarnIndex
