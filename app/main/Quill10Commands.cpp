// The command interface's grid, record and settings commands. Each handler checks its arguments
// before anything changes, answers a refusal with the command's own refusal ("False", 0 or an
// empty text), and otherwise commits the indexer's pending edits first. A command that changes
// records is one undoable action.
#include "app/main/Quill10.h"

#include "app/config/IndexSettings.h"
#include "app/config/PreferenceStore.h"
#include "app/data/AppGlobals.h"
#include "app/data/RecordColumns.h"
#include "app/data/StepRunner.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/files/ui/IndexMenu.h"
#include "app/frame/ui/MainMenuHelpers.h"
#include "app/frame/ui/OpenIndexConfiguration.h"
#include "app/frame/ui/StatusBar.h"
#include "app/frame/ui/ViewPositioning.h"
#include "app/main/QuillCommandSupport.h"
#include "app/search/ui/ViewsAndGrouping.h"
#include "client/QuillArguments.h"
#include "client/QuillRows.h"
#include "controls/galley/widgets/GalleyPane.h"
#include "controls/grid/Field.h"
#include "controls/grid/Fields.h"
#include "controls/grid/Ledger.h"
#include "core/format/iDocumentInfo.h"
#include "core/format/iIndexInfo.h"
#include "core/format/iLocatorInfo.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Strings.h"
#include "platform/system/ModalDialogs.h"

#include <QVariant>
#include <utility>

