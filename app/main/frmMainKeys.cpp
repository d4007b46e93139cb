// The keyboard handler's view of the main window: its grid, its formatted-index pane, the aids
// on their edit boxes and the commands its keys run.
#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/CommandServices.h"
#include "app/commands/ui/EditMenuState.h"
#include "app/commands/ui/KeyboardHandler.h"
#include "app/commands/ui/PageSteppingGrid.h"
#include "app/commands/ui/TypingAids.h"
#include "app/commands/ui/GridLayout.h"
#include "app/config/IndexSettings.h"
#include "app/data/TNP7DB.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/SeekSameLocator.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/BrowsePane.h"
#include "app/main/CommandDispatch.h"
#include "app/main/GridRows.h"
#include "app/main/MainCommands.h"
#include "app/main/frmMain.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"

#include <QApplication>

namespace TarnIndex {

namespace {

constexpr int kMainKeysPageField = 12;

// A widget or one of its children has the focus: it then receives the key as Qt delivers it.
bool focusWithin(const QWidget* widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

} // namespace

class frmMain::MainKeyTargets : public KeyTargets {
public:
    explicit MainKeyTargets(frmMain& window) : m_w(window) {}

    int ViewMode() const override { return int(m_w.m_preview->Mode()); }
    bool DatabaseOpen() const override { return m_w.m_db && m_w.m_db->IsOpen(); }
    int ActiveGridNumber() const override { return Application::ActiveGrid(); }
    bool SeekRunning() const override { return !Application::SeekText().isEmpty(); }

    // The pane takes a key itself while it has the focus; only a key typed elsewhere is handed
    // to it, so that it never sees one key twice.
    void PaneKeyDown(int& KeyCode, int& Shift) override {
        if (focusWithin(pane())) return;
        qint16 code = qint16(KeyCode), shift = qint16(Shift);
        pane()->KeyDown(code, shift);
        KeyCode = code;
    }
    void PaneKeyUp(int& KeyCode, int& Shift) override {
        if (focusWithin(pane())) return;
        qint16 code = qint16(KeyCode), shift = qint16(Shift);
        pane()->KeyUp(code, shift);
        KeyCode = code;
    }
    void PaneKeyPress(int& KeyAscii) override {
        if (focusWithin(pane())) return;
        qint16 ascii = qint16(KeyAscii);
        pane()->KeyPress(ascii);
        KeyAscii = ascii;
    }
    bool PaneEditing() const override { return pane()->Editing(); }
    bool PaneEditInPlace() const override { return pane()->EditInPlace(); }
    int PaneLevel() const override { return pane()->Level(); }
    TarnTextbox::TarnTextbox* PaneEditBox() override { return pane()->ActiveEditBoxObj(); }
    bool PaneEditBoxIsCrossReference() const override {
        const Galley::gleActiveControl active = pane()->ActiveEditBox();
        return active == Galley::acXref || active == Galley::acIPXref;
    }
    void CenterPane() override { pane()->CenterCurrentRec(); }

    bool GridEditing() const override { return grid().Editing(); }
    int GridField() const override { return grid().CellField(); }
    QString GridPageText() const override { return grid().ColValue(kMainKeysPageField).toString(); }
    int MarkedCount() const override { return grid().SelectedRecs_Count(); }
    bool GridFocused() const override { return focusWithin(&grid()); }
    TarnTextbox::TarnTextbox* GridEditBox() override {
        return grid().Editing() ? grid().EditBox() : nullptr;
    }
    void CommitGrid() override { grid().CommitAll(); }
    void CommitCellAndMoveDown() override {
        Ledger::Ledger& g = grid();
        if (g.Editing()) {
            const int field = g.FieldNo();
            // The cell keeps its formatting: the box's coded text, not its plain text.
            if (g.GetFields().Item(field)->Modified())
                g.SetColValue(field, g.EditBox()->TextTarn());
            bool cancel = false;
            g.CloseEditBox(cancel);
        }
        int down = 40, shift = 0;
        g.KeyDown(down, shift);
    }
    void DuplicateIntoPageCell(const QString& Text) override {
        runTool("miDuplicate");
        Ledger::Ledger& g = grid();
        g.LastCell();
        g.SetCellValue(Text);
        bool cancel = false;
        g.OpenEditBox(cancel, g.GridRow(), kMainKeysPageField);
        if (TarnTextbox::TarnTextbox* box = g.EditBox()) box->SetSelStart(int(Text.size()));
    }
    void DuplicateMarkedWithNewLocator() override {
        PageSteppingGrid::DuplicateWithNewLocator(grid());
    }
    // The grid starts editing a cell with the typed character itself.
    void StartCellEdit(int& /*KeyAscii*/) override {}
    void GridNextThenLastCell() override {
        grid().NextCell(false);
        grid().LastCell();
    }

