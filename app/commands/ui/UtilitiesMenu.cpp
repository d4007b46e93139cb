#include "app/commands/ui/UtilitiesMenu.h"

#include "app/commands/ui/DataEntryServices.h"
#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/GridDoEdit.h"
#include "app/commands/GridEditDispatch.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/DispatchTable.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

// Runs a command in one undo group: its edit-view branch on the pane's current level, or its
// data-entry branch on the grid.
void InGroup(const char* description,
             void (Galley::GalleyPane::*paneCommand)(Galley::gleHeadingLevel&),
             const std::function<void(Ledger::Ledger&)>& gridCommand) {
    UndoScope group(App::UndoObject(), QString::fromLatin1(description));
    if (EditMenuViews::EditView()) {
        Galley::gleHeadingLevel level = EditMenuViews::PaneLevel();
        (EditMenuViews::Pane()->*paneCommand)(level);
    } else if (Ledger::Ledger* grid = EditMenuViews::Grid()) {
        gridCommand(*grid);
    }
    group.End();
}

// The pane's heading commands whose Duplicate and Group are left out (false).
template <void (Galley::GalleyPane::*Command)(Galley::gleHeadingLevel&, bool&, bool&)>
void LevelOnly(Galley::GalleyPane& pane, Galley::gleHeadingLevel& level) {
    bool duplicate = false;
    bool group = false;
    (pane.*Command)(level, duplicate, group);
}

} // namespace

void UtilitiesMenu::GotoBookmark() {
    Application::CommitPendingEdits();
    Galley::GalleyPane* pane = EditMenuViews::Pane();
    if (pane && pane->Bookmarked()) pane->GotoBookmark();
}

void UtilitiesMenu::PropagateEdit() {
    TarnIndex::PropagateEdit();
}

void UtilitiesMenu::ConvertCrossReference() {
    UndoScope group(App::UndoObject(), QStringLiteral("Convert Cross-reference"));
    if (EditMenuViews::EditView()) {
        Galley::gleHeadingLevel level = EditMenuViews::PaneLevel();
        LevelOnly<&Galley::GalleyPane::ConvertCrossReference>(*EditMenuViews::Pane(), level);
    } else if (Ledger::Ledger* grid = EditMenuViews::Grid()) {
        App::EditFunctionsObj().ConvertCrossReference(qint32(grid->RowBookmark()));
    }
    group.End();
}

void UtilitiesMenu::CreateReciprocalXref(qint32 Level, bool Duplicate, bool Group,
                                         qint32 PresetLevel) {
    Q_UNUSED(Duplicate);
    Q_UNUSED(PresetLevel);
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (!Application::DataEntryViewShowing()) {
        platform::MsgBox(QStringLiteral("You must be in Data Entry View to use this function"),
                         platform::vbInformation, QStringLiteral("Notice"));
        return;
    }
    const auto& preview = App::PreviewRS();
    if (!grid || !preview || !preview->FindRecord(qint32(grid->RowBookmark()))) return;
    if (preview->Page().left(9).toLower() != QLatin1String("see also ")) {
        platform::Beep();
        return;
    }
    // The record is copied and the copy made the reciprocal cross-reference.
    DoEdit(ecCreateReciprocalXref, Level, true, Group, -2);
}

void UtilitiesMenu::ToggleSeeSeeAlso(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel) {
    Q_UNUSED(Level);
    Q_UNUSED(PresetLevel);
    UndoScope group(App::UndoObject(), QStringLiteral("Toggle See/See Also"));
    if (EditMenuViews::EditView()) {
        Galley::gleHeadingLevel level = EditMenuViews::PaneLevel();
        LevelOnly<&Galley::GalleyPane::ToggleSeeSeeAlso>(*EditMenuViews::Pane(), level);
    } else if (EditMenuViews::Grid()) {
        qint32 level = -2;
        DoEdit(ecToggleSeeSeeAlso, level, Duplicate, Group, -2);
    }
    group.End();
}

