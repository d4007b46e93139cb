#include "app/main/frmMain.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/CommandServices.h"
#include "app/commands/ui/DataEntryServices.h"
#include "app/commands/ui/KeyboardHandler.h"
#include "app/commands/ui/ConfigPush.h"
#include "app/commands/ui/GridLayout.h"
#include "app/config/Folders.h"
#include "app/config/IndexSettings.h"
#include "app/config/IndexV7Config.h"
#include "app/config/InitFileLocations.h"
#include "app/config/PreferenceStore.h"
#include "app/controls/FoundTextCtrl.h"
#include "app/controls/GaugeControl.h"
#include "app/controls/RevealCodesCtrl.h"
#include "app/controls/Thin3DBorder.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/TNP7DB.h"
#include "app/files/ui/RecentFilesMenu.h"
#include "app/frame/ui/AddinTools.h"
#include "app/frame/Addins.h"
#include "app/frame/BusyState.h"
#include "app/frame/DocumentApplications.h"
#include "app/frame/ui/Frames3D.h"
#include "app/frame/ui/HelpDisplay.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/Preferences.h"
#include "app/frame/RecentFiles.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ToolbarBands.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/frame/ui/frmDataEntryTip.h"
#include "app/frame/ui/frmTips.h"
#include "app/main/BrowsePane.h"
#include "app/main/CommandDispatch.h"
#include "app/main/GridSource.h"
#include "app/main/MainBands.h"
#include "app/main/MainCommands.h"
#include "app/main/MainLayout.h"
#include "app/main/MainTimers.h"
#include "app/main/PaneSource.h"
#include "app/main/PaneWindow.h"
#include "app/main/Quill10.h"
#include "app/main/ToolbarEvents.h"
#include "app/main/frmMainViewHost.h"
#include "app/search/ui/LabelsMenu.h"
#include "app/search/ui/SearchMenu.h"
#include "app/search/ui/frmFind.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/text/TarnIndexColors.h"
#include "core/text/TarnIndexFonts.h"
#include "core/text/TarnText.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/draw/Conversions.h"
#include "platform/draw/FormText.h"
#include "platform/draw/PaintTarget.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/ModalDialogs.h"
#include "platform/system/Prompts.h"
#include "platform/system/SpecialFolders.h"
#include "platform/system/SystemColors.h"
#include "platform/system/VirtualKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace TarnIndex {

namespace {

const QString kOutputFormats = QStringLiteral("Output Formats.ini");

// Runs one guarded step of start-up or shut-down: a step that fails is passed over.
template <typename Step> void MainSkipping(Step step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
}

// Runs an event handler of the window: a failure is reported in the "Unexpected Error" box and
// the window stays usable.
template <typename Handler> bool Reported(const char* procedure, Handler handler) {
    try {
        return handler();
    } catch (const platform::Error& e) {
        Errors::ShowUnexpectedError(e, QStringLiteral("frmMain"), QLatin1String(procedure));
        return true;
    }
}

template <typename Slot, typename... Args> void RunSlot(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

int MainTwips(int pixels) {
    return platform::CLng(pixels * platform::ScreenTwipsPerPixel);
}
int Pixels(int twips) {
    return platform::CLng(twips / platform::ScreenTwipsPerPixel);
}

} // namespace

// Hands the keys of the window's controls to the window first.
class frmMain::KeyPreview : public QObject {
public:
    explicit KeyPreview(frmMain& window) : m_window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        return Reported("Form_KeyDown", [&] { return m_window.PreviewKeyEvent(watched, event); });
    }

private:
    frmMain& m_window;
};

StartRequest ParseCommandLine(const QStringList& arguments) {
    QString line = arguments.join(QLatin1Char(' '));
    line.remove(QLatin1Char('"'));
    StartRequest request;
    // Only the whole switch asks for a new index: "/net/..." is a path like any other.
    if (line == QLatin1String("/n") || line == QLatin1String("-n"))
        request.CreateNewIndex = true;
    else
        request.FileToOpen = line;
    return request;
}

