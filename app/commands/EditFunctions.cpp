#include "app/commands/EditFunctions.h"

#include "app/commands/EditFunctionsGrid.h"
#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/ObjectModel.h"
#include "core/text/TarnText.h"
#include "platform/system/Prompts.h"

namespace TarnIndex {

namespace {

const QString kSeeAlso = QStringLiteral("see also ");
const QString kSee = QStringLiteral("see ");

// Levels 0 to `last` of a heading path in a form that two paths share exactly when those
// levels are equal: the path cut before its (last + 2)th level, without closing TABs.
QStringView LevelsPrefix(const QString& entry, int last) {
    qsizetype end = -1;
    for (int i = 0; i <= last; ++i) {
        end = entry.indexOf(u'\t', end + 1);
        if (end < 0) break;
    }
    QStringView prefix = end < 0 ? QStringView(entry) : QStringView(entry).left(end);
    while (prefix.endsWith(u'\t'))
        prefix.chop(1);
    return prefix;
}

QString WithoutBrackets(QString text) {
    return text.remove(u'[').remove(u']');
}

// The cross-reference text after a "see also " or "see " prefix (letter case ignored); false
// when the field holds no cross-reference.
bool CrossReferenceText(const QString& page, QString& text) {
    const QString lower = page.left(kSeeAlso.size()).toLower();
    if (lower == kSeeAlso) {
        text = page.mid(kSeeAlso.size());
        return true;
    }
    if (lower.left(kSee.size()) == kSee) {
        text = page.mid(kSee.size());
        return true;
    }
    return false;
}

void ShowTargetNotFound() {
    platform::MsgBox(QStringLiteral("The target cross-reference was not found."),
                     platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
}

} // namespace

bool EditFunctions::Collect(qint32 CurRecNo, int LastLevel, RecordList& Records,
                            bool ByRecordField) const {
    const auto& rs = App::PreviewRS();
    if (!rs || LastLevel < 0 || LastLevel > 6) return false;
    if (ByRecordField ? !rs->FindByRecord(QStringLiteral("="), CurRecNo)
                      : !rs->GotoBookmark(CurRecNo))
        return false;
    const QString start = rs->Entry();
    const QString target = LevelsPrefix(start, LastLevel).toString();
    // A record that cannot be read ends the walk like one that differs.
    auto matches = [&] {
        try {
            return LevelsPrefix(rs->Entry(), LastLevel) == target;
        } catch (const platform::Error&) {
            return false;
        }
    };
    while (!rs->BOF() && matches())
        rs->MovePrevious();
    rs->MoveNext();
    Records.clear();
    while (!rs->EOF_() && matches()) {
        try {
            Records.push_back(ByRecordField ? rs->Fields(1).toInt() : rs->Record());
        } catch (const platform::Error&) {
        }
        rs->MoveNext();
    }
    return true;
}

bool EditFunctions::SelectHeading(qint32 CurRecNo, qint32 Level, RecordList& Records) const {
    return Collect(CurRecNo, Level, Records, false);
}

bool EditFunctions::SelectEntry(qint32 CurRecNo, qint32 Level, RecordList& Records) const {
    const auto& rs = App::PreviewRS();
    if (!rs || Level < 0 || Level > 6) return false;
    if (!rs->FindByRecord(QStringLiteral("="), CurRecNo)) return false;
    if (Level < 6 && !LevelText(rs->Entry(), Level + 1).isEmpty()) {
        Records.clear();
        return true;
    }
    return Collect(CurRecNo, 6, Records, true);
}

QString EditFunctions::RemoveLeadingLevels(const QString& Entry, int Count) {
    if (Entry.isEmpty()) return {};
    QStringList levels = Entry.split(u'\t');
    if (levels.size() > 1 && levels.last().isEmpty()) levels.removeLast();
    if (Count >= levels.size()) return {};
    return levels.mid(Count).join(u'\t') + u'\t';
}

void EditFunctions::ConvertCrossReference(qint32 XrefRecNo) {
    const auto& db = App::DB();
    const auto& grid = App::GridRS();
    const auto& preview = App::PreviewRS();
    if (!db || !grid || !preview) return;
    if (RefuseWhileSortingByPage(QStringLiteral("Convert Cross-references"))) return;
    if (!grid->FindRecord(XrefRecNo)) {
        EditFunctions_Grid::ReportRecordNotFound(XrefRecNo, QStringLiteral("EditFunctions"),
                                                 QStringLiteral("ConvertCrossReference"));
        return;
    }
    const QString xrefEntry = grid->Entry();
    QString target;
    if (!CrossReferenceText(grid->Page(), target)) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("This function requires a cross-reference in the Page "
                                        "field. None could be found."),
                         platform::vbOKOnly | platform::vbInformation, QStringLiteral("Notice"));
        return;
    }
    const QStringList targetLevels = target.split(QStringLiteral(", "));

