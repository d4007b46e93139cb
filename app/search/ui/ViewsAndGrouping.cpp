#include "app/search/ui/ViewsAndGrouping.h"

#include "app/commands/CommandServices.h"
#include "app/commands/ui/ToolsMenu.h"
#include "app/commands/ui/GridLayout.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/RecordColumns.h"
#include "app/data/StepRunner.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/frame/ui/MainWindowServices.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/Toolbars.h"
#include "app/frame/ui/ViewPositioning.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/Transaction.h"
#include "platform/system/Prompts.h"
#include "platform/system/WaitCursor.h"

#include <vector>

namespace TarnIndex {

namespace {

const QString kOrderTools[] = {QStringLiteral("miAsEntered"), QStringLiteral("miSorted"),
                               QStringLiteral("miPageOrdered")};

bool ViewsAndGroupingInEditView() {
    const Galley::GalleyPane* pane = Application::Views().Preview;
    return pane && pane->Mode() == Galley::vmMaster;
}

void CheckTool(const QString& name, bool checked) {
    if (platform::Tool* tool = Application::GetToolbars().FindTool(name)) tool->SetChecked(checked);
}

void SetIndexChanged() {
    if (IndexSettings* settings = Application::Views().Settings) settings->IndexHasChanged = true;
}

// Where the views return to after a switch.
struct Position {
    qint32 record = 0;
    qint32 level = hlMainLevel;
    qint32 gridLevel = hlMainLevel;
};

} // namespace

QString GroupCondition(const QString& Text, bool OnText, bool LocatorsOnly,
                       const QString& MainHeading) {
    if (OnText) {
        const QString pattern =
            QStringLiteral(" LIKE '*") + SqlLikeLiteral(Text) + QStringLiteral("*'");
        const QString page = QStringLiteral("[Page]") + pattern;
        return LocatorsOnly ? page
                            : QStringLiteral("[Entry]") + pattern + QStringLiteral(" or ") + page;
    }
    if (!Text.isEmpty()) return Text;
    // The heading paths that begin with exactly that main heading; an empty main heading groups
    // the records whose main heading is empty.
    return QStringLiteral("[Entry] LIKE '") + SqlLikeLiteral(MainHeading) + QStringLiteral("\t*'");
}

void ViewsAndGrouping::SetViewMode(qint32 Mode, const QString& Condition, bool KeepGroup) {
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    Ledger::Ledger* grid = Application::Views().Grid;
    Galley::GalleyPane* pane = Application::Views().Preview;
    if (!db || !grid || !pane) return;
    // Committing the grid's edits unmarks its rows, so the marks are noted first.
    const Ledger::srSelectTypes markType = grid->SelectedRecs_SelectType();
    std::vector<QVariant> marked;
    for (qint32 i = 1; i <= grid->SelectedRecs_Count(); ++i)
        marked.push_back(grid->SelectedRecs_Bookmark(i));
    grid->CommitAll();
    Position back;
    back.level = pane->Level();
    std::vector<qint32> marks;
    const qint32 remembered = m_currentView;
    const bool seekCurrent = ProgramPreferences().SeekCurrent;
    TNP7Recordset* gridView = db->GridRS().get();
    const bool grouped = gridView && gridView->Grouped();

    if (!(Mode == m_currentView && Condition.isEmpty() && !KeepGroup && !grouped)) {
        StepRunner steps;
        if (Mode <= vmPageOrdered && Mode >= vmAsEntered && seekCurrent) {
            if (ViewsAndGroupingInEditView() && pane->DataReady()) {
                back.record = pane->CurBookmark();
                back.level = pane->Level();
                back.gridLevel = hlUnknownLevel;
            } else if (gridView) {
                steps.Step([&] {
                    const qint64 bookmark = grid->RowBookmark();
                    if (bookmark == 0) return;
                    if (!gridView->GotoBookmark(qint32(bookmark)))
                        gridView->GotoBookmark(qint32(bookmark));
                    back.record = gridView->Record();
                    back.level = Levels(gridView->Entry());
                    back.gridLevel = Application::FieldToHeadingLevel(grid->FieldNo());
                });
                if (steps.Failed()) back.record = 0;
            }
        }
        if (Mode != vmGrouped && Mode != vmGroupedOnText && gridView &&
            markType != Ledger::srMarkNone) {
            steps.Step([&] {
                for (const QVariant& bookmark : marked)
                    if (gridView->GotoBookmark(bookmark)) marks.push_back(gridView->Record());
            });
        }
        if (!steps.Failed()) grid->CommitAll();
        steps.Forget();
        if (Mode != vmGrouped)
            for (const QString& tool : kOrderTools)
                CheckTool(tool, false);

        switch (Mode) {
        case vmAsEntered:
            ViewAsEntered(KeepGroup);
            break;
        case vmSorted:
            ViewSorted(KeepGroup);
            break;
        case vmPageOrdered:
            ViewPageOrdered(KeepGroup);
            break;
        case vmGrouped:
            ViewGrouped(Condition, false, false);
            break;
        case vmGroupedOnText:
            ViewGrouped(Condition, true, false);
            break;
        case vmGroupedBySQL:
            ViewGroupedBySQL(Condition);
            break;
        case vmGroupedOnSelected:
            ViewGroupedOnSelected();
            break;
        default:
            platform::MsgBox(QStringLiteral("Invalid View Mode selected"), platform::vbOKOnly);
            break;
        }

        if (seekCurrent) {
            if (back.record == 0) back = {pane->TopRecNo(), hlMainLevel, hlMainLevel};
        } else {
            TNP7Recordset* first = ViewsAndGroupingInEditView() ? db->PreviewRS().get() : gridView;
            back = {};
            if (first) {
                first->MoveFirst();
                if (!first->EOF_()) back.record = first->Record();
            }
        }
        Application::GotoRecordInViews(back.record, back.level, back.gridLevel, false);
        // Moving the grid unmarks its rows too, so the marks come back once it stands.
        gridView = db->GridRS().get();
        if (!marks.empty() && gridView) {
            grid->SelectedRecs_Clear();
            for (const qint32 record : marks)
                if (gridView->FindRecord(record))
                    grid->SelectedRecs_Add(gridView->Bookmark().toLongLong());
            grid->SetSelectedRecs_SelectType(markType);
            App::ViewHost().GridRefresh(false);
        }
        if (KeepGroup) m_currentView = remembered;
    } else if (!marked.empty()) {
        for (const QVariant& bookmark : marked)
            grid->SelectedRecs_Add(bookmark.toLongLong());
        grid->SetSelectedRecs_SelectType(markType);
    }
    Application::UpdateViewModePanel();
}

void ViewsAndGrouping::ViewAsEntered(bool KeepGroup) {
    CheckTool(kOrderTools[0], true);
    if (const auto db = App::OpenDB()) db->ViewAsEntered(KeepGroup);
    m_currentView = vmAsEntered;
}

void ViewsAndGrouping::ViewSorted(bool KeepGroup) {
    CheckTool(kOrderTools[1], true);
    if (const auto db = App::OpenDB()) {
        db->ViewSorted(KeepGroup);
        RemoveBlankRecordsAtTop();
    }
    m_currentView = vmSorted;
}

void ViewsAndGrouping::ViewPageOrdered(bool KeepGroup) {
    CheckTool(kOrderTools[2], true);
    if (const auto db = App::OpenDB()) db->ViewPageOrdered(KeepGroup);
    m_currentView = vmPageOrdered;
}

void ViewsAndGrouping::RemoveBlankRecordsAtTop() {
    const auto db = App::OpenDB();
    TNP7Recordset* view = db ? db->GridRS().get() : nullptr;
    if (!view || view->RecordCount() <= 1) return;
    // Only a record with neither heading nor locator is blank: a lone locator is kept.
    const auto blank = [&] {
        return !view->EOF_() && view->Entry() == QLatin1String("\t") && view->Page().isEmpty();
    };
    bool deleted = false;
    view->MoveFirst();
    while (blank() && view->RecordCount() > 1) {
        view->DeleteCurrentRecord();
        deleted = true;
        view->MoveFirst();
    }
    view->MoveFirst();
    if (deleted) {
        qint32 level = hlMainLevel;
        db->RefreshViews(0, hlSeparatorLevel, level);
    }
}

void ViewsAndGrouping::ViewGrouped(const QString& Text, bool OnText, bool LocatorsOnly) {
    const auto db = App::OpenDB();
    if (!db) return;
    platform::WaitCursor wait;
    StepRunner steps;
    SetIndexChanged();
    // The flags are cleared and set in one transaction, so each page is written once.
    platform::db::Transaction flags;
    steps.Step([&] { db->ClearSelectedRecords(false); });
    QString mainHeading;
    if (!OnText && Text.isEmpty()) {
        steps.Step([&] {
            if (ViewsAndGroupingInEditView()) {
                TNP7Recordset* preview = db->PreviewRS().get();
                if (preview && preview->FindRecord(Application::Views().Preview->CurBookmark()))
                    mainHeading = preview->Main();
            } else if (Ledger::Ledger* grid = Application::Views().Grid) {
                mainHeading = grid->ColValue(gfMain).toString();
            }
        });
    }
    bool made = false;
    steps.Step([&] {
        qint32 errNo = 0;
        made = db->GroupOnSQL(GroupCondition(Text, OnText, LocatorsOnly, mainHeading), errNo);
    });
    steps.Step([&] { flags.Commit(); });
    steps.Forget();
    GroupOutcome(made);
}

void ViewsAndGrouping::GroupOutcome(bool Made) {
    if (Made) {
        m_currentView = vmGrouped;
        return;
    }
    platform::Beep();
    platform::MsgBox(QStringLiteral("The requested group contains no records."),
                     platform::vbInformation, QStringLiteral("Notice"));
    const auto db = App::OpenDB();
    const qint32 order = db ? db->SortMethod() : -1;
    if (order >= vmAsEntered && order <= vmPageOrdered)
        m_currentView = order;
    else if (order == -1)
        platform::MsgBox(QStringLiteral("Undefined 'View' in subroutine ViewGrouped"),
                         platform::vbOKOnly);
}

void ViewsAndGrouping::ViewGroupedBySQL(const QString& Condition) {
    GroupReporting([&](TNP7DB& db, qint32& errNo) { return db.GroupOnSQL(Condition, errNo); });
}

void ViewsAndGrouping::ViewGroupedOnSelected() {
    GroupReporting([](TNP7DB& db, qint32& errNo) { return db.GroupOnSelectedRecords(errNo); });
}

void ViewsAndGrouping::GroupReporting(const std::function<bool(TNP7DB&, qint32&)>& Group) {
    const auto db = App::OpenDB();
    if (!db) return;
    bool made = false;
    try {
        platform::WaitCursor wait;
        SetIndexChanged();
        qint32 errNo = 0;
        made = Group(*db, errNo);
    } catch (const platform::Error&) {
        ReportGroupFailure();
        return;
    }
    GroupOutcome(made);
}

void ViewsAndGrouping::ReportGroupFailure() {
    platform::Beep();
    platform::MsgBox(QStringLiteral("Tarn Index was unable to create the requested group. The "
                                    "most likely cause is low memory or a corrupt database. Try "
                                    "using the repair function and re-sort your database."),
                     platform::vbOKOnly, QStringLiteral("Error"));
    ViewAsEntered(false);
}

void ViewsAndGrouping::GroupMarkedRecords() {
    const auto db = App::OpenDB();
    Ledger::Ledger* grid = Application::Views().Grid;
    if (!db || !grid) return;
    StepRunner steps;
    steps.Step([&] {
        platform::db::Transaction transaction;
        if (Application::DataEntryViewShowing()) {
            db->ClearSelectedRecords(true);
            TNP7Recordset& view = *db->GridRS();
            const RecordList marked = GridMarkedRecords(*grid);
            qint32 count = 0;
            for (const qint32 record : marked) {
                if (!view.GotoBookmark(record)) continue;
                view.SetSelected(true);
                Application::UpdateProgress(++count);
            }
        } else {
            db->ClearSelectedRecords(false);
            TNP7Recordset& view = *db->PreviewRS();
            for (const qint32 record : App::SelectedRecords())
                if (view.FindRecord(record)) view.SetSelected(true);
        }
        transaction.Commit();
    });
    steps.Step([] { Application::ClearStatus(); });
    if (grid->SelectedRecs_Count() > 0) {
        grid->ResetMarkedRecs();
        grid->SetDragType(Ledger::eDragNone);
    }
    steps.Forget();
    SetViewMode(vmGroupedOnSelected, QString(), false);
}

void ViewsAndGrouping::Filtered() {
    const auto db = App::OpenDB();
    if (!db) return;
    const TNP7Filter& filter = db->Filter();
    const bool anyOn = filter.FilterOnCreator() || filter.FilterOnEditor() ||
                       filter.FilterOnLabeled() || filter.FilterOnDateCreated() ||
                       filter.FilterOnDateEdited();
    Galley::GalleyPane* pane = Application::Views().Preview;
    const qint32 record = anyOn || !pane ? 0 : pane->CurBookmark();
    db->RecreateRecordsets(true, record, hlMainLevel);
}

ViewsAndGrouping& TheViewsAndGrouping() {
    static ViewsAndGrouping views;
    return views;
}

} // namespace TarnIndex
