#pragma once

#include <QString>

class QLineEdit;

namespace TarnIndex {

// Reads a number box of the report dialogs: true with Value when it holds a whole 16-bit number;
// otherwise shows Message as a "Notice", puts the focus back on the box with its text selected
// and answers false, so the dialog stays open for correcting it.
bool ReadWhole16(QLineEdit& Box, const QString& Message, qint16& Value);

} // namespace TarnIndex
