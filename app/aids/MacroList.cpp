#include "app/aids/MacroList.h"

#include "app/aids/Macros.h"
#include "app/config/ConfigValues.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"

namespace TarnIndex::Initializers {

void LoadMacroList() {
    Macros& macros = MacrosObject();
    const QList<MacroRecord> records = SplitMacroList(ProgramPreferences().Macros);
    for (qint16 n = 1; n <= kMacroCount; ++n) {
        macros.SetMacro(n, records[n - 1].Macro);
        macros.SetHint(n, records[n - 1].Hint);
    }
    ClearPendingError();
}

void SaveMacroList() {
    Macros& macros = MacrosObject();
    QList<MacroRecord> records;
    for (bool end = macros.MoveFirst(); !end; end = macros.MoveNext())
        records.append({macros.Macro(), macros.Hint()});
    ProgramPreferences().Macros = JoinMacroList(records);
}

} // namespace TarnIndex::Initializers
