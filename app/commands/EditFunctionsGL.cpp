#include "app/commands/EditFunctionsGL.h"

#include "app/commands/EditFunctions.h"
#include "app/commands/EditFunctionsGrid.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "platform/system/Prompts.h"

#include <algorithm>
#include <functional>

namespace TarnIndex {

namespace {

enum class FirstOf { Listed, Found, Changed };

// Runs `change` on each listed record that the "Preview" view finds, in one step of kind
// "records edited", each record snapshotted before it changes; `change` tells whether it
// rewrote the record. The result is the first listed, found or changed record.
qint32 ForEachListed(const QString& description, qint32 restoreRecord, qint32 snapshotLevel,
                     FirstOf first, const std::function<bool(TNP7Recordset&, qint32)>& change) {
    const auto& rs = App::PreviewRS();
    if (!rs) return 0;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsEdited, description, restoreRecord, hlUnknownLevel);
    qint32 result = 0;
    bool firstListed = true;
    for (qint32 record : App::SelectedRecords()) {
        const bool isFirst = firstListed;
        firstListed = false;
        if (!rs->FindRecord(record)) continue;
        undo.AddUndoRecord(record, snapshotLevel, false);
        const bool changed = change(*rs, record);
        if (result != 0) continue;
        if ((first == FirstOf::Listed && isFirst) || first == FirstOf::Found ||
            (first == FirstOf::Changed && changed))
            result = record;
    }
    step.End();
    return result;
}

LevelArray SevenLevels(TNP7Recordset& rs) {
    return SplitEntry(rs.Entry(), smGivenSize, 6, 0);
}

void Requery() {
    qint32 paneLevel = hlUnknownLevel;
    if (const auto& db = App::DB()) db->RequeryRecordsets(false, 0, -1, paneLevel);
}

const ProgramSettings& Preferences() {
    return ProgramPreferences();
}

} // namespace

// ---- The per-record family

qint32 EditFunctions_GL::Do_PromoteSelectedRecs(qint32 Level, int SelStart, int SelLength,
                                                const QString& EditText) {
    const QString separator = Preferences().PromoteSeparator;
    return ForEachListed(QStringLiteral("Promote"), -1, Level, FirstOf::Listed,
                         [&](TNP7Recordset&, qint32 record) {
                             App::EditFunctionsGridObj().Promote(record, Level, separator, SelStart,
                                                                 SelLength, EditText);
                             return true;
                         });
}

qint32 EditFunctions_GL::Do_DemoteSelectedRecs(qint32 Level, int SelStart, int SelLength,
                                               const QString& EditText) {
    const QString separator = Preferences().DemoteSeparator;
    return ForEachListed(QStringLiteral("Demote"), -1, Level, FirstOf::Listed,
                         [&](TNP7Recordset&, qint32 record) {
                             App::EditFunctionsGridObj().Demote(record, Level, separator, SelStart,
                                                                SelLength, EditText);
                             return true;
                         });
}

qint32 EditFunctions_GL::Do_CombineSelectedRecs(qint32 Level, int SelStart, int SelLength,
                                                const QString& EditText) {
    return ForEachListed(
        QStringLiteral("Combine"), -1, Level, FirstOf::Listed, [&](TNP7Recordset&, qint32 record) {
            App::EditFunctionsGridObj().Combine(record, Level, SelStart, SelLength, EditText);
            return true;
        });
}

qint32 EditFunctions_GL::Do_SwapSelectedRecs(qint32& Level) {
    if (Level == 0) Level = 1;
    if (Level < 1 || Level > 6) return 0;
    const qint32 level = Level;
    return ForEachListed(
        QStringLiteral("Swap"), -1, level, FirstOf::Changed, [&](TNP7Recordset& rs, qint32) {
            LevelArray a = SevenLevels(rs);
            if (a[level].isEmpty()) return false;
            QString upper;
            QString lower;
            App::EditFunctionsObj().HandleSmartSwap(a[level - 1], a[level], upper, lower);
            a[level - 1] = lower;
            a[level] = upper;
            rs.SetEntry(a.join(u'\t'));
            return true;
        });
}

