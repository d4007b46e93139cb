#pragma once

#include "app/files/ui/IndexFileKind.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {
class JetDatabase;
}

namespace TarnIndex {

class IndexWindowHost;
class TNP7DB;

// A version-6 record text with its hidden-text codes turned into the current colour codes:
// every "/z1" becomes "/y2", then every "/z0" becomes "/y0", letter case exact.
QString Convertv6RecToV7(const QString& Text);

// Converts the version-6 index named by FileName (its ".trx" sibling, the extension in any
// letter case) into a new index "<name>.tr7" beside it: the settings and aid tables, then every
// record with its dates, initials and labels (Deleted: label 1, Marked: label 2). The new file is
// written under a temporary name and takes its own name only once every record is in it, so a
// failed conversion leaves no file behind; the version-6 file is only read. Records deleted in
// version 6 are kept under label 1 when KeepDeleted answers true, else removed. FileName becomes
// the new path; true when the new index was written. Failures are shown.
bool ConvertV6Index(IndexWindowHost& Host, TNP7DB& Database, const JetOpener& OpenJet,
                    QString& FileName, bool UseV60dTable, const std::function<bool()>& KeepDeleted);

// Converts the version-6 template at Path into a template "<name>.tp7" beside it, with the
// version-6 settings and aid tables; the version-6 file is only read. The new template is built
// under a temporary name and replaces a file of its name only when whole. Failures (the file
// cannot be read, the new one cannot be written) are raised to the caller with the old ".tp7"
// as it was.
void ConvertV6Template(const QString& Path, const JetOpener& OpenJet = {});

// Counts the rows of a Jet record table being converted and shows "Converting..." with a gauge
// from 0 to that count on the status bar; the count.
qint64 ShowConversionProgress(const platform::JetDatabase& Source, const QString& Table);

// Asks whether the records deleted in version 6 are kept (under the label "Deleted") or removed:
// Yes keeps them; No or closing the box removes them.
bool AskKeepDeletedRecords();

} // namespace TarnIndex
