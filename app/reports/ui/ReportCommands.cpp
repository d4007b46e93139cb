#include "app/reports/ui/ReportCommands.h"

#include "app/frame/DispatchTable.h"
#include "app/reports/ui/frmProofReport.h"
#include "app/reports/ui/frmStatistics.h"

namespace TarnIndex {

void FillReportCommands(DispatchTable& Table) {
    const QString target = QStringLiteral("ToolsMenu");
    Table.SetCommand(target, QStringLiteral("ProofingReport"),
                     [](const CommandArguments&) { frmProofReport::Show(); });
    Table.SetCommand(target, QStringLiteral("Statistics"),
                     [](const CommandArguments&) { frmStatistics::Show(); });
}

} // namespace TarnIndex
