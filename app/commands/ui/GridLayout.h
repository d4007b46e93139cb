#pragma once

#include <QtGlobal>

#include <QString>

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

struct IndexSettings;

namespace Application {

// Restores the grid's saved column order, visibility, widths and row height; an index without a
// saved layout gets equal column widths instead. The record-number, creator, editor and date
// columns keep their measured widths, and the first three cannot be resized.
void ApplyGridLayout(Ledger::Ledger& grid, const IndexSettings& settings);
// Reads the grid's layout into the index's settings, which the configuration saves.
void SaveGridLayout(const Ledger::Ledger& grid, IndexSettings& settings);
// Sets the record-number, creator, editor and date columns as wide as their sample texts.
void SetFixedColumnWidths(Ledger::Ledger& grid);
// Shows the main-heading column and subheading columns 1 to Levels, hides 7 .. 6 above Levels;
// subheading columns 7 to 9 are left alone. Widths are adjusted when a column changed.
void ShowSubheadingColumns(Ledger::Ledger& grid, const IndexSettings& settings, qint32 Levels);
// After the set of columns changed: equalises the widths when the index keeps them equal, or
// when Ask and the indexer agrees.
void AdjustColumnWidths(Ledger::Ledger& grid, const IndexSettings& settings, bool Ask);
// The heading level of a grid field: 0 to 9 for fields 2 to 11, hlPageLevel for the locator
// field, hlUnknownLevel for every other field.
qint32 FieldToHeadingLevel(int FieldNo);
// Copies field FieldNo of the record before the grid's current row (the last record of the view
// for a row being appended) into the current cell; a new row is committed; MoveNext moves on to
// the next cell.
void CopyFieldFromPreviousRecord(Ledger::Ledger& grid, qint16 FieldNo, bool MoveNext);
// Capitalises the typed character KeyAscii in heading field FieldNo when the index's automatic
// capitals ask for it: at the start of the text, or (unless first word only) after a word
// delimiter. SelStart is the caret position (0 at the start) in Text.
void AutoCapsKeyPress(const IndexSettings& settings, const QString& Text, int SelStart,
                      qint16& KeyAscii, int FieldNo);

} // namespace Application
} // namespace TarnIndex
