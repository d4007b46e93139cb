// The grid's whole-record operations as the main window answers them: a cut or a delete is one
// undo step, a paste is one database transaction followed by one undo step, dragged records
// become RTF index-entry fields; and the grid's refresh, batch-edit, progress and selection
// notifications.
#include "app/main/GridSource.h"

#include "app/main/BatchUndo.h"

#include "app/commands/ui/ToolsMenu.h"
#include "app/config/IndexSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/ui/StatusBar.h"
#include "app/main/CommandDispatch.h"
#include "app/main/EntryFields.h"
#include "app/main/ToolbarEvents.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Ledger.h"
#include "core/format/Sorting.h"
#include "platform/db/Transaction.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/runtime/Error.h"

#include <QMimeData>
#include <utility>

namespace TarnIndex {

namespace {

const QString kModule = QStringLiteral("frmMain");

// One undo step holding a snapshot of each record; a cut or a delete marks them selected, so
// that Undo marks them again.
void JournalStep(qint32 action, const QString& description, qint32 restoreRecord,
                 qint32 restoreLevel, bool selected, const QList<qint32>& records) {
    Undo& undo = App::UndoObject();
    UndoScope step(undo, action, description, restoreRecord, restoreLevel, selected);
    for (const qint32 record : records)
        undo.AddUndoRecord(record, 0, selected);
    step.End();
}

} // namespace

void MainGridHost::SetTransferTargets(Galley::GalleyPane* Preview, ToolbarEvents* Toolbar,
                                      std::function<void()> SetIndexHasChanged) {
    m_preview = Preview;
    m_toolbarEvents = Toolbar;
    m_setIndexHasChanged = std::move(SetIndexHasChanged);
}

void MainGridHost::ConnectTransferHooks() {
    using L = Ledger::Ledger;
    m_transferConnections = {
        QObject::connect(&m_grid, &L::AfterDeleteRecords, [this] { Grid_AfterDeleteRecords(); }),
        QObject::connect(&m_grid, &L::AfterCutRecords, [this] { mCutInProgress = false; }),
        QObject::connect(&m_grid, &L::AfterColumnResize, [this] { Grid_AfterColumnResize(); }),
        QObject::connect(&m_grid, &L::EndBatchEdit, [this] { Grid_EndBatchEdit(); }),
        QObject::connect(&m_grid, &L::CMDStartProgress,
                         [this](const QString& caption) { Grid_CMDStartProgress(caption); }),
        QObject::connect(&m_grid, &L::CMDUpdateProgress,
                         [this](int percentage) { Grid_CMDUpdateProgress(percentage); }),
        QObject::connect(&m_grid, &L::CMDStopProgress, [this] { Grid_CMDStopProgress(); }),
        QObject::connect(&m_grid, &L::SelectEntry, [this] { Grid_SelectEntry(); }),
    };
}

// ---- Cut and delete

void MainGridHost::JournalRemoval(const QList<Ledger::Bookmark>& Records,
                                  const QString& Description, Ledger::Bookmark RestoreRecord) {
    if (!Cursor() || Records.isEmpty()) return;
    QList<qint32> records;
    for (const Ledger::Bookmark bookmark : Records)
        records.append(RecordNumberOf(bookmark));
    JournalStep(uaRecordsDeleted, Description, RecordNumberOf(RestoreRecord), -1, true, records);
}

// Copy, Cut and Delete of the marked records read them with the edited row saved first.
void MainGridHost::BeforeMarkedRecordsKey(bool& Cancel) {
    Cancel = !SaveEditedRow(m_grid);
}

// The cut's records are journalled when the grid deletes them, after it copied them: a cut
// whose copy fails deletes nothing and leaves no step behind. The cut runs within one event;
// its end, posted here, clears the flag also when no delete followed.
void MainGridHost::BeforeCutRecords(QList<Ledger::Bookmark>& SelectedRecs, bool& /*Cancel*/) {
    mCutInProgress = true;
    m_cutRecords = SelectedRecs;
    if (!m_cutEnd) m_cutEnd = std::make_unique<QObject>();
    QMetaObject::invokeMethod(
        m_cutEnd.get(),
        [this] {
            mCutInProgress = false;
            m_cutRecords.clear();
        },
        Qt::QueuedConnection);
}

void MainGridHost::BeforeDeleteSelectedRecords(QList<Ledger::Bookmark>& SelectedRecs,
                                               bool& /*Cancel*/) {
    const bool cut = std::exchange(mCutInProgress, false) && SelectedRecs == m_cutRecords;
    m_cutRecords.clear();
    if (SelectedRecs.isEmpty()) return;
    if (cut)
        JournalRemoval(SelectedRecs, QStringLiteral("Cut Records"), SelectedRecs.last());
    else
        JournalRemoval(SelectedRecs, QStringLiteral("Delete Records"), SelectedRecs.first());
}

void MainGridHost::Grid_AfterDeleteRecords() {
    mCutInProgress = false;
    if (!Cursor()) return;
    qint32 level = -1;
    App::DB()->RefreshViews(0, -1, level);
}

// ---- Paste

void MainGridHost::BeforePasteRecords(bool& /*Cancel*/, qint64& /*PasteRecordCount*/) {
    mPasting = true;
    // Every record of the paste is made inside one transaction, so a paste that is stopped
    // part-way (the program killed, the machine down) leaves the index as it was.
    if (Cursor() && !m_pasteTransaction)
        m_pasteTransaction = std::make_unique<platform::db::Transaction>();
}

bool MainGridHost::FinishPasteTransaction() {
    std::unique_ptr<platform::db::Transaction> transaction = std::move(m_pasteTransaction);
    if (!transaction) return true;
    try {
        transaction->Commit();
        return true;
    } catch (const platform::Error& error) {
        transaction.reset();
        Errors::ShowUnexpectedError(error, kModule, QStringLiteral("Grid_AfterPasteRecords"));
        if (Cursor()) {
            qint32 level = -1;
            App::DB()->RefreshViews(0, -1, level);
        }
        return false;
    }
}

void MainGridHost::AfterPasteRecords(QList<Ledger::Bookmark>& Bookmarks) {
    struct EndPaste {
        bool& pasting;
        ~EndPaste() { pasting = false; }
    } endPaste{mPasting};
    if (!FinishPasteTransaction()) return;
    TNP7Recordset* cursor = Cursor();
    if (!cursor || Bookmarks.isEmpty()) return;
    if (m_preview) m_preview->Engine().Positioning().PreviewChanged();
    if (m_setIndexHasChanged) m_setIndexHasChanged();

    QList<qint32> found;
    const qint32 current = cursor->Record();
    for (const Ledger::Bookmark bookmark : Bookmarks) {
        const qint32 record = RecordNumberOf(bookmark);
        if (record != 0 && cursor->FindRecord(record)) found.append(record);
    }
    if (current != 0) cursor->FindRecord(current);
    JournalStep(uaRecordsAdded, QStringLiteral("Paste Record(s)"), -1, hlUnknownLevel, false,
                found);
    if (m_preview) m_preview->UpdateNow(RecordNumberOf(m_grid.RowBookmark()), hlMainLevel);
}

// ---- Dragging records out

void MainGridHost::OLEStartDrag(QMimeData*& Data, qint32& AllowedEffects) {
    TNP7Recordset* cursor = Cursor();
    if (!Data) return;
    Data->clear();
    QString rtf = QStringLiteral("{\\rtf {\\v ");
    for (qint32 i = 1; cursor && i <= m_grid.SelectedRecs_Count(); ++i) {
        const qint32 record = RecordNumberOf(m_grid.SelectedRecs_Bookmark(i).toLongLong());
        if (record == 0 || !cursor->FindRecord(record)) continue;
        const LevelArray levels = cursor->EntryAsArray(smTenLevels);
        QStringList display;
        QStringList sortTexts;
        for (qsizetype j = 0; j < levels.size(); ++j) {
            const QString& level = levels[j];
            sortTexts.append(m_preview ? m_preview->Engine().SortField(
                                             level, Galley::gleHeadingLevel(j), true, false)
                                       : level);
            QString text = Galley::Sorting::RemoveSortCodes(level);
            text.remove(u'\r');
            text.remove(u'\n');
            display.append(platform::RtfWriter::EscapeNonAscii(
                m_grid.TarnToRTFWithoutTables(text).remove(QStringLiteral("\\par "))));
        }
        rtf += CreateIndexEntry(display, sortTexts, cursor->Page());
    }
    rtf += QStringLiteral("}}");
    Data->setData(QStringLiteral("text/rtf"), rtf.toLatin1());
    AllowedEffects = 1;
}

// ---- Refresh, column widths, batch edits, progress and selection

void MainGridHost::BeforeRefresh(bool& Cancel) {
    mGridRefreshing = true;
    if (m_toolbarEvents && m_toolbarEvents->RefreshSkipCount() > 0) {
        Cancel = true;
        m_toolbarEvents->SetRefreshSkipCount(qint16(m_toolbarEvents->RefreshSkipCount() - 1));
    }
}

void MainGridHost::AfterRefresh(bool& /*Canceled*/) {
    mGridRefreshing = false;
    Application::UpdateFilteredPanel();
    Application::UpdateRecordCountPanel();
    Application::UpdateLabelStatus(false);
    Application::UpdateSortModePanel();
}

void MainGridHost::Grid_AfterColumnResize() {
    if (!mGridRefreshing && m_settings.KeepEqualWidthCols) m_grid.EqualizeColumns();
}

// A batch edit journals into the step its StartBatchEdit opened; without one nothing is
// recorded, and no other step is closed in its name.
void MainGridHost::BeforeBatchEdit(Ledger::Bookmark& BkMark, int& FieldNo) {
    if (Cursor()) BatchUndo::AddRecord(RecordNumberOf(BkMark), FieldNo - 2);
}

void MainGridHost::Grid_EndBatchEdit() {
    BatchUndo::End();
}

void MainGridHost::Grid_CMDStartProgress(const QString& Caption) {
    Application::ShowProgress(true, Caption, 0, 100);
}

void MainGridHost::Grid_CMDUpdateProgress(int Percentage) {
    Application::UpdateProgress(Percentage);
}

void MainGridHost::Grid_CMDStopProgress() {
    Application::ShowProgress(false, QString(), 0, 100);
}

// Runs the Edit menu's Select Entry command, once its command class has filled the slot.
void MainGridHost::Grid_SelectEntry() {
    for (const DispatchEntry& entry : TheDispatchTable().Entries())
        if (entry.Target == u"EditMenu" && entry.Method == u"SelectEntry" && entry.Slot) {
            entry.Slot({0, false, true});
            return;
        }
}

} // namespace TarnIndex
