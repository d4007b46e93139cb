#include "app/commands/GridEditDispatch.h"

#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"

namespace TarnIndex {

namespace {

constexpr qint32 kPageColumnLevel = 10;
constexpr int kPageChoice = 11;

struct CodeInfo {
    const char* currentRow; // undo description for the current row
    const char* markedRows; // undo description for marked rows
    const char* question;   // the Select Field dialog's command name
};

// Per edit command code: the undo descriptions differ for codes 8 and 9.
const CodeInfo kCodes[] = {
    {"Swap", "Swap", "Swap"},
    {"Promote", "Promote", "Promote"},
    {"Demote", "Demote", "Demote"},
    {"Combine", "Combine", "Combine"},
    {"Shift Left", "Shift Left", "ShiftLeft"},
    {"Shift Right", "Shift Right", "ShiftRight"},
    {"Promote to Main", "Promote to Main", "ShiftLeftToMain"},
    {"Swap Acronym", "Swap Acronym", "All"},
    {"Create Reciprocal Xref", "Create Reciprocal Cross-reference", ""},
    {"Toggle See/See Also", "Toggle See/See also", ""},
    {"Increment Page Number", "Increment Page Number", ""},
    {"Decrement Page Number", "Decrement Page Number", ""},
    {"Split to Buffer", "Split to Buffer", ""},
};

bool WorksOnLocator(qint32 code) {
    return code >= ecCreateReciprocalXref && code <= ecDecrementPage;
}

// The text at the index's lowest level of the first record that has one: what a Shift Right
// would push out of the levels.
QString LowestLevelText(const RecordList& records) {
    const int s = IndexSubheadingLevels();
    const auto& rs = App::PreviewRS();
    if (!rs) return {};
    for (qint32 record : records) {
        if (!rs->FindRecord(record)) continue;
        const LevelArray levels = rs->EntryAsArray(smGivenSize, s);
        if (s < levels.size() && !levels[s].isEmpty()) return levels[s];
    }
    return {};
}

// The per-record operation of codes 0 to 9; codes 10 and 11 change nothing here.
void RunOperation(const GridEditRequest& request, qint32 record, qint32 level,
                  const QString& separator, int selStart, int selLength, const QString& editText) {
    EditFunctions_Grid& grid = App::EditFunctionsGridObj();
    switch (request.Code) {
    case ecSwap:
        grid.Swap(record, level);
        break;
    case ecPromote:
        grid.Promote(record, level, separator, selStart, selLength, editText);
        break;
    case ecDemote:
        grid.Demote(record, level, separator, selStart, selLength, editText);
        break;
    case ecCombine:
        grid.Combine(record, level, selStart, selLength, editText);
        break;
    case ecShiftLeft:
        grid.Shiftleft(record, level);
        break;
    case ecShiftRight:
        grid.ShiftRightx(record, level);
        break;
    case ecShiftLeftToMain:
        grid.ShiftLeftToMain(record, level);
        break;
    case ecSwapAcronym:
        grid.SwapAcronym(record, level);
        break;
    case ecCreateReciprocalXref:
        grid.CreateReciprocalXref(record);
        break;
    case ecToggleSeeSeeAlso:
        App::EditFunctionsObj().ToggleSeeSeeAlso(record);
        break;
    default:
        break;
    }
}

// Split to Buffer on one record: when the level can be split, two steps, the split and the new
// record made from the buffer.
void SplitRecord(qint32 record, qint32 level, int selStart, int selLength,
                 const QString& editText) {
    EditFunctions_Grid& grid = App::EditFunctionsGridObj();
    const QString& separator = ProgramPreferences().SplitSeparator;
    if (!grid.CanSplit(record, level, separator, selStart, selLength, editText)) return;
    Undo& undo = App::UndoObject();
    UndoScope split(undo, uaRecordsEdited, QStringLiteral("Split to Buffer"));
    undo.AddUndoRecord(record, level, false);
    grid.SplitToBuffer(record, level, separator, selStart, selLength, editText);
    split.End();
    UndoScope added(undo, uaRecordsAdded, QStringLiteral("New Record from Split Buffer"));
    const qint32 made = grid.NewRecordFromSplitToBuffer();
    undo.AddUndoRecord(made, level, false);
    added.End();
}

// The copies of the records, which become the grid's marked rows.
RecordList Copy(const RecordList& records, bool forward, qint32 currentRecNo) {
    RecordList copies;
    App::EditFunctionsGridObj().Duplicate(false, records, forward, currentRecNo, &copies);
    return copies;
}

void CurrentRow(const GridEditRequest& request, qint32 columnLevel, GridEditOutcome& out) {
    out.Result = EditFunctions_Grid::CheckEditLevel(request.Code, out.Level, request.FieldNo,
                                                    LowestLevelText({request.CurrentRecNo}));
    EditFunctions_Grid::GetRestoreLevel(request.Code, out.Level, columnLevel, out.RestoreLevel,
                                        out.WorkingLevel);
    if (!out.Result) return;
    out.Record = request.CurrentRecNo;
    if (request.Duplicate) {
        // The copy is the record to change, whichever row the copying leaves current.
        const RecordList copies = Copy({request.CurrentRecNo}, true, request.CurrentRecNo);
        if (copies.empty()) return;
        out.Record = copies.back();
    }
    if (request.PresetLevel != -2) out.Level = request.PresetLevel;
    out.Ran = true;
    if (request.Code == ecSplitToBuffer) {
        SplitRecord(out.Record, out.Level, request.SelStart, request.SelLength, request.EditText);
        return;
    }
    const ProgramSettings& prefs = ProgramPreferences();
    const QString& separator =
        request.Code == ecDemote ? prefs.DemoteSeparator : prefs.PromoteSeparator;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, QString::fromLatin1(kCodes[request.Code].currentRow));
    undo.AddUndoRecord(out.Record, out.Level, false);
    RunOperation(request, out.Record, out.Level, separator, request.SelStart, request.SelLength,
                 request.EditText);
    step.End();
}

void MarkedRows(const GridEditRequest& request, qint32 columnLevel, const FieldQuestion& ask,
                GridEditOutcome& out) {
    const qint32 preset = WorksOnLocator(request.Code) ? -1 : request.PresetLevel;
    QString separator;
    if (preset != -2) {
        out.Level = preset;
    } else {
        const int chosen =
            ask ? ask(QString::fromLatin1(kCodes[request.Code].question), separator) : -1;
        // The page entry is the locator field; anything below Main (Cancel, a closed window)
        // cancels.
        out.Level = chosen == kPageChoice ? -1 : chosen >= 1 ? chosen - 1 : -2;
    }
    App::EditFunctionsGridObj().SetLastField(out.Level);
    EditFunctions_Grid::GetRestoreLevel(request.Code, out.Level, columnLevel, out.RestoreLevel,
                                        out.WorkingLevel);
    if (out.Level == -2 && !WorksOnLocator(request.Code)) return;
    // Every marked record is checked before any changes: a level outside the heading, or a
    // Shift Right that would push any record's lowest level out, refuses the whole command.
    out.Result = EditFunctions_Grid::CheckEditLevel(request.Code, out.Level, request.FieldNo,
                                                    LowestLevelText(request.Marked));
    if (!out.Result) return;
    out.Marked = request.Marked;
    if (request.Duplicate) {
        out.Marked = Copy(request.Marked, request.Forward, request.CurrentRecNo);
        if (out.Marked.empty()) return;
    }
    out.Ran = true;
    Undo& undo = App::UndoObject();
    if (request.Code == ecSplitToBuffer) {
        for (qint32 record : out.Marked)
            SplitRecord(record, out.Level, -1, 0, QString());
        return;
    }
    UndoScope step(undo, uaRecordsEdited, QString::fromLatin1(kCodes[request.Code].markedRows));
    const qint32 snapshotLevel =
        request.Code <= ecToggleSeeSeeAlso && request.Code != ecCreateReciprocalXref ? out.Level
                                                                                     : -1;
    for (qint32 record : out.Marked) {
        undo.AddUndoRecord(record, snapshotLevel, true);
        RunOperation(request, record, out.Level, separator, -1, 0, QString());
    }
    step.End();
}

} // namespace

bool ChildLevelAvailable(qint32 Level) {
    return Level >= 0 && Level < IndexSubheadingLevels();
}

qint32 ColumnLevel(qint32 FieldNo) {
    const qint32 level = FieldNo - 2;
    return level == kPageColumnLevel ? -2 : level;
}

GridEditOutcome RunGridEdit(const GridEditRequest& Request, const FieldQuestion& Ask) {
    GridEditOutcome out;
    if (Request.Code < ecSwap || Request.Code > ecSplitToBuffer) return out;
    const qint32 columnLevel = Request.Level == -2 ? ColumnLevel(Request.FieldNo) : Request.Level;
    out.Level = Request.Level;
    if (Request.Marked.empty())
        CurrentRow(Request, columnLevel, out);
    else
        MarkedRows(Request, columnLevel, Ask, out);
    return out;
}

} // namespace TarnIndex
