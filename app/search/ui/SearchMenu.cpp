#include "app/search/ui/SearchMenu.h"
#include "app/aids/ui/AidToolbars.h"

#include "app/aids/SavedSearches.h"
#include "app/commands/CommandServices.h"
#include "app/commands/ui/TypingAids.h"
#include "app/config/IndexSettings.h"
#include "app/config/iSearchData.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/data/AppGlobals.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/search/FindReplace.h"
#include "app/search/SearchObjects.h"
#include "app/search/ui/frmFind.h"
#include "app/search/ui/frmGoto.h"
#include "app/search/ui/frmGotoLocator.h"
#include "app/search/ui/frmGotoRecord.h"
#include "app/search/ui/frmPages.h"
#include "app/search/ui/frmSavedSearchManager.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/tabs/Tarn_TabStrip.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/text/TarnText.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"

#include <QApplication>

namespace TarnIndex {

namespace {

const QString kSearchBand = QStringLiteral("SearchBand");
const QString kEmptyPage = QStringLiteral("<empty>");
// The Search band carries saved searches 1 to 9; the saved-searches toolbar all twenty.
constexpr qint16 kMenuSavedSearches = 9;
constexpr int kMenuNameLength = 30;

// The entries of a recent list in list order.
std::vector<const iSearchData*> Entries(const IndexSettings::RecentList& list, qint16 count) {
    std::vector<const iSearchData*> entries;
    for (qint16 i = 0; i < count && i < IndexSettings::RecentSlots; ++i)
        if (list[size_t(i)]) entries.push_back(list[size_t(i)].get());
    return entries;
}

} // namespace

void SearchMenu::Disable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_menuState.SaveState(toolbars, kSearchBand);
    if (platform::Tool* menu =
            toolbars.BandByName(QStringLiteral("MainMenu")).FindTool(QStringLiteral("miSearch")))
        menu->SetEnabled(false);
    m_menuState.DisableAll(toolbars, kSearchBand);
}

void SearchMenu::Enable() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    m_menuState.RestoreState(toolbars, kSearchBand);
    if (platform::Tool* menu =
            toolbars.BandByName(QStringLiteral("MainMenu")).FindTool(QStringLiteral("miSearch")))
        menu->SetEnabled(true);
}

void SearchMenu::ShowFindDialog(qint16 Tab, qint32 Mode) {
    MainWindowServices* window = Application::MainWindow();
    if (!window) return;
    frmFind& dialog = window->FindDialog();
    dialog.tabsFind()->SetStartupTab(Tab);
    dialog.SetMode(Mode);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.SelectAll();
}

void SearchMenu::Find() {
    const Application::MainViews& views = Application::Views();
    if (!Application::DataEntryViewShowing() && views.Preview) {
        bool canceled = false;
        views.Preview->CheckForChanges(canceled);
    }
    if (Application::DataEntryViewShowing() && views.Grid) views.Grid->CommitAll();
    ShowFindDialog(1, 0);
}

void SearchMenu::Replace() {
    if (Ledger::Ledger* grid = Application::Views().Grid) grid->CommitAll();
    ShowFindDialog(2, 1);
}

void SearchMenu::FindInDirection(qint32 Direction) {
    FindReplace& engine = FindReplaceObject();
    if (!engine.SearchDefined()) {
        platform::MsgBox(QStringLiteral("No search has been defined yet. Please define a search "
                                        "by choosing Search>Find."),
                         platform::vbInformation, QStringLiteral("Notice"));
    } else {
        if (MainWindowServices* window = Application::MainWindow())
            window->picReplace()->SetShowCloseButton(true);
        const Application::MainViews& views = Application::Views();
        const qint32 record = Application::DataEntryViewShowing()
                                  ? qint32(views.Grid->RowBookmark())
                                  : views.Preview->CurBookmark();
        engine.Find(CurrentSearch(), true, true, Direction, record);
    }
    Application::SetFocusToActiveView();
}

void SearchMenu::FindNext() {
    FindInDirection(1);
}

void SearchMenu::FindPrevious() {
    FindInDirection(2);
}

