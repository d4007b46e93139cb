// Leaving a row of the data-entry grid: the undo snapshot of an edited row, and the checks an
// indexer relies on while typing (cross-reference targets, "see" on a heading with subheadings
// or locators, styled cross-references, the next-page reminder, expanded page ranges).
#include "app/main/GridSource.h"

#include "app/commands/CommandServices.h"
#include "app/commands/CrossReferences.h"
#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/WriteGroup.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/frmDataEntryTip.h"
#include "app/main/PaneSource.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "core/text/Segment.h"
#include "core/text/SegmentCollection.h"
#include "core/text/TarnText.h"
#include "core/text/iStyle.h"
#include "platform/system/Prompts.h"

#include <QCoreApplication>
#include <QDateTime>

namespace TarnIndex {

namespace {

// Answers of the cross-reference check.
constexpr qint16 kXrefAdd = 0;
constexpr qint16 kXrefFix = 2;

QString Lower(const QString& text) {
    return text.toLower();
}

bool IsSeeReference(const QString& plain) {
    return Lower(plain).startsWith(QLatin1String("see "));
}

bool IsSeeAlsoReference(const QString& plain) {
    return Lower(plain).startsWith(QLatin1String("see also "));
}

QString UserInitials() {
    const auto& db = App::DB();
    return db ? db->UserInitials() : QString();
}

} // namespace

EntryCheckFlags& EntryChecks() {
    static EntryCheckFlags flags;
    return flags;
}

QString CollapseDoubleSpaces(const QString& Text) {
    QString result;
    result.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        result += Text[i];
        if (Text[i] == u' ' && i + 1 < Text.size() && Text[i + 1] == u' ') ++i;
    }
    return result;
}

void MainGridHost::JournalFieldEdit(Ledger::Bookmark Bookmark, int FieldNo) {
    Undo& undo = App::UndoObject();
    if (undo.Undoing()) return;
    undo.BeginUndo(2, QStringLiteral("Edit Record"), -1, -3, false);
    undo.AddUndoRecord(qint32(Bookmark), FieldNo - gfMain, false);
    undo.EndUndo();
}

void MainGridHost::StampRow() {
    m_grid.SetColValue(gfEditor, UserInitials());
    m_grid.SetColValue(gfEdited, QDateTime::currentDateTime());
}

void MainGridHost::RequeryPreview() {
    if (const auto& preview = App::PreviewRS(); preview && preview->IsOpen()) preview->Requery();
}

void MainGridHost::BeforeRowChange(Ledger::Bookmark CurrentRow, bool& /*Cancel*/) {
    m_rows.PreviewFresh = false;
    if (mGridRefreshing || !Cursor()) return;
    Ledger::Fields& fields = m_grid.GetFields();
    const int levels = qBound(0, IndexSubheadingLevels(), 9);
    for (int level = 0; level <= levels; ++level)
        m_rows.mRowLevelTexts[level] = fields.Item(level + gfMain)->Buffer().toString();
    const Ledger::Field& page = *fields.Item(gfPage);
    m_rows.mRowPageModified = m_rows.mRowPageModified || page.Modified();
    m_rows.mRowPageText = page.Buffer().toString();
    m_rows.mRowRecNo = fields.Item(gfRecord)->Buffer().toInt();
    if (!m_grid.RowModified() || m_grid.Appending()) return;
    GroupRowWrites();
    for (int field = gfMain; field <= gfPage; ++field) {
        if (!fields.Item(field)->Modified()) continue;
        JournalFieldEdit(CurrentRow, field);
        break;
    }
    StampRow();
}

