// The command interface's bulk commands: "LoadIndexRows" sends every record of the grid's view,
// one row line a record; "UpdateRecords" applies a client's changed rows as one undoable group,
// all of them or none.
#include "app/main/Quill10.h"

#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/ui/StatusBar.h"
#include "app/main/QuillCommandSupport.h"
#include "client/QuillRows.h"

#include <QVariant>
#include <algorithm>
#include <functional>
#include <vector>

namespace TarnIndex {

namespace {

using namespace QuillSupport;
using Quill10::RowChange;

// Long commands answer a client's time-out query every so many rows.
constexpr int kProbeEvery = 500;

Quill10::IndexRowFields RowOf(TNP7Recordset& cursor) {
    Quill10::IndexRowFields row;
    row.Record = cursor.Record();
    const LevelArray levels = SplitEntry(cursor.Entry(), smTenLevels, 0, 0);
    row.Main = levels.value(0);
    for (int level = 1; level <= 9; ++level)
        row.Subs[size_t(level - 1)] = levels.value(level);
    row.Page = cursor.Page();
    row.Label = cursor.LabelID();
    row.Selected = cursor.Selected();
    row.Created = cursor.Created();
    row.Edited = cursor.Edited();
    row.Creator = cursor.Creator();
    row.Editor = cursor.Editor();
    return row;
}

// The grid and the cursor stay on the grid's current row.
void LoadIndexRows(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    TNP7Recordset& cursor = GridCursor();
    QStringList lines;
    if (cursor.RecordCount() > 0) {
        lines.reserve(qsizetype(cursor.RecordCount()));
        for (cursor.MoveFirst(); !cursor.EOF_(); cursor.MoveNext()) {
            lines.append(Quill10::IndexRowLine(RowOf(cursor)));
            if (lines.size() % kProbeEvery == 0) Server.AnswerProbe();
        }
    }
    CursorBackToGridRow();
    Server.SendArrayResponse(lines);
}

// The status bar's progress display for the length of a pass.
class ProgressDisplay {
public:
    ProgressDisplay(const QString& Text, qint32 Maximum) {
        Application::ReportProgress(Text, 0, 0, Maximum);
    }
    ~ProgressDisplay() { Application::ClearStatus(); }
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;
};

// One pass over the rows: each row the pass takes whose record the view holds gets a snapshot
// at RestoreLevel, then the write.
void RunPass(Quill_10& Server, const std::vector<RowChange>& Rows, const QString& Text,
             bool RowChange::*Flag, qint32 RestoreLevel,
             const std::function<void(TNP7Recordset&, const RowChange&)>& Write) {
    TNP7Recordset& cursor = GridCursor();
    Undo& undo = App::UndoObject();
    ProgressDisplay progress(Text, qint32(Rows.size()));
    qint32 done = 0;
    for (const RowChange& row : Rows) {
        Application::UpdateProgress(++done);
        if (done % kProbeEvery == 0) Server.AnswerProbe();
        if (!(row.*Flag) || !cursor.GotoBookmark(QVariant(row.Record))) continue;
        undo.AddUndoRecord(row.Record, RestoreLevel, false);
        CheckedWrite([&] { Write(cursor, row); });
    }
}

bool AnyRow(const std::vector<RowChange>& Rows, bool RowChange::*Flag) {
    return std::any_of(Rows.begin(), Rows.end(), [&](const RowChange& row) { return row.*Flag; });
}

// A row carries the main heading and six subheading levels; the record's own levels 7 to 9 stay.
QString EntryKeepingDeepLevels(const QString& RowEntry, const QString& RecordEntry) {
    const LevelArray stored = SplitEntry(RecordEntry, smTenLevels, 0, 0);
    const qsizetype deep = Quill10::kRowChangeLevels;
    if (std::all_of(stored.begin() + deep, stored.end(),
                    [](const QString& level) { return level.isEmpty(); }))
        return RowEntry;
    return RowEntry + u'\t' + stored.mid(deep).join(u'\t');
}

void UpdateRecords(Quill_10& Server) {
    if (Server.ArgumentCount() < 1) return;
    std::vector<RowChange> rows;
    rows.reserve(size_t(Server.ArgumentCount() - 1));
    for (int index = 2; index <= Server.ArgumentCount(); ++index) {
        const auto row = Quill10::ParseRowChangeLine(Server.Argument(index));
        if (!row) {
            Server.SendBooleanResponse(false);
            return;
        }
        rows.push_back(*row);
    }
    TNP7DB& db = IndexWithEditsCommitted();
    Undo& undo = App::UndoObject();
    UndoScope group(undo, Server.Argument(1));
    if (AnyRow(rows, &RowChange::Deleted)) {
        UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Delete Record"), -1, hlUnknownLevel,
                       false);
        RunPass(Server, rows, QStringLiteral("Deleting Records..."), &RowChange::Deleted, 0,
                [](TNP7Recordset& cursor, const RowChange&) { cursor.DeleteCurrentRecord(); });
        step.End();
    }
    const bool entries = AnyRow(rows, &RowChange::EntryChanged);
    const bool pages = AnyRow(rows, &RowChange::PageChanged);
    const bool labels = AnyRow(rows, &RowChange::LabelChanged);
    const bool selections = AnyRow(rows, &RowChange::SelectedChanged);
    if (entries || pages || labels || selections) {
        UndoScope step(undo, uaRecordsEdited, QStringLiteral("Edit Entry"), -1, hlUnknownLevel,
                       false);
        const QString text = QStringLiteral("Updating Records...");
        if (entries)
            RunPass(Server, rows, text, &RowChange::EntryChanged, 0,
                    [](TNP7Recordset& cursor, const RowChange& row) {
                        cursor.SetEntry(EntryKeepingDeepLevels(row.Entry, cursor.Entry()));
                    });
        if (pages)
            RunPass(Server, rows, text, &RowChange::PageChanged, hlPageLevel,
                    [](TNP7Recordset& cursor, const RowChange& row) { cursor.SetPage(row.Page); });
        if (labels)
            RunPass(
                Server, rows, text, &RowChange::LabelChanged, 0,
                [](TNP7Recordset& cursor, const RowChange& row) { cursor.SetLabelID(row.Label); });
        if (selections)
            RunPass(Server, rows, text, &RowChange::SelectedChanged, 0,
                    [](TNP7Recordset& cursor, const RowChange& row) {
                        cursor.SetSelected(row.Selected);
                    });
        step.End();
    }
    group.End();
    qint32 level = -1;
    db.RefreshViews(0, -1, level);
    Server.SendBooleanResponse(true);
}

} // namespace

void AddBulkCommands(QuillCommandTable& Table) {
    Table.Set(QLatin1StringView("LoadIndexRows"), LoadIndexRows);
    Table.Set(QLatin1StringView("UpdateRecords"), UpdateRecords);
}

} // namespace TarnIndex
