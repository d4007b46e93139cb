#pragma once

#include <QtGlobal>

namespace TarnIndex {

class TNP7DB;

// The number of the rules by which this program builds sort and page keys. It is stored in the
// index file (SQLite's user version) when the keys are built by these rules; an index with a
// lower number, or none, was keyed by older rules. It grows whenever a key changes for the same
// record and settings.
inline constexpr qint32 kKeyFormat = 1;

// Rebuilds the sort and page keys of every record of the open main index when its stored key
// format is older than kKeyFormat, then stores kKeyFormat, all in one transaction. The sorter of
// `db` must hold the index's sorting settings: the open command calls this once the index
// configuration is applied. A record whose keys cannot be built keeps its old ones; a failure
// to write leaves the index as it was, to be re-keyed at the next open. True when it re-keyed.
bool RekeyOutdatedIndex(TNP7DB& db);

} // namespace TarnIndex
