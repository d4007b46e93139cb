#include "app/options/OptionSubDialogs.h"

#include "app/commands/CommandServices.h"

namespace TarnIndex {

OptionSubDialogs& SubDialogs() {
    static OptionSubDialogs dialogs;
    return dialogs;
}

void ReportMissingSubDialog(const char* Name) {
    ReportMissingService(QLatin1String(Name));
}

} // namespace TarnIndex
