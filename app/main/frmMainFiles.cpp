// The main window as the File menu's opening, closing and backup drive it.
#include "app/aids/ui/AidToolbars.h"
#include "app/commands/ui/KeyboardHandler.h"
#include "app/commands/ui/ConfigPush.h"
#include "app/commands/ui/GridLayout.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/files/OwnFileTypes.h"
#include "app/files/ui/Export.h"
#include "app/files/ui/FileManagementMenu.h"
#include "app/files/ui/FileMenu.h"
#include "app/files/ui/Import.h"
#include "app/files/ui/IndexTemplate.h"
#include "app/files/ui/IndexWindowHost.h"
#include "app/files/ui/MergeCommand.h"
#include "app/files/ui/V6IndexConversion.h"
#include "app/files/ui/frmImport.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ToolbarBands.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/BrowsePane.h"
#include "app/main/CommandDispatch.h"
#include "app/main/MainCommands.h"
#include "app/main/Quill10.h"
#include "app/main/frmMain.h"
#include "app/search/ui/SearchMenu.h"
#include "app/search/ui/ViewMenu.h"
#include "app/search/ui/frmLabelSelector.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/system/WaitCursor.h"

#include <QCoreApplication>
#include <optional>

namespace TarnIndex {

class frmMain::MainIndexWindow : public IndexWindowHost {
public:
    explicit MainIndexWindow(frmMain& window) : m_w(window), m_groups(window.m_preview->Engine()) {}

    IndexSettings& Settings() override { return *m_w.m_indexSettings; }
    IndexViewHost& SectionGroups() override { return m_groups; }
    std::shared_ptr<TarnTextbox::TarnText> TextConverter() override { return m_w.TXT(); }

    void SetBusy(bool Busy) override {
        if (!Busy)
            m_busy.reset();
        else if (!m_busy)
            m_busy.emplace();
    }
    void SetKeyCommands(bool On, bool IndexOpen) override {
        KeyboardHandlerObj().SetIgnoreAll(!On);
        KeyboardHandlerObj().SetIndexIsOpen(IndexOpen);
    }
    void SetPreviewEnabled(bool Enabled) override { m_w.m_preview->SetEnabled(Enabled); }
    qint32 PaneMode() const override { return m_w.m_preview->Mode(); }
    void ToggleEditView() override { TheViewMenu().ToggleEditView(); }
    void HideShowGridAndGalley(bool Show) override { m_w.HideShowGridAndGalley(Show); }
    void LetEventsRun() override { QCoreApplication::processEvents(); }
    void LayOutPanes() override { m_w.pnlGridPreviewContainer_Resize(); }

    void PrepareViews() override {
        m_w.m_pnlGridPreviewContainer->setVisible(true);
        m_w.m_preview->Clear();
        m_w.m_grid->InitFromUserDB();
        Initializers::ApplyConfigToViews();
        m_w.m_grid->SetEnabled(true);
        Application::ApplyGridLayout(*m_w.m_grid, Settings());
        Initializers::UpdateGridColumnMenu(*m_w.m_grid);
        m_w.ResizeToobarHolder();
        m_w.m_preview->SetEnabled(true);
        const bool absolute = ProgramPreferences().AbsolutePositioning;
        if (m_w.m_grid->AbsPositioning() != absolute) {
            m_w.m_grid->SetAbsPositioning(absolute);
            m_w.m_preview->SetAbsPositioning(absolute);
        }
    }
    void BuildIndexToolbars() override {
        Initializers::BuildStandardToolbar();
        Initializers::BuildAcronymToolbar();
        Initializers::BuildMacroToolbar();
        Initializers::BuildQuickAccessToolbar();
        Application::EnableToolbarBand(QStringLiteral("tbQuickAccess"), false);
        Initializers::UpdateViewModeMenu(*m_w.m_grid, Settings());
        TheSearchMenu().UpdateSavedSearchesToolbar(true);
    }
    void ShowLabelSelector() override { TarnIndex::ShowLabelSelector(&m_w); }
    void ShowStartView(bool DataEntryView) override {
        m_w.m_preview->SetMode(DataEntryView ? Galley::vmSlave : Galley::vmMaster);
        for (Galley::GalleyPane* pane : {m_w.m_preview, m_w.m_browsePane}) {
            pane->SetEnabled(true);
            pane->SetDataReady(true);
        }
        m_w.m_preview->Initialize();
        if (DataEntryView)
            m_w.m_grid->FirstRow(true);
        else
            m_w.m_preview->MoveToFirst();
        m_w.pnlGridPreviewContainer_Resize();
        m_w.HideShowGridAndGalley(true);
    }
    void SetDataReady(bool Ready) override {
        m_w.m_preview->SetDataReady(Ready);
        m_w.m_browsePane->SetDataReady(Ready);
    }
    void SetFocusToActiveView() override { m_w.SetFocusToActiveView(); }
    // Loading another file's options.
    void ApplyGridLayout() override {
        Application::ApplyGridLayout(*m_w.m_grid, Settings());
        Initializers::UpdateGridColumnMenu(*m_w.m_grid);
    }
    void ApplySettingsToViews() override {
        m_w.ResizeToobarHolder();
        Application::UpdateFilteredPanel();
        Initializers::ApplyConfigToViews();
    }
    void UpdateCaption() override { m_w.setWindowTitle(Application::MainWindowCaption()); }
    void UpdateStatusBar() override { Application::UpdateStatusBar(); }
    void ResetStatusBar() override { Application::ResetStatusBar(); }

