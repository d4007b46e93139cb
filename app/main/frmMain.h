#pragma once

#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/Preferences.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

class QTimer;

namespace platform {
class CommandBars;
}
namespace TarnTextbox {
class TarnText;
class TarnIndexColors;
class TarnIndexFonts;
} // namespace TarnTextbox
namespace Galley {
class GalleyPane;
}
namespace Ledger {
class Ledger;
}

namespace TarnIndex {

class FoundTextCtrl;
class frmFind;
class GaugeControl;
class RevealCodesCtrl;
class TNP7DB;
class MainViewHost;
class MainPaneHost;
class MainBrowse;
class MainTimers;
class Quill_10;
class PaneWindow;
class MainGridHost;
class ToolbarEvents;
class CommandDispatch;
class InputDeliveryHold;
class KeyTargets;
struct IndexSettings;
class FileMenu;
class FileManagementMenu;
class Import;

// What the command line asks of the first activation: an index to open, or a new index.
struct StartRequest {
    QString FileToOpen;
    bool CreateNewIndex = false;
};
// The program's arguments as one command line with every double quote removed: "/n" or "-n"
// alone asks for a new index; any other text is the path of the index to open, whole.
StartRequest ParseCommandLine(const QStringList& arguments);

// The main window: the menu and toolbar control around the client area, which holds the grid,
// the formatted-index pane, the browse pane, the splitter between grid and pane, the found-text
// panel and the reveal-codes bar. Making it runs the program's start-up; its first activation
// opens the index the command line names; closing it runs the shut-down.
class frmMain : public QMainWindow, public MainWindowServices {
    Q_OBJECT
public:
    // `arguments` are the program's arguments without the program itself.
    explicit frmMain(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    // True when start-up could not read the preferences: the program ends without the window.
    bool LoadFailed() const { return m_loadFailed; }

    // The menu and toolbar control, which every routine reaches through Application::GetToolbars.
    platform::CommandBars* Toolbars() const { return m_toolbars; }
    // The database object of the program, made at start-up and never replaced.
    const std::shared_ptr<TNP7DB>& mDB() const { return m_db; }
    // The settings of the open index, which the views and the grid's data-entry aids read.
    IndexSettings& IndexConfig() override { return *m_indexSettings; }
    QWidget* MainWidget() override { return this; }

    // The window's controls, by their names.
    QWidget* picTopToolbarHolder() const { return m_picTopToolbarHolder; }
    QWidget* pnlGridPreviewContainer() const { return m_pnlGridPreviewContainer; }
    FoundTextCtrl* picReplace() const override { return m_picReplace; }
    RevealCodesCtrl* RevealCodesControl() const { return m_revealCodes; }
    Ledger::Ledger* Grid() const override { return m_grid; }
    Galley::GalleyPane* Preview() const override { return m_preview; }
    Galley::GalleyPane* BrowsePane() const { return m_browsePane; }
    QWidget* pnlDragBar() const { return m_pnlDragBar; }
    GaugeControl* Gauge() const { return m_gauge; }
    GaugeControl* LabelStatus() const { return m_labelStatus; }
    QTimer* timCMD() const { return m_timCMD; }
    QTimer* timElapsedTime() const { return m_timElapsedTime; }
    QTimer* timUpdatePreview() const { return m_timUpdatePreview; }

    ViewFlags& Flags() override { return m_flags; }

    // Start-up's first activation: picks the index to open, shows the tip of the day, opens
    // or creates the index and focuses the active view. Later activations only refocus.
    void Form_Activate();
    // Unloads the window, which runs the shut-down.
    void Quit();

    // Services for the other parts.
    void CheckAttributeStatus();
    void SetMenuIsOpen(bool value);
    bool MenuIsOpen() const;
    void HideShowGridAndGalley(bool Visible) override;
    void ResizeToobarHolder();
    void SetRevealCodesText(const QString& Text) override;
    // The print renderer and the general renderer, each made on first use.
    const std::shared_ptr<TarnTextbox::TarnText>& PRT();
    const std::shared_ptr<TarnTextbox::TarnText>& TXT() override;
    // A locator field with its page ranges written out in full; a cross-reference or a field
    // without "-" comes back as it is, and so does one with an invalid range (Invalid set).
    QString ExpandLocatorPageRanges(const QString& Text, bool& Invalid);
    // The window's key preview: F1 alone opens the help contents; every key then goes to the
    // keyboard handler, which may clear it.
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);

    // Layout of the client area and its panel.
    void picTopToolbarHolder_Resize();
    void pnlGridPreviewContainer_Resize() override;
    // The splitter follows the pointer while the left button is down; its release stores the
    // split in the preferences and lays the window out again.
    void pnlDragBar_MouseMove(Qt::MouseButtons Buttons, int X, int Y);
    void pnlDragBar_MouseUp(Qt::MouseButton Button);

    // Opens the index through the open command, or through the data layer; closes it likewise.
    void OpenIndex(const QString& Path);
    void CloseIndex();
    // Gives the focus to the view in use: the browse pane, the pane in edit view, or the grid.
    void SetFocusToActiveView() override;
    // Writes every preference into the store, with the window's band layouts, fonts and colours.
    void SavePreferences();