frmMain::frmMain(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_arguments(arguments), m_toolbars(new platform::CommandBars(this)),
      m_colors(std::make_shared<TarnTextbox::TarnIndexColors>()),
      m_fonts(std::make_shared<TarnTextbox::TarnIndexFonts>()),
      m_indexSettings(std::make_unique<IndexSettings>()),
      m_previewSource(std::make_unique<MainPaneHost>(PaneRole::Preview)),
      m_browseSource(std::make_unique<MainPaneHost>(PaneRole::BrowsePane)) {
    setObjectName(QStringLiteral("frmMain"));
    platform::UseDialogFont();
    Application::SetToolbars(m_toolbars);
    // The bands exist before the preferences restore their layouts.
    MainBands::Build(*m_toolbars);
    m_toolbarEvents = new ToolbarEvents(*m_toolbars, this);
    CreateControls();
    Form_Load();
    ConnectGridInput();
    ConnectKeyboard();
    // Last, so that it sees each input event before the window's other filters.
    m_inputHold = std::make_unique<InputDeliveryHold>();
    qApp->installEventFilter(m_inputHold.get());
}

frmMain::~frmMain() {
    DisconnectKeyboard();
    if (!m_unloaded) Form_Unload();
    // The status panels hand a hosted control back without a parent when the menu and toolbar
    // control ends; the window's own controls end here, before it.
    delete m_gauge;
    delete m_labelStatus;
    Application::UnsetToolbars(m_toolbars);
}

void frmMain::CreateControls() {
    m_picTopToolbarHolder = new QWidget(this);
    m_picTopToolbarHolder->setObjectName(QStringLiteral("picTopToolbarHolder"));
    setCentralWidget(m_picTopToolbarHolder);

    m_pnlGridPreviewContainer = new QWidget(m_picTopToolbarHolder);
    m_pnlGridPreviewContainer->setObjectName(QStringLiteral("pnlGridPreviewContainer"));
    m_pnlGridPreviewContainer->hide();

    m_picReplace = new FoundTextCtrl(m_pnlGridPreviewContainer);
    m_picReplace->setObjectName(QStringLiteral("picReplace"));
    m_revealCodes = new RevealCodesCtrl(m_pnlGridPreviewContainer);
    m_revealCodes->setObjectName(QStringLiteral("RevealCodesControl"));
    // Both panels draw their coded text through the window's shared renderer.
    m_picReplace->SetRenderer(TXT());
    m_revealCodes->SetRenderer(TXT());
    m_grid = new Ledger::Ledger(m_pnlGridPreviewContainer);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_preview = new Galley::GalleyPane(m_pnlGridPreviewContainer);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_browsePane = new Galley::GalleyPane(m_pnlGridPreviewContainer);
    m_browsePane->setObjectName(QStringLiteral("BrowsePane"));
    m_pnlDragBar = new QWidget(m_pnlGridPreviewContainer);
    m_pnlDragBar->setObjectName(QStringLiteral("pnlDragBar"));
    for (QWidget* child :
         {static_cast<QWidget*>(m_picReplace), static_cast<QWidget*>(m_revealCodes),
          static_cast<QWidget*>(m_grid), static_cast<QWidget*>(m_browsePane), m_pnlDragBar})
        child->hide();

    m_gauge = new GaugeControl(this);
    m_gauge->setObjectName(QStringLiteral("Gauge"));
    m_labelStatus = new GaugeControl(this);
    m_labelStatus->setObjectName(QStringLiteral("LabelStatus"));
    m_gauge->hide();
    m_labelStatus->hide();

    // The timers are made stopped; their handlers belong to the running window.
    for (auto [timer, name] :
         {std::pair{&m_timCMD, "timCMD"}, std::pair{&m_timElapsedTime, "timElapsedTime"},
          std::pair{&m_timUpdatePreview, "timUpdatePreview"}}) {
        *timer = new QTimer(this);
        (*timer)->setObjectName(QLatin1String(name));
    }
    m_timUpdatePreview->setSingleShot(true);
    m_timUpdatePreview->setInterval(255);

    // The browse pane answers its keys, double click and close button through the browse
    // routines; the timers run their handlers from the end of start-up to unload.
    m_browse = std::make_unique<MainBrowse>(
        *m_grid, *m_preview, *m_browsePane,
        BrowseWindow{[this] { pnlGridPreviewContainer_Resize(); },
                     [this] { SetFocusToActiveView(); },
                     [this](const QString& caption) { setWindowTitle(caption); },
                     [](const QString& Text, const QString& Caption, const QString& Key) {
                         bool shown = false;
                         frmDataEntryTip::ShowTip(Text, Caption, Key, shown);
                     },
                     [this]() -> TarnTextbox::TarnText& { return *TXT(); }});
    auto browseSource = std::make_unique<BrowsePaneHost>();
    browseSource->SetBrowse(m_browse.get());
    m_browseSource = std::move(browseSource);
    connect(m_browsePane, &Galley::GalleyPane::DblClick, this, [this] {
        Reported("BrowsePane_DblClick", [this] {
            m_browse->DblClick();
            return true;
        });
    });
    connect(m_browsePane, &Galley::GalleyPane::CloseClicked, this, [this] {
        Reported("BrowsePane_CloseClicked", [this] {
            m_browse->HideBrowsePane();
            return true;
        });
    });
    m_timers = std::make_unique<MainTimers>(*m_timCMD, *m_timElapsedTime, *m_timUpdatePreview,
                                            *m_grid, *m_preview, *this);
    TheDispatchTable().SetCommand(QStringLiteral("Application"), QStringLiteral("IncrementalSeek"),
                                  [this](const CommandArguments& args) {
                                      m_browse->IncrementalSeek(args.value(0).toString(),
                                                                args.value(2).toBool());
                                  });
    TheDispatchTable().SetCommand(QStringLiteral("SearchMenu"), QStringLiteral("Browse"),
                                  [this](const CommandArguments&) {
                                      Application::SeekText().clear();
                                      m_browse->ShowBrowsePane();
                                  });

    for (QWidget* watched : {m_picTopToolbarHolder, m_pnlGridPreviewContainer, m_pnlDragBar})
        watched->installEventFilter(this);
    connect(m_revealCodes, &RevealCodesCtrl::CloseClicked, this, [this] {
        m_flags.RevealCodes = false;
        SavePreferences();
        pnlGridPreviewContainer_Resize();
    });
    connect(m_picReplace, &CodedTextPanel::RelayoutRequested, this,
            &frmMain::pnlGridPreviewContainer_Resize);
    // The band's close button also ends the search state that kept the band, before the
    // panel's own click handling lays the window out again.
    connect(m_picReplace->cmdClose(), &QPushButton::pressed, this,
            [this] { m_flags.SearchState = 0; });
    m_keyPreview = std::make_unique<KeyPreview>(*this);
    qApp->installEventFilter(m_keyPreview.get());

    m_viewHost = std::make_shared<MainViewHost>(*this);

    // The record source of the grid reads the "Grid" view and sets up its columns; those of
    // the panes both read the "Preview" view.
    m_grid->SetAllowEdit(true);
    // The indexer marks records in the grid, one or many, by keyboard and by mouse.
    m_grid->SetAllowRowSelect(true);
    m_grid->SetAllowMultiSelect(true);
    m_gridSource = std::make_unique<MainGridHost>(*m_grid, *m_indexSettings);
    m_grid->SetHost(m_gridSource.get());
    // Pasted records tell the pane and mark the index changed; refreshes honour the skip count.
    m_gridSource->SetTransferTargets(m_preview, m_toolbarEvents,
                                     [this] { m_indexSettings->IndexHasChanged = true; });
    // What the grid's row and cell handlers reach of the window.
    GridWindowHooks gridHooks;
    gridHooks.Pane = m_preview;
    gridHooks.RestartPaneFollow = [this] { m_timers->RestartUpdatePreview(); };
    gridHooks.CheckAttributeStatus = [this] { CheckAttributeStatus(); };
    gridHooks.RevealCodesShown = [this] { return m_flags.RevealCodes; };
    gridHooks.SetRevealCodesText = [this](const QString& Text) { SetRevealCodesText(Text); };
    m_gridSource->SetWindowHooks(std::move(gridHooks));
    // A resized grid evens out its columns when the index keeps them equal.
    connect(m_grid, &Ledger::Ledger::Resize, this,
            [this] { Application::AdjustColumnWidths(*m_grid, *m_indexSettings, false); });
    m_preview->SetHost(m_previewSource.get());
    m_browsePane->SetHost(m_browseSource.get());
    // Edit view: the pane's answers reach the window, and the pane's told events reach them.
    m_paneWindow = MakePaneWindow(*this, *m_indexSettings);
    m_previewSource->SetWindow(m_paneWindow.get());
    m_previewSource->ConnectSignals(*m_preview);
    // The heading commands record each new heading name in the auto-completion list.
    Services().AutoCompleteAdd = [](const QString& NewText, const QString& OldText) {
        App::AutoCompleteObj().Add(NewText, OldText);
    };
    // Data entry's maiden-name and automatic-entry checks of the row just finished.
    FillDataEntryServices();
    // The Tools menu's character map and spell check.
    ConnectAids(true);
    // Every click of a menu item, toolbar button or status panel runs its command.
    m_dispatch = std::make_unique<CommandDispatch>(
        m_grid, m_preview, [this] { m_toolbarEvents->SetRefreshSkipCount(0); });
    connect(m_toolbars, &platform::CommandBars::ToolClick, this,
            [this](const QString& toolName) { m_dispatch->ToolClick(toolName); });
    // The status bar's gauge, label display and what its panels read.
    StatusBar::SetControls(m_gauge, m_labelStatus, this);
    StatusBar::Sources sources;
    sources.Colors = m_colors.get();
    sources.Settings = m_indexSettings.get();
    sources.GridAppending = [this] { return m_grid->Appending(); };
    sources.PaneInitScrollbar = [this] { m_preview->InitScrollbar(); };
    // The label panel's updates recaption the Labels menu's label tools.
    sources.UpdateLabelNames = [] { TheLabelsMenu().UpdateLabelNames(); };
    StatusBar::SetSources(std::move(sources));
    // The views and tables that the routines outside the views reach: positioning and focus,
    // the configuration push, the grid's layout and the Index menu.
    Application::Views() = {this,
                            m_grid,
                            m_preview,
                            m_browsePane,
                            m_revealCodes,
                            m_picReplace,
                            m_indexSettings.get(),
                            m_fonts,
                            m_colors,
                            TXT()};
}

// ---- Start-up

void frmMain::Form_Load() {
    MainCommands& commands = TheMainCommands();
    // Steps 1 to 16 pass a failing step over.
    m_activated = false;
    m_request = {};
    MainSkipping([&] { CommandServer().DeleteCommandFiles(); });
    App::SetViewHost(m_viewHost);
    m_preview->SetMode(Galley::vmSlave);
    m_db = std::make_shared<TNP7DB>();
    // A step or group that a client left open is ended before its index closes.
    connect(m_db.get(), &TNP7DB::IndexClosing, this, [this] {
        if (m_quill) m_quill->CloseClientUndo();
    });
    App::DB() = m_db;
    m_db->SetSortingObj(m_preview->Engine().State().mSorting,
                        m_preview->Engine().State().mLocators);
    MainSkipping([] {
        Application::MyDocumentsFolder = Application::GetMyDocumentsFolder();
        Application::CommonDataFolder = Application::GetCommonDataFolder();
        Application::UserDataFolder = Application::GetUserDataFolder();
    });
    // The program title, which every message box that names no title of its own shows.
    platform::SetProgramTitle(QStringLiteral("Tarn Index Pro"));
    setWindowTitle(Application::MainWindowCaption());
    MainSkipping([] { Initializers::InitFileLocations(false); });
    if (!LoadPreferences()) {
        platform::MsgBox(QStringLiteral("Could not read program initialization values.\r\n"
                                        "Tarn Index will close."),
                         platform::vbOKOnly, QStringLiteral("Error"));
        m_loadFailed = true;
        return;
    }
    MainSkipping([&] { InstallAddins(TheAddins(), *m_toolbars); });
    MainSkipping([] { Initializers::InitFileLocations(true); });
    // The aid managers' template dialogs start in the Templates folder of the preferences.
    MainSkipping([] { App::SetTemplatesFolder(ProgramPreferences().TemplateFolder); });
    MainSkipping([&] { CopyOutputFormatPresets(); });

    // Steps 17 on are not guarded one by one; a failure is reported and the window still
    // shows, so the user can reach the index and the menus.
    try {
        if (commands.ApplyFontsAndColors)
            RunSlot(commands.ApplyFontsAndColors);
        else
            Application::ApplyFontsAndColors();
        Application::UpdateEditMenu();
        const bool pasteTextOnly = ProgramPreferences().PasteTextOnly;
        m_grid->SetPasteTextOnly(pasteTextOnly);
        m_preview->SetPasteTextOnly(pasteTextOnly);
        RunSlot(commands.InitCurrentViewMode);
        Application::LoadScreenFonts();
        RecentFiles::CreateRecentFilesMenu(*m_toolbars);
        QStringList names, openCommands, printCommands;
        FindDocumentApplications(names, openCommands, printCommands, ProgramPreferences());

        m_gauge->SetFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        m_toolbars->ToolByName(QStringLiteral("ctrGauge")).SetControl(m_gauge);
        platform::Tool& label = m_toolbars->ToolByName(QStringLiteral("ctrLabelStatus"));
        label.SetControl(m_labelStatus);
        label.SetVisible(true);
        label.SetCaption(QStringLiteral("Active Label: ") +
                         m_colors->LabelName(m_colors->ActiveLabelIndex()));
        Initializers::BuildStatusBar();
        RestoreWindowPlacement();
        m_toolbarEvents->SetPaneHolder(m_picTopToolbarHolder, nullptr);
        Application::UpdateAllMenus();
    } catch (const platform::Error& e) {
        Errors::ShowUnexpectedError(e, QStringLiteral("frmMain"), QStringLiteral("Form_Load"));
    }
    m_timers->Start();
}

Preferences::Targets frmMain::PreferenceTargets() {
    Preferences::Targets targets;
    targets.Toolbars = m_toolbars;
    targets.Colors = m_colors.get();
    targets.Fonts = m_fonts.get();
    targets.AddinsObject = &TheAddins();
    targets.UserDataFolder = Application::UserDataFolder;
    return targets;
}

bool frmMain::LoadPreferences() {
    Preferences::Targets targets = PreferenceTargets();
    targets.SetSmartQuotes = [this](bool on) {
        m_preview->SetSmartQuotes(on);
        m_browsePane->SetSmartQuotes(on);
    };
    return Preferences::LoadPreferences(targets);
}

void frmMain::SavePreferences() {
    Preferences::SavePreferences(PreferenceTargets());
}

// The user's copy of the output-format presets comes from the shared data when the per-user
// data folder has none; an existing copy is never replaced.
void frmMain::CopyOutputFormatPresets() {
    const QDir userData(Application::UserDataFolder);
    const QStringList present =
        userData.entryList({kOutputFormats}, QDir::Files | QDir::Hidden | QDir::System);
    if (!present.isEmpty()) return;
    platform::MakeTarnUserDataFolder();
    QFile::copy(QDir(Application::CommonDataFolder).filePath(kOutputFormats),
                userData.filePath(kOutputFormats));
}

void frmMain::RestoreWindowPlacement() {
    const ProgramSettings& s = ProgramPreferences();
    if (s.WindowWidth > 0 && s.WindowHeight > 0)
        setGeometry(Pixels(s.WindowLeft), Pixels(s.WindowTop), Pixels(s.WindowWidth),
                    Pixels(s.WindowHeight));
    if (s.WindowState == 2)
        setWindowState(Qt::WindowMaximized);
    else if (s.WindowState == 1)
        setWindowState(Qt::WindowMinimized);
}

// A minimised window keeps the stored state and place; a maximised one keeps the last normal
// place.
void frmMain::StoreWindowPlacement() {
    if (isMinimized()) return;
    ProgramSettings& s = ProgramPreferences();
    s.WindowState = isMaximized() ? 2 : 0;
    if (s.WindowState != 0) return;
    const QRect place = geometry();
    s.WindowTop = MainTwips(place.top());
    s.WindowLeft = MainTwips(place.left());
    s.WindowWidth = MainTwips(place.width());
    s.WindowHeight = MainTwips(place.height());
}

// ---- Activation

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_unloaded)
        QueueActivation();
}

