#pragma once

#include "app/files/IndexFileKind.h"

#include <QString>

namespace TarnIndex {

// Converts the Windows-version index or template at Source (a Jet file holding "Index_70") into
// a new index file of our engine at Target: every record field, the configuration and the four
// aid tables. The source is only read. Target is written under a temporary name and renamed
// when whole; on failure nothing is left at Target and Error says why.
bool ConvertWindowsIndex(const QString& Source, const QString& Target, QString& Error,
                         const JetOpener& Jet = {});

} // namespace TarnIndex