    // The target is a main heading when a record's first level is the whole text, commas and
    // all; otherwise the text names a path whose levels are cut at ", ".
    qint32 found = 0;
    int count = 1;
    bool exact = true;
    if (preview->GotoClosestEntry(target, exact) &&
        SplitEntry(preview->Entry(), smDropTrailingEmpty, 0, 0).at(0) == target) {
        found = preview->Record();
    } else {
        exact = true;
        count = int(targetLevels.size());
        bool matches = preview->GotoClosestEntry(targetLevels.join(u'\t'), exact);
        if (matches) {
            const LevelArray levels = SplitEntry(preview->Entry(), smDropTrailingEmpty, 0, 0);
            matches = levels.size() >= count;
            for (int i = 0; matches && i < count; ++i)
                matches = levels.at(i) == targetLevels.at(i);
        }
        if (!matches) {
            ShowTargetNotFound();
            return;
        }
        found = preview->Record();
    }
    RecordList heading;
    if (!SelectHeading(found, count - 1, heading) || heading.empty()) {
        ShowTargetNotFound();
        return;
    }
    // Every copied record must fit: the deepest one decides.
    int deepest = 0;
    for (qint32 record : heading)
        if (preview->FindRecord(record)) deepest = std::max(deepest, Levels(preview->Entry()));
    const int needed = Levels(xrefEntry) + deepest - count;
    const int available = IndexSubheadingLevels();
    if (needed > available + 1) {
        ShowLevelsNeededMessage(needed, available);
        return;
    }

    Undo& undo = App::UndoObject();
    RecordList copies;
    {
        UndoScope step(undo, uaRecordsAdded, QStringLiteral("Duplicate"), found, hlUnknownLevel);
        copies = AddRecordCopies(*grid, heading, hlUnknownLevel);
        step.End();
    }
    std::erase(copies, 0);
    {
        UndoScope step(undo, uaRecordsEdited, QStringLiteral("Edit Headings (Convert XRef)"));
        for (qint32 copy : copies) {
            if (!grid->FindRecord(copy)) continue;
            undo.AddUndoRecord(copy, 0, false);
            grid->SetEntry(xrefEntry + RemoveLeadingLevels(grid->Entry(), count));
        }
        step.End();
    }
    {
        UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Delete Record (Convert XRef)"));
        undo.AddUndoRecord(XrefRecNo, 0, false);
        if (preview->GotoBookmark(XrefRecNo)) preview->DeleteCurrentRecord();
        step.End();
    }
    DataViewHost& host = App::ViewHost();
    host.GridSelectedRecsClear();
    host.GridSelectedRecsSelectType(1);
    for (qint32 copy : copies)
        host.GridSelectedRecsAdd(copy);
    qint32 paneLevel = hlUnknownLevel;
    db->RequeryRecordsets(true, copies.empty() ? 0 : copies.front(), 0, paneLevel);
}

void EditFunctions::ToggleSeeSeeAlso(qint32 RecNo) {
    const auto& rs = App::PreviewRS();
    if (!rs) return;
    if (!rs->FindRecord(RecNo)) {
        EditFunctions_Grid::ReportRecordNotFound(RecNo, QStringLiteral("EditFunctions"),
                                                 QStringLiteral("ToggleSeeSeeAlso"));
        return;
    }
    QString page = rs->Page();
    if (page.startsWith(kSeeAlso))
        page.remove(kSee.size(), kSeeAlso.size() - kSee.size());
    else if (page.startsWith(kSee))
        page.insert(kSee.size(), QStringLiteral("also "));
    else
        platform::Beep();
    rs->SetPage(page);
}

QString EditFunctions::SwapAcronym(QString& Text) const {
    TarnTextbox::TarnText text;
    const QString plain = text.PlainText(Text);
    const qsizetype open = plain.indexOf(QStringLiteral(" ("));
    const qsizetype close = open < 0 ? -1 : plain.indexOf(u')', open);
    if (close < 0) return Text;
    const int p = int(open) + 1;
    const int q = int(close) + 1;
    int beforeLength = p - 1;
    int afterLength = int(plain.size()) - q;
    const QString before = text.LeftStr(Text, beforeLength);
    const QString inside = text.MidStr(Text, p + 2, q - p - 2);
    const QString opening = text.MidStr(Text, p, 2);
    const QString closing = text.MidStr(Text, q, 1);
    const QString after = text.RightStr(Text, afterLength);
    Text = inside + opening + before + closing + after;
    return Text;
}

QString EditFunctions::FindLeadingSmartSwapText(const QString& Text) const {
    const QStringList& words = CommandOptions().SmartSwapWords;
    const QString lower = Text.toLower();
    for (const QString& entry : words) {
        const QString phrase = entry.toLower();
        if (phrase.contains(u' ') && lower.startsWith(WithoutBrackets(phrase)))
            return WithoutBrackets(phrase) + u' ';
    }
    QString result;
    for (const QString& word : Text.split(u' ')) {
        const QString lowered = word.toLower();
        const bool listed = std::any_of(words.begin(), words.end(), [&](const QString& entry) {
            return lowered == WithoutBrackets(entry);
        });
        if (!listed) break;
        result += word + u' ';
    }
    return result;
}