// Some window systems never activate a window that is shown (offscreen, a window manager
// without focus stealing); the first activation then runs once the window is shown.
void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_firstActivationDone) QueueActivation();
}

void frmMain::QueueActivation() {
    QTimer::singleShot(0, this, [this] {
        Reported("Form_Activate", [this] {
            Form_Activate();
            return true;
        });
    });
}

void frmMain::Form_Activate() {
    if (m_unloaded || m_loadFailed) return;
    if (!m_firstActivationDone) {
        m_firstActivationDone = true;
        if (!m_arguments.isEmpty() && !m_arguments.join(QString()).isEmpty()) {
            m_request = ParseCommandLine(m_arguments);
        } else if (ProgramPreferences().AutoLoadLastIndex &&
                   !TheRecentFileList().RecentFile(1).isEmpty()) {
            const QString last = TheRecentFileList().RecentFile(1);
            if (QFileInfo::exists(last)) {
                m_request.FileToOpen = last;
            } else {
                platform::MsgBox(
                    QStringLiteral("Tarn Index tried to automatically load the file: '") + last +
                        QStringLiteral("', but it does not exist. You may have renamed or "
                                       "deleted this file since the last time you opened "
                                       "Tarn Index."),
                    platform::vbInformation, QStringLiteral("Notice"));
                RecentFiles::RemoveMissingFiles(*m_toolbars);
            }
        }
    }
    if (!m_activated) {
        m_activated = true;
        if (ProgramPreferences().ShowTips) {
            frmTips tips(ProgramPreferences(), {}, this);
            platform::ShowModal(tips);
        }
        ResizeToobarHolder();
    }
    if (!m_request.FileToOpen.isEmpty()) OpenIndex(std::exchange(m_request.FileToOpen, {}));
    if (std::exchange(m_request.CreateNewIndex, false))
        RunSlot(TheMainCommands().NewIndex, QString(), QString());
    SetFocusToActiveView();
}

