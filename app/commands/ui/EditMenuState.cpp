#include "app/commands/ui/EditMenuState.h"
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/FormatMenu.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/UtilitiesMenu.h"

#include "app/commands/CommandServices.h"
#include "app/config/PreferenceStore.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/commandbars/CommandBars.h"

#include <array>
#include <optional>

namespace TarnIndex {

namespace {

constexpr int kEditMenuStateEditView = 0, kEditMenuStateDataEntryView = 1;

const char* const kRestructuringTools[] = {"miSwap",           "miPromote",    "miDemote",
                                           "miCombine",        "miShiftRight", "miShiftLeft",
                                           "miShiftLeftToMain"};

const QString kEditBand = QStringLiteral("EditBand");

BandSwitch& editSwitch() {
    static BandSwitch band(kEditBand, QStringLiteral("miEdit"));
    return band;
}

// Sets the listed tools of a state map.
void setTools(ToolStates& states, std::initializer_list<const char*> tools, bool enabled) {
    for (const char* tool : tools) {
        const QString name = QString::fromLatin1(tool);
        bool listed = false;
        for (auto& [existing, state] : states)
            if (existing == name) {
                state = enabled;
                listed = true;
            }
        if (!listed) states.emplace_back(name, enabled);
    }
}

void setRestructuring(ToolStates& states, bool enabled) {
    for (const char* tool : kRestructuringTools)
        setTools(states, {tool}, enabled);
}

// Disables the copies of the tools in the Edit menu's band only.
void disableInEditBand(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
        Application::BandTool(kEditBand, QString::fromLatin1(tool)).SetEnabled(false);
}

int paneMode() {
    Galley::GalleyPane* pane = Application::Views().Preview;
    return pane ? int(pane->Mode()) : kEditMenuStateDataEntryView;
}

int markedRows() {
    Ledger::Ledger* grid = Application::Views().Grid;
    return grid ? grid->SelectedRecs_Count() : 0;
}

} // namespace

int CurrentMenuLevel(int Mode, int PaneLevel, int GridField) {
    const int level = Mode == kEditMenuStateEditView ? PaneLevel : GridField - 2;
    return level >= 0 && level <= 6 ? level : -1;
}

ToolStates LevelCommandStates(int Mode, int Level, bool Marked, int SubheadingLevels) {
    ToolStates states;
    if (Mode == kEditMenuStateEditView) {
        setRestructuring(states, true);
        setTools(states, {"miNewSubheading"}, true);
        if (Level == 0)
            setTools(states, {"miPromote", "miCombine", "miShiftLeft", "miShiftLeftToMain"}, false);
        if (Level == SubheadingLevels)
            setTools(states, {"miDemote", "miShiftRight", "miNewSubheading"}, false);
        return states;
    }
    if ((Marked || Level != -1) && Mode == kEditMenuStateDataEntryView)
        setRestructuring(states, true);
    // Marked rows are what the commands then act on, whatever the cursor's level.
    if (Marked) return states;
    if (Level == 0) setTools(states, {"miShiftLeft", "miShiftLeftToMain"}, false);
    if (Level == SubheadingLevels) setTools(states, {"miDemote", "miShiftRight"}, false);
    if (Level == -1) setRestructuring(states, false);
    return states;
}

ToolKeys EditShortcuts(int Mode, bool AssignCtrlAToAddNew, bool AssignCtrlPToDupSwap) {
    const bool editView = Mode == kEditMenuStateEditView;
    ToolKeys keys;
    const auto key = [&keys](const char* tool, const char* text) {
        keys.emplace_back(QString::fromLatin1(tool), QString::fromLatin1(text));
    };
    if (editView) {
        key("miNewHeading", "Control+N");
        key("miNewSubheading", "Control+Shift+N");
    }
    key("miNewChildTakeLocator", "Alt+Control+H");
    key("miConsumeSubs", "Alt+Control+K");
    key("miDuplicate", "Control+D");
    key("miSwap", "F4");
    key("miPromote", "F5");
    key("miDemote", "F6");
    key("miCombine", "F7");
    if (!editView) {
        key("miSelectHeading", "F8");
        key("miSelectEntry", "F9");
    }
    key("miShiftLeftToMain", "F10");
    key("miShiftLeft", "F11");
    key("miShiftRight", "F12");
    key("miSelectAll", AssignCtrlAToAddNew ? "Control+Insert" : "Control+A");
    key("miAppendNew", AssignCtrlAToAddNew ? "Control+A" : "Control+Insert");
    if (!editView) {
        key("miDuplicateAndSwap", AssignCtrlPToDupSwap ? "Control+P" : "Control+F4");
        key("miSelectRecord", "Control+S");
        key("miDuplicateEntry", "Control+F9");
        key("miDuplicateHeading", "Control+F8");
    }
    return keys;
}

void EditMenu::Disable() {
    editSwitch().Disable();
}

void EditMenu::Enable() {
    editSwitch().Enable();
}

void EditMenu::UpdateKeyboardShortcuts(qint32& Mode) {
    const ProgramSettings& preferences = ProgramPreferences();
    platform::CommandBars& toolbars = Application::GetToolbars();
    // The keys depend on the view and the two preferences only: each of the eight lists is
    // made once, with every tool's keys as the list the tool takes.
    using KeyLists = std::vector<std::pair<QString, QStringList>>;
    static std::array<std::optional<KeyLists>, 8> made;
    const bool editView = Mode == kEditMenuStateEditView;
    std::optional<KeyLists>& lists =
        made[size_t(editView) * 4 + size_t(preferences.AssignCtrlAToAddNew) * 2 +
             size_t(preferences.AssignCtrlPToDupSwap)];
    if (!lists) {
        lists.emplace();
        for (auto& [tool, key] :
             EditShortcuts(Mode, preferences.AssignCtrlAToAddNew, preferences.AssignCtrlPToDupSwap))
            lists->emplace_back(std::move(tool), QStringList{std::move(key)});
    }
    // While no key moved since this list was set, every tool still holds its keys.
    static const KeyLists* setList = nullptr;
    static quint64 setVersion = 0;
    if (setList == &*lists && setVersion == toolbars.ShortcutsVersion()) return;
    for (const auto& [tool, keys] : *lists)
        toolbars.ToolByName(tool).SetShortcuts(keys);
    setList = &*lists;
    setVersion = toolbars.ShortcutsVersion();
}

void EditMenu::UpdateVisibility() {
    platform::CommandBars& toolbars = Application::GetToolbars();
    platform::Band& band = toolbars.BandByName(kEditBand);
    static const QStringList editViewHides{"miSelectEntry",    "miSelectHeading",
                                           "miSelectRecord",   "miSelectAll",
                                           "miDuplicateEntry", "miDuplicateHeading"};
    static const QStringList dataEntryHides{"miNewHeading", "miNewSubheading"};
    const QStringList& hides =
        paneMode() == kEditMenuStateEditView ? editViewHides : dataEntryHides;
    // A tool hidden control-wide in the other view runs by its key again only when the
    // control-wide tool is shown: showing it shows it wherever it stands. Each tool is set once,
    // so a refresh that changes nothing redraws no menu.
    for (int i = 0; i < band.Count(); ++i) {
        platform::Tool& tool = band.ToolAt(i).ControlTool();
        if (!hides.contains(tool.Name(), Qt::CaseInsensitive)) tool.SetVisible(true);
    }
    for (const QString& tool : hides)
        toolbars.ToolByName(tool).SetVisible(false);
}

void EditMenu::UpdateLevelCommands(qint32& Level) {
    platform::CommandBars& toolbars = Application::GetToolbars();
    const ToolStates states =
        LevelCommandStates(paneMode(), Level, markedRows() > 0, IndexSubheadingLevels());
    for (const auto& [tool, enabled] : states)
        if (enabled) toolbars.ToolByName(tool).SetEnabled(*enabled);
}

void EditMenu::UpdateMenus() {
    qint32 mode = paneMode();
    Galley::GalleyPane* pane = Application::Views().Preview;
    Ledger::Ledger* grid = Application::Views().Grid;
    const int paneLevel = pane && mode == kEditMenuStateEditView ? pane->Level() : -1;
    qint32 level = CurrentMenuLevel(mode, paneLevel, grid ? grid->FieldNo() : 0);
    const int levels = IndexSubheadingLevels();
    UpdateVisibility();
    UpdateLevelCommands(level);
    UpdateKeyboardShortcuts(mode);
    if (mode == kEditMenuStateEditView) {
        if (paneLevel == 0)
            disableInEditBand({"miPromote", "miCombine", "miShiftLeft", "miShiftLeftToMain"});
        if (paneLevel == levels) disableInEditBand({"miDemote", "miShiftRight", "miNewSubheading"});
    } else if (mode == kEditMenuStateDataEntryView && markedRows() == 0) {
        if (level == 0) disableInEditBand({"miShiftLeft", "miShiftLeftToMain"});
        if (level == levels) disableInEditBand({"miDemote", "miShiftRight"});
        if (level == -1)
            disableInEditBand({"miSwap", "miPromote", "miDemote", "miCombine", "miShiftRight",
                               "miShiftLeft", "miShiftLeftToMain"});
    }
    Application::UpdateUndoRedoMenu();
    Application::GetToolbars().RecalcLayout();
}

void RegisterCommandMenus() {
    using Application::MenuClass;
    Application::SetMenuRefresh(MenuClass::EditMenu, [] { EditMenuObj().UpdateMenus(); });
    Application::SetMenuRefresh(MenuClass::UtilitiesMenu, [] { UtilitiesMenuObj().UpdateMenus(); });
    Application::SetMenuRefresh(MenuClass::FormatMenu, [] { FormatMenuObj().UpdateMenus(); });
    Application::SetMenuRefresh(MenuClass::ToolsMenu, [] { ToolsMenuObj().UpdateMenus(); });
}

} // namespace TarnIndex
