#pragma once

#include <QtGlobal>

namespace Ledger {
class Ledger;
}
namespace Galley {
class GalleyPane;
}

namespace TarnIndex {

// The page keys of data-entry view on the main window's grid.
namespace PageSteppingGrid {

// Steps the locator of every marked row, or of the current row, by a page-step code, in one
// undo step "Inc/Dec Locator"; the marks stay on the same records. Nothing in edit view; on the
// new row with rows marked it only reports the misuse.
void IncDecPage(Ledger::Ledger& Grid, const Galley::GalleyPane& Pane, qint32 Code);

// Asks for a locator (the Enter Locator dialog) and duplicates the marked records with it, as
// Edit > Duplicate does (the row's pending edit saved first): the copies become the marked rows
// and get the locator in one undo step "Change Locator". A cancelled or empty answer, or no
// marked row, changes nothing.
void DuplicateWithNewLocator(Ledger::Ledger& Grid);

} // namespace PageSteppingGrid
} // namespace TarnIndex
