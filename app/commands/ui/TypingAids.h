#pragma once

#include <QString>

namespace TarnTextbox {
class TarnTextbox;
class TarnIndexFonts;
} // namespace TarnTextbox

namespace TarnIndex::Application {

// The text a command takes from a text box: the selection; else, in a text of several words,
// the word around the caret (the word after it when the caret stands before a delimiter, and
// everything after the first word when the caret is at the end); else the whole text.
QString GetWordAtCursor(const TarnTextbox::TarnTextbox& Box);
// Whether a character separates words: space, the straight quotes, the left curly quotes and
// the punctuation marks other than the hyphen.
bool IsWordDelimiter(QChar ch);

// An acronym of the open index typed just before the caret, after a space or at the start of
// the box, followed by KeyAscii (" ", "-" or "."): for " " and "." the acronym is replaced by its
// expansion (formatted by its inline codes) and a space or nothing follows; for "-" the acronym
// stays and a space goes in place of the hyphen. KeyAscii becomes 0 when an acronym was found.
void ExpandAcronymAtCursor(TarnTextbox::TarnTextbox& Box, int& KeyAscii);
// Inserts coded text at the caret: bold, italic, underline, superscript, subscript, ignored and
// hidden text and the alternate fonts 1 to 3 of the font table are applied as typing
// attributes, other codes are dropped; then Suffix is typed with the attributes left on.
void InsertCodedText(TarnTextbox::TarnTextbox& Box, const QString& Text, const QString& Suffix,
                     const TarnTextbox::TarnIndexFonts* Fonts);
// The text trimmed, with its last word replaced by its expansion when it is an acronym of the
// open index; the expansion keeps its inline codes as text.
QString ExpandTrailingAcronym(const QString& Text);

// Plays macro MacroNumber (1 to 26, Alt+Shift+A to Alt+Shift+Z) of the open index as typed keys
// into the view in use, or into the grid's open cell editor. While a modifier key of the last
// key event is still down, the macro waits for its release (the key-up handler plays it). A
// macro without a row plays nothing; any other failure is reported in the "Macro Error" box.
void PlayMacro(qint16 MacroNumber);

} // namespace TarnIndex::Application