qint32 EditFunctions_GL::Do_ShiftLeftSelectedRecs(qint32 Level) {
    if (Level < 1 || Level > 6) return 0;
    const int s = IndexSubheadingLevels();
    return ForEachListed(QStringLiteral("Shift Left"), -1, Level, FirstOf::Found,
                         [&](TNP7Recordset& rs, qint32) {
                             LevelArray a = SevenLevels(rs);
                             const int last = std::min(s, 6);
                             for (int n = Level; n <= last; ++n)
                                 a[n - 1] = a[n];
                             a[last].clear();
                             rs.SetEntry(a.join(u'\t'));
                             return true;
                         });
}

qint32 EditFunctions_GL::Do_ShiftLeftToMainSelectedRecs(qint32 Level) {
    const int s = std::min(IndexSubheadingLevels(), 6);
    if (Level < 1 || Level > s) return 0;
    return ForEachListed(QStringLiteral("Shift Left to Main"), -1, Level, FirstOf::Changed,
                         [&](TNP7Recordset& rs, qint32) {
                             LevelArray a = SevenLevels(rs);
                             if (a[Level].isEmpty()) return false;
                             a[Level] = App::EditFunctionsObj().RemoveSmartSwapText(a[Level]);
                             for (int i = 0; i <= s; ++i)
                                 a[i] = i <= s - Level ? a[Level + i] : QString();
                             rs.SetEntry(a.join(u'\t'));
                             return true;
                         });
}

qint32 EditFunctions_GL::Do_ShiftRightSelectedRecs(qint32 Level) {
    if (Level < 0 || Level >= 6) return 0;
    return ForEachListed(QStringLiteral("Shift Right"), -1, Level, FirstOf::Changed,
                         [&](TNP7Recordset& rs, qint32) {
                             LevelArray a = SevenLevels(rs);
                             if (a[Level].isEmpty()) return false;
                             for (int i = 6; i > Level; --i)
                                 a[i] = a[i - 1];
                             a[Level] = QStringLiteral("<Edit Me>");
                             rs.SetEntry(a.join(u'\t'));
                             return true;
                         });
}

qint32 EditFunctions_GL::Do_SwapAcronymFromSelectedRecs(qint32 CurRecNo, qint32 Level) {
    if (Level < 0 || Level > 6) return 0;
    return ForEachListed(QStringLiteral("Swap Acronym"), CurRecNo, Level, FirstOf::Listed,
                         [&](TNP7Recordset& rs, qint32) {
                             LevelArray a = rs.Entry().split(u'\t');
                             if (Level >= a.size()) return false;
                             App::EditFunctionsObj().SwapAcronym(a[Level]);
                             rs.SetEntry(a.join(u'\t'));
                             return true;
                         });
}

qint32 EditFunctions_GL::Do_ToggleSeeSeeAlsoFromSelectedRecs(qint32 CurRecNo, qint32 Level) {
    return ForEachListed(QStringLiteral("Toggle See/See Also"), CurRecNo, Level, FirstOf::Listed,
                         [&](TNP7Recordset&, qint32 record) {
                             App::EditFunctionsObj().ToggleSeeSeeAlso(record);
                             return true;
                         });
}