    void AutoCapsKeyPress(TarnTextbox::TarnTextbox& Box, int Field, int& KeyAscii) override {
        qint16 ascii = qint16(KeyAscii);
        Application::AutoCapsKeyPress(*m_w.m_indexSettings, Box.Text(), Box.SelStart(), ascii,
                                      Field);
        KeyAscii = ascii;
    }
    void AutoCompleteKeyDown(TarnTextbox::TarnTextbox* Box, int& KeyCode, int Shift) override {
        if (Box) App::AutoCompleteObj().KeyDown(*Box, KeyCode, Shift);
    }
    void AutoCompleteKeyUp(TarnTextbox::TarnTextbox& Box, bool Locator) override {
        AutoComplete& list = App::AutoCompleteObj();
        list.SetLocator(Locator);
        list.KeyUp(Box);
        list.SetLocator(false);
    }
    bool AutoCompleteOn(int Level) const override {
        return m_w.m_indexSettings->AutoCompleteEnable[size_t(Level)];
    }
    bool AutoCompleteXrefs() const override { return m_w.m_indexSettings->AutoCompleteXrefs; }

    void StepPage(int Code) override { PageSteppingGrid::IncDecPage(grid(), *pane(), Code); }
    void AppendNew() override { runTool("miAppendNew"); }
    void SelectAll() override { runTool("miSelectAll"); }
    void CopyFieldFromPreviousRecord(bool MoveNext) override {
        Application::CopyFieldFromPreviousRecord(grid(), qint16(grid().FieldNo()), MoveNext);
    }
    void ShowGridContextMenu() override { Application::ShowGridContextMenu(); }
    void PropagateEdit() override { runTool("miPropagateEdits"); }
    void CloseIndex() override { m_w.CloseIndex(); }
    void SeekSameLocator(bool Backward) override { Application::SeekSameLocator(grid(), Backward); }
    void GotoTopRecordOfSeek() override {
        Application::GotoTopRecordOfSeek(Application::SeekText());
    }
    void IncrementalSeek(const QString& Text, bool Quiet) override {
        m_w.m_browse->IncrementalSeek(Text, Quiet);
    }
    void EndSeek() override {
        Application::SeekText().clear();
        m_w.setWindowTitle(Application::MainWindowCaption());
    }
    void UpdateLabelStatus(bool ShowActive) override { Application::UpdateLabelStatus(ShowActive); }
    void PlayPendingMacro() override {
        const qint16 macro = Application::TakePendingMacro();
        if (macro <= 0) return;
        const DispatchEntry* entry =
            TheDispatchTable().Find(QStringLiteral("stMacro%1").arg(macro));
        if (entry && entry->Slot) entry->Slot(entry->Arguments);
    }
    bool MacroPending() const override { return Application::MacroPending(); }
    // The pane beside the grid follows a Ctrl+Alt move itself when Ctrl or Alt is let go (its
    // key-up answer), so no centring is left pending here.
    bool TakeCenteringPending() override { return false; }

private:
    // A key runs its command as the command's tool does.
    void runTool(const char* tool) { m_w.m_dispatch->ToolClick(QString::fromLatin1(tool)); }
    Galley::GalleyPane* pane() const { return m_w.m_preview; }
    Ledger::Ledger& grid() const { return *m_w.m_grid; }

    frmMain& m_w;
};

void frmMain::ConnectKeyboard() {
    m_keyTargets = std::make_unique<MainKeyTargets>(*this);
    KeyboardAndMenuHandler& handler = KeyboardHandlerObj();
    handler.SetTargets(m_keyTargets.get());
    MainCommands& commands = TheMainCommands();
    commands.KeyDown = [](int& KeyCode, int Shift) {
        KeyboardHandlerObj().KeyDown(KeyCode, Shift);
    };
    commands.KeyPress = [](int& KeyAscii) { KeyboardHandlerObj().KeyPress(KeyAscii); };
    commands.KeyUp = [](int& KeyCode, int Shift) { KeyboardHandlerObj().KeyUp(KeyCode, Shift); };
    RegisterCommandMenus();
    Services().ExpandTrailingAcronym = Application::ExpandTrailingAcronym;
    Services().CheckPageRange = [this](const QString& Page) {
        return TarnIndex::CheckPageRange(*m_grid, *m_preview, Page);
    };
}

void frmMain::DisconnectKeyboard() {
    KeyboardHandlerObj().SetTargets(nullptr);
    KeyboardHandlerObj().SetIndexIsOpen(false);
    MainCommands& commands = TheMainCommands();
    commands.KeyDown = nullptr;
    commands.KeyPress = nullptr;
    commands.KeyUp = nullptr;
    Services().ExpandTrailingAcronym = nullptr;
    Services().CheckPageRange = nullptr;
}

} // namespace TarnIndex
