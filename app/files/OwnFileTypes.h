#pragma once

#include <QString>

namespace TarnIndex {

// Whether Extension may not end the name of a generated index, which is written beside the
// index under the index's name: an extension holding "/", "\" or "." would put it in another
// folder or under another name, and one of the program's own file types (the index, its undo
// journal, its backups, the earlier versions it opens; letter case not counting) would
// overwrite the index or its companions.
bool OutputExtensionRefused(const QString& Extension);

} // namespace TarnIndex