namespace TarnIndex {

namespace {

using namespace QuillSupport;

IndexSettings& Quill10CommandsSettings() {
    IndexSettings* settings = Application::Views().Settings;
    if (!settings) platform::Raise(platform::errObjectNotSet, QStringLiteral("Quill_10"));
    return *settings;
}

qint32 RowNumber() {
    return qint32(Grid().RowBookmark());
}

// Argument Index read by Parse when the command has exactly Count arguments; nothing otherwise.
template <typename Parse>
auto ParsedArgument(const Quill_10& Server, int Count, int Index, Parse parse)
    -> decltype(parse(QString())) {
    if (!Server.HasArguments(Count)) return std::nullopt;
    return parse(Server.Argument(Index));
}

// ---- Moving through the grid

template <void (*Move)(Ledger::Ledger&)> void RowCommand(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    Move(Grid());
    Server.SendLongResponse(RowNumber());
}

template <void (*Move)(Ledger::Ledger&)> void CellCommand(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    Move(Grid());
    Server.SendLongResponse(Grid().FieldNo());
}

void MoveFirstRow(Ledger::Ledger& grid) {
    grid.FirstRow(false);
}
void MoveLastRow(Ledger::Ledger& grid) {
    grid.LastRow();
}
void MoveNextRow(Ledger::Ledger& grid) {
    int count = 1;
    grid.NextRow(count);
}
void MovePreviousRow(Ledger::Ledger& grid) {
    int count = 1;
    grid.PreviousRow(count);
}
void MoveFirstCell(Ledger::Ledger& grid) {
    grid.FirstCell();
}
void MoveLastCell(Ledger::Ledger& grid) {
    grid.LastCell();
}
void MoveNextCell(Ledger::Ledger& grid) {
    grid.NextCell(false);
}
void MovePreviousCell(Ledger::Ledger& grid) {
    grid.PreviousCell(false);
}
void StayInCell(Ledger::Ledger&) {}

void CurrentRowNumber(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    Server.SendLongResponse(RowNumber());
}

// The first or last record of the grid's view, without moving the grid; 0 for an empty view.
template <bool Last> void EndRowNumber(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    TNP7Recordset& cursor = GridCursor();
    qint32 record = 0;
    if (cursor.RecordCount() > 0) {
        Last ? cursor.MoveLast() : cursor.MoveFirst();
        record = cursor.Record();
    }
    CursorBackToGridRow();
    Server.SendLongResponse(record);
}

// The grid moves only to a record that its view holds.
void GotoRecord(Quill_10& Server) {
    const auto record = ParsedArgument(Server, 1, 1, Quill10::ParseWholeNumber);
    if (!record) {
        Server.SendBooleanResponse(false);
        return;
    }
    IndexWithEditsCommitted();
    const bool found = *record > 0 && GridCursor().GotoBookmark(QVariant(*record));
    if (found)
        Grid().SetRowBookmark(*record);
    else
        CursorBackToGridRow();
    Server.SendBooleanResponse(found);
}

// ---- The record of the current row

// Puts the "Grid" cursor on the record of the grid's current row; false when there is none.
bool OnCurrentRecord() {
    const qint32 row = RowNumber();
    return row > 0 && GridCursor().GotoBookmark(QVariant(row));
}

template <QString (*Read)(TNP7Recordset&)> void RecordText(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    Server.SendStringResponse(OnCurrentRecord() ? Read(GridCursor()) : QString());
}

QString EntryOf(TNP7Recordset& cursor) {
    return cursor.Entry();
}
QString PageOf(TNP7Recordset& cursor) {
    return cursor.Page();
}
QString CreatorOf(TNP7Recordset& cursor) {
    return cursor.Creator();
}
QString EditorOf(TNP7Recordset& cursor) {
    return cursor.Editor();
}
QString CreatedOf(TNP7Recordset& cursor) {
    return Quill10::DateText(cursor.Created());
}
QString EditedOf(TNP7Recordset& cursor) {
    return Quill10::DateText(cursor.Edited());
}

void GetLabel(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    Server.SendLongResponse(OnCurrentRecord() ? GridCursor().LabelID() : 0);
}

// One field of the current row's record changed as one undoable action; the grid's row then
// shows the stored value without a requery.
void EditCurrentRecord(Quill_10& Server, int FirstField, int LastField,
                       const std::function<void(TNP7Recordset&)>& Write) {
    TNP7DB& db = IndexWithEditsCommitted();
    if (!OnCurrentRecord()) {
        Server.SendBooleanResponse(false);
        return;
    }
    TNP7Recordset& cursor = *db.GridRS();
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, QStringLiteral("Edit Entry"), -1, hlUnknownLevel, false);
    undo.AddUndoRecord(cursor.Record(), 0, false);
    CheckedWrite([&] { Write(cursor); });
    step.End();
    Ledger::Fields& fields = Grid().GetFields();
    for (int field = FirstField; field <= LastField; ++field)
        fields.Item(field)->SetBuffer(cursor.Fields(qint16(field)));
    Grid().RedrawCurrentRow(false);
    Server.SendBooleanResponse(true);
}

void PutEntry(Quill_10& Server) {
    if (!Server.HasArguments(1)) {
        Server.SendBooleanResponse(false);
        return;
    }
    const QString entry = Server.Argument(1);
    const int levels = std::clamp<int>(Quill10CommandsSettings().IndexInfo().SubheadingLevels(), 0, 9);
    EditCurrentRecord(Server, gfMain, gfMain + levels,
                      [&](TNP7Recordset& cursor) { cursor.SetEntry(entry); });
}

void PutLocator(Quill_10& Server) {
    if (!Server.HasArguments(1)) {
        Server.SendBooleanResponse(false);
        return;
    }
    const QString page = Server.Argument(1);
    EditCurrentRecord(Server, gfPage, gfPage, [&](TNP7Recordset& cursor) { cursor.SetPage(page); });
}

void PutLabel(Quill_10& Server) {
    const auto label = ParsedArgument(Server, 1, 1, Quill10::ParseLabel);
    if (!label) {
        Server.SendBooleanResponse(false);
        return;
    }
    EditCurrentRecord(Server, gfLabel, gfLabel,
                      [&](TNP7Recordset& cursor) { cursor.SetLabelID(*label); });
}

void GetCellText(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    Server.SendStringResponse(Grid().CellValue().toString());
}

// The text goes into the current cell's edit buffer; the grid writes it when it commits the row.
void PutCellText(Quill_10& Server) {
    if (!Server.HasArguments(1)) {
        Server.SendStringResponse(QString());
        return;
    }
    IndexWithEditsCommitted();
    Grid().SetCellValue(Server.Argument(1));
    Server.SendStringResponse(Grid().CellValue().toString());
}

void AddRow(Quill_10& Server) {
    if (!Server.HasArguments(2)) {
        Server.SendLongResponse(0);
        return;
    }
    TNP7DB& db = IndexWithEditsCommitted();
    TNP7Recordset& cursor = *db.GridRS();
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsAdded, QStringLiteral("Add Row"));
    qint32 record = 0;
    CheckedWrite([&] { record = cursor.AddEntry(Server.Argument(1), Server.Argument(2)); });
    undo.AddUndoRecord(record, hlUnknownLevel, false);
    step.End();
    qint32 level = -1;
    db.RefreshViews(0, -1, level);
    Server.SendLongResponse(record);
}

