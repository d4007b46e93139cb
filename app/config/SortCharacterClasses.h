#pragma once

#include <QString>
#include <QtGlobal>

namespace Galley {
class iSortingInfo;
}

namespace TarnIndex {

namespace Initializers {

// The default character classes of a sort method (0 to 4); any other method leaves the four
// texts as they are.
void BuildSortCharacterClasses(qint32 SortMethod, QString& IgnoredChars, QString& SpaceChars,
                               QString& SymbolChars, QString& FullStopChars);

} // namespace Initializers

// The settings half of a sort-method change: sets the method and its default character classes
// on the given sorting settings, then each class whose argument is not empty to that argument.
// A method outside 0 to 4 gets four empty classes. Applying the change to an open index and
// resorting it are the caller's.
void ChangeSortMethodSettings(Galley::iSortingInfo& sorting, qint32 SortMethod,
                              const QString& IgnoredChars, const QString& SpaceChars,
                              const QString& SymbolChars, const QString& FullStopChars);

} // namespace TarnIndex
