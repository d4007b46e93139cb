#pragma once

#include <QString>

namespace TarnIndex::ObjectModel {

// True when the first letter (a-z, A-Z) of the coded Text, inline codes skipped, is upper case;
// False when it is lower case or there is none.
bool FirstLetterPosition(const QString& Text);

} // namespace TarnIndex::ObjectModel