void DeleteCurRow(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    bool currentRow = true;
    Grid().DeleteSelectedRecords(currentRow);
    Server.SendLongResponse(RowNumber());
}

// ---- Views, filter and grouping

void GetSortOrder(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    const std::shared_ptr<TNP7DB> db = App::OpenDB();
    Server.SendLongResponse(db ? db->SortMethod() : -1);
}

void SetSortOrder(Quill_10& Server) {
    const auto keepGroup = ParsedArgument(Server, 2, 2, Quill10::ParseBoolean);
    if (!keepGroup) {
        Server.SendBooleanResponse(false);
        return;
    }
    IndexWithEditsCommitted();
    ViewsAndGrouping& views = TheViewsAndGrouping();
    const QString& order = Server.Argument(1);
    if (order == u"0")
        views.ViewAsEntered(*keepGroup);
    else if (order == u"1")
        views.ViewSorted(*keepGroup);
    else if (order == u"2")
        views.ViewPageOrdered(*keepGroup);
    Server.SendBooleanResponse(true);
}

void ClearFilter(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted().ClearFilter();
    Server.SendBooleanResponse(true);
}

// The criteria: "[Label]=" with label numbers separated by "," (or "NONE"), "[Creator]=" and
// "[Editor]=" with initials; keys in any case, each taken once, other parts ignored.
void SetFilter(Quill_10& Server) {
    if (!Server.HasArguments(1) || Server.Argument(1).isEmpty()) {
        Server.SendBooleanResponse(false);
        return;
    }
    TNP7Filter& filter = IndexWithEditsCommitted().Filter();
    QString criteria = platform::UCase(Server.Argument(1));
    criteria.replace(u'[', QStringLiteral("\t["));
    const QStringList parts = criteria.split(u'\t');
    auto value = [&](QLatin1StringView key) -> std::optional<QString> {
        for (const QString& part : parts)
            if (part.startsWith(key)) return part.mid(key.size());
        return std::nullopt;
    };
    filter.Clear(true);
    if (const auto labels = value(QLatin1StringView("[LABEL]="));
        labels && !labels->isEmpty() && *labels != u"NONE") {
        for (const QString& piece : labels->split(u','))
            if (const auto label = Quill10::ParseLabel(piece.trimmed()); label && *label > 0)
                filter.SetLabeled(*label, true);
        filter.SetFilterOnLabeled(true);
    }
    if (const auto creator = value(QLatin1StringView("[CREATOR]="));
        creator && !creator->isEmpty()) {
        filter.SetCreatorInitials(creator->left(3));
        filter.SetFilterOnCreator(true);
    }
    if (const auto editor = value(QLatin1StringView("[EDITOR]=")); editor && !editor->isEmpty()) {
        filter.SetEditorInitials(editor->left(3));
        filter.SetFilterOnEditor(true);
    }
    Server.SendBooleanResponse(true);
}

// Every number is checked before the views change; a refusal leaves the group, the views and
// every Selected flag as they were.
void GroupOnRecNos(Quill_10& Server) {
    const auto records = ParsedArgument(Server, 1, 1, Quill10::ParseWholeNumberList);
    if (!records || records->isEmpty() || records->contains(0)) {
        Server.SendBooleanResponse(false);
        return;
    }
    TNP7DB& db = IndexWithEditsCommitted();
    const TNP7DB::ViewState before = db.SaveViewState();
    const qint32 row = RowNumber();
    platform::db::Transaction transaction;
    bool settled = false;
    // Rolls the transaction back and puts the views back as they were.
    auto restoreViews = [&] {
        if (!std::exchange(settled, true)) transaction.Rollback();
        db.RestoreViewState(before);
        qint32 level = -1;
        db.RefreshViews(row, -1, level);
    };
    bool grouped = false;
    try {
        db.Ungroup();
        db.UnselectAll();
        TNP7Recordset& cursor = *db.GridRS();
        for (const qint32 record : *records) {
            if (!cursor.GotoBookmark(QVariant(record))) {
                restoreViews();
                Server.SendBooleanResponse(false);
                return;
            }
            CheckedWrite([&] { cursor.SetSelected(true); });
        }
        qint32 error = 0;
        grouped = db.GroupOnSelectedRecords(error);
        if (!grouped) db.Ungroup();
        settled = true;
        transaction.Commit();
    } catch (const platform::Error&) {
        restoreViews();
        throw;
    }
    Server.SendBooleanResponse(grouped);
}

