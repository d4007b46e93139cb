#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class QWidget;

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

class FoundTextCtrl;
class frmFind;
struct IndexSettings;

// The working time spent on the open index since it was opened.
struct WorkingTime {
    qint16 Hours = 0;
    qint16 Minutes = 0;
    qint16 Seconds = 0;
};

// What the menus and windows of the subsystems ask of the main window, which implements it.
class MainWindowServices {
public:
    // Application state the layout reads besides the browse flags: the search state (0 idle,
    // 1 results shown in the found-text panel, 2 replace mode) and reveal codes.
    struct ViewFlags {
        int SearchState = 0;
        bool RevealCodes = false;
    };

    virtual ~MainWindowServices() = default;

    // The window itself, as the parent and anchor of the dialogs it opens.
    virtual QWidget* MainWidget() = 0;
    // The settings of the open index, which the views and the grid's data-entry aids read.
    virtual IndexSettings& IndexConfig() = 0;
    virtual ViewFlags& Flags() = 0;
    virtual FoundTextCtrl* picReplace() const = 0;
    virtual Ledger::Ledger* Grid() const = 0;
    virtual Galley::GalleyPane* Preview() const = 0;
    // The general renderer, made on first use.
    virtual const std::shared_ptr<TarnTextbox::TarnText>& TXT() = 0;
    // Lays out the client area's panel again.
    virtual void pnlGridPreviewContainer_Resize() = 0;
    virtual void HideShowGridAndGalley(bool Visible) = 0;
    virtual void SetRevealCodesText(const QString& Text) = 0;
    // Gives the focus to the view in use: the browse pane, the pane in edit view, or the grid.
    virtual void SetFocusToActiveView() = 0;
    // Closes the browse pane when it is open.
    virtual void HideBrowsePane() = 0;
    // The program's one find dialog, owned by the window and created on first use.
    virtual frmFind& FindDialog() = 0;
    // Why a printout may not be written into the file at Path, in a sentence naming it: the open
    // index, its undo journal or another of the program's own files; empty when it may.
    virtual QString PrintFileRefusal(const QString& Path) = 0;
};

namespace Application {

// The main window that Application::Views holds; null while there is none.
MainWindowServices* MainWindow();
// An index is open.
bool IndexIsOpen();
// The data-entry view is showing: the main window's formatted-index pane follows the grid.
bool DataEntryViewShowing();
// Which grid has the focus: 0 the main window's, 1 to 4 the manager dialogs' grids.
int& ActiveGrid();
// Set to zero when an index opens; added to the index's total when it closes.
WorkingTime& ElapsedTime();

} // namespace Application
} // namespace TarnIndex
