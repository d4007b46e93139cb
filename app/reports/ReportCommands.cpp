#include "app/reports/ReportCommands.h"

#include "app/frame/DispatchTable.h"
#include "app/reports/frmProofReport.h"
#include "app/reports/frmStatistics.h"

namespace TarnIndex {

void FillReportCommands(DispatchTable& Table) {
    const QString target = QStringLiteral("ToolsMenu");
    Table.SetCommand(target, QStringLiteral("ProofingReport"),
                     [](const CommandArguments&) { frmProofReport::Show(); });
    Table.SetCommand(target, QStringLiteral("Statistics"),
                     [](const CommandArguments&) { frmStatistics::Show(); });
}

} // namespace TarnIndex
