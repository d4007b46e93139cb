#include "app/commands/ui/EditMenu.h"

#include "app/aids/AidObjects.h"
#include "app/aids/AutoComplete.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/commands/ui/GridDoEdit.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/data/AppGlobals.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/MenuChecks.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "controls/textbox/TarnTextbox.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/system/Prompts.h"

#include <QCoreApplication>

namespace TarnIndex {

namespace {

constexpr qint16 kEditMenuShiftCtrl = 2;
constexpr int kDeleteKey = 46;
constexpr int kEscapeKey = 27;

using PaneRestructure = void (Galley::GalleyPane::*)(Galley::gleHeadingLevel&, bool&, bool&);

// The restructuring commands by edit command code: base description and pane command.
struct RestructureCommand {
    const char* description;
    PaneRestructure pane;
};
const RestructureCommand kRestructure[] = {
    {"Swap", &Galley::GalleyPane::Swap},
    {"Promote", &Galley::GalleyPane::Promote},
    {"Demote", &Galley::GalleyPane::Demote},
    {"Combine", &Galley::GalleyPane::Combine},
    {"Shift Left", &Galley::GalleyPane::ShiftLeft},
    {"Shift Right", &Galley::GalleyPane::ShiftRight},
    {"Shift Left to Main", &Galley::GalleyPane::ShiftLeftToMain},
};

} // namespace

bool EditMenuViews::EditView() {
    const Galley::GalleyPane* pane = Application::Views().Preview;
    return pane && pane->Mode() == Galley::vmMaster;
}

Galley::GalleyPane* EditMenuViews::Pane() {
    return Application::Views().Preview;
}

Ledger::Ledger* EditMenuViews::Grid() {
    return Application::Views().Grid;
}

Galley::gleHeadingLevel EditMenuViews::PaneLevel() {
    return Galley::gleHeadingLevel(Pane()->Level());
}

bool EditMenuViews::MainGridActive() {
    return Application::ActiveGrid() == 0;
}

QString EditMenu::UndoGroupDescription(const QString& Base, bool Duplicate, bool Group) {
    return (Duplicate ? QStringLiteral("Duplicate + ") : QString()) + Base +
           (Group ? QStringLiteral(" + Group") : QString());
}

void EditMenu::Restructure(qint32 Code, qint32 Level, bool Duplicate, bool Group,
                           qint32 PresetLevel) {
    const RestructureCommand& command = kRestructure[Code];
    UndoScope group(
        App::UndoObject(),
        UndoGroupDescription(QString::fromLatin1(command.description), Duplicate, Group));
    if (EditMenuViews::EditView()) {
        Galley::gleHeadingLevel level = EditMenuViews::PaneLevel();
        (EditMenuViews::Pane()->*command.pane)(level, Duplicate, Group);
    } else if (EditMenuViews::Grid()) {
        DoEdit(Code, Level, Duplicate, Group, PresetLevel);
    }
    group.End();
}

void EditMenu::Swap(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel) {
    Restructure(ecSwap, Level, Duplicate, Group, PresetLevel);
}

void EditMenu::Promote(qint32 Level, bool Duplicate, bool Group) {
    Restructure(ecPromote, Level, Duplicate, Group, -2);
}

void EditMenu::Demote(qint32 Level, bool Duplicate, bool Group) {
    Restructure(ecDemote, Level, Duplicate, Group, -2);
}

void EditMenu::Combine(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel) {
    Restructure(ecCombine, Level, Duplicate, Group, PresetLevel);
}

void EditMenu::Shiftleft(qint32 Level, bool Duplicate, bool Group) {
    Restructure(ecShiftLeft, Level, Duplicate, Group, -2);
}

void EditMenu::ShiftRight(qint32 Level, bool Duplicate, bool Group) {
    Restructure(ecShiftRight, Level, Duplicate, Group, -2);
}

void EditMenu::ShiftLeftToMain(qint32 Level, bool Duplicate, bool Group) {
    Restructure(ecShiftLeftToMain, Level, Duplicate, Group, -2);
}

void EditMenu::SwapAndCombine(bool Duplicate, bool Group) {
    const QString description = (Duplicate ? QStringLiteral("Duplicate, ") : QString()) +
                                QStringLiteral("Swap and Combine") +
                                (Group ? QStringLiteral(" and Group") : QString());
    EditFunctions_Grid& functions = App::EditFunctionsGridObj();
    functions.SetLastField(-2);
    UndoScope group(App::UndoObject(), description);
    if (EditMenuViews::EditView()) {
        Galley::gleHeadingLevel level = EditMenuViews::PaneLevel();
        EditMenuViews::Pane()->SwapAndCombine(level, Duplicate, Group);
    } else if (Ledger::Ledger* grid = EditMenuViews::Grid()) {
        qint32 level = -2;
        if (DoEdit(ecSwap, level, Duplicate, Group, -2)) {
            if (Group) SelectAll();
            // The level the swap used for marked rows, or -2 for the current column.
            qint32 combineLevel = -2;
            if (DoEdit(ecCombine, combineLevel, false, false, functions.LastField()) && Group) {
                grid->LastCell();
                grid->FirstCell();
            }
        }
    }
    group.End();
}

void EditMenu::Duplicate(bool Group, qint32& NewRecNo) {
    NewRecNo = 0;
    UndoScope group(App::UndoObject(), QStringLiteral("Duplicate"));
    if (EditMenuViews::EditView()) {
        Galley::gleHeadingLevel level = EditMenuViews::PaneLevel();
        EditMenuViews::Pane()->DuplicateHeading(level, Group);
    } else if (Ledger::Ledger* grid = EditMenuViews::Grid()) {
        if (SaveEditedRow(*grid))
            NewRecNo = App::EditFunctionsGridObj().Duplicate(
                Group, GridMarkedRecords(*grid),
                grid->SelectedRecs_Direction() == Ledger::srForward, qint32(grid->RowBookmark()));
    }
    group.End();
}

void EditMenu::DuplicateAndSwapSub1() {
    UndoScope group(App::UndoObject(), QStringLiteral("Duplicate and Swap Sub1"));
    qint32 level = -2;
    DoEdit(ecSwap, level, true, false, 1);
    group.End();
}

void EditMenu::DuplicateEntry(bool Group) {
    UndoScope group(App::UndoObject(), Group ? QStringLiteral("Duplicate Entry and Group")
                                             : QStringLiteral("Duplicate Entry"));
    SelectEntry(true, Group, true);
    if (Group) SelectAll();
    group.End();
}

void EditMenu::DuplicateHeading(bool Group) {
    if (RefuseWhileSortingByPage(QStringLiteral("Duplicate Heading"))) return;
    UndoScope group(App::UndoObject(), Group ? QStringLiteral("Duplicate Heading and Group")
                                             : QStringLiteral("Duplicate Heading"));
    SelectHeading(false, false);
    qint32 copy = 0;
    Duplicate(Group, copy);
    group.End();
    if (Group) SelectAll();
    if (Galley::GalleyPane* pane = EditMenuViews::Pane())
        pane->Engine().Positioning().PreviewChanged();
}

void EditMenu::SendKey(qint16 KeyCode, const char* Tool) {
    if (EditMenuViews::EditView()) {
        qint16 key = KeyCode;
        qint16 shift = kEditMenuShiftCtrl;
        EditMenuViews::Pane()->KeyDown(key, shift);
        return;
    }
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (!grid || !EditMenuViews::MainGridActive()) return;
    // The tool stays off while the grid handles its key.
    platform::Tool* tool = Application::GetToolbars().FindTool(QString::fromLatin1(Tool));
    if (tool) tool->SetEnabled(false);
    int key = KeyCode;
    int shift = kEditMenuShiftCtrl;
    grid->KeyDown(key, shift);
    if (tool) tool->SetEnabled(true);
}

void EditMenu::Copy() {
    SendKey('C', "miCopy");
}

void EditMenu::Cut() {
    SendKey('X', "miCut");
}

void EditMenu::Paste() {
    SendKey('V', "miPaste");
}

void EditMenu::Delete() {
    Ledger::Ledger* grid = EditMenuViews::Grid();
    const bool editView = EditMenuViews::EditView();
    if (editView || (grid && grid->Editing())) App::AutoCompleteObj().Disable();
    if (editView) {
        qint16 key = kDeleteKey;
        qint16 shift = 0;
        EditMenuViews::Pane()->KeyDown(key, shift);
        return;
    }
    if (!grid || !EditMenuViews::MainGridActive()) return;
    if (!grid->Editing() || !grid->EditBox()) {
        int key = kDeleteKey;
        int shift = 0;
        grid->KeyDown(key, shift);
        return;
    }
    platform::Tool* tool = Application::GetToolbars().FindTool(QStringLiteral("miDelete"));
    if (tool) tool->SetEnabled(false);
    TarnTextbox::TarnTextbox& box = *grid->EditBox();
    if (box.SelLength() == 0) box.SetSelLength(1);
    box.SetSelText(QString());
    if (tool) tool->SetEnabled(true);
}

namespace {
// A heading clipboard command of the pane at its current level, whatever the view.
void PaneHeadingCommand(void (Galley::GalleyPane::*command)(Galley::gleHeadingLevel&)) {
    if (Galley::GalleyPane* pane = EditMenuViews::Pane()) {
        Galley::gleHeadingLevel level = EditMenuViews::PaneLevel();
        (pane->*command)(level);
    }
}
} // namespace

void EditMenu::CopyHeading() {
    PaneHeadingCommand(&Galley::GalleyPane::CopyHeading);
}

void EditMenu::CutHeading() {
    PaneHeadingCommand(&Galley::GalleyPane::CutHeading);
}

void EditMenu::PasteHeading() {
    PaneHeadingCommand(&Galley::GalleyPane::PasteHeading);
}

void EditMenu::DeleteHeading() {
    if (Galley::GalleyPane* pane = EditMenuViews::Pane()) pane->DeleteHeading();
}

void EditMenu::AppendNew() {
    if (EditMenuViews::EditView()) {
        if (const DispatchEntry* toggle = TheDispatchTable().Find(QStringLiteral("miMode"));
            toggle && toggle->Slot)
            toggle->Slot(toggle->Arguments);
        else
            EditMenuViews::Pane()->SetMode(Galley::vmSlave);
        QCoreApplication::processEvents();
    }
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (!grid) return;
    if (EditMenuViews::MainGridActive()) Application::RememberCurrentRecord();
    grid->LastRow();
    int count = 1;
    grid->NextRow(count);
}

void EditMenu::NewHeading() {
    if (!EditMenuViews::EditView()) {
        platform::Beep();
        return;
    }
    Application::RememberCurrentRecord();
    bool subentry = false;
    EditMenuViews::Pane()->NewHeading(subentry);
}

void EditMenu::NewSubheading() {
    if (!EditMenuViews::EditView()) {
        platform::Beep();
        return;
    }
    Application::RememberCurrentRecord();
    bool subentry = true;
    EditMenuViews::Pane()->NewHeading(subentry);
}

void EditMenu::EnterTextEditMode() {
    if (!Application::DataEntryViewShowing()) {
        Galley::GalleyPane* pane = EditMenuViews::Pane();
        if (pane && pane->EditInPlace() && !pane->Editing()) pane->ShowInplaceEditor();
        return;
    }
    if (Ledger::Ledger* grid = EditMenuViews::Grid()) {
        bool cancel = false;
        grid->OpenEditBox(cancel, -1, -1);
    }
}

void EditMenu::ToggleEditTextMode() {
    if (Application::Browse().ShowBrowsePane) return;
    if (EditMenuViews::EditView())
        EditMenuViews::Pane()->ToggleTextEditMode();
    else if (Ledger::Ledger* grid = EditMenuViews::Grid())
        grid->ToggleTextEditMode();
}

// Undo and Redo abandon the grid's pending cell edit instead, when there is one.
namespace {
bool AbandonCellEdit() {
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (EditMenuViews::EditView() || !grid || !grid->Editing()) return false;
    int key = kEscapeKey;
    int shift = 0;
    grid->KeyDown(key, shift);
    bool cancel = false;
    grid->CloseEditBox(cancel);
    return true;
}
} // namespace

void EditMenu::Undo() {
    if (!EditMenuViews::MainGridActive()) return;
    if (AbandonCellEdit()) return;
    App::UndoObject().Undo_();
}

void EditMenu::Redo() {
    if (EditMenuViews::MainGridActive() && !AbandonCellEdit()) App::UndoObject().Redo();
    Application::UpdateUndoRedoMenu();
}

EditMenu& EditMenuObj() {
    static EditMenu menu;
    return menu;
}

void FillEditMenuCommands(DispatchTable& Table) {
    using Args = const CommandArguments&;
    const auto set = [&Table](const char* method, CommandSlot slot) {
        Table.SetCommand(QStringLiteral("EditMenu"), QString::fromLatin1(method), slot);
    };
    const std::pair<const char*, void (EditMenu::*)()> plain[] = {
        {"Undo", &EditMenu::Undo},
        {"Redo", &EditMenu::Redo},
        {"Cut", &EditMenu::Cut},
        {"Copy", &EditMenu::Copy},
        {"Paste", &EditMenu::Paste},
        {"Delete", &EditMenu::Delete},
        {"CutHeading", &EditMenu::CutHeading},
        {"CopyHeading", &EditMenu::CopyHeading},
        {"PasteHeading", &EditMenu::PasteHeading},
        {"DeleteHeading", &EditMenu::DeleteHeading},
        {"CopyLocators", &EditMenu::CopyLocators},
        {"PasteLocators", &EditMenu::PasteLocators},
        {"SelectRecord", &EditMenu::SelectRecord},
        {"SelectAll", &EditMenu::SelectAll},
        {"AppendNew", &EditMenu::AppendNew},
        {"NewHeading", &EditMenu::NewHeading},
        {"NewSubheading", &EditMenu::NewSubheading},
        {"DuplicateAndSwapSub1", &EditMenu::DuplicateAndSwapSub1},
        {"ToggleEditTextMode", &EditMenu::ToggleEditTextMode},
        {"EnterTextEditMode", &EditMenu::EnterTextEditMode},
    };
    for (const auto& [method, member] : plain)
        set(method, [member = member](Args) { (EditMenuObj().*member)(); });
    // Level, Duplicate and Group (ShiftLeftToMain's fourth argument is not read).
    const std::pair<const char*, void (EditMenu::*)(qint32, bool, bool)> leveled[] = {
        {"Promote", &EditMenu::Promote},
        {"Demote", &EditMenu::Demote},
        {"Shiftleft", &EditMenu::Shiftleft},
        {"ShiftRight", &EditMenu::ShiftRight},
        {"ShiftLeftToMain", &EditMenu::ShiftLeftToMain},
    };
    for (const auto& [method, member] : leveled)
        set(method, [member = member](Args a) {
            (EditMenuObj().*member)(a.value(0).toInt(), a.value(1).toBool(), a.value(2).toBool());
        });
    // And the preset level.
    const std::pair<const char*, void (EditMenu::*)(qint32, bool, bool, qint32)> preset[] = {
        {"Swap", &EditMenu::Swap}, {"Combine", &EditMenu::Combine}};
    for (const auto& [method, member] : preset)
        set(method, [member = member](Args a) {
            (EditMenuObj().*member)(a.value(0).toInt(), a.value(1).toBool(), a.value(2).toBool(),
                                    a.value(3).toInt());
        });
    // Group alone.
    const std::pair<const char*, void (EditMenu::*)(bool)> grouped[] = {
        {"DuplicateHeading", &EditMenu::DuplicateHeading},
        {"DuplicateEntry", &EditMenu::DuplicateEntry}};
    for (const auto& [method, member] : grouped)
        set(method, [member = member](Args a) { (EditMenuObj().*member)(a.value(0).toBool()); });
    set("Duplicate", [](Args a) {
        qint32 copy = 0;
        EditMenuObj().Duplicate(a.value(0).toBool(), copy);
    });
    set("SwapAndCombine",
        [](Args a) { EditMenuObj().SwapAndCombine(a.value(0).toBool(), a.value(1).toBool()); });
    set("SelectHeading",
        [](Args a) { EditMenuObj().SelectHeading(a.value(0).toBool(), a.value(1).toBool()); });
    set("SelectEntry", [](Args a) {
        EditMenuObj().SelectEntry(a.value(0).toBool(), a.value(1).toBool(), a.value(2).toBool());
    });
}

} // namespace TarnIndex
