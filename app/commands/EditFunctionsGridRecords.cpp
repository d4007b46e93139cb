#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "platform/system/Prompts.h"

#include <algorithm>

namespace TarnIndex {

qint32 EditFunctions_Grid::NewEntry(qint32 CurRecNo, qint32 Level, bool AsChild,
                                    const QString& Page, const QString& NewText) {
    const int deepest = std::min(6, IndexSubheadingLevels());
    if (Level < 0 || Level > (AsChild ? deepest - 1 : deepest)) return 0;
    const auto& rs = App::PreviewRS();
    if (!rs || !rs->GotoBookmark(CurRecNo)) return 0;
    LevelArray levels = SplitEntry(rs->Entry(), smGivenSize, 6, 0);
    for (int i = Level + 1; i <= 6; ++i)
        levels[i].clear();
    levels[AsChild ? Level + 1 : Level] = NewText;
    const QString path = JoinEntry(levels);
    if (path == QLatin1String("\t")) return 0;
    UndoScope step(App::UndoObject(), uaRecordsAdded, QStringLiteral("New Entry"), CurRecNo,
                   hlUnknownLevel);
    const qint32 added = rs->AddEntry(path, Page);
    if (added == 0) return 0;
    App::UndoObject().AddUndoRecord(added, Level, false);
    step.End();
    rs->Requery();
    return added;
}

qint32 EditFunctions_Grid::TakeLocatorIntoChild(qint32 CurRecNo, qint32 Level,
                                                const QString& Locator) {
    const qint32 child =
        NewEntry(CurRecNo, Level, true, {}, QStringLiteral("<New Sub ") + Locator + u'>');
    if (child == 0) return 0;
    const auto& rs = App::PreviewRS();
    Undo& undo = App::UndoObject();
    RecordList carriers;
    if (rs->FindRecord(CurRecNo)) {
        const QString entry = rs->Entry();
        while (!rs->EOF_() && rs->Entry() == entry) {
            if (rs->Page() == Locator) carriers.push_back(rs->Record());
            rs->MoveNext();
        }
    }
    {
        UndoScope step(undo, uaRecordsDeleted, QStringLiteral("New subheading"), CurRecNo, Level);
        for (qint32 record : carriers) {
            if (!rs->FindRecord(record)) continue;
            undo.AddUndoRecord(record, Level, false);
            rs->DeleteCurrentRecord();
        }
        step.End();
    }
    if (rs->FindRecord(child)) {
        UndoScope step(undo, uaRecordsEdited, QStringLiteral("Add Locator"), CurRecNo, Level);
        undo.AddUndoRecord(child, 12, false);
        rs->SetPage(Locator);
        step.End();
    }
    return child;
}

qint32 EditFunctions_Grid::NewChildTakeLocator(qint32 CurRecNo, qint32 Level) {
    if (Level < 0 || Level >= std::min(6, IndexSubheadingLevels())) return 0;
    const auto& rs = App::PreviewRS();
    RecordList entry;
    if (!rs || !App::EditFunctionsObj().SelectEntry(CurRecNo, Level, entry)) return 0;
    std::vector<std::pair<qint32, QString>> locators;
    for (qint32 record : entry) {
        if (!rs->FindByRecord(QStringLiteral("="), record)) return 0;
        locators.emplace_back(record, rs->Page());
    }
    qint32 result = 0;
    for (const auto& [record, locator] : locators) {
        const qint32 child = TakeLocatorIntoChild(record, Level, locator);
        if (result == 0) result = child;
    }
    if (result != 0) {
        qint32 paneLevel = hlUnknownLevel;
        App::DB()->RequeryRecordsets(true, result, Level + 1, paneLevel);
    }
    return result;
}

qint32 EditFunctions_Grid::Duplicate(bool Group, const RecordList& Marked, bool Forward,
                                     qint32 CurrentRecNo, RecordList* Copies) {
    const auto& grid = App::GridRS();
    if (!grid) return 0;
    UndoScope step(App::UndoObject(), uaRecordsAdded, QStringLiteral("Duplicate"), CurrentRecNo,
                   hlUnknownLevel);
    RecordList copies;
    qint32 result = 0;
    if (!Marked.empty()) {
        RecordList order = Marked;
        if (!Forward) std::reverse(order.begin(), order.end());
        copies = AddRecordCopies(*grid, order, hlUnknownLevel, -1, true);
        if (!Forward) std::reverse(copies.begin(), copies.end());
        result = copies.back();
    } else {
        copies = AddRecordCopies(*grid, {CurrentRecNo}, hlUnknownLevel, -1, true);
    }
    step.End();
    std::erase(copies, 0);
    if (const auto& preview = App::PreviewRS()) preview->Requery();

    DataViewHost& host = App::ViewHost();
    qint32 databaseLevel = 0;
    if (!copies.empty())
        host.GotoRecordInViews(copies.front(), hlUnknownLevel, databaseLevel, true);
    if (!Marked.empty()) {
        host.GridSelectedRecsClear();
        host.GridSelectedRecsSelectType(1);
        for (qint32 copy : copies)
            host.GridSelectedRecsAdd(copy);
        host.GridRefresh(false);
    }
    host.UpdateRecordCountPanel();
    if (Group && !copies.empty()) {
        if (Services().GroupOnSelected)
            Services().GroupOnSelected(copies);
        else
            ReportMissingService(QStringLiteral("grouping on selected records"));
    }
    if (Copies) *Copies = copies;
    return result;
}

qint32 EditFunctions_Grid::NewRecordFromSplitToBuffer() {
    const auto& grid = App::GridRS();
    return grid ? grid->AddEntry(m_splitBufferEntry, m_splitBufferPage) : 0;
}

qint32 EditFunctions_Grid::FoldSubheadings(qint32 CurRecNo, qint32 Level,
                                           const QString& Description) {
    const int s = IndexSubheadingLevels();
    if (Level < 0 || Level >= s) return 0;
    EditFunctions& functions = App::EditFunctionsObj();
    RecordList& heading = App::SelectedRecords();
    if (!functions.SelectHeading(CurRecNo, Level, heading)) return 0;
    const auto& rs = App::PreviewRS();
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, Description, CurRecNo, hlUnknownLevel);
    for (qint32 record : heading) {
        if (!rs->FindRecord(record)) continue;
        LevelArray levels = SplitEntry(rs->Entry(), smGivenSize, s, 0);
        if (levels[Level + 1].isEmpty()) continue;
        undo.AddUndoRecord(record, Level, false);
        for (int i = Level + 1; i <= s; ++i)
            levels[i].clear();
        rs->SetEntry(JoinEntry(levels));
    }
    step.End();
    return functions.DeleteDuplicatesInHeading(CurRecNo, Level, heading);
}

qint32 EditFunctions_Grid::ConsumeSubheadings(qint32 CurRecNo, qint32 Level) {
    const qint32 result = FoldSubheadings(CurRecNo, Level, QStringLiteral("Remove Subs"));
    if (result == 0) return 0;
    if (const auto& grid = App::GridRS()) grid->Requery();
    DataViewHost& host = App::ViewHost();
    host.GridRefresh(false);
    qint32 databaseLevel = 0;
    host.GotoRecordInViews(result, hlUnknownLevel, databaseLevel, true);
    return result;
}

void EditFunctions_Grid::UpdateGridSelectedRecs(const RecordList& Records) {
    DataViewHost& host = App::ViewHost();
    host.GridSelectedRecsSelectType(1);
    host.GridSelectedRecsClear();
    const auto& grid = App::GridRS();
    for (qint32 record : Records) {
        if (grid && grid->FindRecord(record)) {
            host.GridSelectedRecsAdd(record);
        } else {
            platform::MsgBox(
                QStringLiteral("One or more selected records were not found in the Grid's "
                               "recordset"),
                platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Warning"));
        }
    }
}

} // namespace TarnIndex
