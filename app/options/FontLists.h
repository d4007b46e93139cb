#pragma once

#include <QStringList>

class QComboBox;
class QString;

namespace TarnIndex {

// The program's screen fonts in alphabetical order (read from the system on first use).
QStringList SortedScreenFonts();

// Selects Name in a font list kept in alphabetical order. A name that is not installed here (a
// font of another system) stays the chosen font: it joins the list in its alphabetical place.
// An empty name selects nothing.
void SelectFontKeepingName(QComboBox& List, const QString& Name);

} // namespace TarnIndex