QString EditFunctions::FindTrailingSmartSwapText(const QString& Text, bool StripBrackets) const {
    const QStringList& words = CommandOptions().SmartSwapWords;
    const QString lower = Text.toLower();
    for (const QString& entry : words) {
        QString phrase = entry.toLower();
        if (!phrase.contains(u' ')) continue;
        phrase = WithoutBrackets(phrase);
        const qsizetype at = lower.indexOf(phrase);
        if (at >= 0 && at + phrase.size() == lower.size()) return phrase + u' ';
    }
    QString result;
    const QStringList pieces = Text.split(u' ');
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const QString lowered = it->toLower();
        const bool listed = std::any_of(words.begin(), words.end(), [&](const QString& entry) {
            return lowered == (StripBrackets ? WithoutBrackets(entry) : entry);
        });
        if (!listed) break;
        result.prepend(u' ' + *it);
    }
    return result;
}

void EditFunctions::HandleSmartSwap(const QString& Upper, const QString& Lower, QString& NewUpper,
                                    QString& NewLower) const {
    const CommandSettings& options = CommandOptions();
    QString a = Upper;
    QString b = Lower;
    const bool capA = ObjectModel::FirstLetterPosition(a);
    const bool capB = ObjectModel::FirstLetterPosition(b);
    QString moved;
    bool trailing = false;
    if (options.UseSmartSwap) {
        moved = FindLeadingSmartSwapText(b);
        if (!moved.isEmpty()) {
            b = b.mid(moved.size());
        } else {
            moved = FindTrailingSmartSwapText(b, true);
            if (!moved.isEmpty()) {
                b.chop(moved.size());
                trailing = true;
            }
        }
    }
    if (options.AdjustCaps && !a.isEmpty() && !b.isEmpty() && capA != capB) {
        TarnTextbox::TarnText text;
        b = capA ? text.FirstLetterToUppercase(b, 0, -1) : text.FirstLetterToLowercase(b, 0, -1);
        a = capB ? text.FirstLetterToUppercase(a, 0, -1) : text.FirstLetterToLowercase(a, 0, -1);
    }
    if (options.UseSmartSwap && !moved.isEmpty()) {
        const QString word = moved.trimmed();
        const bool plain = std::any_of(
            options.SmartSwapWords.begin(), options.SmartSwapWords.end(),
            [&](const QString& entry) { return !entry.startsWith(u'[') && entry == word; });
        if (plain == trailing)
            a = word + u' ' + a;
        else
            a = a + u' ' + word;
    }
    NewUpper = a;
    NewLower = b;
}

QString EditFunctions::RemoveSmartSwapText(const QString& Text) const {
    const QString leading = FindLeadingSmartSwapText(Text);
    if (!leading.isEmpty()) return Text.mid(leading.size());
    const QString trailing = FindTrailingSmartSwapText(Text, true);
    if (!trailing.isEmpty()) return Text.left(Text.size() - trailing.size());
    return Text;
}

qint32 EditFunctions::DeleteDuplicatesInHeading(qint32 CurRecNo, qint32 Level,
                                                RecordList& Records) const {
    const auto& db = App::DB();
    const auto& rs = App::PreviewRS();
    if (!db || !rs) return CurRecNo;
    qint32 paneLevel = hlUnknownLevel;
    db->RequeryRecordsets(false, 0, -1, paneLevel);
    qint32 result = CurRecNo;
    if (!SelectHeading(CurRecNo, Level, Records)) return result;
    QString previousEntry;
    QString previousPage;
    bool duplicate = false;
    for (qint32 record : Records) {
        if (!rs->FindByRecord(QStringLiteral("="), record)) break;
        const QString entry = rs->Entry();
        const QString page = rs->Page();
        if (entry == previousEntry && page == previousPage) {
            duplicate = true;
            break;
        }
        previousEntry = entry;
        previousPage = page;
    }
    if (!duplicate) return result;
    Undo& undo = App::UndoObject();
    UndoScope step(undo, uaRecordsDeleted, QStringLiteral("Delete Duplicate Records"), CurRecNo,
                   hlUnknownLevel);
    previousEntry.clear();
    previousPage.clear();
    for (std::size_t i = 0; i < Records.size(); ++i) {
        if (!rs->FindByRecord(QStringLiteral("="), Records[i])) continue;
        if (i == 0) result = Records[i];
        const QString entry = rs->Entry();
        const QString page = rs->Page();
        if (entry == previousEntry && page == previousPage) {
            undo.AddUndoRecord(Records[i], Level, false);
            rs->DeleteCurrentRecord();
        }
        previousEntry = entry;
        previousPage = page;
    }
    step.End();
    return result;
}

} // namespace TarnIndex
