#pragma once

#include <QString>

namespace TarnIndex {

// Whether Extension may not end the name of a generated index, which is written beside the
// index under the index's name: an extension holding "/", "\" or "." would put it in another
// folder or under another name, and one of the program's own file types (letter case not
// counting) would overwrite the index, its companions or one of the program's other files.
bool OutputExtensionRefused(const QString& Extension);

// Why the generated index may not be written at Path, named from the index at IndexPath with
// Extension, in a sentence naming the file; empty when it may. Refused: an extension that
// `OutputExtensionRefused`, a name ending in one of the program's own file types, a link leading
// to such a name, an index database by its content, the open index or its undo journal by any
// path to them (the same device and inode), and any file of the settings folder or the per-user
// data folder by any path to it.
QString OutputFileRefusal(const QString& Path, const QString& Extension, const QString& IndexPath);

// Why a printout may not be written into the file at Path while the index at IndexPath is open
// (none: empty), in a sentence naming the file; empty when it may. Refused as the generated index
// is, but for the extension, which the person chose with the file.
QString PrintFileRefusal(const QString& Path, const QString& IndexPath);

} // namespace TarnIndex