qint32 EditFunctions_GL::Do_SplitSelectedRecs(qint32 Level, int SelStart, int SelLength,
                                              const QString& EditText) {
    const auto& rs = App::PreviewRS();
    if (!rs || Level < 0 || Level > 6) return 0;
    EditFunctions_Grid& grid = App::EditFunctionsGridObj();
    Undo& undo = App::UndoObject();
    const QString separator = Preferences().SplitSeparator;
    QString previousEntry;
    QString previousPage;
    qint32 result = 0;
    const RecordList listed = App::SelectedRecords();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const qint32 record = listed[i];
        if (!rs->FindRecord(record)) continue;
        if (i == 0) result = record;
        // A record from whose level nothing would move is left alone. A whole heading moves to
        // the new record, and its record keeps "<Edit Me>" at the level to be named.
        QString keep;
        QString move;
        if (!EditFunctions_Grid::DivideRecordForSplit(record, Level, separator, SelStart, SelLength,
                                                      EditText, keep, move) ||
            move.isEmpty())
            continue;
        const QString entry = rs->Entry();
        const QString page = rs->Page();
        {
            UndoScope step(undo, uaRecordsEdited, QStringLiteral("Split to Buffer"));
            undo.AddUndoRecord(record, Level, false);
            grid.SplitToBuffer(record, Level, separator, SelStart, SelLength, EditText);
            step.End();
        }
        if (entry != previousEntry || page != previousPage) {
            UndoScope step(undo, uaRecordsAdded, QStringLiteral("New Record from Split Buffer"));
            const qint32 added = grid.NewRecordFromSplitToBuffer();
            if (added != 0) undo.AddUndoRecord(added, Level, false);
            step.End();
        }
        previousEntry = entry;
        previousPage = page;
    }
    return result;
}

qint32 EditFunctions_GL::Do_DeleteSelectedRecs() {
    const auto& rs = App::PreviewRS();
    if (!rs) return 0;
    Requery();
    Undo& undo = App::UndoObject();
    const RecordList& listed = App::SelectedRecords();
    UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Heading(s) Records"));
    for (qint32 record : listed)
        if (rs->FindRecord(record)) undo.AddUndoRecord(record, 0, false);
    bool deleted = false;
    for (qint32 record : listed) {
        if (!rs->FindRecord(record)) continue;
        rs->DeleteCurrentRecord();
        deleted = true;
    }
    step.End();
    if (!deleted) return 0;
    rs->MoveNext();
    if (rs->EOF_()) rs->MovePrevious();
    return rs->EOF_() || rs->BOF() ? 0 : rs->Record();
}

qint32 EditFunctions_GL::Do_DuplicateSelectedRecs(qint32 Level, RecordList& Records,
                                                  bool MarkCopy) {
    const auto& rs = App::PreviewRS();
    if (!rs) return 0;
    UndoScope step(App::UndoObject(), uaRecordsAdded, QStringLiteral("Duplicate"),
                   App::ViewHost().PaneCurBookmark(), hlUnknownLevel);
    RecordList copies = AddRecordCopies(*rs, Records, Level, MarkCopy ? Level : -1);
    step.End();
    std::erase(copies, 0);
    Records = copies;
    Requery();
    return copies.empty() ? 0 : copies.front();
}

// ---- The heading commands

void EditFunctions_GL::GroupOn(const RecordList& Records) const {
    if (Services().GroupOnSelected)
        Services().GroupOnSelected(Records);
    else
        ReportMissingService(QStringLiteral("grouping on selected records"));
}

template <typename Change>
qint32 EditFunctions_GL::HeadingCommand(qint32 CurRecNo, qint32 Level, bool Duplicate, bool Group,
                                        Change&& change) {
    RecordList& listed = App::SelectedRecords();
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, listed)) return 0;
    const qint32 working = Duplicate ? Do_DuplicateSelectedRecs(Level, listed, false) : CurRecNo;
    if (working == 0) return 0;
    const qint32 result = change();
    if (Group) GroupOn(listed);
    return result;
}

int EditFunctions_GL::MostLevels(const RecordList& Records) const {
    const auto& rs = App::PreviewRS();
    int most = 0;
    for (qint32 record : Records)
        if (rs && rs->FindRecord(record)) most = std::max(most, Levels(rs->Entry()));
    return most;
}

