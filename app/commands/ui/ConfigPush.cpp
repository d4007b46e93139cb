// The push of the open index's configuration into the views, and option changes applied.
#include "app/commands/ui/ConfigPush.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/CommandServices.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/format/Sorting.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"

namespace TarnIndex {

namespace {

QString IgnoredWords(const IndexSettings& settings) {
    return settings.IgnoreWordsList.join(QLatin1Char(','));
}

void PushToPane(Galley::GalleyPane& pane) {
    IndexSettings& settings = Application::OpenIndexSettings();
    Initializers::PushSettingsToPane(pane, settings.IndexInfo(), settings.SortingInfo(),
                                     settings.LocatorInfo());
}

} // namespace

namespace Initializers {

void PushSettingsToPane(Galley::GalleyPane& pane, const Galley::iIndexInfo& Index,
                        const Galley::iSortingInfo& Sorting, const Galley::iLocatorInfo& Locators) {
    Application::MainViews& views = Application::Views();
    IndexSettings& settings = Application::OpenIndexSettings();
    pane.SetConfig_IndexInfo(Index);
    pane.SetConfig_SortingInfo(Sorting);
    pane.SetConfig_LocatorInfo(Locators);
    pane.SetConfig_DocumentInfo(settings.DocumentInfo());
    if (!views.Fonts) views.Fonts = std::make_shared<TarnTextbox::TarnIndexFonts>();
    if (!views.Colors) views.Colors = std::make_shared<TarnTextbox::TarnIndexColors>();
    pane.SetFontsAndColors(*views.Fonts, views.Fonts->FontSize(), *views.Colors);
    const ProgramSettings& program = ProgramPreferences();
    pane.SetCommasInsideQuotes(program.CommasInsideQuotes);
    pane.SetIgnoredWordList(IgnoredWords(settings));
    pane.SetUseIgnoreList(settings.IgnoreWordsUse);
    pane.SetNotInMainHead(settings.IgnoreWordsNotInMain);
    pane.SetExpandPageRanges(false);
    pane.SetUseProgramFont(program.UseProgramFont);
    pane.SetGenStrikeAsSmallCaps(program.GenerateStrikethruAsSmallCaps);
}

void ApplyConfigToViews() {
    Application::MainViews& views = Application::Views();
    // The swaps and the cross-reference check read the index's words and switches from here.
    if (views.Settings) LoadCommandOptions(*views.Settings);
    if (Galley::GalleyPane* pane = views.Preview) {
        PushToPane(*pane);
        const ProgramSettings& program = ProgramPreferences();
        pane->SetEditInPlace(program.MustPressF2);
        pane->SetPasteTextOnly(program.PasteTextOnly);
        if (Application::IndexIsOpen() && App::GridRS())
            App::GridRS()->SetMaxKeySize(pane->Engine().SortingObj().MaxKeySize());
    }
    ApplyConfigToBrowsePane();
    ApplyIgnoredWordsToGrid();
}

void ApplyConfigToBrowsePane() {
    if (Galley::GalleyPane* pane = Application::Views().BrowsePane) PushToPane(*pane);
}

void ApplyIgnoredWordsToGrid() {
    if (Ledger::Ledger* grid = Application::Views().Grid)
        grid->SetIgnoredWordsList(IgnoredWords(Application::OpenIndexSettings()));
}

} // namespace Initializers

namespace Application {

void ApplyIndexOptionChanges() {
    IndexSettings& settings = Application::OpenIndexSettings();
    SaveOpenIndexConfiguration();
    Initializers::ApplyConfigToViews();
    AutoComplete& completion = App::AutoCompleteObj();
    completion.SetIgnoreCase(settings.AutoCompleteIgnoreCase);
    completion.SetRemoveTrailingParens(settings.AutoCompleteRemoveTrailingParens);
}

} // namespace Application
} // namespace TarnIndex
