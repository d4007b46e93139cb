#pragma once

#include <QtGlobal>
#include <functional>

namespace platform {
class RichTextBox;
}
namespace TarnTextbox {
class TarnIndexColors;
class TarnIndexFonts;
} // namespace TarnTextbox

namespace TarnIndex {

class SpellChecking;
class TNP7Recordset;

// Spell-checks the records of the cursor's view, from the first: the heading path of each, and
// its Page when that is a cross-reference ("see " in any letter case). Each text goes into Box as
// rich text, TABs kept, and is checked there; a corrected text is written back into its record as
// an undo step of its own, all of them in one undo group "Spell Check". ShowRecord, when given,
// makes a record number the grid's current row. Stops after the field in which the indexer
// cancelled; gives the checker's Action (0 after a cancel).
qint16 SpellCheckRecords(TNP7Recordset& Cursor, SpellChecking& Checker, platform::RichTextBox& Box,
                         const TarnTextbox::TarnIndexFonts& Fonts,
                         const TarnTextbox::TarnIndexColors& Colors,
                         const std::function<void(qint32 Record)>& ShowRecord = {});

} // namespace TarnIndex