bool EditFunctions_GL::MayDeepen(int Deepest, qint16& NewLevels) const {
    NewLevels = 0;
    if (Deepest >= 6) {
        platform::MsgBox(QStringLiteral("The requested action cannot be completed because "
                                        "performing the action would result in more "
                                        "subheading levels than Tarn Index supports."),
                         platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
        return false;
    }
    const int s = IndexSubheadingLevels();
    if (Deepest < s) return true;
    if (!Services().SetSubheadingLevels) {
        ReportMissingService(QStringLiteral("a change of the number of subheading levels"));
        return false;
    }
    if (platform::MsgBox(QStringLiteral("In order to complete this operation, Tarn Index must "
                                        "increase the number of subheadings. Click OK to "
                                        "procede or Cancel to cancel the operation."),
                         platform::vbOKCancel | platform::vbQuestion,
                         QStringLiteral("Please Respond")) != platform::vbOK)
        return false;
    NewLevels = qint16(s + 1);
    return true;
}

qint32 EditFunctions_GL::SwapHeading(qint32 CurRecNo, qint32& Level, bool Duplicate, bool Group) {
    return HeadingCommand(CurRecNo, Level, Duplicate, Group,
                          [&] { return Do_SwapSelectedRecs(Level); });
}

qint32 EditFunctions_GL::Shiftleft(qint32 CurRecNo, qint32 Level, bool Duplicate, bool Group,
                                   bool UseSelection) {
    if (Level == 0) return 0;
    if (UseSelection) return Do_ShiftLeftSelectedRecs(Level);
    return HeadingCommand(CurRecNo, Level, Duplicate, Group,
                          [&] { return Do_ShiftLeftSelectedRecs(Level); });
}

qint32 EditFunctions_GL::ShiftLeftToMain(qint32 CurRecNo, qint32 Level, bool Duplicate,
                                         bool Group) {
    return HeadingCommand(CurRecNo, Level, Duplicate, Group,
                          [&] { return Do_ShiftLeftToMainSelectedRecs(Level); });
}

qint32 EditFunctions_GL::ShiftRight(qint32 CurRecNo, qint32 Level, bool Duplicate, bool Group) {
    if (Level < 0 || Level >= 6) return 0;
    RecordList& listed = App::SelectedRecords();
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, listed)) return 0;
    // The deepest level is one less than the number of levels, the main heading counted.
    qint16 newLevels = 0;
    if (!MayDeepen(MostLevels(listed) - 1, newLevels)) return 0;
    const qint32 working = Duplicate ? Do_DuplicateSelectedRecs(Level, listed, false) : CurRecNo;
    if (working == 0) return 0;
    const qint32 result = Do_ShiftRightSelectedRecs(Level);
    if (newLevels != 0) Services().SetSubheadingLevels(newLevels);
    if (Group) GroupOn(listed);
    return result;
}

qint32 EditFunctions_GL::PromoteHeading(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                                        const QString& EditText, bool Duplicate, bool Group) {
    if (Level < 1) return 0;
    return HeadingCommand(CurRecNo, Level, Duplicate, Group, [&] {
        return Do_PromoteSelectedRecs(Level, SelStart, SelLength, EditText);
    });
}

qint32 EditFunctions_GL::CombineHeading(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                                        const QString& EditText, bool Duplicate, bool Group) {
    if (Level < 1) return 0;
    return HeadingCommand(CurRecNo, Level, Duplicate, Group, [&] {
        return Do_CombineSelectedRecs(Level, SelStart, SelLength, EditText);
    });
}

qint32 EditFunctions_GL::DemoteHeading(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                                       const QString& EditText, bool Duplicate, bool Group) {
    if (Level < 0 || Level > 6) return 0;
    RecordList probe;
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, probe)) return 0;
    qint16 newLevels = 0;
    if (!MayDeepen(Level, newLevels)) return 0;
    if (newLevels != 0 && !Services().SetSubheadingLevels(newLevels)) return 0;
    return HeadingCommand(CurRecNo, Level, Duplicate, Group, [&] {
        return Do_DemoteSelectedRecs(Level, SelStart, SelLength, EditText);
    });
}

