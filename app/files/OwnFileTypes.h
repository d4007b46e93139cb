#pragma once

#include <QString>

namespace TarnIndex {

// Whether Extension (without its point) is one the program keeps an index in: the index
// itself, its undo journal, its backups and the earlier versions it opens. Letter case does not
// count, as the file dialogs match extensions.
bool IsOwnFileType(const QString& Extension);

} // namespace TarnIndex