// ---- Undo actions a client brackets

void BeginGroupUndo(Quill_10& Server) {
    if (!Server.HasArguments(1)) return;
    IndexWithEditsCommitted();
    App::UndoObject().BeginGroup(Server.Argument(1));
    Server.NoteClientGroupOpened();
    Server.SendBooleanResponse(true);
}

void BeginUndo(Quill_10& Server) {
    const QString kind = Server.HasArguments(3) ? Server.Argument(1) : QString();
    const auto count = ParsedArgument(Server, 3, 3, Quill10::ParseWholeNumber);
    if ((kind != u"E" && kind != u"D") || !count) {
        Server.SendBooleanResponse(false);
        return;
    }
    IndexWithEditsCommitted();
    App::UndoObject().BeginUndo(kind == u"E" ? uaRecordsEdited : uaRecordsDeleted,
                                Server.Argument(2), -1, hlUnknownLevel, false);
    Server.NoteClientUndoOpened();
    Application::ReportProgress(QStringLiteral("Processing..."), 0, 0, *count);
    Server.SendBooleanResponse(true);
}

// Closes only a step the client opened; the views are requeried all the same.
void EndUndo(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    TNP7DB& db = IndexWithEditsCommitted();
    Application::ClearStatus();
    if (Server.TakeClientUndo()) App::UndoObject().EndUndo();
    qint32 level = hlUnknownLevel;
    db.RequeryRecordsets(true, 0, -1, level);
    level = -1;
    db.RefreshViews(0, -1, level);
    Server.SendBooleanResponse(true);
}

void EndGroupUndo(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    if (Server.TakeClientGroup()) App::UndoObject().EndGroup();
    Server.SendBooleanResponse(true);
}

// ---- Files and settings

std::function<QString(const QString&)>& BackupAction() {
    static std::function<QString(const QString&)> action;
    return action;
}

// Backs the index up to the path given, through the File menu's backup; the reply is the
// backup's path, or the empty text when none was made. Nobody at the screen waits on a client's
// command, so it never asks anything: an empty path (which would open the file dialog) is refused
// at once, and a backup that wanted an answer on its way (a failed copy, a reopen that had
// something to say) gets the empty reply, its prompts refused unseen.
void Backup(Quill_10& Server) {
    if (!Server.HasArguments(1)) {
        Server.SendStringResponse(QString());
        return;
    }
    IndexWithEditsCommitted();
    const QString path = Server.Argument(1);
    if (path.isEmpty() || !BackupAction()) {
        Server.SendStringResponse(QString());
        return;
    }
    QString made;
    {
        platform::UnattendedPrompts unattended;
        made = BackupAction()(path);
        if (unattended.Refused() > 0) made.clear();
    }
    Server.SendStringResponse(made);
}

// Generates the finished index beside the index file; never over one of the program's own files
// (the open index by any path included) nor, by an extension holding a folder, anywhere else.
void GenerateIndex(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    Galley::GalleyPane* preview = Application::Views().Preview;
    const QString path = IndexMenu::OutputFilePath();
    if (!preview || !IndexMenu::OutputRefusal().isEmpty()) {
        Server.SendStringResponse(QString());
        return;
    }
    QString status;
    preview->Engine().SetFilename(path);
    preview->Engine().GenerateForPrint(status);
    Server.SendStringResponse(status.isEmpty() ? path : QString());
}

void IndexPath(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    Server.SendStringResponse(ProgramPreferences().IndexFolder);
}