qint32 EditFunctions_GL::SplitEntry(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                                    const QString& EditText) {
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, App::SelectedRecords())) return 0;
    return Do_SplitSelectedRecs(Level, SelStart, SelLength, EditText);
}

qint32 EditFunctions_GL::SwapAcronym(qint32 CurRecNo, qint32 Level) {
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, App::SelectedRecords())) return 0;
    return Do_SwapAcronymFromSelectedRecs(CurRecNo, Level);
}

qint32 EditFunctions_GL::ToggleSeeSeeAlso(qint32 CurRecNo, qint32 Level) {
    if (!App::EditFunctionsObj().SelectEntry(CurRecNo, Level, App::SelectedRecords())) return 0;
    return Do_ToggleSeeSeeAlsoFromSelectedRecs(CurRecNo, Level);
}

qint32 EditFunctions_GL::ConvertCrossReference(qint32 CurRecNo, qint32 Level) {
    EditFunctions& functions = App::EditFunctionsObj();
    if (functions.SelectEntry(CurRecNo, Level, App::SelectedRecords()))
        functions.ConvertCrossReference(CurRecNo);
    return 0;
}

qint32 EditFunctions_GL::DeleteHeading(qint32 CurRecNo, qint32 Level) {
    if (!App::EditFunctionsObj().SelectHeading(CurRecNo, Level, App::SelectedRecords())) return 0;
    return Do_DeleteSelectedRecs();
}

qint32 EditFunctions_GL::SwapAndCombineHeading(qint32 CurRecNo, qint32& Level, bool Duplicate) {
    return HeadingCommand(CurRecNo, Level, Duplicate, false, [&] {
        Do_SwapSelectedRecs(Level);
        return Do_CombineSelectedRecs(Level, 0, 0, {});
    });
}

void EditFunctions_GL::SelectHeading(qint32 CurRecNo, qint32 Level, RecordList& SelectedRecords) {
    App::EditFunctionsObj().SelectHeading(CurRecNo, Level, SelectedRecords);
}

// ---- The pane's events

qint32 EditFunctions_GL::CMDAddNew(qint32 CurRecNo, qint32 Action, qint32 Level) {
    const QString editMe = QStringLiteral("<Edit Me>");
    switch (Action) {
    case ganNewMain:
        return NewEntry(CurRecNo, 0, false, {}, editMe);
    case ganNewSameLevel:
        return NewEntry(CurRecNo, Level, false, {}, editMe);
    case ganNewChild:
        return NewEntry(CurRecNo, Level, true, {}, editMe);
    default:
        return 0;
    }
}