void MainGridHost::AfterRowChange(bool& Cancel) {
    // The row left is on the disk before any check of it asks the indexer anything.
    EndWriteGroup();
    if (mGridRefreshing || !Cursor()) return;
    bool refreshPane = true;
    bool continueChecks = true;
    if (m_rows.mRowPageModified && !App::ErrorScanResultsOpen()) {
        if (ProgramPreferences().VerifyCrossRefs && !EntryChecks().XrefCheckBusy)
            CheckCrossReference(Cancel, refreshPane, continueChecks);
        m_rows.mRowPageModified = false;
        if (continueChecks) CheckSeeAndFormatting(Cancel);
    }
    if (m_grid.Appending() && ProgramPreferences().NextPageReminder) RemindOfPage();
    if (m_rows.mPageRangeExpanded) {
        bool shown = false;
        frmDataEntryTip::ShowTip(
            QStringLiteral("Tarn Index has automatically expanded your page range because the "
                           "value of the second page in the range was less than the value of "
                           "the first one. ") +
                m_rows.mPageRangeMessage +
                QStringLiteral("/nl/nlYou can change how page ranges will be conflated during "
                               "index generation in the Index Options dialog's Locator tab."),
            QStringLiteral("Expanded Page Range"), QStringLiteral("expand page range"), shown);
    }
    if (refreshPane) {
        // The pane's reads share one lock of the file; the group ends with them, so nothing
        // written after this row change waits for the key's end.
        GroupRowWrites();
        RequeryPreview();
        m_rows.PreviewFresh = true;
        if (!m_grid.ColValue(gfMain).toString().isEmpty() && !EntryChecks().PaneMovedByKeys &&
            m_hooks.RestartPaneFollow)
            m_hooks.RestartPaneFollow();
        Application::UpdateLabelStatus(false);
        EndWriteGroup();
    }
    m_rows.mPageRangeExpanded = false;
    EntryChecks().PaneMovedByKeys = false;
}

// The target check of a cross-reference typed into the row just left; Fix takes the indexer back
// to it, Add makes the missing target as a new record.
void MainGridHost::CheckCrossReference(bool& Cancel, bool& RefreshPane, bool& ContinueChecks) {
    m_rows.mXrefText = m_rows.mRowPageText;
    QCoreApplication::processEvents();
    QStringList levels;
    for (const QString& level : m_rows.mRowLevelTexts)
        levels << level;
    const qint16 answer =
        VerifyCrossReference(m_rows.mXrefText, m_rows.mXrefTargets, levels.join(u'\t'));
    if (answer != kXrefFix && answer != kXrefAdd) return;
    EntryCheckFlags& flags = EntryChecks();
    flags.XrefCheckBusy = true;
    Cancel = true;
    RefreshPane = false;
    ContinueChecks = false;
    try {
        if (answer == kXrefFix) {
            m_grid.SetRowBookmark(m_rows.mRowRecNo);
            m_grid.LastCell();
            bool cancel = false;
            m_grid.OpenEditBox(cancel, -1, -1);
        } else {
            m_grid.LastRow();
            int count = 1;
            m_grid.NextRow(count);
            // The target alone, with an empty locator for the indexer to fill: given the
            // cross-reference, the record would refer to itself.
            m_grid.SetColValue(gfMain, m_rows.mXrefTargets.join(QStringLiteral(", ")));
            m_grid.SetColValue(gfPage, QString());
            bool cancel = false;
            m_grid.CommitNewRow(cancel);
            m_grid.LastCell();
        }
    } catch (...) {
        flags.XrefCheckBusy = false;
        throw;
    }
    flags.XrefCheckBusy = false;
}