    void HideBrowsePane() override { m_w.m_browse->HideBrowsePane(); }
    void CommitPendingEdits() override { Application::CommitPendingEdits(); }
    void SaveGridLayout() override { Application::SaveGridLayout(*m_w.m_grid, Settings()); }
    void HideLabelSelector() override { UnloadLabelSelector(); }
    void ClearViews() override {
        Galley::GalleyPane& pane = *m_w.m_preview;
        pane.SetMode(Galley::vmMaster);
        pane.SetDataReady(false);
        m_w.m_browsePane->SetDataReady(false);
        pane.Reset();
        pane.SetEnabled(false);
        m_w.m_grid->InitFromUserDB();
        Application::UpdateStatusPanels();
        for (const char* band : {"tbAcronyms", "tbMacros", "tbSavedSearches"})
            Application::ResetToolbarBand(QLatin1String(band));
        Application::EnableToolbarBand(QStringLiteral("tbQuickAccess"), true);
        m_w.SetRevealCodesText({});
        m_w.m_pnlGridPreviewContainer->hide();
        pane.Engine().SecGroupsClear();
        m_w.ResizeToobarHolder();
    }

private:
    frmMain& m_w;
    PaneSectionGroups m_groups;
    std::optional<platform::WaitCursor> m_busy;
};

void frmMain::ConnectFileMenu() {
    m_indexWindow = std::make_shared<MainIndexWindow>(*this);
    m_fileMenu = std::make_shared<FileMenu>(*m_indexWindow, m_db);
    MainCommands& commands = TheMainCommands();
    commands.OpenFile = [this](const QString& Path) { m_fileMenu->OpenFile(Path); };
    commands.CloseFile = [this] { m_fileMenu->CloseFile(); };
    commands.NewIndex = [this](const QString& FileName, const QString& Title) {
        m_fileMenu->NewFile(Title, FileName);
    };
    DispatchTable& table = TheDispatchTable();
    const auto command = [&table](const char* method, CommandSlot slot) {
        table.SetCommand(QStringLiteral("FileMenu"), QLatin1String(method), std::move(slot));
    };
    command("OpenFile",
            [this](const CommandArguments& args) { OpenIndex(args.value(0).toString()); });
    command("CloseFile", [this](const CommandArguments&) { CloseIndex(); });
    command("NewFile", [this](const CommandArguments& args) {
        m_fileMenu->NewFile(args.value(0).toString(), args.value(1).toString());
    });
    command("LastFile", [this](const CommandArguments& args) {
        m_fileMenu->LastFile(qint16(args.value(0).toInt()));
    });
    command("Backup",
            [this](const CommandArguments& args) { m_fileMenu->Backup(args.value(0).toString()); });
    command("ExitProgram", [this](const CommandArguments&) { Quit(); });
    SetQuillBackup([this](const QString& Path) { return m_fileMenu->Backup(Path); });
    // Save As, compacting and printing; repairing, restoring, deleting and renaming files.
    command("SaveAs", [this](const CommandArguments&) { m_fileMenu->SaveAs(); });
    command("Compact", [this](const CommandArguments& args) {
        m_fileMenu->Compact(args.value(0).toString());
    });
    command("PrintDraft", [this](const CommandArguments&) { m_fileMenu->PrintDraft(); });
    // Choosing the printer the program prints on.
    command("PrintSetup", [this](const CommandArguments&) { m_fileMenu->PrintSetup(); });
    m_fileManagement = std::make_shared<FileManagementMenu>(*m_indexWindow, m_db, *m_fileMenu);
    m_fileMenu->RepairIndex = [this](const QString& Path) { m_fileManagement->RepairIndex(Path); };
    const auto management = [&table](const char* method, CommandSlot slot) {
        table.SetCommand(QStringLiteral("FileManagementMenu"), QLatin1String(method),
                         std::move(slot));
    };
    management("Repair", [this](const CommandArguments&) { m_fileManagement->Repair(); });
    management("Restore", [this](const CommandArguments&) { m_fileManagement->Restore(); });
    management("Delete", [this](const CommandArguments&) { m_fileManagement->Delete(); });
    management("Rename", [this](const CommandArguments&) { m_fileManagement->Rename(); });
    Application::SetMenuRefresh(Application::MenuClass::FileMenu,
                                [this] { m_fileMenu->UpdateMenus(); });
    m_fileMenu->UpdateMenus();

    // A version-6 index is converted into a new index file before it opens.
    m_fileMenu->ConvertV6Index = [this](QString& FileName, bool HasV60d) {
        return ConvertV6Index(*m_indexWindow, *m_db, m_fileMenu->OpenJet, FileName, HasV60d,
                              AskKeepDeletedRecords);
    };

    // Loading the options of another index or template into the open one.
    commands.LoadIndexOptions = [this](const QString& Path, bool LoadAllLists, bool Exclusive) {
        Import importer(*m_indexWindow, m_db);
        importer.OpenJet = m_fileMenu->OpenJet;
        return importer.LoadIndexOptions(Path, LoadAllLists, Exclusive);
    };

    // Merging other index files into the open one.
    table.SetCommand(QStringLiteral("FileManagementMenu"), QStringLiteral("Merge"),
                     [this](const CommandArguments&) { MergeIndexFiles(*m_indexWindow); });

    // Saving the open index's options and aid lists as a template.
    table.SetCommand(
        QStringLiteral("OptionsMenu"), QStringLiteral("ExportIndexOptions"),
        [this](const CommandArguments&) { ExportIndexOptions(*m_indexWindow, *m_db); });

    // Importing the records of another format, into the open index or a new one.
    m_import = std::make_shared<Import>(*m_indexWindow, m_db, m_fileMenu.get());
    command("Import", [this](const CommandArguments&) { m_import->ImportIndex(); });

    // Delimited text is mapped in the field-mapping dialog.
    Import::SetFieldMappingDialog([](DelimitedImportSettings& Settings) {
        return ShowFieldMapping(Settings.Path, Settings);
    });
    // Exporting the records of the grid's view into another format.
    command("Export", [this](const CommandArguments&) { Export(*m_indexWindow).Index(); });
}

void frmMain::DisconnectFileMenu() {
    if (!m_fileMenu) return;
    MainCommands& commands = TheMainCommands();
    commands.OpenFile = {};
    commands.CloseFile = {};
    commands.NewIndex = {};
    for (const char* method :
         {"OpenFile", "CloseFile", "NewFile", "LastFile", "Backup", "ExitProgram"})
        TheDispatchTable().SetCommand(QStringLiteral("FileMenu"), QLatin1String(method), {});
    for (const char* method : {"SaveAs", "Compact", "PrintDraft", "PrintSetup"})
        TheDispatchTable().SetCommand(QStringLiteral("FileMenu"), QLatin1String(method), {});
    for (const char* method : {"Repair", "Restore", "Delete", "Rename"})
        TheDispatchTable().SetCommand(QStringLiteral("FileManagementMenu"), QLatin1String(method),
                                      {});
    m_fileMenu->RepairIndex = {};
    SetQuillBackup({});
    Application::SetMenuRefresh(Application::MenuClass::FileMenu, {});

    // Loading the options of another index or template into the open one.
    commands.LoadIndexOptions = {};

    // Merging other index files into the open one.
    TheDispatchTable().SetCommand(QStringLiteral("FileManagementMenu"), QStringLiteral("Merge"),
                                  {});

    // Saving the open index's options and aid lists as a template.
    TheDispatchTable().SetCommand(QStringLiteral("OptionsMenu"),
                                  QStringLiteral("ExportIndexOptions"), {});

    // Importing the records of another format, into the open index or a new one.
    TheDispatchTable().SetCommand(QStringLiteral("FileMenu"), QStringLiteral("Import"), {});
    // Exporting the records of the grid's view into another format.
    TheDispatchTable().SetCommand(QStringLiteral("FileMenu"), QStringLiteral("Export"), {});
}

QString frmMain::PrintFileRefusal(const QString& Path) {
    const QString index = m_db && m_db->IsOpen() ? m_db->FullPath() : QString();
    return TarnIndex::PrintFileRefusal(Path, index);
}

} // namespace TarnIndex