void frmMain::OpenIndex(const QString& Path) {
    if (Application::IsBusy()) return;
    // Keys typed while the index opens reach their controls untouched.
    KeyboardHandlerObj().SetIgnoreAll(true);
    const struct KeysFollowIndex {
        frmMain& window;
        ~KeysFollowIndex() {
            KeyboardHandlerObj().SetIndexIsOpen(window.m_db->IsOpen());
            KeyboardHandlerObj().SetIgnoreAll(false);
        }
    } keys{*this};
    if (const auto& open = TheMainCommands().OpenFile) {
        open(Path);
    } else {
        if (m_db->IsOpen()) CloseIndex();
        qint32 error = 0;
        if (!m_db->OpenDB(Path, TXT(), error)) {
            platform::MsgBox(QStringLiteral("The index '%1' could not be opened (error %2).")
                                 .arg(QDir::toNativeSeparators(Path))
                                 .arg(error),
                             platform::vbExclamation);
            return;
        }
        // The index's own configuration, the grid's layout with it; the pane beside the grid
        // takes the index's section groups, and with them the sorting object that keys records.
        MainSkipping([&] {
            PaneSectionGroups groups(m_preview->Engine());
            IndexV7Config(groups, m_db.get())
                .GetIndexConfiguration(*m_db->DatabaseObject(), *m_indexSettings);
        });
        // The index's auto-completion list, which the grid and the pane complete from as the
        // indexer types.
        MainSkipping([&] {
            AutoComplete& completion = App::AutoCompleteObj();
            bool rebuild = false;
            completion.Initialize(Path, rebuild);
            completion.SetIgnoreCase(m_indexSettings->AutoCompleteIgnoreCase);
            completion.SetRemoveTrailingParens(m_indexSettings->AutoCompleteRemoveTrailingParens);
        });
        ShowIndexInViews();
        setWindowTitle(Application::MainWindowCaption());
    }
    ResizeToobarHolder();
}