// "see" given to a heading that has subheadings or locators, and character styling typed on a
// cross-reference (removed from "see", "also" and the spaces between them).
void MainGridHost::CheckSeeAndFormatting(bool& Cancel) {
    TarnTextbox::TarnText text;
    const QString plain = text.PlainText(m_rows.mRowPageText);
    if (IsSeeReference(plain) && !IsSeeAlsoReference(plain)) {
        const int levels = qBound(0, IndexSubheadingLevels(), 9);
        QStringList path;
        for (int level = 0; level <= levels; ++level)
            path << m_rows.mRowLevelTexts[level];
        while (!path.isEmpty() && path.last().isEmpty())
            path.removeLast();
        if (path.isEmpty()) return;
        // The heading is looked up among the records as saved, the row just left with them.
        RequeryPreview();
        if (CurrentEntryHasSubheadingsOrLocators(path.join(u'\t'), m_grid.RowBookmark(),
                                                 qint32(path.size() - 1))) {
            Cancel = true;
            bool shown = false;
            frmDataEntryTip::ShowTip(
                QStringLiteral("You have entered a 'see' cross-reference for an entry that has "
                               "subheadings and/or has locators. This is an improper use of a see "
                               "cross-reference. You should change your cross-reference to a "
                               "'see also' cross-reference."),
                QStringLiteral("Invalid Cross-reference"), QStringLiteral("see with subheading"),
                shown);
        }
        return;
    }
    if (!IsSeeReference(plain) && !IsSeeAlsoReference(plain)) return;
    text.SetTarnText(m_rows.mRowPageText);
    const auto& runs = *text.Segments();
    if (runs.Count() < 1) return;
    const auto& first = *runs.Item(1)->Style();
    if (!first.Bold() && !first.Italic() && !first.Underline()) return;
    bool shown = false;
    frmDataEntryTip::ShowTip(
        QStringLiteral("You have applied italic, bold, or underline character style to a see or "
                       "see also cross-reference. You should never apply character styling "
                       "directly to your cross-references. Enter your cross-references as plain "
                       "text and use the cross-references tab of the Index Options dialog to "
                       "specify how it will be formatted. The formatting has been removed."),
        QStringLiteral("Formatted Cross-reference"), QStringLiteral("formatted xref"), shown);
    for (int i = 1; i <= qMin(4, runs.Count()); ++i) {
        const auto& run = runs.Item(i);
        const QString word = Lower(run->Text());
        if (word == QLatin1String("see") || word == QLatin1String("also") ||
            run->Text() == QLatin1String(" ")) {
            run->Style()->SetBold(false);
            run->Style()->SetItalic(false);
            run->Style()->SetUnderline(false);
        }
        if (i == 3 && run->Text() != QLatin1String("also")) break;
    }
    const QString cleaned = text.GetTarnText();
    Cancel = true;
    if (shown) {
        m_grid.SetRowBookmark(m_rows.mRowRecNo);
        Ledger::Field& page = *m_grid.GetFields().Item(gfPage);
        page.SetBuffer(cleaned);
        page.SetModified(true);
        m_grid.SetRowModified(true);
        m_grid.CommitAll();
        m_grid.LastCell();
        m_grid.Refresh(false);
        return;
    }
    const bool appending = m_grid.Appending();
    TNP7Recordset* cursor = Cursor();
    if (cursor && cursor->FindRecord(m_rows.mRowRecNo)) cursor->SetPage(cleaned);
    m_grid.Refresh(false);
    if (appending) {
        int count = 1;
        m_grid.NextRow(count);
    }
}

// The next-page reminder of a new row: a notice when far more rows than usual were typed on one
// page, a warning when the page was left blank, and the running average of entries per page.
void MainGridHost::RemindOfPage() {
    const QString& page = m_rows.mRowPageText;
    if (!page.isEmpty() && page == m_settings.CurrentPage) {
        if (m_rows.mReminderQuietCount > 0) --m_rows.mReminderQuietCount;
        ++m_settings.EntriesThisPage;
        if (m_settings.EntriesThisPage > 1.5 * double(m_settings.EntriesPerPage) &&
            m_rows.mReminderQuietCount == 0) {
            platform::MsgBox(QStringLiteral("Have you forgotten to change the page number?"),
                             platform::vbQuestion, QStringLiteral("Notice"));
            m_rows.mReminderQuietCount = 4;
        }
        return;
    }
    if (page.isEmpty() && m_grid.RowBookmark() != m_rows.mBlankPageWarnedRecNo) {
        platform::MsgBox(QStringLiteral("You have left the page field blank.\r\n\r\nTo turn this "
                                        "warning off, disable the Next Page Reminder function."),
                         platform::vbQuestion, QStringLiteral("Warning"));
        m_rows.mBlankPageWarnedRecNo = m_rows.mRowRecNo;
        m_rows.mBlankPageWarned = true;
        return;
    }
    m_settings.EntriesPerPage =
        float((double(m_settings.AveragePageCount) * m_settings.EntriesPerPage +
               m_settings.EntriesThisPage) /
              (double(m_settings.AveragePageCount) + 1));
    ++m_settings.AveragePageCount;
    m_settings.EntriesThisPage = 1;
    m_settings.CurrentPage = page;
    m_rows.mReminderQuietCount = 0;
}

} // namespace TarnIndex
