#pragma once

#include <QString>

namespace Ledger {
class Ledger;
}
namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

class FoundTextCtrl;

// Coded text with the visible characters SelStart (0-based) to SelStart + SelLength - 1 in
// colour 4, the runs that hold them cut at the range's edges; "" when the range lies outside the
// text. A range that runs past the end of the text is reported and gives "". TXT is the window's
// general renderer.
QString CreateHighlightedFindText(TarnTextbox::TarnText& TXT, const QString& Text, int SelStart,
                                  int SelLength);

// The spell check of the index reported a word of the record the "Grid" view stands on: the
// grid moves to that record and the found-text panel shows Text with the word marked. The view
// is put back on the record, since moving the grid may move it.
void ShowSpellCheckWord(Ledger::Ledger& Grid, FoundTextCtrl& picReplace, TarnTextbox::TarnText& TXT,
                        const QString& Text, int WordStart, int WordLength);

} // namespace TarnIndex