void frmMain::CloseIndex() {
    // No client command runs into an index that is closing, and the browse pane closes with it.
    const Application::CommandPollPause closing(Application::CommandPollPause::Kept);
    m_browse->HideBrowsePane();
    if (const auto& close = TheMainCommands().CloseFile) {
        close();
    } else {
        m_preview->SetDataReady(false);
        m_browsePane->SetDataReady(false);
        // The grid's layout travels with the index's configuration.
        MainSkipping([&] {
            Application::SaveGridLayout(*m_grid, *m_indexSettings);
            PaneSectionGroups groups(m_preview->Engine());
            Application::SaveIndexConfiguration(groups, *m_indexSettings);
        });
        // The closed index's section groups go with it.
        m_preview->Engine().SecGroupsClear();
        MainSkipping([] { App::AutoCompleteObj().CloseDataSource(); });
        m_db->CloseDB();
        m_grid->InitFromUserDB();
        setWindowTitle(Application::MainWindowCaption());
    }
    KeyboardHandlerObj().SetIndexIsOpen(m_db->IsOpen());
    ResizeToobarHolder();
}

// The views read the open index through their record sources, with the index's settings and the
// program's fonts and colours.
void frmMain::ShowIndexInViews() {
    IndexSettings& settings = *m_indexSettings;
    // The index's settings, fonts and colours go to the panes and the grid as after any
    // change of the index's options.
    Initializers::ApplyConfigToViews();
    for (Galley::GalleyPane* pane : {m_preview, m_browsePane}) {
        pane->SetEnabled(true);
        pane->SetDataReady(true);
    }
    ResizeToobarHolder();
    m_grid->InitFromUserDB();
    MainSkipping([&] { Application::ApplyGridLayout(*m_grid, settings); });
    m_preview->Initialize();
    Application::UpdateStatusBar();
}