void SearchMenu::FindCurrent() {
    MainWindowServices* window = Application::MainWindow();
    const Application::MainViews& views = Application::Views();
    if (!window || !views.Grid || !views.Preview) return;
    Ledger::Ledger& grid = *views.Grid;
    Galley::GalleyPane& pane = *views.Preview;
    QString current;
    if (Application::DataEntryViewShowing()) {
        current = grid.Editing() && grid.EditBox() ? Application::GetWordAtCursor(*grid.EditBox())
                                                   : grid.CellValue().toString();
    } else {
        TarnTextbox::TarnTextbox* box = pane.Editing() ? pane.ActiveEditBoxObj() : nullptr;
        current = box ? Application::GetWordAtCursor(*box) : pane.CurHeadingText();
    }
    TarnTextbox::TarnText& text = *window->TXT();
    text.SetTarnText(current);
    const QString plain = text.GetTarnText(TarnTextbox::dfPlain, false, false);

    grid.CommitAll();
    window->picReplace()->SetShowCloseButton(true);
    // Find line 1 keeps its case, whole-word, style, font and special-text settings.
    iSearchData& search = CurrentSearch();
    search.Clear();
    search.SetFindDataCount(1);
    const std::shared_ptr<TarnFindReplace::iFindData> line = search.FindData(1);
    line->SetField(TarnFindReplace::ffcAny);
    line->SetFindWhat(plain);
    line->SetEndOffset(qint16(plain.size()));
    search.SetDirection(1);
    search.SetLastFoundField(grid.CellField() - 2);
    FindReplaceObject().Find(search, false, true, -1, 0);
    FindNext();
    Application::SetFocusToActiveView();
}

void SearchMenu::RunSavedSearch(qint32 n) {
    SavedSearches& table = SavedSearchesObject();
    // An empty slot holds no search to load.
    if (!table.LocateByIndex(qint16(n)) || table.Name().isEmpty()) return;
    const QString data = table.Data();
    const bool execute = table.Execute();
    MainWindowServices* window = Application::MainWindow();
    if (!window) return;
    frmFind& dialog = window->FindDialog();
    dialog.show();
    dialog.InitWithSavedSearch(data);
    if (execute) dialog.cmdFind_Click();
    SetFindDialogMode(0);
}

bool SearchMenu::CollectPagesForEntry(PagesForEntry& Pages) {
    Ledger::Ledger* grid = Application::Views().Grid;
    Galley::GalleyPane* pane = Application::Views().Preview;
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!grid || !pane || !db) return false;
    grid->CommitAll();
    QApplication::processEvents();
    if (!db->GridRS() || db->GridRS()->RecordCount() == 0) return false;
    TNP7Recordset& view = *db->PreviewRS();
    if (!view.FindRecord(pane->CurBookmark())) return false;
    Pages = {};
    Pages.Current = grid->ColValue(gfPage).toString();
    if (Pages.Current.isEmpty()) Pages.Current = kEmptyPage;
    const QStringList heading = view.Entry().split(QLatin1Char('\t'));
    Pages.Items << QStringLiteral("<Cancel>");
    Pages.Records << 0;
    for (; !view.EOF_(); view.MoveNext()) {
        const QStringList levels = view.Entry().split(QLatin1Char('\t'));
        if (levels.size() > heading.size()) break;
        bool same = true;
        for (qsizetype i = 0; i < levels.size() && same; ++i)
            same = levels.at(i) == heading.at(i);
        if (!same) break;
        const QString page = view.Page();
        Pages.Items << (page.isEmpty() ? kEmptyPage : page);
        Pages.Records << view.Record();
    }
    return true;
}

void SearchMenu::FindAllPagesForEntry() {
    if (!Application::DataEntryViewShowing()) {
        platform::Beep();
        return;
    }
    PagesForEntry pages;
    if (!CollectPagesForEntry(pages)) return;
    frmPages window(pages, Application::Views().Window);
    platform::ShowModal(window);
}

void SearchMenu::GotoEntry() {
    frmGoto dialog(Application::Views().Window);
    platform::ShowModal(dialog);
}

void SearchMenu::GotoLocator() {
    frmGotoLocator dialog(Application::Views().Window);
    platform::ShowModal(dialog);
}

void SearchMenu::GotoRecord() {
    frmGotoRecord dialog(Application::Views().Window);
    platform::ShowModal(dialog);
}

void SearchMenu::ReturnToLastEdited() {
    Ledger::Ledger* grid = Application::Views().Grid;
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    if (!grid || !db || !db->GridRS()) return;
    TNP7Recordset& view = *db->GridRS();
    if (view.FindRecord(Application::LastEditedRecord())) grid->SetRowBookmark(view.Record());
}

