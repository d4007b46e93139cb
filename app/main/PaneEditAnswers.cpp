// The main window's answers to the edit commands and record changes of the formatted-index pane
// in edit view: the pane changes nothing itself, the heading commands and the "Preview" view do,
// each change journalled for undo.
#include "app/aids/AidObjects.h"
#include "app/aids/Translations.h"
#include "app/commands/EditFunctionsGL.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/main/PaneSource.h"
#include "app/main/PaneWindow.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace TarnIndex {

using namespace Galley;

void MainPaneHost::CMDDoEdit(gleEditCommands Action, qint32 CurRecNo, gleHeadingLevel& Level,
                             qint32& NewRecNo, qint16 SelStart, qint16 SelLength,
                             const QString& EditText, bool& Duplicate, bool& Group) {
    // Converting a cross-reference works on the records, so an open in-place edit is settled
    // first; its cancel is not looked at.
    if (Action == gecConvertCrossRef && m_window) {
        GalleyPane* pane = m_window->PreviewPane();
        if (pane && pane->EditInPlace() && pane->Editing()) {
            bool canceled = false;
            pane->CheckForChanges(canceled);
        }
    }
    qint32 level = Level;
    App::EditFunctionsGLObj().CMDDoEdit(Action, CurRecNo, level, NewRecNo, SelStart, SelLength,
                                        EditText, Duplicate, Group);
    Level = gleHeadingLevel(level);
    App::ViewHost().SetFocusToActiveView();
}

void MainPaneHost::CMDAddNew(qint32 CurRecNo, qint32& NewRecNo, gleAddNewAction& Action,
                             gleHeadingLevel Level, const QString& HeadingLabel,
                             const QString& Locators) {
    Q_UNUSED(HeadingLabel);
    Q_UNUSED(Locators);
    if (Action != ganNewMain && Action != ganNewSameLevel && Action != ganNewChild) return;
    NewRecNo = App::EditFunctionsGLObj().CMDAddNew(CurRecNo, Action, Level);
}

void MainPaneHost::CMDSelectHeading(qint32 CurRecNo, gleHeadingLevel Level,
                                    std::vector<qint32>& SelectedRecords) {
    App::EditFunctionsGLObj().SelectHeading(CurRecNo, Level, SelectedRecords);
}

void MainPaneHost::CMDToggleLabel(qint32 CurRecNo, gleHeadingLevel Level, qint32& NewRecNo,
                                  qint16& LabelID) {
    NewRecNo = App::EditFunctionsGLObj().ToggleLabel(CurRecNo, Level, LabelID);
}

void MainPaneHost::CMDRemoveAllLocators(qint32 CurRecNo, gleHeadingLevel Level, qint32& NewRecNo) {
    NewRecNo = App::EditFunctionsGLObj().RemoveAllLocators(CurRecNo, Level);
}

namespace {

// The records whose whole heading path is Entry, letter case and codes included, and whose
// locator field is empty. SQL compares text without regard to case, so each row it finds is
// checked again here.
std::vector<qint32> LocatorlessRecordsOf(TNP7DB& db, const QString& Entry) {
    const QString sql = QStringLiteral("SELECT [Record], [Entry] FROM [") + kIndexTable +
                        QStringLiteral("] WHERE [Entry] = '") + SqlQuote(Entry) +
                        QStringLiteral("' AND [Page] = ''");
    std::vector<qint32> records;
    auto rows = db.Database()->OpenRecordset(sql, platform::db::dbOpenDynaset);
    for (; rows && !rows->EOF_(); rows->MoveNext()) {
        if (rows->FieldValue(1).toString() == Entry) records.push_back(rows->FieldValue(0).toInt());
    }
    return records;
}

} // namespace

void MainPaneHost::CMDDeleteHeadingWithNoLocatorsIfItHasChildHeadings(qint32& RecNo,
                                                                      gleHeadingLevel& Level,
                                                                      qint32& NewRecNo) {
    NewRecNo = RecNo;
    TNP7Recordset* rs = View();
    TNP7DB* db = App::DB().get();
    if (!rs || !db) return;
    if (!rs->GotoBookmark(RecNo) || !rs->Page().isEmpty()) return;
    rs->Requery();
    if (!rs->GotoBookmark(RecNo)) return;
    const QString entry = rs->Entry();
    const LevelArray heading = rs->EntryAsArray(smSubheadingLevels);
    // Only a heading with a subheading loses its locator-less records: walk its records in sort
    // order to the first one that is deeper.
    qint32 subheading = 0;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const LevelArray record = rs->EntryAsArray(smSubheadingLevels);
        if (!EntriesMatch(heading, record, Level)) return;
        if (!AllChidrenMatch(heading, record, Level)) {
            subheading = rs->Record();
            break;
        }
    }
    if (subheading == 0) return;
    NewRecNo = subheading;
    // The records are collected first and deleted together in one step, one transaction, so a
    // failure part way leaves every record as it was.
    const std::vector<qint32> records = LocatorlessRecordsOf(*db, entry);
    if (!records.empty()) {
        Undo& undo = App::UndoObject();
        UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Delete Heading without Locator"));
        for (qint32 record : records) {
            if (!rs->GotoBookmark(record)) continue;
            undo.AddUndoRecord(record, Level, false);
            rs->DeleteCurrentRecord();
        }
        step.End();
    }
    rs->Requery();
}

void MainPaneHost::DBAddEntry(QString& Entry, QString& Page, qint32& NewRecNo) {
    TNP7Recordset* rs = View();
    if (!IsPreview() || !rs) return;
    const DataViewHost& views = App::ViewHost();
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsAdded, QStringLiteral("Add Entry (Edit View)"),
                   views.PaneCurBookmark(), views.PaneLevel());
    rs->AddEntry(Entry, Page);
    NewRecNo = rs->Record();
    undo.AddUndoRecord(NewRecNo, hlUnknownLevel, false);
    step.End();
}

void MainPaneHost::DBDeleteRecord(qint32& Record) {
    TNP7Recordset* rs = View();
    if (!IsPreview() || !rs || !rs->GotoBookmark(Record)) return;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Delete Record"), Record);
    undo.AddUndoRecord(Record, 0, false);
    rs->DeleteCurrentRecord();
    step.End();
}

void MainPaneHost::DBEditPageField(qint32& RecNo, QString& NewValue) {
    TNP7Recordset* rs = View();
    if (!IsPreview() || !rs) return;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, QStringLiteral("Edit Page Field"));
    undo.AddUndoRecord(RecNo, hlUnknownLevel, false);
    if (rs->GotoBookmark(RecNo)) rs->SetPage(NewValue);
    step.End();
}

void MainPaneHost::CMDApplyEntryTranslations(QString& Text, bool ForPreview) {
    Text = App::TranslationsObj().HandleTranslations(Text, ForPreview, false, false);
}

void MainPaneHost::CMDApplyLocatorTranslations(QString& Text, bool ForPreview) {
    Text = App::TranslationsObj().HandleTranslations(Text, ForPreview, true, false);
}

} // namespace TarnIndex
