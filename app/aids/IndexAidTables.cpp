#include "app/aids/IndexAidTables.h"

#include "app/aids/Acronyms.h"
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/aids/AutoEntry.h"
#include "app/aids/Macros.h"
#include "app/aids/SavedSearches.h"
#include "app/aids/Translations.h"
#include "app/config/ConfigValues.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "platform/system/Prompts.h"

#include <functional>
#include <utility>

namespace TarnIndex::Initializers {

bool InitIndexTables(bool& AutoCompleteUpgraded) {
    ClearPendingError();
    const QString path = App::DB() ? App::DB()->FullPath() : QString();
    const std::pair<const char*, std::function<bool()>> aids[] = {
        {"Acronym Table Initialization Error: ",
         [&] { return App::AcronymsObj().Initialize(path); }},
        {"Translation Table Initialization Error: ",
         [&] { return App::TranslationsObj().Initialize(path); }},
        {"AutoComplete Table Initialization Error: ",
         [&] { return App::AutoCompleteObj().Initialize(path, AutoCompleteUpgraded); }},
        {"AutoEntry Initialization Error: ", [&] { return App::AutoEntryObj().Initialize(path); }},
        {"Macro Table Initialization Error: ",
         [&] {
             if (!App::MacrosObj().Initialize(path)) return false;
             LoadMacroList();
             return true;
         }},
        {"Saved Searches Table Initialization Error: ",
         [&] { return SavedSearchesObject().Initialize(path); }},
    };
    for (const auto& [prefix, initialize] : aids) {
        if (!initialize()) {
            platform::MsgBox(QString::fromLatin1(prefix) + PendingError().Description,
                             platform::vbCritical | platform::vbOKOnly, QStringLiteral("Error"));
            return false;
        }
    }
    SavedSearchesObject().ImportSavedSearchesStringToTable(ProgramPreferences().SavedSearches);
    return true;
}

void LoadMacroList() {
    Macros& macros = App::MacrosObj();
    const QList<MacroRecord> records = SplitMacroList(ProgramPreferences().Macros);
    for (qint16 n = 1; n <= kMacroCount; ++n) {
        macros.SetMacro(n, records[n - 1].Macro);
        macros.SetHint(n, records[n - 1].Hint);
    }
    ClearPendingError();
}

void SaveMacroList() {
    Macros& macros = App::MacrosObj();
    QList<MacroRecord> records;
    for (bool end = macros.MoveFirst(); !end; end = macros.MoveNext())
        records.append({macros.Macro(), macros.Hint()});
    ProgramPreferences().Macros = JoinMacroList(records);
}

} // namespace TarnIndex::Initializers
