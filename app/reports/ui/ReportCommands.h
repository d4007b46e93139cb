#pragma once

namespace TarnIndex {

class DispatchTable;

// Fills the Tools menu's report commands: the statistics and the proofing report.
void FillReportCommands(DispatchTable& Table);

} // namespace TarnIndex
