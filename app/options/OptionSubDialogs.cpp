#include "app/options/OptionSubDialogs.h"

#include "app/commands/CommandServices.h"
#include "app/options/frmAlternateFonts.h"
#include "app/options/frmCustomPageRangeConflation.h"
#include "app/options/frmDateOptions.h"
#include "app/options/frmDefineSections.h"
#include "app/options/frmDeleteUserDefinedIndexStyle.h"
#include "app/options/frmLocatorFormatPriority.h"
#include "app/options/frmStyle.h"
#include "app/options/frmTextEditor.h"

namespace TarnIndex {

OptionSubDialogs& SubDialogs() {
    static OptionSubDialogs dialogs = InstalledSubDialogs();
    return dialogs;
}

OptionSubDialogs InstalledSubDialogs() {
    OptionSubDialogs dialogs;
    // The small dialogs, the page-range rules and the alphabet sections.
    dialogs.SelectStyle = OpenSelectStyle;
    dialogs.DeleteUserDefinedIndexStyle = OpenDeleteUserDefinedIndexStyle;
    dialogs.CustomPageRangeRules = OpenCustomPageRangeRules;
    dialogs.DefineSections = OpenDefineSections;
    // The dialogs that write the open index's sorting settings and font tables, and the locator
    // format priority.
    dialogs.DateOptions = ShowDateOptions;
    dialogs.LocatorFormatPriority = ShowLocatorFormatPriority;
    dialogs.AlternateFonts = ShowAlternateFonts;
    // The text editor of the introductory note.
    dialogs.IntroductoryNote = EditIntroductoryNote;
    return dialogs;
}

void ReportMissingSubDialog(const char* Name) {
    ReportMissingService(QLatin1String(Name));
}

} // namespace TarnIndex
