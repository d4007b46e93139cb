#pragma once

#include <QString>

namespace platform::db {
class Database;
}

namespace TarnIndex {

class IndexViewHost;
struct IndexSettings;

namespace Application {

// Pops the grid's context menu (band "GridContextMenu") up at the mouse pointer.
void ShowGridContextMenu();
// Captions the Edit menu's Undo and Redo items from the undo history's next actions, and
// enables each unless it reads "Can't Undo" or "Can't Redo".
void UpdateUndoRedoMenu();
// The main window's caption: the open index's file name, " - " and the product name; the
// product name alone with no index open.
QString MainWindowCaption();
// Saves the index configuration (the pane's section groups and the index's settings) into the
// database, or without one into the open index's; the writer's failures reach the caller, and
// error 91 when there is no database to write to.
void SaveIndexConfiguration(IndexViewHost& pane, IndexSettings& settings,
                            platform::db::Database* Database = nullptr);

} // namespace Application
} // namespace TarnIndex
