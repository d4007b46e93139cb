#pragma once

#include <QtGlobal>

namespace Ledger {
class Ledger;
}

namespace TarnIndex {

class DispatchTable;

// The commands of the Format menu: a text attribute, an alternate font, a case conversion or
// plain text applied to what the user works on: the pane's open edit box in edit view; in
// data-entry view the grid's cell editor, or one field of the marked records or of every record
// of a selected column, as one undoable action. It works on the main window's views.
class FormatMenu {
public:
    void ToggleAttribute(qint32 Attr);
    // Removes all formatting; in the edit boxes from the whole text, whatever is selected.
    void ClearAll();
    // The Format menu switched off as a whole and on again (nesting).
    void Disable();
    void Enable();
    // Alternate font 1 to 3 on or back to the default font.
    void ToggleAltFont(qint32 FontNo);
    // Applies Attr to field FieldNo of every record of the view, or with FieldNo 0 to the field
    // the user chooses of the marked records (nothing when the choice is cancelled).
    void ToggleAttrsForSelectedRecs(Ledger::Ledger& Grid, qint32 Attr, qint32 FieldNo);
    // The strike-out caption follows its small-capitals preference, the alternate fonts' captions
    // name the fonts of the program's font table.
    void UpdateMenus();

private:
    void Route(qint32 Attr, bool ClearWhole);
};

// The program's Format menu object, created on first use.
FormatMenu& FormatMenuObj();

// Fills the Format menu's tools in the dispatch table.
void FillFormatMenuCommands(DispatchTable& Table);

} // namespace TarnIndex