void UtilitiesMenu::ConsumeSubheadings() {
    InGroup("Consume Subheadings", &Galley::GalleyPane::RemoveSubsKeepLocators,
            [](Ledger::Ledger& grid) {
                // Only a heading column above the index's lowest level has subheadings to
                // consume; elsewhere (the record-number or locator column, the lowest level)
                // the level notice.
                const qint32 level = grid.CellField() - 2;
                if (level < 0 || level >= IndexSubheadingLevels()) {
                    Errors::ShowLevelNotice(QStringLiteral("Consume Subheadings"),
                                            level < 0 ? -1 : level);
                    return;
                }
                App::EditFunctionsGridObj().ConsumeSubheadings(qint32(grid.RowBookmark()), level);
            });
}

void UtilitiesMenu::SplitHeading(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel) {
    InGroup("Split Heading", &Galley::GalleyPane::Split_, [&](Ledger::Ledger&) {
        DoEdit(ecSplitToBuffer, Level, Duplicate, Group, PresetLevel);
    });
}

void UtilitiesMenu::SwapAcronym(qint32 Level, bool Duplicate, bool Group, qint32 PresetLevel) {
    Q_UNUSED(PresetLevel);
    UndoScope group(App::UndoObject(), QStringLiteral("Swap Acronym"));
    if (EditMenuViews::EditView()) {
        Galley::gleHeadingLevel level = EditMenuViews::PaneLevel();
        LevelOnly<&Galley::GalleyPane::SwapAcronym>(*EditMenuViews::Pane(), level);
    } else if (EditMenuViews::Grid()) {
        DoEdit(ecSwapAcronym, Level, Duplicate, Group, -2);
    }
    group.End();
}

void UtilitiesMenu::NewChildTakeLocator() {
    InGroup("New Child Heading, Take Locator", &Galley::GalleyPane::NewChildTakeParentLocator,
            [](Ledger::Ledger&) {
                Galley::GalleyPane* pane = EditMenuViews::Pane();
                const auto& cursor = App::GridRS();
                if (!pane || !cursor || !cursor->FindRecord(pane->CurBookmark())) return;
                // The pane's level is -2 or -1 on a locator or separator line and S at the
                // deepest level, where no child can be made.
                const qint32 level = pane->Level();
                if (!ChildLevelAvailable(level)) {
                    // The pane's own refusal, for a level that has no level below it.
                    Galley::gleHeadingLevel deepest =
                        Galley::gleHeadingLevel(IndexSubheadingLevels());
                    pane->NewChildTakeParentLocator(deepest);
                    return;
                }
                App::EditFunctionsGridObj().NewChildTakeLocator(pane->CurBookmark(), level);
            });
}

UtilitiesMenu& UtilitiesMenuObj() {
    static UtilitiesMenu menu;
    return menu;
}

void FillUtilitiesMenuCommands(DispatchTable& Table) {
    using Args = const CommandArguments&;
    const auto set = [&Table](const char* method, CommandSlot slot) {
        Table.SetCommand(QStringLiteral("UtilitiesMenu"), QString::fromLatin1(method), slot);
    };
    const std::pair<const char*, void (UtilitiesMenu::*)()> plain[] = {
        {"GotoBookmark", &UtilitiesMenu::GotoBookmark},
        {"PropagateEdit", &UtilitiesMenu::PropagateEdit},
        {"ConvertCrossReference", &UtilitiesMenu::ConvertCrossReference},
        {"ConsumeSubheadings", &UtilitiesMenu::ConsumeSubheadings},
        {"NewChildTakeLocator", &UtilitiesMenu::NewChildTakeLocator},
    };
    for (const auto& [method, member] : plain)
        set(method, [member = member](Args) { (UtilitiesMenuObj().*member)(); });
    // Level, Duplicate, Group and the preset level.
    const std::pair<const char*, void (UtilitiesMenu::*)(qint32, bool, bool, qint32)> leveled[] = {
        {"CreateReciprocalXref", &UtilitiesMenu::CreateReciprocalXref},
        {"ToggleSeeSeeAlso", &UtilitiesMenu::ToggleSeeSeeAlso},
        {"SplitHeading", &UtilitiesMenu::SplitHeading},
        {"SwapAcronym", &UtilitiesMenu::SwapAcronym},
    };
    for (const auto& [method, member] : leveled)
        set(method, [member = member](Args a) {
            (UtilitiesMenuObj().*member)(a.value(0).toInt(), a.value(1).toBool(),
                                         a.value(2).toBool(), a.value(3).toInt());
        });
}

} // namespace TarnIndex
