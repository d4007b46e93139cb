#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/StepRunner.h"
#include "app/data/TNP7DB.h"
#include "app/data/TNP7Filter.h"
#include "app/data/TNP7Recordset.h"
#include "core/format/CompareKeys.h"
#include "core/format/Sorting.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"
#include "platform/system/Prompts.h"

#include <vector>

namespace TarnIndex {

namespace {

const QString kTNP7RecordsetSearchIndexData = QStringLiteral("IndexData");
constexpr int kEntryColumn = 1;
// The section number that begins a main heading's key.
constexpr int kSectionDigits = 2;

// Comparison operators are placed in find criteria as they stand, so only these pass.
const QString& CheckedOperator(const QString& op) {
    static const QStringList allowed{QStringLiteral("="), QStringLiteral("<>"),
                                     QStringLiteral("<"), QStringLiteral("<="),
                                     QStringLiteral(">"), QStringLiteral(">=")};
    if (!allowed.contains(op)) platform::Raise(platform::errInvalidProcedureCall, kTNP7RecordsetSearchIndexData);
    return op;
}

// Key prefixes compare as the view's order compares keys (letter case ignored), so that a
// record the find lands on is judged by the same order that placed it there.
int ComparePrefix(const QString& a, const QString& b) {
    return Galley::CompareKeys(a, b);
}

QString Literal(const QString& text) {
    return u'\'' + SqlQuote(text) + u'\'';
}

} // namespace

QString TNP7Recordset::LevelKey(const QString& text, int level, bool seekForm) const {
    const auto& sorting = Owner().SortingObj();
    if (!sorting) platform::Raise(platform::errObjectNotSet, kTNP7RecordsetSearchIndexData);
    bool seek = seekForm;
    return sorting->SortField(text, Galley::HeadingLevels(level), false, seek);
}

bool TNP7Recordset::GotoClosestEntry(const QString& Entry, bool& ExactOnly) {
    return ClosestEntry(Entry, ExactOnly, true, QStringLiteral("GotoClosestEntry"));
}

bool TNP7Recordset::SeekEntryForSeekXrefCheck(const QString& Entry) {
    return ClosestEntry(Entry, true, false, QStringLiteral("SeekEntryForSeekXrefCheck"));
}

bool TNP7Recordset::ClosestEntry(const QString& entry, bool exactOnly, bool seekForm,
                                 const QString& procedure) {
    if (m_sortMethod != smSorted) {
        platform::MsgBox(QStringLiteral("Sort mode must be smSorted in order to use ") + procedure,
                         platform::vbOKOnly);
        return false;
    }
    if (entry.isEmpty()) return false;
    const LevelArray typed = SplitEntry(entry, smDropTrailingEmpty);
    if (typed.isEmpty()) return false;
    const int n = int(typed.size()) - 1;
    QStringList keys;
    for (int i = 0; i <= n; ++i)
        keys.append(LevelKey(typed.at(i), i, seekForm));
    if (SortByPage()) return false;

    RS().FindFirst(QStringLiteral("[Sort Key] >= ") + Literal(keys.at(0)));
    if (RS().NoMatch()) return false;
    if (ComparePrefix(LevelKey(Main(), 0, seekForm).left(keys.at(0).size()), keys.at(0)) != 0)
        return false;

    qint32 exact = 0;
    qint32 best = 0;
    bool reachedDeepest = false;
    QStringList bestKeys(n + 1);
    bool scanning = true;
    while (scanning && !RS().EOF_()) {
        const LevelArray levels =
            SplitEntry(RS().Fields(kEntryColumn).Value().toString(), smTenLevels);
        for (int i = 0; i <= n && i < levels.size(); ++i) {
            const QString& k = keys.at(i);
            const QString r = LevelKey(levels.at(i), i, seekForm);
            const QString p = r.left(k.size());
            if (i == n) {
                if (r.isEmpty() || ComparePrefix(p, k) > 0) break;
                reachedDeepest = true;
                if (ComparePrefix(p, k) == 0) {
                    exact = Record();
                    scanning = false;
                } else if (ComparePrefix(p, bestKeys.at(n)) > 0) {
                    best = Record();
                    bestKeys[n] = p;
                }
                break;
            }
            if (i == 0) {
                if (ComparePrefix(p, k) != 0) {
                    scanning = false;
                    break;
                }
                continue;
            }
            if (p.isEmpty()) break;
            if (ComparePrefix(p, k) <= 0 && ComparePrefix(p, bestKeys.at(i)) > 0) {
                best = Record();
                bestKeys[i] = p;
                for (int deeper = i + 1; deeper <= n; ++deeper)
                    bestKeys[deeper].clear();
            }
            if (ComparePrefix(p, k) != 0) break;
        }
        if (scanning) RS().MoveNext();
    }

    qint32 target = exact;
    if (!target && !exactOnly && reachedDeepest) target = best;
    if (!target) return false;
    return FindRecord(target);
}

qint32 TNP7Recordset::FindClosestEntry(const QString& Entry) {
    if (Entry.isEmpty()) return 0;
    TNP7DB& db = *App::DB();
    const auto preview = db.PreviewRS();
    QString trimmed = Entry;
    while (trimmed.endsWith(u'\t'))
        trimmed.chop(1);
    const LevelArray typed = platform::Split(trimmed, QStringLiteral("\t"));

    QString extra;
    const QString filterSql = db.Filter().SQL();
    if (!filterSql.isEmpty()) extra += QStringLiteral(" AND (") + filterSql + u')';
    if (!db.GroupSQL().isEmpty()) extra += QStringLiteral(" AND (") + db.GroupSQL() + u')';
    const auto& sorting = db.SortingObj();
    const auto& locators = db.LocatorsObj();
    if (!sorting || !locators) platform::Raise(platform::errObjectNotSet, kTNP7RecordsetSearchIndexData);
    const QString key = sorting->MakeSortKey(trimmed, QString(), *locators);

    // The typed levels turned into keys of the same form as the records' level keys, so that
    // letter case and ignored characters compare as the sort order treats them.
    QStringList typedKeys;
    for (int i = 0; i < typed.size(); ++i) {
        bool seek = false;
        QString k = sorting->SortField(typed.at(i), Galley::HeadingLevels(i), false, seek);
        typedKeys.append(i == 0 ? k.mid(kSectionDigits) : k);
    }

    StepRunner run(kTNP7RecordsetSearchIndexData);
    std::shared_ptr<platform::db::Recordset> query;
    if (!run.Step([&] {
            query = db.Database()->OpenRecordset(
                QStringLiteral("SELECT Record FROM [") + kIndexTable +
                    QStringLiteral("] WHERE [Sort Key] >= ") + Literal(key) + extra +
                    QStringLiteral(" ORDER BY [Sort Key]"),
                platform::db::dbOpenDynaset);
        }))
        return 0;
    const auto close = [&] { run.Step([&] { query->Close(); }); };

    qint32 result = 0;
    run.Step([&] {
        if (!query->EOF_()) result = query->Fields(0).Value().toInt();
    });
    if (result < 1) {
        close();
        return 0;
    }
    bool found = false;
    run.Step([&] { found = preview && preview->FindRecord(result); });
    if (!found || typed.size() < 2) {
        close();
        return result;
    }

    auto& rs = *preview;
    for (bool refining = true; refining;) {
        run.Step([&] {
            const LevelArray levels = SplitEntry(rs.Entry(), smTenLevels);
            bool fits = true;
            for (int i = int(typed.size()) - 1; i >= 1 && fits; --i) {
                bool seek = false;
                const QString k =
                    sorting->SortField(levels.at(i), Galley::HeadingLevels(i), false, seek);
                fits = ComparePrefix(k.left(typedKeys.at(i).size()), typedKeys.at(i)) == 0;
            }
            if (fits) {
                result = rs.Record();
                refining = false;
                return;
            }
            bool seek = false;
            const QString main = sorting->SortField(levels.at(0), Galley::MainLevel, false, seek)
                                     .mid(kSectionDigits);
            if (ComparePrefix(main.left(typedKeys.at(0).size()), typedKeys.at(0)) != 0) {
                rs.MovePrevious();
                if (rs.BOF()) rs.MoveNext();
                result = rs.Record();
                refining = false;
                return;
            }
            rs.MoveNext();
            if (rs.EOF_()) {
                rs.MovePrevious();
                refining = false;
            }
            result = rs.Record();
        });
        if (run.Failed() && refining) break;
    }
    close();
    return result;
}

bool TNP7Recordset::GotoExactEntry(const QString& Entry, const QString& PageText) {
    RS().FindFirst(QStringLiteral("[Entry] = ") + Literal(Entry) +
                   QStringLiteral(" AND [Page] = ") + Literal(PageText));
    return !RS().NoMatch();
}

bool TNP7Recordset::xSeekExactEntry(const QString& Entry) {
    if (!SortByPage())
        RS().FindFirst(QStringLiteral("[Sort Key] = ") + Literal(MakeSortKey(Entry, QString())));
    return !RS().NoMatch();
}

bool TNP7Recordset::FindBySortKeyWithPage(const QString& Operator, const QString& PageText,
                                          const QString& Entry) {
    const QString& op = CheckedOperator(Operator);
    LevelArray levels = SplitEntry(Entry, smTenLevels);
    for (int i = 0; i <= 6; ++i)
        levels[i] = LevelKey(levels.at(i), i, false);
    const QString pageKey = MakePageKey(PageText);
    const int s = SortByPageLevel();
    if (s < 0 || s > 3) return !RS().NoMatch();
    const int half = HalfMaxKeySize();
    if (!levels.at(s).isEmpty()) levels[s] = levels.at(s).left(half) + pageKey.left(half);
    const QString key = QStringList(levels.mid(0, 4)).join(QStringLiteral("  "));
    RS().FindFirst(QStringLiteral("[Sort Key] ") + op + u' ' + Literal(key));
    return !RS().NoMatch();
}

bool TNP7Recordset::FindByPageKey(const QString& Operator, const QString& Key) {
    StepRunner run;
    bool found = false;
    run.Step([&] {
        // Callers double the key's apostrophes; it is undone so that the one quoting routine
        // makes the literal and a lone apostrophe cannot end it.
        const QString key = QString(Key).replace(QStringLiteral("''"), QStringLiteral("'"));
        RS().FindFirst(QStringLiteral("[Page Key] ") + CheckedOperator(Operator) + u' ' +
                       Literal(key));
        found = !RS().NoMatch();
    });
    run.Forget();
    return found;
}

} // namespace TarnIndex
