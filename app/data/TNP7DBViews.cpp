// View orders, rebuilding and requerying the views with the panes brought back to a record, and
// grouping on the records' selection flags.

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/RecordColumns.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/Prompts.h"

#include <QSet>

namespace TarnIndex {

namespace {

enum GroupStates : qint32 {
    gsNone = 0,
    gsCondition = 1,
    gsSelectedRecords = 2,
};

// The group is empty.
constexpr qint32 kEmptyGroup = 12;

QString UpdateIndexTable(const QString& assignment) {
    return QStringLiteral("UPDATE [") + kIndexTable + QStringLiteral("] SET ") + assignment;
}

// Clears every record's selection flag, writing only the records whose flag is set.
const QString& ClearSelectedFlags() {
    static const QString sql =
        UpdateIndexTable(QStringLiteral("Selected = 0 WHERE Selected <> 0 OR Selected IS NULL"));
    return sql;
}

// Runs one step of an operation that goes on past failing steps.
template <typename Step> void Trapped(Step&& step) {
    try {
        step();
    } catch (const platform::Error&) {
    }
}

} // namespace

// ---- View orders

qint32 TNP7DB::SortMethod() const {
    const auto grid = GridRS();
    return grid ? grid->SortMethod() : -1;
}

void TNP7DB::SetSortMethod(qint32 value) {
    // The cursor rebuilds itself with the new order.
    if (const auto grid = GridRS()) grid->SetSortMethod(value);
}

void TNP7DB::SetViewOrder(qint32 sortMethod, bool keepTheGroup) {
    if (!m_isOpen) return;
    if (!keepTheGroup) {
        m_grouped = false;
        m_groupSQL.clear();
        m_groupState = gsNone;
    }
    // Setting the order rebuilds the first view, already under the group as it now is; the other
    // views are rebuilt after it, so no view is built twice.
    SetSortMethod(sortMethod);
    for (int position = 2; position <= m_views.Count(); ++position)
        m_views.Item(position)->RecreateRecordset();
    RefreshAfterRebuild(true, 0, hlSeparatorLevel);
}

void TNP7DB::ViewAsEntered(bool KeepTheGroup) {
    SetViewOrder(smAsEntered, KeepTheGroup);
}

void TNP7DB::ViewSorted(bool KeepTheGroup) {
    SetViewOrder(smSorted, KeepTheGroup);
}

void TNP7DB::ViewPageOrdered(bool KeepTheGroup) {
    SetViewOrder(smPageOrdered, KeepTheGroup);
}

// ---- Rebuilding and refreshing

void TNP7DB::RefreshViews(qint32 RecordNumber, qint32 HeadingLevel, qint32& DatabaseLevel) {
    if (m_secondary) return;
    DataViewHost& host = App::ViewHost();
    if (host.PaneMode() == vmSlave) {
        if (host.GridTopRowBookmark() != 0) host.GridRefresh(false);
        if (RecordNumber == 0) RecordNumber = host.GridRowBookmark();
        if (RecordNumber == 0) {
            // An empty grid: the first record of the view, when it has one.
            if (const auto grid = GridRS()) {
                grid->MoveFirst();
                if (!grid->EOF_()) RecordNumber = grid->Record();
            }
        }
        host.RedrawGalley(true, false);
        host.GotoRecordInViews(RecordNumber, HeadingLevel, DatabaseLevel, false);
        return;
    }
    if (RecordNumber == 0) RecordNumber = host.PaneCurBookmark();
    host.RedrawGalley(true, true);
    if (HeadingLevel == hlUnknownLevel) HeadingLevel = hlMainLevel;
    if (RecordNumber == 0) return;
    host.GotoRecordInViews(RecordNumber, HeadingLevel, DatabaseLevel, false);
}

void TNP7DB::RecreateRecordsets(bool Refresh, qint32 RecordNumber, qint32 HeadingLevel) {
    for (const auto& view : m_views)
        view->RecreateRecordset();
    RefreshAfterRebuild(Refresh, RecordNumber, HeadingLevel);
}

void TNP7DB::RefreshAfterRebuild(bool Refresh, qint32 RecordNumber, qint32 HeadingLevel) {
    // A database object reading another index leaves the main window alone.
    if (m_secondary) return;
    DataViewHost& host = App::ViewHost();
    if (Refresh) {
        qint32 databaseLevel = hlMainLevel;
        RefreshViews(RecordNumber, HeadingLevel, databaseLevel);
        if (host.PaneMode() == vmSlave) host.GridFirstRow(true);
    }
    host.UpdateRecordCountPanel();
    host.UpdateViewModePanel();
}

void TNP7DB::RequeryRecordsets(bool Refresh, qint32 RecordNumber, qint32 HeadingLevel,
                               qint32& DatabaseLevel) {
    for (const auto& view : m_views)
        view->Requery();
    if (m_secondary) return;
    if (Refresh) RefreshViews(RecordNumber, HeadingLevel, DatabaseLevel);
    App::ViewHost().UpdateRecordCountPanel();
}

TNP7DB::ViewState TNP7DB::SaveViewState() const {
    return {m_grouped, m_groupState, m_groupSQL, SortMethod(), m_filter.All()};
}

void TNP7DB::RestoreViewState(const ViewState& state) {
    const ViewState now = SaveViewState();
    if (now.grouped == state.grouped && now.groupState == state.groupState &&
        now.groupSQL == state.groupSQL && now.sortMethod == state.sortMethod &&
        now.filter == state.filter)
        return;
    m_grouped = state.grouped;
    m_groupState = state.groupState;
    m_groupSQL = state.groupSQL;
    m_filter.SetAll(state.filter);
    if (const auto grid = GridRS(); grid && state.sortMethod >= 0)
        grid->SetSortMethod(state.sortMethod);
    RecreateRecordsets(false, 0, hlSeparatorLevel);
}

// ---- Grouping

QString TNP7DB::GroupData() {
    switch (m_groupState) {
    case gsSelectedRecords:
        return GatherSelectedRecords();
    case gsCondition:
        return m_groupSQL;
    default:
        return {};
    }
}

void TNP7DB::MarkGroupRecords() {
    const QString mark = QStringLiteral(" OR ([ID] > ") + QString::number(HighestID()) + u')';
    // Each condition is parenthesised, so an OR inside the group condition cannot reach past the
    // filter.
    QString where = QStringLiteral(" WHERE (") + m_groupSQL + u')';
    if (m_filter.Filtered() && !m_filter.SQL().isEmpty())
        where = QStringLiteral(" WHERE (") + m_filter.SQL() + QStringLiteral(") AND (") +
                m_groupSQL + u')';
    m_database->Execute(UpdateIndexTable(QStringLiteral("Selected = -1")) + where + mark);
}

bool TNP7DB::GroupOnSQL(const QString& Condition, qint32& ErrNo, const QVariant& Unused) {
    Q_UNUSED(Unused);
    m_groupSQL = Condition;
    m_grouped = true;
    m_groupState = gsCondition;
    Trapped([&] { m_database->Execute(ClearSelectedFlags()); });
    Trapped([&] { MarkGroupRecords(); });
    return ShowGroup(ErrNo);
}

bool TNP7DB::GroupOnSelectedRecords(qint32& ErrNo) {
    m_groupSQL = kSelectedGroupSQL;
    m_grouped = true;
    m_groupState = gsSelectedRecords;
    return ShowGroup(ErrNo);
}

bool TNP7DB::ShowGroup(qint32& ErrNo) {
    ErrNo = 0;
    bool result = true;
    Trapped([&] { RecreateRecordsets(true, 0, hlSeparatorLevel); });
    Trapped([&] {
        const auto grid = GridRS();
        if (!grid || grid->RecordCount() == 0) {
            result = false;
            ErrNo = kEmptyGroup;
            ResetGroup();
        }
    });
    return result;
}

void TNP7DB::ResetGroup() {
    m_groupSQL.clear();
    m_grouped = false;
    m_groupState = gsNone;
    RecreateRecordsets(true, 0, hlSeparatorLevel);
}

void TNP7DB::RefreshCurrentGroup() {
    if (m_groupSQL == kSelectedGroupSQL) {
        platform::MsgBox(
            QStringLiteral("The current group cannot be refreshed. Only groups created with the "
                           "'Group on Text' or 'Group on Main heading' commands can be "
                           "refreshed."),
            platform::vbOKOnly);
        return;
    }
    qint32 errNo = 0;
    GroupOnSQL(m_groupSQL, errNo);
}

void TNP7DB::Ungroup() {
    m_grouped = false;
    DataViewHost& host = App::ViewHost();
    RecreateRecordsets(true, host.PaneCurBookmark(), host.PaneLevel());
}

// ---- Selection flags

void TNP7DB::UnselectAll() {
    Trapped([&] { m_database->Execute(ClearSelectedFlags()); });
}

void TNP7DB::ClearSelectedRecords(bool InGroupOnly) {
    const auto grid = GridRS();
    if (!(InGroupOnly && m_grouped && grid)) {
        m_database->Execute(ClearSelectedFlags());
        return;
    }
    // Straight on the view's records: selection flags are not edits, so nothing is stamped.
    const auto rs = grid->RecordsetObject();
    platform::db::Transaction transaction;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        if (!rs->FieldValue(colSelected).toBool()) continue;
        rs->Edit();
        rs->SetFieldValue(colSelected, false);
        rs->Update();
    }
    transaction.Commit();
    rs->MoveFirst();
}

QString TNP7DB::GatherSelectedRecords() {
    auto rs = m_database->OpenRecordset(QStringLiteral("SELECT * FROM [") + kIndexTable +
                                        QStringLiteral("] WHERE Selected = -1 ORDER BY [Record]"));
    QStringList numbers;
    for (; !rs->EOF_(); rs->MoveNext())
        numbers.append(QString::number(rs->FieldValue(colRecord).toLongLong()));
    rs->Close();
    return numbers.join(u',');
}

void TNP7DB::SetSelectedFromDelimitedString(const QString& List) {
    if (List.isEmpty()) return;
    const auto grid = App::GridRS();
    if (!grid) return;
    QSet<qint32> done;
    platform::db::Transaction transaction;
    for (const QString& element : List.split(u',')) {
        const qint32 number = platform::ValLong(element);
        if (number == 0 || done.contains(number)) continue;
        done.insert(number);
        if (grid->GotoBookmark(number)) grid->SetSelected(true);
    }
    transaction.Commit();
}

} // namespace TarnIndex
