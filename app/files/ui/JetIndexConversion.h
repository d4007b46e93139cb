#pragma once

#include "app/files/ui/IndexFileKind.h"

#include <QString>

namespace TarnIndex {

// The path an index in the older Jet format is converted to: "<name> (converted).tr7" beside it.
QString ConvertedIndexName(const QString& Source);

// Converts the index or template in the older Jet format at Source (a Jet file holding
// "Index_70") into a new index file of our engine at Target: every record field, the
// configuration and the four aid tables. The source is only read. The new index is built under a
// temporary name beside Target and renamed over it only when whole: on failure nothing new is
// left and a file at Target stays as it was; Error says why.
bool ConvertJetIndex(const QString& Source, const QString& Target, QString& Error,
                     const JetOpener& Jet = {});

} // namespace TarnIndex
