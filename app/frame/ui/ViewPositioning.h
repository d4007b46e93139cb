#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class QWidget;

namespace Ledger {
class Ledger;
}
namespace Galley {
class GalleyPane;
}
namespace TarnTextbox {
class TarnIndexColors;
class TarnIndexFonts;
class TarnText;
} // namespace TarnTextbox

namespace TarnIndex {

class CodedTextPanel;
struct IndexSettings;

namespace Application {

// The main window's views and the tables they share, which the routines that run outside the
// views reach; the main window fills them when it makes its controls and empties them when it
// closes. A routine does nothing with a view that is not there.
struct MainViews {
    QWidget* Window = nullptr;
    Ledger::Ledger* Grid = nullptr;
    Galley::GalleyPane* Preview = nullptr;
    Galley::GalleyPane* BrowsePane = nullptr;
    CodedTextPanel* RevealCodesControl = nullptr;
    CodedTextPanel* picReplace = nullptr;
    // The settings of the open index.
    IndexSettings* Settings = nullptr;
    std::shared_ptr<TarnTextbox::TarnIndexFonts> Fonts;
    std::shared_ptr<TarnTextbox::TarnIndexColors> Colors;
    // The program's renderer of coded text.
    std::shared_ptr<TarnTextbox::TarnText> Renderer;
};
MainViews& Views();

// Finishes an edit in progress in the view that leads: the pane's heading edit in the edit view,
// the grid's row otherwise.
void CommitPendingEdits();
// Moves the leading view to record RecNo: in the data-entry view the grid's row and, for a known
// DBLevel, the column of that level; in the edit view the pane's entry at Level and DBLevel.
void GotoRecordInViews(qint32 RecNo, qint32 Level, qint32 DBLevel, bool SuppressNewRecordEvent);
// Gives the focus to the view in use (the browse pane while it shows); nothing with no index
// open; a nested call returns at once.
void SetFocusToActiveView();
// Remembers the current record of the leading view for the return-to-last-edited command.
void RememberCurrentRecord();
qint32 LastEditedRecord();
// While a type-ahead seek runs (SeekText not empty), moves the pane to its top line's record.
void GotoTopRecordOfSeek(const QString& SeekText);
// Hands the program's font and colour tables to the window, the grid, both panes, the renderer
// and the reveal-codes and found-text panels.
void ApplyFontsAndColors();
// The program's font table, which the views draw with (made empty when there is none yet).
TarnTextbox::TarnIndexFonts& ProgramFonts();

// Dialog text boxes select their whole text when entered by the keyboard: a mouse press sets
// the suppression, which the next focus handler consumes.
void SetSuppressSelectAll(bool value);
void SelectActiveText();
// A macro waiting for its modifier keys to be released: its number plus 64, 0 for none.
void DeferMacro(qint16 MacroNumber);
bool MacroPending();
// Takes the waiting macro's number (1 to 26) and clears the wait; 0 when none waits.
qint16 TakePendingMacro();

} // namespace Application
} // namespace TarnIndex
