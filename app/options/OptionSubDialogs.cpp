#include "app/options/OptionSubDialogs.h"

#include "app/commands/CommandServices.h"
#include "app/options/frmCustomPageRangeConflation.h"
#include "app/options/frmDefineSections.h"
#include "app/options/frmDeleteUserDefinedIndexStyle.h"
#include "app/options/frmStyle.h"

namespace TarnIndex {

namespace {

// The program's dialogs, each filling its slot.
OptionSubDialogs BuiltSubDialogs() {
    OptionSubDialogs dialogs;
    // The small dialogs, the page-range rules, the alphabet sections and the text editor.
    dialogs.SelectStyle = OpenSelectStyle;
    dialogs.DeleteUserDefinedIndexStyle = OpenDeleteUserDefinedIndexStyle;
    dialogs.CustomPageRangeRules = OpenCustomPageRangeRules;
    dialogs.DefineSections = OpenDefineSections;
    return dialogs;
}

} // namespace

OptionSubDialogs& SubDialogs() {
    static OptionSubDialogs dialogs = BuiltSubDialogs();
    return dialogs;
}

void ReportMissingSubDialog(const char* Name) {
    ReportMissingService(QLatin1String(Name));
}

} // namespace TarnIndex