void BackupPath(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    Server.SendStringResponse(ProgramPreferences().BackupFolder);
}

void Subheadings(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    OpenIndex();
    Server.SendLongResponse(Quill10CommandsSettings().IndexInfo().SubheadingLevels());
}

// Prepares the index for index fields embedded in a word-processor document; every step is
// tried, and the reply says whether all of them succeeded.
void SetConfigForWordEmbed(Quill_10& Server) {
    if (!Server.HasArguments(0)) return;
    IndexWithEditsCommitted();
    IndexSettings& settings = Quill10CommandsSettings();
    Galley::GalleyPane* preview = Application::Views().Preview;
    StepRunner run;
    for (int section : {1, 2})
        run.Step([&] {
            settings.LocatorInfo().SectionInfo(section)->SetInputDelim(QStringLiteral("X"));
        });
    run.Step([&] { settings.DocumentInfo().LoadPreset(Galley::PresetRTFSpaces); });
    run.Step([&] { settings.UserCodes = settings.DocumentInfo().StartStopCodes()->All(); });
    run.Step([&] { settings.DocumentInfo().SetOutputFormat(Galley::PresetRTFSpaces); });
    run.Step([&] {
        if (!preview) platform::Raise(platform::errObjectNotSet, QStringLiteral("Quill_10"));
        PaneSectionGroups groups(preview->Engine());
        Application::SaveIndexConfiguration(groups, settings);
    });
    const bool succeeded = !run.Failed();
    run.Forget();
    Server.SendBooleanResponse(succeeded);
}

} // namespace

void SetQuillBackup(std::function<QString(const QString& Path)> Backup) {
    BackupAction() = std::move(Backup);
}

void AddRecordCommands(QuillCommandTable& Table) {
    const std::pair<const char*, QuillHandler> handlers[] = {
        {"FirstRow", RowCommand<MoveFirstRow>},
        {"LastRow", RowCommand<MoveLastRow>},
        {"PreviousRow", RowCommand<MovePreviousRow>},
        {"NextRow", RowCommand<MoveNextRow>},
        {"FirstCell", CellCommand<MoveFirstCell>},
        {"LastCell", CellCommand<MoveLastCell>},
        {"PreviousCell", CellCommand<MovePreviousCell>},
        {"NextCell", CellCommand<MoveNextCell>},
        {"GotoRecord", GotoRecord},
        {"GetFirstRowRecNo", EndRowNumber<false>},
        {"GetLastRowRecNo", EndRowNumber<true>},
        {"GetCurrRowRecNo", CurrentRowNumber},
        {"GetCellFieldNo", CellCommand<StayInCell>},
        {"GetSortOrder", GetSortOrder},
        {"SetSortOrder", SetSortOrder},
        {"ClearFilter", ClearFilter},
        {"SetFilter", SetFilter},
        {"GroupOnRecNos", GroupOnRecNos},
        {"AddRow", AddRow},
        {"GetCellText", GetCellText},
        {"PutCellText", PutCellText},
        {"DeleteCurRow", DeleteCurRow},
        {"GetEntry", RecordText<EntryOf>},
        {"PutEntry", PutEntry},
        {"GetLocator", RecordText<PageOf>},
        {"PutLocator", PutLocator},
        {"GetLabel", GetLabel},
        {"PutLabel", PutLabel},
        {"GenerateIndex", GenerateIndex},
        {"BeginUndo", BeginUndo},
        {"BeginGroupUndo", BeginGroupUndo},
        {"EndUndo", EndUndo},
        {"EndGroupUndo", EndGroupUndo},
        {"Backup", Backup},
        {"BackupPath", BackupPath},
        {"IndexPath", IndexPath},
        {"Subheadings", Subheadings},
        {"CurRowRecNo", CurrentRowNumber},
        {"CurRowCreator", RecordText<CreatorOf>},
        {"CurRowEditor", RecordText<EditorOf>},
        {"CurRowDateCreated", RecordText<CreatedOf>},
        {"CurRowDateEdited", RecordText<EditedOf>},
        {"SetConfigForWordEmbed", SetConfigForWordEmbed},
    };
    for (const auto& [word, handler] : handlers)
        Table.Set(QLatin1StringView(word), handler);
}

} // namespace TarnIndex
