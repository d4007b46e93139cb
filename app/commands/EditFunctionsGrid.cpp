#include "app/commands/EditFunctionsGrid.h"

#include "app/commands/EditFunctions.h"
#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/AppGlobals.h"
#include "app/data/ApplicationErrors.h"
#include "app/data/TNP7Recordset.h"
#include "core/text/TarnText.h"
#include "platform/system/Prompts.h"

#include <QCoreApplication>

namespace TarnIndex {

namespace {

const QString kEditMe = QStringLiteral("<Edit Me>");

// The two pieces of an edited cell: with a selection the selected piece and the rest around
// it, with a caret only the pieces before and after it.
struct CellPieces {
    bool selection = false;
    QString first;  // the selection, or the piece before the caret
    QString second; // the rest, or the piece after the caret
};

bool WholeLevel(TarnTextbox::TarnText& text, int selStart, int selLength, const QString& editText) {
    return editText.isEmpty() || selStart == -1 || selLength == text.LenStr(editText);
}

CellPieces DivideCell(TarnTextbox::TarnText& text, int selStart, int selLength,
                      const QString& editText) {
    CellPieces pieces;
    pieces.selection = selLength != 0;
    int before = selStart;
    if (pieces.selection) {
        pieces.first = text.MidStr(editText, selStart + 1, selLength);
        pieces.second =
            text.LeftStr(editText, before) + text.MidStr(editText, selStart + selLength + 1, -1);
    } else {
        pieces.first = text.LeftStr(editText, before);
        pieces.second = text.MidStr(editText, selStart + 1, -1);
    }
    return pieces;
}

// The level to promote or demote divided in two. In whole-level mode the trimmed level is cut
// at the first separator (letter case ignored) or, with `last`, at the last one (case compared):
// `first` is the text before it and `second` the text from the separator's second character on;
// without a separator the whole level is `first`, or with `last` `second`. In part mode the
// edited cell is divided as DivideCell does.
CellPieces DivideLevel(TarnTextbox::TarnText& text, const QString& level, const QString& separator,
                       bool last, int selStart, int selLength, const QString& editText) {
    if (!WholeLevel(text, selStart, selLength, editText))
        return DivideCell(text, selStart, selLength, editText);
    CellPieces pieces;
    const QString trimmed = text.TrimStr(level);
    const int p = separator.isEmpty() ? 0
                  : last              ? text.InStringRev(trimmed, separator, 0)
                                      : text.InString(trimmed, separator, 1);
    if (p > 0) {
        int before = p - 1;
        pieces.first = text.LeftStr(trimmed, before);
        pieces.second = text.MidStr(trimmed, p + 1, -1);
    } else {
        (last ? pieces.second : pieces.first) = trimmed;
    }
    return pieces;
}

QString StripEnd(TarnTextbox::TarnText& text, const QString& value, const QString& set) {
    text.SetTarnText(value);
    text.RemoveTrailingPunctuation(set);
    return text.GetTarnText();
}

QString StripStart(TarnTextbox::TarnText& text, const QString& value, const QString& set) {
    text.SetTarnText(value);
    text.RemoveLeadingPunctuation(set);
    return text.GetTarnText();
}

// Leading and trailing blanks removed, codes counting as characters.
QString TrimBlanks(const QString& value) {
    qsizetype start = 0;
    qsizetype end = value.size();
    while (start < end && value.at(start) == u' ')
        ++start;
    while (end > start && value.at(end - 1) == u' ')
        --end;
    return value.mid(start, end - start);
}

// The levels below L move up one place; the last becomes empty.
void CloseLevel(LevelArray& levels, int level) {
    for (int i = level; i < levels.size() - 1; ++i)
        levels[i] = levels[i + 1];
    levels.last().clear();
}

} // namespace

void EditFunctions_Grid::ReportRecNoSeekError(const QString& Message, const QString& Module,
                                              const QString& Procedure) {
    platform::Beep();
    QString text = Message;
    if (!Module.isEmpty() || !Procedure.isEmpty())
        text += QStringLiteral("\r\n\r\nOccurred in:\r\n   Module: ") + Module +
                QStringLiteral("\r\n   Procedure: ") + Procedure;
    platform::MsgBox(text, platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
}

void EditFunctions_Grid::ReportRecordNotFound(qint32 Record, const QString& Module,
                                              const QString& Procedure) {
    ReportRecNoSeekError(QStringLiteral("Could not find specified record: ") +
                             QString::number(Record),
                         Module, Procedure);
}

TNP7Recordset* EditFunctions_Grid::FindOrReport(qint32 CurRecNo, const QString& Procedure) {
    TNP7Recordset* rs = App::PreviewRS().get();
    if (rs && rs->FindRecord(CurRecNo)) return rs;
    ReportRecordNotFound(CurRecNo, QStringLiteral("EditFunctions"), Procedure);
    return nullptr;
}

LevelArray EditFunctions_Grid::GetEntryLevels(TNP7Recordset& Cursor) {
    return SplitEntry(Cursor.Entry(), smGivenSize, IndexSubheadingLevels(), 0);
}

void EditFunctions_Grid::WriteLevels(TNP7Recordset& Cursor, const LevelArray& Levels) {
    Cursor.SetEntry(Levels.join(u'\t'));
}

void EditFunctions_Grid::Promote(qint32 CurRecNo, qint32 Level, const QString& Separator,
                                 int SelStart, int SelLength, const QString& EditText) {
    if (Level < 1 || Level > IndexSubheadingLevels()) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("Promote"));
    if (!rs) return;
    LevelArray a = GetEntryLevels(*rs);
    TarnTextbox::TarnText text;
    const CellPieces pieces =
        DivideLevel(text, a[Level], Separator, false, SelStart, SelLength, EditText);
    QString moving = pieces.first;
    QString staying = pieces.second;
    const QString set = Separator + u' ';
    moving = StripEnd(text, moving, set);
    staying = StripStart(text, staying, set);
    QString& above = a[Level - 1];
    if (above.isEmpty())
        above = moving;
    else if (!moving.isEmpty())
        above += Separator + moving;
    if (!staying.isEmpty())
        a[Level] = staying;
    else
        CloseLevel(a, Level);
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::Demote(qint32 CurRecNo, qint32 Level, const QString& Separator,
                                int SelStart, int SelLength, const QString& EditText) {
    const int s = IndexSubheadingLevels();
    if (Level < 0 || Level > s) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("Demote"));
    if (!rs) return;
    LevelArray a = GetEntryLevels(*rs);
    TarnTextbox::TarnText text;
    const CellPieces pieces =
        DivideLevel(text, a[Level], Separator, true, SelStart, SelLength, EditText);
    QString moving = pieces.selection ? pieces.first : pieces.second;
    QString staying = pieces.selection ? pieces.second : pieces.first;
    const QString set = Separator + u' ';
    moving = StripStart(text, moving, set);
    staying = StripEnd(text, staying, set);
    if (Level + 1 <= s) {
        QString& below = a[Level + 1];
        below = below.isEmpty() ? moving : moving + Separator + below;
        a[Level] = staying.isEmpty() ? kEditMe : staying;
    }
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::Combine(qint32 CurRecNo, qint32 Level, int SelStart, int SelLength,
                                 const QString& EditText) {
    if (Level < 1 || Level > IndexSubheadingLevels()) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("Combine"));
    if (!rs) return;
    LevelArray a = GetEntryLevels(*rs);
    TarnTextbox::TarnText text;
    QString moving = a[Level];
    QString staying;
    if (!WholeLevel(text, SelStart, SelLength, EditText)) {
        const CellPieces pieces = DivideCell(text, SelStart, SelLength, EditText);
        moving = pieces.first;
        staying = pieces.second;
    }
    const QString set = QStringLiteral(", ");
    moving = StripEnd(text, moving, set);
    staying = StripStart(text, staying, set);
    QString& above = a[Level - 1];
    above = above.isEmpty() ? moving : above + u' ' + moving;
    if (!staying.isEmpty())
        a[Level] = staying;
    else
        CloseLevel(a, Level);
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::Swap(qint32 CurRecNo, qint32 Level) {
    if (Level < 1 || Level > IndexSubheadingLevels()) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("Swap"));
    if (!rs) return;
    LevelArray a = GetEntryLevels(*rs);
    QString upper;
    QString lower;
    App::EditFunctionsObj().HandleSmartSwap(a[Level - 1], a[Level], upper, lower);
    a[Level - 1] = lower;
    a[Level] = upper;
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::Shiftleft(qint32 CurRecNo, qint32 Level) {
    if (Level < 1 || Level > IndexSubheadingLevels()) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("ShiftLeft"));
    if (!rs) return;
    LevelArray a = GetEntryLevels(*rs);
    CloseLevel(a, Level - 1);
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::ShiftLeftToMain(qint32 CurRecNo, qint32 Level) {
    const int s = IndexSubheadingLevels();
    if (Level < 0 || Level > s) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("ShiftLeftToMain"));
    if (!rs) return;
    LevelArray a = GetEntryLevels(*rs);
    a[Level] = App::EditFunctionsObj().RemoveSmartSwapText(a[Level]);
    for (int i = 0; i <= s; ++i)
        a[i] = i <= s - Level ? a[Level + i] : QString();
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::ShiftRightx(qint32 CurRecNo, qint32 Level) {
    const int s = IndexSubheadingLevels();
    if (Level < 0 || Level > s) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("ShiftRight"));
    if (!rs) return;
    LevelArray a = GetEntryLevels(*rs);
    for (int i = s - 1; i >= Level; --i)
        a[i + 1] = a[i];
    a[Level] = kEditMe;
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::DivideForSplit(const LevelArray& Levels, qint32 Level,
                                        const QString& Separator, int SelStart, int SelLength,
                                        const QString& EditText, QString& Keep, QString& Move) {
    TarnTextbox::TarnText text;
    Keep.clear();
    if (WholeLevel(text, SelStart, SelLength, EditText)) {
        Move = TrimBlanks(Levels[Level]);
        const QStringList pieces = text.Split(Move, Separator);
        const int n = int(pieces.size()) - 1;
        const int count = ProgramPreferences().SplitCount;
        if (n >= count && count > 0) {
            Move = pieces.mid(n - count + 1).join(Separator);
            Keep = pieces.mid(0, n - count + 1).join(Separator);
        }
    } else {
        const CellPieces pieces = DivideCell(text, SelStart, SelLength, EditText);
        Move = pieces.selection ? pieces.first : pieces.second;
        Keep = pieces.selection ? pieces.second : pieces.first;
    }
    Move = text.TrimStr(Move);
    Keep = StripEnd(text, text.TrimStr(Keep), Separator + u' ');
    if (!Separator.isEmpty() && Move.startsWith(Separator)) Move = Move.mid(Separator.size());
}

bool EditFunctions_Grid::DivideRecordForSplit(qint32 CurRecNo, qint32 Level,
                                              const QString& Separator, int SelStart, int SelLength,
                                              const QString& EditText, QString& Keep,
                                              QString& Move) {
    if (Level < 0 || Level > IndexSubheadingLevels()) return false;
    TNP7Recordset* rs = App::PreviewRS().get();
    if (!rs || !rs->FindRecord(CurRecNo)) return false;
    DivideForSplit(GetEntryLevels(*rs), Level, Separator, SelStart, SelLength, EditText, Keep,
                   Move);
    return true;
}

bool EditFunctions_Grid::CanSplit(qint32 CurRecNo, qint32 Level, const QString& Separator,
                                  int SelStart, int SelLength, const QString& EditText) {
    QString keep;
    QString move;
    // Both records must keep a heading: a selection of blanks or of the separator alone moves
    // nothing and would leave the new record without one.
    return DivideRecordForSplit(CurRecNo, Level, Separator, SelStart, SelLength, EditText, keep,
                                move) &&
           !keep.isEmpty() && !move.isEmpty();
}

void EditFunctions_Grid::SplitToBuffer(qint32 CurRecNo, qint32 Level, const QString& Separator,
                                       int SelStart, int SelLength, const QString& EditText) {
    if (Level < 0 || Level > IndexSubheadingLevels()) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("SplitToBuffer"));
    if (!rs) return;
    LevelArray a = GetEntryLevels(*rs);
    m_splitBufferPage = rs->Page();
    QString keep;
    QString move;
    DivideForSplit(a, Level, Separator, SelStart, SelLength, EditText, keep, move);
    LevelArray buffer = a;
    buffer[Level] = move;
    m_splitBufferEntry = buffer.join(u'\t');
    a[Level] = keep.isEmpty() ? kEditMe : keep;
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::SwapAcronym(qint32 CurRecNo, qint32 Level) {
    if (Level < -1 || Level > IndexSubheadingLevels()) return;
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("SwapAcronym"));
    if (!rs) return;
    EditFunctions& functions = App::EditFunctionsObj();
    if (Level == -1) {
        TarnTextbox::TarnText text;
        const QString page = rs->Page();
        QString prefix;
        QString target = page;
        if (page.left(9).toLower() == QLatin1String("see also ")) {
            prefix = QStringLiteral("see also ");
            target = text.MidStr(page, 10, -1);
        } else if (page.left(4).toLower() == QLatin1String("see ")) {
            prefix = QStringLiteral("see ");
            target = text.MidStr(page, 5, -1);
        }
        rs->SetPage(prefix + functions.SwapAcronym(target));
        return;
    }
    LevelArray a = GetEntryLevels(*rs);
    functions.SwapAcronym(a[Level]);
    WriteLevels(*rs, a);
}

void EditFunctions_Grid::CreateReciprocalXref(qint32 CurRecNo) {
    TNP7Recordset* rs = FindOrReport(CurRecNo, QStringLiteral("CreateReciprocalXref"));
    if (!rs) return;
    const QString page = rs->Page();
    if (page.left(9).toLower() != QLatin1String("see also ")) {
        platform::Beep();
        return;
    }
    const QString reciprocal = QStringLiteral("see also ") + rs->Main();
    rs->SetMain(page.mid(9));
    rs->SetPage(reciprocal);
}

bool EditFunctions_Grid::CheckEditLevel(qint32 Command, qint32& Level, qint32 CurrentFieldNo,
                                        const QString& LowestSubheadingText) {
    if (Level == -2) Level = CurrentFieldNo - 2;
    const int s = IndexSubheadingLevels();
    if (Level > 6 || Level > s) Level = -1;
    // The commands that refuse a level: all refuse the locator field, some the main heading or
    // the index's lowest level as well.
    struct LevelRule {
        qint32 command;
        const char* action;
        bool refusesMain;
        bool refusesLowest;
    };
    static const LevelRule rules[] = {
        {ecPromote, "Promote", true, false},
        {ecDemote, "Demote", false, true},
        {ecCombine, "Combine", true, false},
        {ecShiftLeft, "Shift Left", true, false},
        {ecShiftRight, "Shift Right", false, true},
        {ecShiftLeftToMain, "Shift Left to Main", true, false},
        {ecSplitToBuffer, "Split", false, false},
    };
    if (Command == ecSwap && Level <= 0) Level = 1;
    if (Command >= ecCreateReciprocalXref && Command <= ecDecrementPage) Level = -1;
    QString action;
    bool refused = false;
    for (const LevelRule& rule : rules) {
        if (rule.command != Command) continue;
        action = QString::fromLatin1(rule.action);
        refused =
            Level == -1 || (rule.refusesMain && Level == 0) || (rule.refusesLowest && Level == s);
    }
    if (refused) {
        Errors::ShowLevelNotice(action, Level, {});
        return false;
    }
    if (Command == ecShiftRight && !LowestSubheadingText.isEmpty()) {
        platform::MsgBox(QStringLiteral("Executing this function will cause loss of data. The "
                                        "lowest subheading field is not empty."),
                         platform::vbOKOnly, QCoreApplication::applicationName());
        return false;
    }
    return true;
}

void EditFunctions_Grid::GetRestoreLevel(qint32 Command, qint32 Level, qint32 ColumnLevel,
                                         qint32& RestoreLevel, qint32& WorkingLevel) {
    switch (Command) {
    case ecPromote:
    case ecCombine:
    case ecShiftLeft:
        RestoreLevel = WorkingLevel = Level - 1;
        break;
    case ecShiftLeftToMain:
        RestoreLevel = WorkingLevel = 0;
        break;
    case ecToggleSeeSeeAlso:
    case ecIncrementPage:
    case ecDecrementPage:
        RestoreLevel = ColumnLevel;
        WorkingLevel = Level;
        break;
    default:
        RestoreLevel = WorkingLevel = Level;
        break;
    }
    if (RestoreLevel == -1) RestoreLevel = -2;
}

} // namespace TarnIndex
