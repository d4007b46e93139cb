#pragma once

#include <QString>

class QObject;
class QPoint;
class QWidget;

namespace Ledger {
class Ledger;
}
namespace Galley {
class GalleyPane;
}
namespace TarnTextbox {
class TarnIndexFonts;
}

namespace TarnIndex {

class TNP7DB;
struct IndexSettings;

// Small services of the main window: Character Map insertion, the mouse wheel over the grid and
// the panes, and change tracking of the open index.
namespace MainServices {

// The views the wheel and the Character Map reach; the browse pane may be none.
struct Views {
    Ledger::Ledger* Grid = nullptr;
    Galley::GalleyPane* Pane = nullptr;
    Galley::GalleyPane* BrowsePane = nullptr;
};

// Inserts the text the Character Map window hands over at the cursor of the view in use: the
// grid's cell editor in data-entry view (opened on the current cell, emptied, when the grid is
// not editing), else the pane's edit box (opening the in-place editor when the pane is not
// editing). FontIndex is the Character Map's font box: 0 the index's default font, 1 to 3 the
// alternate fonts (any other index: the default font); typing goes on in the default font after
// the inserted text.
void InsertCharMapText(const Views& views, const TarnTextbox::TarnIndexFonts& Fonts,
                       const QString& Text, int FontIndex);

// One wheel rotation (+120 one notch forward, -120 one notch back; any other value does
// nothing) at a screen position. In edit view it scrolls the formatted-index pane by three lines;
// otherwise the browse pane or the pane under the pointer by three lines and the grid under the
// pointer by three rows. Nothing happens while the grid's view has no records; failures are
// passed over.
void MouseWheelCtrl_MouseWheel(const Views& views, int Rotation, const QPoint& Pointer);

// A click on the status bar's label panel: the label manager dialog, when its subsystem has
// filled the service.
void LabelStatus_Click();

// Sets the open index's index-has-changed flag whenever the database object reports a written
// record (its IndexChanged event), for as long as the Owner of the settings lives.
void TrackIndexChanges(TNP7DB& Database, IndexSettings& Settings, QObject& Owner);

} // namespace MainServices
} // namespace TarnIndex