void EditFunctions_GL::CMDDoEdit(qint32 Action, qint32 CurRecNo, qint32& Level, qint32& NewRecNo,
                                 int SelStart, int SelLength, const QString& EditText,
                                 bool Duplicate, bool Group) {
    Undo& undo = App::UndoObject();
    // Every action is one undoable group, so one Undo takes back all the steps it journalled; a
    // group in which nothing was journalled (a refusal, a heading not found) is dropped rather
    // than left as an empty action.
    auto inGroup = [&](const QString& description, const std::function<qint32()>& operation) {
        UndoScope group(undo, description);
        const qint32 stepBefore = undo.CurrentStep();
        NewRecNo = operation();
        if (undo.CurrentStep() != stepBefore) group.End();
    };
    switch (Action) {
    case gecSwap:
        inGroup(QStringLiteral("Swap"),
                [&] { return SwapHeading(CurRecNo, Level, Duplicate, Group); });
        break;
    case gecPromote:
        if (Level >= 1)
            inGroup(QStringLiteral("Promote"), [&] {
                return PromoteHeading(CurRecNo, Level, SelStart, SelLength, EditText, Duplicate,
                                      Group);
            });
        else
            platform::Beep();
        break;
    case gecDemote:
        inGroup(QStringLiteral("Demote"), [&] {
            return DemoteHeading(CurRecNo, Level, SelStart, SelLength, EditText, Duplicate, Group);
        });
        break;
    case gecCombine:
        inGroup(QStringLiteral("Combine"), [&] {
            return CombineHeading(CurRecNo, Level, SelStart, SelLength, EditText, Duplicate, Group);
        });
        break;
    case gecShiftLeftToMain:
        inGroup(QStringLiteral("Shift Left to Main"),
                [&] { return ShiftLeftToMain(CurRecNo, Level, Duplicate, Group); });
        break;
    case gecShiftLeft:
        inGroup(QStringLiteral("Shift Left"),
                [&] { return Shiftleft(CurRecNo, Level, Duplicate, Group, false); });
        break;
    case gecShiftRight:
        inGroup(QStringLiteral("Shift Right"),
                [&] { return ShiftRight(CurRecNo, Level, Duplicate, Group); });
        break;
    case gecDeleteAllPagesForEntry:
        inGroup(QStringLiteral("Delete all pages for entry"),
                [&] { return DeleteAllPagesForEntry(CurRecNo, Level); });
        break;
    case gecDuplicate:
        inGroup(QStringLiteral("Duplicate Heading"),
                [&] { return DuplicateHeading(CurRecNo, Level, Group); });
        break;
    case gecRemoveSubsKeepLocators:
        if (Level >= 0 && Level < IndexSubheadingLevels())
            inGroup(QStringLiteral("Remove Subs, Keep Locators"),
                    [&] { return ConsumeSubheadings(CurRecNo, Level); });
        break;
    case gecRename:
        inGroup(QStringLiteral("Rename Heading"),
                [&] { return RenameHeading(CurRecNo, Level, EditText); });
        break;
    case gecSwapAndCombine:
        inGroup(QStringLiteral("Swap and Combine"),
                [&] { return SwapAndCombineHeading(CurRecNo, Level, Duplicate); });
        break;
    case gecCollapseHeading:
        if (App::EditFunctionsObj().SelectHeading(CurRecNo, Level, App::SelectedRecords()))
            inGroup(QStringLiteral("Collapse Heading"),
                    [&] { return Shiftleft(CurRecNo, Level + 1, false, false, true); });
        break;
    case gecNewChildTakeLocator:
        inGroup(QStringLiteral("New subheading"),
                [&] { return NewChildTakeLocator(CurRecNo, Level, EditText); });
        break;
    case gecSplit:
        inGroup(QStringLiteral("Split"),
                [&] { return SplitEntry(CurRecNo, Level, SelStart, SelLength, EditText); });
        break;
    case gecCutHeading:
        inGroup(QStringLiteral("Cut Heading"), [&] { return CutHeading(CurRecNo, Level); });
        break;
    case gecCopyHeading:
        CopyHeading(CurRecNo, Level);
        break;
    case gecPasteHeading:
        inGroup(QStringLiteral("Paste Heading"), [&] { return PasteHeading(CurRecNo, Level); });
        break;
    case gecDeleteHeading:
        inGroup(QStringLiteral("Delete Heading"), [&] { return DeleteHeading(CurRecNo, Level); });
        break;
    case gecSwapAcronym:
        inGroup(QStringLiteral("Swap Acronym"), [&] { return SwapAcronym(CurRecNo, Level); });
        break;
    case gecToggleSeeSeeAlso:
        inGroup(QStringLiteral("Toggle See/See Also"),
                [&] { return ToggleSeeSeeAlso(CurRecNo, Level); });
        break;
    case gecConvertCrossRef:
        inGroup(QStringLiteral("Convert Cross-reference"),
                [&] { return ConvertCrossReference(CurRecNo, Level); });
        break;
    default:
        break;
    }
}

} // namespace TarnIndex
