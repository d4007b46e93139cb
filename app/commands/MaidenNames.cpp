// Maiden names: the marker rule, the ignored words at the ends of a subheading, and the Tools
// command that processes every record of the view.
#include "app/commands/MaidenNames.h"

#include "app/commands/LocatorRun.h"

#include "app/data/AppGlobals.h"
#include "app/data/DataViewHost.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Recordset.h"
#include "app/data/Undo.h"
#include "app/data/UndoScope.h"
#include "app/frame/BusyState.h"

#include <vector>

namespace TarnIndex {

namespace {

bool IsIgnored(const QString& word, const QStringList& words) {
    return words.contains(word.toLower());
}

// A record of the view whose Sub1 holds a marker, read before anything changes.
struct MarkedRecord {
    qint32 Record = 0;
    LevelArray Levels;
    QString Page;
    MaidenName Parts;
};

} // namespace

std::optional<MaidenName> ApplyMaidenNameRule(const QString& Sub1) {
    QString s = Sub1;
    const qsizetype p = s.indexOf(u'@');
    if (p < 0) return std::nullopt;
    qsizetype q = s.indexOf(u'@', p + 1);
    if (q < 0) q = s.indexOf(u' ', p + 1);
    if (q < 0) {
        s += u'@';
        q = s.size() - 1;
    }
    MaidenName result;
    result.Maiden = s.mid(p + 1, q - p - 1).trimmed();
    result.Given = s.left(p).trimmed();
    s[p] = u'(';
    s[q] = u')';
    result.Sub1 = s;
    return result;
}

QString LeadingIgnoredWords(const QString& Text, const QStringList& IgnoreWords) {
    QString result;
    if (IgnoreWords.isEmpty()) return result;
    for (const QString& word : Text.split(u' ')) {
        if (!IsIgnored(word, IgnoreWords)) break;
        result += word + u' ';
    }
    return result;
}

QString TrailingIgnoredWords(const QString& Text, const QStringList& IgnoreWords) {
    QString result;
    if (IgnoreWords.isEmpty()) return result;
    const QStringList words = Text.split(u' ');
    for (auto word = words.crbegin(); word != words.crend(); ++word) {
        if (!IsIgnored(*word, IgnoreWords)) break;
        result.prepend(u' ' + *word);
    }
    return result;
}

bool Sub1TakesAutoEntry(const QString& Sub1, const QStringList& IgnoreWords) {
    return !Sub1.isEmpty() && LeadingIgnoredWords(Sub1, IgnoreWords).isEmpty() &&
           TrailingIgnoredWords(Sub1, IgnoreWords).isEmpty();
}

qint64 ProcessMaidenNames() {
    const auto& db = App::DB();
    const auto& grid = App::GridRS();
    if (!db || !db->IsOpen() || !grid) return 0;
    Application::BusyScope busy;
    DataViewHost& host = App::ViewHost();
    Undo& undo = App::UndoObject();
    UndoScope group(undo, QStringLiteral("Process Maiden Names"));
    LocatorRun run(QStringLiteral("MaidenNames"), grid->SortMethod());
    TNP7Recordset* view = run.View();
    if (!view) return 0;

    // The records are read first, so the entries added never come round in the walk.
    const qint64 count = view->RecordCount();
    host.ReportProgress(QStringLiteral("Processing Maiden Name Entries..."), 0, 0,
                        qint32(qMin<qint64>(count, INT_MAX)));
    std::vector<MarkedRecord> marked;
    qint32 visited = 0;
    for (view->MoveFirst(); !view->EOF_(); view->MoveNext()) {
        host.UpdateProgress(++visited);
        LevelArray levels = view->EntryAsArray(smGivenSize, 6);
        if (auto parts = ApplyMaidenNameRule(levels[1]))
            marked.push_back({view->Record(), std::move(levels), view->Page(), *parts});
    }
    for (const MarkedRecord& record : marked) {
        if (!view->FindRecord(record.Record)) continue;
        {
            UndoScope step(undo, uaRecordsEdited, QStringLiteral("Edit Maiden Name Record"));
            undo.AddUndoRecord(record.Record, hlSub1Level, false);
            view->SetSub1(record.Parts.Sub1);
            step.End();
        }
        LevelArray levels = record.Levels;
        levels[0] = record.Parts.Maiden;
        levels[1] = record.Parts.Given;
        UndoScope step(undo, uaRecordsAdded, QStringLiteral("Add Maiden Name Entry"));
        if (const qint32 added = view->AddEntry(JoinEntry(levels), record.Page); added != 0)
            undo.AddUndoRecord(added, hlMainLevel, false);
        step.End();
    }
    host.ClearStatus();
    qint32 level = 0;
    db->RefreshViews(host.GridRowBookmark(), -1, level);
    group.End();
    return qint64(marked.size());
}

} // namespace TarnIndex
