// The selection commands of the Edit menu: they mark rows of the main window's grid for the
// command that follows.
#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/commands/ui/EditMenu.h"
#include "app/commands/ui/GridDoEdit.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/MenuChecks.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/runtime/Error.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <QApplication>

namespace TarnIndex {

namespace {

constexpr int kEditMenuSelectionMainField = 2;
constexpr int kEditMenuSelectionPageField = 12;

} // namespace

void EditMenu::SelectAll() {
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (!Application::DataEntryViewShowing() || !EditMenuViews::MainGridActive() || !grid) return;
    grid->SelectAll();
    Application::UpdateEditMenu();
}

void EditMenu::SelectRecord() {
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (!grid) return;
    grid->SelectCurrent(Ledger::srMarkKeyboard, Ledger::srForward);
    Galley::GalleyPane* pane = EditMenuViews::Pane();
    const QWidget* focus = QApplication::focusWidget();
    if (pane && focus && (focus == grid || grid->isAncestorOf(focus)))
        pane->DisplayTopicByRecNo(qint32(grid->RowBookmark()), Galley::hlUnknownLevel, false);
}

void EditMenu::SelectEntry(bool Duplicate, bool Group, bool Commit) {
    DoSelectIndexEntry(Duplicate, Commit);
    if (Group) ApplyGrouping();
}

void EditMenu::DoSelectIndexEntry(bool Duplicate, bool Commit) {
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (!grid) return;
    if (Commit) grid->CommitAll();
    platform::WaitCursor wait;
    RecordList records;
    if (App::EditFunctionsObj().SelectEntry(qint32(grid->RowBookmark()), 6, records)) {
        try {
            App::EditFunctionsGridObj().UpdateGridSelectedRecs(records);
            grid->Refresh(false);
        } catch (const platform::Error&) {
            grid->UnSelectAll(true);
            platform::Beep();
            platform::MsgBox(QStringLiteral("Select Entry failed."), platform::vbOKOnly,
                             QStringLiteral("Error"));
        }
        if (Duplicate) {
            qint32 copy = 0;
            this->Duplicate(false, copy);
        }
    }
}

void EditMenu::SelectHeading(bool Duplicate, bool Group) {
    if (RefuseWhileSortingByPage(QStringLiteral("Select Heading"))) return;
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (!grid) return;
    DoSelectHeading(grid->FieldNo(), Duplicate, true);
    if (Group) ApplyGrouping();
}

void EditMenu::DoSelectHeading(qint32 FieldNo, bool Duplicate, bool Exclusive) {
    Ledger::Ledger* grid = EditMenuViews::Grid();
    if (!grid) return;
    if (Exclusive) grid->CommitAll();
    const int s = IndexSubheadingLevels();
    if (FieldNo < kEditMenuSelectionMainField || FieldNo > s + kEditMenuSelectionMainField) {
        if (FieldNo == kEditMenuSelectionPageField)
            Errors::ShowLevelNotice(
                QStringLiteral("Select Heading"), -1,
                QStringLiteral(
                    "The grid Marquee cannot be in Page field when selecting a heading."));
        else
            Errors::ShowUnexpectedError(platform::Error(0), QStringLiteral("EditMenu"),
                                        QStringLiteral("DoSelectHeading"),
                                        QStringLiteral("Heading level out of bounds"));
        return;
    }
    platform::WaitCursor wait;
    RecordList records;
    try {
        if (App::EditFunctionsObj().SelectHeading(qint32(grid->RowBookmark()), FieldNo - kEditMenuSelectionMainField,
                                                  records)) {
            if (Exclusive) {
                grid->SetSelectedRecs_SelectType(Ledger::srMarkKeyboard);
                grid->SetSelectedRecs_Direction(Ledger::srForward);
                grid->SelectedRecs_Clear();
            } else {
                grid->SetSelectedRecs_Direction(Ledger::srForward);
            }
            const auto& cursor = App::GridRS();
            for (qint32 record : records)
                if (cursor && cursor->FindRecord(record)) grid->SelectedRecs_Add(record);
        }
        grid->Refresh(false);
    } catch (const platform::Error& error) {
        grid->UnSelectAll(true);
        Errors::ShowUnexpectedError(error, QStringLiteral("EditMenu"),
                                    QStringLiteral("DoSelectHeading"),
                                    QStringLiteral("Select Heading Failed"));
    }
    if (Duplicate) {
        qint32 copy = 0;
        this->Duplicate(false, copy);
    }
}

} // namespace TarnIndex