void SearchMenu::UpdateSavedSearchesToolbar(bool Enable) {
    platform::Band& band = Application::GetToolbars().BandByName(kSearchBand);
    SavedSearches& table = SavedSearchesObject();
    for (qint16 n = 1; n <= kMenuSavedSearches; ++n) {
        platform::Tool* tool = band.FindTool(QStringLiteral("stSearch") + QString::number(n));
        if (!tool) continue;
        if (!Enable) {
            tool->SetEnabled(false);
            continue;
        }
        if (!table.LocateByIndex(n)) continue;
        const QString name = table.Name();
        if (!name.isEmpty())
            tool->SetCaption(QStringLiteral("&%1 %2").arg(n).arg(name.left(kMenuNameLength)));
        tool->SetEnabled(!name.isEmpty());
        tool->SetVisible(!name.isEmpty());
    }
    // The saved-searches toolbar carries all twenty.
    Initializers::BuildSavedSearchToolbar();
}

void SearchMenu::ManageSearches() {
    SavedSearchManagerServices services;
    services.SavedSearchesChanged = [this] { UpdateSavedSearchesToolbar(true); };
    services.RecentSearches = [] {
        const IndexSettings* settings = Application::Views().Settings;
        return settings ? Entries(settings->RecentSearches, settings->RecentSearchCount)
                        : std::vector<const iSearchData*>{};
    };
    services.RecentReplaces = [] {
        const IndexSettings* settings = Application::Views().Settings;
        return settings ? Entries(settings->RecentReplaces, settings->RecentReplaceCount)
                        : std::vector<const iSearchData*>{};
    };
    // The find dialog in create mode hands the search it saves back in the scratch search.
    services.DefineNewSearch = []() -> const iSearchData* {
        MainWindowServices* window = Application::MainWindow();
        if (!window) return nullptr;
        frmFind& dialog = window->FindDialog();
        dialog.SetTag(QString());
        dialog.SetCreateMode(true);
        platform::ShowModal(dialog);
        dialog.SetCreateMode(false);
        dialog.hide();
        // The dialog is gone: no search is under way, so the found-text band goes too.
        dialog.LeaveSearchState();
        return dialog.Tag() == QLatin1String("OK") ? &SavedSearchScratch() : nullptr;
    };
    frmSavedSearchManager manager(std::move(services), Application::Views().Window);
    platform::ShowModal(manager);
}

void SearchMenu::FillCommands(DispatchTable& table) {
    const QString target = QStringLiteral("SearchMenu");
    const auto command = [&](const char* method, auto&& run) {
        table.SetCommand(target, QLatin1String(method),
                         [run](const CommandArguments& args) { run(TheSearchMenu(), args); });
    };
    command("Find", [](SearchMenu& menu, const CommandArguments&) { menu.Find(); });
    command("Replace", [](SearchMenu& menu, const CommandArguments&) { menu.Replace(); });
    command("FindCurrent", [](SearchMenu& menu, const CommandArguments&) { menu.FindCurrent(); });
    command("FindNext", [](SearchMenu& menu, const CommandArguments&) { menu.FindNext(); });
    command("FindPrevious", [](SearchMenu& menu, const CommandArguments&) { menu.FindPrevious(); });
    command("RunSavedSearch", [](SearchMenu& menu, const CommandArguments& args) {
        menu.RunSavedSearch(args.value(0).toInt());
    });
    command("FindAllPagesForEntry",
            [](SearchMenu& menu, const CommandArguments&) { menu.FindAllPagesForEntry(); });
    command("GotoEntry", [](SearchMenu& menu, const CommandArguments&) { menu.GotoEntry(); });
    command("GotoLocator", [](SearchMenu& menu, const CommandArguments&) { menu.GotoLocator(); });
    command("GotoRecord", [](SearchMenu& menu, const CommandArguments&) { menu.GotoRecord(); });
    command("ManageSearches",
            [](SearchMenu& menu, const CommandArguments&) { menu.ManageSearches(); });
    command("ReturnToLastEdited",
            [](SearchMenu& menu, const CommandArguments&) { menu.ReturnToLastEdited(); });
}

SearchMenu& TheSearchMenu() {
    static SearchMenu menu;
    return menu;
}

} // namespace TarnIndex
