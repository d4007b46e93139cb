#pragma once

#include <QString>
#include <memory>

namespace Galley {
class GalleyPane;
}
namespace Ledger {
class Ledger;
}

namespace TarnIndex {

struct IndexSettings;
class frmMain;

// The flags by which the grid and the pane beside it keep one move from echoing back: each side
// sets its flag before it moves the other, and the other side's answer consumes it.
struct PaneFollowFlags {
    // Set by the grid's cell exit while it moves the pane; cleared by the pane's answer.
    bool PaneMovedByGrid = false;
    // Set when the pane moves the grid; cleared by the grid's row change.
    bool GridMovedByPane = false;
    // Set while the grid's Ctrl+Alt navigation keys are down: the pane's moves leave the grid
    // alone.
    bool GridQuickMove = false;
};
PaneFollowFlags& FollowFlags();

// What the answers to the formatted-index pane beside the grid need of the main window beyond
// the data layer's view host: the pane itself, the grid, the reveal-codes bar, the settings of
// the open index and the window's caption and services. The main window implements it; an answer
// given while none is installed leaves out what needs the window.
class PaneWindow {
public:
    virtual ~PaneWindow() = default;

    virtual Galley::GalleyPane* PreviewPane() = 0;
    virtual Ledger::Ledger* Grid() = 0;
    // The open index's settings; null while none is open.
    virtual IndexSettings* Settings() = 0;

    // Whether the reveal-codes bar is shown, and the coded text it shows.
    virtual bool RevealCodesShown() = 0;
    virtual void SetRevealCodesText(const QString& Text) = 0;
    // A locator field with its page ranges written out in full; Invalid when the second page of
    // a range is less than the first (the field then comes back unchanged).
    virtual QString ExpandLocatorPageRanges(const QString& Text, bool& Invalid) = 0;
    // Brings the state of the format commands up to date.
    virtual void CheckAttributeStatus() = 0;
    virtual void SetCaption(const QString& Caption) = 0;
    virtual void HideBrowsePane() = 0;
};

// The window's own, over its open index's settings.
std::unique_ptr<PaneWindow> MakePaneWindow(frmMain& Window, IndexSettings& Settings);

} // namespace TarnIndex
