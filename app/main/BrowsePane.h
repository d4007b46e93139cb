#pragma once

#include "app/main/PaneSource.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

namespace Galley {
class GalleyPane;
}
namespace Ledger {
class Ledger;
}
namespace TarnTextbox {
class TarnText;
}

namespace TarnIndex {

class MenuState;

namespace Application {
// The characters typed for the type-ahead seek; empty while no seek runs.
QString& SeekText();
} // namespace Application

// What the browse pane's routines ask of the main window besides its three views. An empty
// entry does nothing.
struct BrowseWindow {
    // Lays the client area out again, which shows or hides the browse pane by the browse flags.
    std::function<void()> Relayout;
    std::function<void()> SetFocusToActiveView;
    std::function<void(const QString& Caption)> SetCaption;
    // Shows a data-entry tip (coded text, caption, key) unless the user suppressed it.
    std::function<void(const QString& Text, const QString& Caption, const QString& Key)> ShowTip;
    // The window's general renderer, for turning coded text into plain text.
    std::function<TarnTextbox::TarnText&()> TXT;
};

// The browse pane of the main window: a second formatted-index pane laid over the views, opened
// for type-ahead browsing or to show the heading a cross-reference points to. While it is open
// the command menus are switched off and record dragging in the grid is off; while it is open
// for browsing the grid and the pane beside it also ignore the mouse.
class MainBrowse {
public:
    MainBrowse(Ledger::Ledger& Grid, Galley::GalleyPane& Preview, Galley::GalleyPane& BrowsePane,
               BrowseWindow Window);
    ~MainBrowse();
    MainBrowse(const MainBrowse&) = delete;
    MainBrowse& operator=(const MainBrowse&) = delete;

    // Commits the active view's pending edits and opens the pane on the view's first record.
    void ShowBrowsePane();
    // Closes the pane and restores the window; nothing when it is not open.
    void HideBrowsePane();
    // Opens the pane (when needed) on record RecNo at main-heading level, without making it
    // current; the views keep taking mouse input.
    void ShowCrossReferenceTarget(qint32 RecNo);
    // Opens the pane for browsing (when needed) and makes RecNo current in it, centred.
    void SeekRercordWithPreviewTarget(qint32 RecNo);
    // Shows the target of a "see " or "see also " locator field in the pane, or reports that it
    // does not exist; any other text does nothing.
    void FollowCrossReference(const QString& XrefText);

    // The type-ahead seek: "clear" empties the seek text, Esc ends the seek, Backspace takes
    // the last character off, any other text is added; unless Quiet, the caption shows
    // "Seeking: " and the seek text. ";" separates heading levels. Moves to the closest heading
    // in sort order: the pane beside the grid in data-entry view without the browse pane,
    // otherwise the browse pane, which opens when needed. A character that leads to no heading
    // is taken back.
    void IncrementalSeek(QString Text, bool Quiet);

    // The browse pane's answers: keys (virtual-key codes and shift mask), typed characters, the
    // double click and the close button.
    void KeyDown(qint16& KeyCode, qint16 Shift);
    void KeyPress(qint16& KeyAscii);
    void DblClick();

    // Switches the ten command menus (every menu but File and Help) off and on again, each
    // coming back as it was.
    void DisableCommandMenus();
    void EnableCommandMenus();

private:
    void OpenForBrowsing();
    void RestoreCaption();
    void SetCaption(const QString& Caption);
    void FocusActiveView();
    bool InDataEntryView() const;

    Ledger::Ledger& m_grid;
    Galley::GalleyPane& m_preview;
    Galley::GalleyPane& m_browse;
    BrowseWindow m_window;
    std::array<std::unique_ptr<MenuState>, 10> m_menuStates;
};

// The browse pane's record source: the answers of the pane beside the grid's sibling, with its
// keys, double click and close button handed to the browse routines.
class BrowsePaneHost : public MainPaneHost {
public:
    BrowsePaneHost();
    // The routines the keys go to; none answers nothing.
    void SetBrowse(MainBrowse* Browse) { m_browse = Browse; }

    void KeyDown(qint16& KeyCode, qint16& Shift) override;
    // Every key-up is consumed.
    void KeyUp(qint16& KeyCode, qint16& Shift) override;
    void KeyPress(qint16& KeyAscii) override;

private:
    MainBrowse* m_browse = nullptr;
};

} // namespace TarnIndex