void frmMain::SetFocusToActiveView() {
    Application::SetFocusToActiveView();
}

// ---- Shut-down

void frmMain::Quit() {
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A long operation works in the open index: closing now would take it away underneath.
    if (Application::IsBusy()) {
        event->ignore();
        return;
    }
    if (!m_unloaded) Form_Unload();
    event->accept();
}

void frmMain::Form_Unload() {
    m_unloaded = true;
    qApp->removeEventFilter(m_keyPreview.get());
    // No timer may fire into a window that is closing, and the row being typed in the grid and
    // the heading being edited in the pane are saved before anything closes or hides them.
    for (QTimer* timer : {m_timCMD, m_timElapsedTime, m_timUpdatePreview})
        timer->stop();
    m_timers->Unload();
    if (m_quill) m_quill->Unload();
    MainSkipping([&] { m_browse->HideBrowsePane(); });
    // The browse commands the window served end with it.
    TheDispatchTable().SetCommand(QStringLiteral("Application"), QStringLiteral("IncrementalSeek"),
                                  {});
    TheDispatchTable().SetCommand(QStringLiteral("SearchMenu"), QStringLiteral("Browse"), {});
    ConnectAids(false);
    if (m_db && m_db->IsOpen()) {
        MainSkipping([&] { m_grid->CommitAll(); });
        MainSkipping([&] {
            bool canceled = false;
            m_preview->CheckForChanges(canceled);
        });
    }
    Application::Browse() = {};
    m_browsePane->hide();
    m_preview->hide();
    if (m_db && m_db->IsOpen()) MainSkipping([&] { CloseIndex(); });
    DisconnectFileMenu();
    StoreWindowPlacement();
    if (!m_loadFailed) MainSkipping([&] { SavePreferences(); });
    App::SetViewHost(nullptr);
    Application::Views() = {};
    StatusBar::SetControls(nullptr, nullptr, nullptr);
    StatusBar::SetSources({});
    m_grid->SetHost(nullptr);
    m_preview->SetHost(nullptr);
    m_browsePane->SetHost(nullptr);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// ---- Services for the other parts

void frmMain::CheckAttributeStatus() {
    const struct {
        const char* tool;
        Ledger::eSelStates (Ledger::Ledger::*state)() const;
    } buttons[] = {{"miBold", &Ledger::Ledger::SelBold},
                   {"miItalic", &Ledger::Ledger::SelItalic},
                   {"miUnderline", &Ledger::Ledger::SelUnderline},
                   {"miStrikethru", &Ledger::Ledger::SelStrikeOut}};
    for (const auto& button : buttons) {
        MainSkipping([&] {
            const bool pressed = (m_grid->*button.state)() != Ledger::ssOff;
            m_toolbars->ToolByName(QLatin1String(button.tool)).SetChecked(pressed);
        });
    }
}

void frmMain::SetMenuIsOpen(bool value) {
    m_toolbarEvents->SetMenuIsOpen(value);
}

bool frmMain::MenuIsOpen() const {
    return m_toolbarEvents->MenuIsOpen();
}

void frmMain::HideShowGridAndGalley(bool Visible) {
    m_pnlGridPreviewContainer->setVisible(Visible);
    if (!Visible)
        m_pnlDragBar->hide();
    else if (m_grid->isVisibleTo(m_pnlGridPreviewContainer))
        m_pnlDragBar->show();
}

void frmMain::ResizeToobarHolder() {
    picTopToolbarHolder_Resize();
}

void frmMain::SetRevealCodesText(const QString& Text) {
    m_revealCodes->SetText(Text);
}

const std::shared_ptr<TarnTextbox::TarnText>& frmMain::PRT() {
    if (!m_prt) m_prt = std::make_shared<TarnTextbox::TarnText>();
    return m_prt;
}

const std::shared_ptr<TarnTextbox::TarnText>& frmMain::TXT() {
    if (!m_txt) m_txt = std::make_shared<TarnTextbox::TarnText>();
    return m_txt;
}

QString frmMain::ExpandLocatorPageRanges(const QString& Text, bool& Invalid) {
    Invalid = false;
    if (Text.size() >= 4 && Text.left(4).toLower() == QLatin1String("see ")) return Text;
    if (!Text.contains(QLatin1Char('-'))) return Text;
    const ParsedLocator parsed = ParseLocatorWithRanges(*m_preview, Text);
    Invalid = !parsed.RangeValid;
    return Invalid || parsed.CrossReference ? Text : parsed.Formed;
}

void frmMain::KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == platform::vbKeyF1 && Shift == 0) {
        KeyCode = 0;
        HelpMenu().Contents();
    }
    RunSlot(TheMainCommands().KeyDown, KeyCode, Shift);
}

