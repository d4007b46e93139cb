#pragma once

#include <QList>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace Quill10 {

// Strict readings of the command arguments, so that a malformed argument is refused before
// anything changes rather than read as 0.

// A whole number: an optional "-" and decimal digits, nothing else, within 32 bits.
std::optional<qint32> ParseWholeNumber(QStringView Text);
// Whole numbers separated by ","; blanks (spaces and TABs) around each piece are allowed, an
// empty piece is not.
std::optional<QList<qint32>> ParseWholeNumberList(QStringView Text);
// "True" or "False" in any letter case, or a whole number (0 is False).
std::optional<bool> ParseBoolean(QStringView Text);
// A label number 0 to 9.
std::optional<qint16> ParseLabel(QStringView Text);

} // namespace Quill10