    // The browse pane's opening, closing, keys and type-ahead seek, and the handlers of the
    // window's timers.
    MainBrowse& BrowseRoutines() const { return *m_browse; }
    void HideBrowsePane() override;
    MainTimers& Timers() const { return *m_timers; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Form_Load();
    void Form_Unload();
    Preferences::Targets PreferenceTargets();
    bool LoadPreferences();
    void RestoreWindowPlacement();
    void StoreWindowPlacement();
    void CopyOutputFormatPresets();
    void ShowIndexInViews();
    void PaintSplitter(QWidget* bar);
    void PaintContainer(QWidget* panel);
    bool PreviewKeyEvent(QObject* watched, QEvent* event);
    bool ChildEvent(QObject* watched, QEvent* event);
    // Runs the activation handler once the events of the moment are through.
    void QueueActivation();

    class KeyPreview;
    std::unique_ptr<KeyPreview> m_keyPreview;
    std::unique_ptr<InputDeliveryHold> m_inputHold;

    QStringList m_arguments;
    bool m_loadFailed = false;
    bool m_activated = false;
    bool m_firstActivationDone = false;
    bool m_unloaded = false;
    StartRequest m_request;
    ViewFlags m_flags;

    platform::CommandBars* m_toolbars;
    ToolbarEvents* m_toolbarEvents = nullptr;
    std::shared_ptr<TNP7DB> m_db;
    std::shared_ptr<TarnTextbox::TarnText> m_prt;
    std::shared_ptr<TarnTextbox::TarnText> m_txt;
    std::shared_ptr<TarnTextbox::TarnIndexColors> m_colors;
    std::shared_ptr<TarnTextbox::TarnIndexFonts> m_fonts;
    std::shared_ptr<MainViewHost> m_viewHost;
    // The settings of the open index.
    std::unique_ptr<IndexSettings> m_indexSettings;
    // The record sources of the grid and of the two panes.
    std::unique_ptr<MainGridHost> m_gridSource;
    std::unique_ptr<MainPaneHost> m_previewSource;
    std::unique_ptr<MainPaneHost> m_browseSource;
    // Turns the tool clicks into commands.
    std::unique_ptr<CommandDispatch> m_dispatch;

    QWidget* m_picTopToolbarHolder = nullptr;
    QWidget* m_pnlGridPreviewContainer = nullptr;
    FoundTextCtrl* m_picReplace = nullptr;
    RevealCodesCtrl* m_revealCodes = nullptr;
    Ledger::Ledger* m_grid = nullptr;
    Galley::GalleyPane* m_preview = nullptr;
    Galley::GalleyPane* m_browsePane = nullptr;
    QWidget* m_pnlDragBar = nullptr;
    GaugeControl* m_gauge = nullptr;
    GaugeControl* m_labelStatus = nullptr;
    QTimer* m_timCMD = nullptr;
    QTimer* m_timElapsedTime = nullptr;
    QTimer* m_timUpdatePreview = nullptr;

    // The browse pane's routines and the timers' handlers.
    std::unique_ptr<MainBrowse> m_browse;
    std::unique_ptr<MainTimers> m_timers;
    // Edit view: what the answers to the pane beside the grid need of the window.
    std::unique_ptr<PaneWindow> m_paneWindow;

    // ---- Grid input, Character Map insertion, mouse wheel, label panel and change tracking.
public:
    // Inserts the Character Map window's text at the cursor of the view in use, in the font of
    // its font box (0 the index's default font, 1 to 3 the alternate fonts).
    void InsertCharMapText(const QString& Text, int FontIndex);

private:
    // Hands the grid's input answers the window's state, and connects the label panel, the
    // index-has-changed flag and the mouse wheel over the grid and the panes.
    void ConnectGridInput();
    class WheelFilter;

    // ---- The Tools menu's data-entry aids: the character map and the spell check.
public:
    // Shows the character map, made on first use and kept (hidden by its Close) until the
    // window ends.
    void ShowCharacterMap();
    // Spell-checks every record of the grid's view with the spell-check dialog, reporting each
    // word asked about in the found-text panel; the corrections form one undo group.
    void SpellCheckIndex();

private:
    // Fills and empties the services of the Tools menu's aids.
    void ConnectAids(bool Connect);
    QWidget* m_charMap = nullptr;

    // ---- The find and replace dialog.
public:
    // The program's one find dialog, owned by the window and created on first use.
    frmFind& FindDialog() override;
    // The dialog when it has been made, else null.
    frmFind* FindDialogIfMade() const;
    // The open index, its journal and the program's own files are refused to a printout.
    QString PrintFileRefusal(const QString& Path) override;

private:
    std::unique_ptr<frmFind> m_findDialog;
    // ---- The keyboard handler: what it reads and runs in the window.
private:
    void ConnectKeyboard();
    void DisconnectKeyboard();
    class MainKeyTargets;
    std::unique_ptr<KeyTargets> m_keyTargets;
    // ---- The File menu: opening, creating, closing and backing up the index.
public:
    // Makes the File menu's commands the window's way to open, create and close an index (the
    // program does so at start-up); until then the window opens an index through the data layer.
    void ConnectFileMenu();
    // The File menu over this window; made by ConnectFileMenu.
    FileMenu* FileMenuObject() const { return m_fileMenu.get(); }

private:
    void DisconnectFileMenu();
    class MainIndexWindow;
    std::shared_ptr<MainIndexWindow> m_indexWindow;
    std::shared_ptr<FileMenu> m_fileMenu;
    std::shared_ptr<FileManagementMenu> m_fileManagement;
    std::shared_ptr<Import> m_import;

    // ---- The command-interface server.
public:
    // The window's one server, made on first use and driven by the command timer.
    Quill_10& CommandServer();

private:
    std::unique_ptr<Quill_10> m_quill;
};

} // namespace TarnIndex