void frmMain::KeyPress(int& KeyAscii) {
    RunSlot(TheMainCommands().KeyPress, KeyAscii);
}

void frmMain::KeyUp(int& KeyCode, int Shift) {
    RunSlot(TheMainCommands().KeyUp, KeyCode, Shift);
}

// The window sees every key typed in its controls before the control does; a key the handler
// clears goes no further.
bool frmMain::PreviewKeyEvent(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget != QApplication::focusWidget() || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int shift = platform::ShiftMaskFromModifiers(key->modifiers());
    int code = platform::VirtualKeyFromQtKey(key->key(), key->modifiers());
    if (code == 0) return false;
    if (event->type() == QEvent::KeyRelease) {
        KeyUp(code, shift);
        return code == 0;
    }
    KeyDown(code, shift);
    if (code == 0) return true;
    if (const QString text = platform::TypedCharacters(key->text()); !text.isEmpty()) {
        const int typed = text.at(0).unicode();
        int ascii = typed;
        KeyPress(ascii);
        // A cleared character is kept from the control; a control character (Enter, Escape)
        // stays a key the control acts on, as its key-down is not cleared.
        if (ascii == 0 && typed >= 32) return true;
    }
    return false;
}

// ---- Layout

void frmMain::picTopToolbarHolder_Resize() {
    if (!(m_db && m_db->IsOpen())) {
        m_pnlGridPreviewContainer->hide();
        return;
    }
    const QRect inner = m_picTopToolbarHolder->contentsRect();
    const QRect target(0, 0, inner.width(), inner.height());
    const bool sameSize = m_pnlGridPreviewContainer->geometry() == target;
    m_pnlGridPreviewContainer->setGeometry(target);
    m_pnlGridPreviewContainer->show();
    // An unchanged size raises no resize event, yet the bands may have changed.
    if (sameSize) pnlGridPreviewContainer_Resize();
}

void frmMain::pnlGridPreviewContainer_Resize() {
    const ProgramSettings& s = ProgramPreferences();
    MainLayout::Inputs in;
    in.Ready = m_activated && App::PreviewRS() && m_db && m_db->IsOpen();
    in.Width = m_picTopToolbarHolder->contentsRect().width();
    in.Height = m_picTopToolbarHolder->contentsRect().height();
    in.PreviewOnLeft = s.PreviewOnLeft;
    in.PreviewSize2 = s.PreviewSize2;
    in.PreviewSize = s.PreviewSize;
    in.FoundTextShown = m_picReplace->CloseIsVisible() || m_flags.SearchState != 0;
    // The band never stays without a way to close it: with the find dialog off the screen, a
    // band kept by the search state shows its close button (which lays the window out again).
    const frmFind* finder = FindDialogIfMade();
    if (in.FoundTextShown && !m_picReplace->CloseIsVisible() && !(finder && finder->isVisible())) {
        m_picReplace->SetShowCloseButton(true);
        return;
    }
    if (in.FoundTextShown) in.FoundTextHeight = m_picReplace->QueryCtrlHeight(in.Width);
    in.RevealCodes = m_flags.RevealCodes;
    if (in.RevealCodes) in.RevealCodesHeight = m_revealCodes->QueryCtrlHeight(in.Width);
    in.DataEntryView = m_preview->Mode() == Galley::vmSlave;
    in.BrowsePaneOpen = Application::Browse().ShowBrowsePane;
    in.CrossRefTargetShown = Application::Browse().ShowCrossReferenceTarget;
    in.EditInPlace = m_preview->EditInPlace();
    in.EditorHeight = m_preview->EditorHeight();
    const std::optional<MainLayout::Result> layout = MainLayout::Arrange(in);
    if (!layout) return;

    // The panel is not hidden while its children move: hiding it would take the focus from the
    // grid or the pane; it only stops painting until they are in place.
    m_pnlGridPreviewContainer->setUpdatesEnabled(false);
    m_picReplace->setGeometry(layout->FoundText);
    m_picReplace->setVisible(layout->FoundTextVisible);
    m_revealCodes->setGeometry(layout->RevealCodes);
    m_revealCodes->setVisible(layout->RevealCodesVisible);
    if (layout->SplitterVisible) {
        m_pnlDragBar->setGeometry(layout->Splitter);
        m_pnlDragBar->setCursor(layout->SplitterHorizontalDrag ? Qt::SizeHorCursor
                                                               : Qt::SizeVerCursor);
        m_pnlDragBar->show();
        m_pnlDragBar->raise();
    } else {
        m_pnlDragBar->hide();
    }
    if (layout->GridVisible) m_grid->setGeometry(layout->Grid);
    m_grid->setVisible(layout->GridVisible);
    m_preview->setGeometry(layout->Pane);
    m_preview->show();
    if (layout->BrowsePaneVisible) {
        m_preview->SetColumnWidth(*layout->PaneColumnWidth);
        m_preview->RedrawGalley(true, false);
        m_browsePane->setGeometry(layout->BrowsePane);
        m_browsePane->show();
    } else {
        m_browsePane->hide();
    }
    m_pnlGridPreviewContainer->setUpdatesEnabled(true);
}

