#pragma once

#include <QString>
#include <QStringView>
#include <functional>

namespace platform::db {

// A text comparison used as an SQL collation: negative, 0 or positive as a sorts before,
// equals or after b. It must be a total order.
using CollationFunction = std::function<int(QStringView, QStringView)>;

// The collation of the sort-key and page-key columns. The formatting library registers its key
// comparison under this name (DBEngine::RegisterCollation), so SQL order and the code's own key
// order are the same function.
inline constexpr QStringView KeyCollationName = u"TARNKEY";
// The collation of every other text column: letter case is ignored.
inline constexpr QStringView TextCollationName = u"TARNTEXT";

// True for the columns ordered by the key collation ("Sort Key", "Page Key").
bool IsKeyColumn(QStringView column);

// Compares without regard to letter case (per character case folding).
int CompareTextNoCase(QStringView a, QStringView b);

// Stand-in key comparison until the formatting library registers its own: accented Latin letters
// sort with their base letters and case is ignored; texts that differ only in accents are
// ordered by their accents, so equality still needs the same letters.
int PlaceholderKeyCompare(QStringView a, QStringView b);

} // namespace platform::db
