#include "app/options/OptionsMenu.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/IndexAidTables.h"
#include "app/aids/ui/frmAcronymManager.h"
#include "app/aids/ui/frmAutoCompleteManager.h"
#include "app/aids/ui/frmAutoEntryManager.h"
#include "app/aids/ui/frmMacroManager.h"
#include "app/aids/ui/frmTranslationManager.h"
#include "app/aids/ui/AidToolbars.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/ConfigPush.h"
#include "app/commands/ui/GridLayout.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/BusyState.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/Preferences.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/CommandDispatch.h"
#include "app/main/MainCommands.h"
#include "app/main/frmMain.h"
#include "app/options/frmIndexOptions.h"
#include "app/options/frmOptionsDataEntry.h"
#include "app/options/frmOptionsDocument.h"
#include "app/options/frmPreferences.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iSortingInfo.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <memory>

namespace TarnIndex::OptionsMenu {

namespace {

BandSwitch& optionsSwitch() {
    static BandSwitch band(QStringLiteral("OptionsBand"), QStringLiteral("miOptions"));
    return band;
}

bool editViewShown() {
    const Galley::GalleyPane* pane = Application::Views().Preview;
    return pane && pane->Mode() == Galley::vmMaster;
}

// Resorts with the notice when an option dialog asked for it, and clears the request.
void resortWhenRequired(IndexSettings& settings) {
    if (!settings.ResortRequired) return;
    TheIndexMenu().ResortIndex(true);
    settings.ResortRequired = false;
}

// Shows or hides the grid's Sub columns for the number of subheading levels the index now has.
void showSubheadingColumns(IndexSettings& settings) {
    if (Ledger::Ledger* grid = Application::Views().Grid)
        Application::ShowSubheadingColumns(*grid, settings,
                                           settings.IndexInfo().SubheadingLevels());
}

// Edit view cannot show an index whose subheadings are sorted by page: it is closed.
void CloseEditViewForPageSort(IndexSettings& settings) {
    if (!settings.SortingInfo().SortByPage() || !editViewShown()) return;
    platform::MsgBox(
        QStringLiteral("You have chosen to sort one of the subheadings of this index by Page "
                       "rather than by its heading. Edit View is not compatibile with this sort "
                       "option and will now be closed. Edit View will be re-enabled if you "
                       "chnage the sort configuration to sort all headings alphabetically. Click "
                       "OK to continue."),
        platform::vbOKOnly | platform::vbExclamation,
        QStringLiteral("Important notice about Edit View"));
    if (const DispatchEntry* toggle = TheDispatchTable().Find(QStringLiteral("miMode"));
        toggle && toggle->Slot)
        toggle->Slot(toggle->Arguments);
}

// Writes every preference into the store, with the band layouts, fonts and colours of the main
// window when there is one.
void savePreferences() {
    if (auto* window = qobject_cast<frmMain*>(Application::Views().Window))
        window->SavePreferences();
    else
        TarnIndex::Preferences::SavePreferences({});
}

// Shows an options dialog. Nothing has changed yet: a client is served while the person chooses,
// but a client's command that changes settings waits until the dialog has closed, and then runs
// on what its OK stored.
void showOptionsDialog(QDialog& dialog) {
    const Application::CommandPollWait waiting(Application::CommandPollWait::HoldingSettings);
    platform::ShowModal(dialog);
}

// Shows an aid manager over the main window after committing the pending edit.
template <typename Manager> std::unique_ptr<Manager> showManager() {
    Application::CommitPendingEdits();
    auto manager = std::make_unique<Manager>(Application::Views().Window);
    platform::ShowModal(*manager);
    return manager;
}

} // namespace

void IndexOptions() {
    IndexSettings* settings = Application::Views().Settings;
    if (!settings) return;
    const qint16 levels = settings->IndexInfo().SubheadingLevels();
    std::unique_ptr<frmIndexOptions> dialog;
    {
        const platform::WaitCursor wait;
        Application::CommitPendingEdits();
        dialog = std::make_unique<frmIndexOptions>(Application::Views().Window);
    }
    showOptionsDialog(*dialog);
    dialog.reset();

    const platform::WaitCursor wait;
    Application::ApplyIndexOptionChanges();
    resortWhenRequired(*settings);
    Ledger::Ledger* grid = Application::Views().Grid;
    if (grid) Initializers::UpdateGridColumnMenu(*grid);
    const qint16 newLevels = settings->IndexInfo().SubheadingLevels();
    if (newLevels != levels) {
        showSubheadingColumns(*settings);
        if (App::DB()) App::DB()->SetSubheadingLevels(newLevels);
    }
    Application::ApplyFontsAndColors();
    App::ViewHost().LayoutPanes();
    CloseEditViewForPageSort(*settings);
    Application::SetFocusToActiveView();
}

void DocumentOptions() {
    IndexSettings* settings = Application::Views().Settings;
    if (!settings) return;
    settings->DocumentOptionsChanged = false;
    Application::CommitPendingEdits();
    {
        frmOptionsDocument dialog(Application::Views().Window);
        showOptionsDialog(dialog);
    }
    if (settings->DocumentOptionsChanged) Application::ApplyIndexOptionChanges();
    Application::SetFocusToActiveView();
}

void DataEntryOptions() {
    IndexSettings* settings = Application::Views().Settings;
    if (!settings) return;
    Application::CommitPendingEdits();
    {
        frmOptionsDataEntry dialog(*settings, Application::Views().Window);
        showOptionsDialog(dialog);
    }
    Application::ApplyIndexOptionChanges();
    App::AcronymsObj().CompressAcronyms();
    Initializers::BuildAcronymToolbar();
    Initializers::BuildMacroToolbar();
    resortWhenRequired(*settings);
    App::ViewHost().LayoutPanes();
    Application::SetFocusToActiveView();
}

void Preferences() {
    if (Application::IndexIsOpen()) Application::CommitPendingEdits();
    const QString templates = ProgramPreferences().TemplateFolder;
    {
        frmPreferences dialog(Application::Views().Window);
        showOptionsDialog(dialog);
    }
    savePreferences();
    // The aid managers' template dialogs start in the Templates folder of the preferences.
    if (ProgramPreferences().TemplateFolder != templates)
        App::SetTemplatesFolder(ProgramPreferences().TemplateFolder);
    // Without an index there is no configuration to store: the rest still applies.
    if (Application::IndexIsOpen()) Application::ApplyIndexOptionChanges();
    if (editViewShown()) Application::Views().Preview->Resize();
    if (Ledger::Ledger* grid = Application::Views().Grid)
        grid->SetPasteTextOnly(ProgramPreferences().PasteTextOnly);
    Application::UpdateEditMenu();
    UpdateMenus();
    App::ViewHost().LayoutPanes();
    ToolsMenuObj().UpdateMenus();
}

void AutoEntryManager() {
    showManager<frmAutoEntryManager>();
    Application::ApplyIndexOptionChanges();
}

void AutoCompleteManager() {
    showManager<frmAutoCompleteManager>();
    Application::ApplyIndexOptionChanges();
}

void AcronymManager() {
    Application::CommitPendingEdits();
    const Application::MainViews& views = Application::Views();
    QString offered;
    if (!editViewShown()) {
        if (views.Grid) offered = views.Grid->CellValue().toString();
    } else if (views.Preview->EditInPlace()) {
        offered = views.Preview->CurHeadingText();
    } else if (TarnTextbox::TarnTextbox* box = views.Preview->ActiveEditBoxObj()) {
        offered = box->TextTarn();
    }
    {
        frmAcronymManager manager(views.Window);
        manager.SetNewAcronym(offered);
        platform::ShowModal(manager);
    }
    Application::ApplyIndexOptionChanges();
    Application::SetFocusToActiveView();
}

void TranslationManager() {
    const bool changed = showManager<frmTranslationManager>()->Changed();
    Application::ApplyIndexOptionChanges();
    if (changed) TheIndexMenu().ResortIndex(true);
    Application::SetFocusToActiveView();
}

void MacroManager() {
    showManager<frmMacroManager>();
    Initializers::SaveMacroList();
    savePreferences();
    Application::SetFocusToActiveView();
}

void LoadIndexOptions(bool ResetWorkingTime) {
    IndexSettings* settings = Application::Views().Settings;
    const auto& load = TheMainCommands().LoadIndexOptions;
    if (!settings || !load) return;
    Application::CommitPendingEdits();
    // The reader itself keeps the working time, rebuilds the aid toolbars and pushes the loaded
    // configuration into the views.
    if (!load({}, false, false)) return;
    if (ResetWorkingTime) {
        settings->ElapsedHours = 0;
        settings->ElapsedMinutes = 0;
        settings->ElapsedSeconds = 0;
    }
    showSubheadingColumns(*settings);
    TheIndexMenu().ResortIndex(true);
}

void Disable() {
    optionsSwitch().Disable();
}

void Enable() {
    optionsSwitch().Enable();
}

void UpdateMenus() {}

void FillCommands(DispatchTable& table) {
    const auto command = [&table](const char* method, void (*run)()) {
        table.SetCommand(QStringLiteral("OptionsMenu"), QLatin1String(method),
                         [run](const CommandArguments&) { run(); });
    };
    command("IndexOptions", IndexOptions);
    command("DocumentOptions", DocumentOptions);
    command("DataEntryOptions", DataEntryOptions);
    command("Preferences", Preferences);
    command("AutoEntryManager", AutoEntryManager);
    command("AutoCompleteManager", AutoCompleteManager);
    command("AcronymManager", AcronymManager);
    command("TranslationManager", TranslationManager);
    command("MacroManager", MacroManager);
    table.SetCommand(
        QStringLiteral("OptionsMenu"), QStringLiteral("LoadIndexOptions"),
        [](const CommandArguments& arguments) { LoadIndexOptions(arguments.value(0).toBool()); });
    Application::SetMenuRefresh(Application::MenuClass::OptionsMenu, UpdateMenus);
}

} // namespace TarnIndex::OptionsMenu