void frmMain::pnlDragBar_MouseMove(Qt::MouseButtons Buttons, int X, int Y) {
    if (!(Buttons & Qt::LeftButton)) return;
    const QRect bar = m_pnlDragBar->geometry();
    if (ProgramPreferences().PreviewOnLeft)
        m_pnlDragBar->move(MainLayout::DraggedStart(bar.left(), bar.width(), X), bar.top());
    else
        m_pnlDragBar->move(bar.left(), MainLayout::DraggedStart(bar.top(), bar.height(), Y));
}

void frmMain::pnlDragBar_MouseUp(Qt::MouseButton Button) {
    if (Button != Qt::LeftButton) return;
    ProgramSettings& s = ProgramPreferences();
    const QRect bar = m_pnlDragBar->geometry();
    const QSize panel = m_pnlGridPreviewContainer->size();
    if (s.PreviewOnLeft)
        s.PreviewSize2 = MainLayout::ReleasedPercent(true, bar.left(), bar.width(), panel.width());
    else
        s.PreviewSize = MainLayout::ReleasedPercent(false, bar.top(), bar.height(), panel.height());
    pnlGridPreviewContainer_Resize();
    SetFocusToActiveView();
}

void frmMain::PaintSplitter(QWidget* bar) {
    QPainter painter(bar);
    platform::PainterTarget target(painter);
    DrawGrey3DFrame(target, CoordinateUnit::Pixels, true,
                    platform::GetSysColor(platform::vbButtonFace & 0xFF));
    const int cx = bar->width() / 2;
    const int cy = bar->height() / 2;
    const bool sideBySide = ProgramPreferences().PreviewOnLeft;
    for (const int offset : {-16, -8, 0, 8, 16})
        Application::DrawSplitterGrip(target, sideBySide ? cx : cx + offset,
                                      sideBySide ? cy + offset : cy, false);
}

void frmMain::PaintContainer(QWidget* panel) {
    QPainter painter(panel);
    platform::PainterTarget target(painter);
    Application::DrawThin3DBorder(target, 0, 0, panel->width() - 1, panel->height() - 1, 0);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (Reported("ChildEvent", [&] { return ChildEvent(watched, event); })) return true;
    return QMainWindow::eventFilter(watched, event);
}

// The events of the client area, the panel and the splitter; true when one is used up.
bool frmMain::ChildEvent(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_picTopToolbarHolder) picTopToolbarHolder_Resize();
        if (watched == m_pnlGridPreviewContainer) pnlGridPreviewContainer_Resize();
        break;
    case QEvent::Paint:
        if (watched == m_pnlDragBar) {
            PaintSplitter(m_pnlDragBar);
            return true;
        }
        if (watched == m_pnlGridPreviewContainer) {
            PaintContainer(m_pnlGridPreviewContainer);
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == m_pnlDragBar) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pnlDragBar_MouseMove(mouse->buttons(), int(mouse->position().x()),
                                 int(mouse->position().y()));
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // The right button on the client area brings the toolbar menu's checks up to date.
        if (watched == m_picTopToolbarHolder &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            Application::SyncToolbarMenuItems();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_pnlDragBar) {
            pnlDragBar_MouseUp(static_cast<QMouseEvent*>(event)->button());
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// ---- The find and replace dialog

Quill_10& frmMain::CommandServer() {
    if (!m_quill) {
        m_quill = std::make_unique<Quill_10>();
        m_timers->SetCommandServer(m_quill.get());
    }
    return *m_quill;
}

frmFind& frmMain::FindDialog() {
    if (!m_findDialog) {
        m_findDialog = std::make_unique<frmFind>(*this);
        // The Search menu's saved-search entries follow a save, and the dialog's Cancel stops
        // a running search.
        connect(m_findDialog.get(), &frmFind::SavedSearchesChanged, this,
                [] { TheSearchMenu().UpdateSavedSearchesToolbar(true); });
        Application::SetSearchCancelControl(m_findDialog->cmdClose());
    }
    return *m_findDialog;
}

frmFind* frmMain::FindDialogIfMade() const {
    return m_findDialog.get();
}

void frmMain::HideBrowsePane() {
    m_browse->HideBrowsePane();
}

} // namespace TarnIndex
