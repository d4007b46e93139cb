#pragma once

#include <QStringList>
#include <functional>

class QComboBox;
class QString;

namespace TarnIndex {

// The program's screen fonts in alphabetical order (read from the system on first use).
QStringList SortedScreenFonts();

// Whether a list's Item goes before Text in the list's order.
using ItemPrecedes = std::function<bool(const QString& Item, const QString& Text)>;

// Selects the item that is Text exactly. A text the list lacks stays the chosen value: it joins
// the list before the first item that Precedes does not place before it. An empty text the list
// lacks selects the item at EmptyIndex (-1 selects nothing).
void SelectKeepingText(QComboBox& List, const QString& Text, const ItemPrecedes& Precedes,
                       int EmptyIndex);

// Selects Name in a font list kept in alphabetical order. A name that is not installed here (a
// font of another system) stays the chosen font: it joins the list in its alphabetical place.
// An empty name selects the item at EmptyIndex (-1 selects nothing).
void SelectFontKeepingName(QComboBox& List, const QString& Name, int EmptyIndex = -1);

} // namespace TarnIndex
