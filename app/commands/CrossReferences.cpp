#include "app/commands/CrossReferences.h"

#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "core/format/CompareKeys.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/system/Prompts.h"

#include <algorithm>

namespace TarnIndex {

namespace {

bool InWordList(const QString& list, const QString& word) {
    if (list.isEmpty()) return false;
    const QString lowered = word.toLower();
    for (const QString& piece : list.split(QStringLiteral(", ")))
        if (piece.toLower() == lowered) return true;
    return false;
}

// Guards against a second check starting while one runs.
bool g_verifying = false;

} // namespace

QString EscapeQuotes(const QString& Text) {
    return SqlQuote(Text);
}

bool IsIgnoredXrefWord(const QString& Word) {
    return InWordList(CommandOptions().IgnoredXrefWords, Word);
}

bool IsGeneralXrefIdentifier(const QString& Word) {
    return InWordList(CommandOptions().GeneralXRefIdentifiers, Word);
}

QString ParseCrossReference(const QString& Text, qint16& Kind, const QString& Entry) {
    Kind = xrNone;
    const QStringList words = Text.split(u' ');
    if (words.value(0).toLower() != QLatin1String("see")) return {};
    Kind = xrSee;
    qsizetype start = 1;
    if (words.value(1).toLower() == QLatin1String("also")) {
        Kind = xrSeeAlso;
        start = 2;
    }
    QString result;
    for (qsizetype i = start; i < words.size(); ++i) {
        if (IsIgnoredXrefWord(words[i])) {
            Kind = Kind == xrSeeAlso || Kind == xrSeeAlsoUnder ? xrSeeAlsoUnder : xrSeeUnder;
            continue;
        }
        if (IsGeneralXrefIdentifier(words[i])) {
            Kind = xrGeneral;
            return {};
        }
        result = words.mid(i).join(u' ');
        break;
    }
    if ((Kind == xrSeeUnder || Kind == xrSeeAlsoUnder) && !Entry.isEmpty()) {
        for (const QString& level : Entry.split(u'\t')) {
            if (level.isEmpty()) break;
            result += QStringLiteral(", ") + level;
        }
    }
    return result;
}

bool FindTargetRecords(const QString& Path, RecordList& RecNos, QStringList* Entries) {
    const auto& db = App::DB();
    if (!db || !db->Database()) return false;
    QString path = Path;
    while (path.endsWith(u'\t'))
        path.chop(1);
    QString condition;
    if (db->Filter().Filtered()) condition = QStringLiteral(" AND ") + db->Filter().SQL() + u' ';
    // The path is matched as literal text, letter case ignored as in every SQL text comparison:
    // the range holds every text that begins with it and each candidate is then checked. The
    // matches are few, so they are put in sort-key order here, with the key order SQL uses,
    // rather than by walking the whole key index.
    const QString quoted = EscapeQuotes(path);
    const QString sql = QStringLiteral("SELECT Record, Entry, [Sort Key] FROM INDEX_70 WHERE "
                                       "Entry >= '") +
                        quoted + QStringLiteral("' AND Entry < '") + quoted + QChar(0xFFFF) +
                        u'\'' + condition;
    try {
        auto rs = db->Database()->OpenRecordset(sql, platform::db::dbOpenDynaset);
        if (!rs) return false;
        struct Match {
            qint32 record;
            QString entry;
            QString key;
        };
        std::vector<Match> matches;
        for (; !rs->EOF_(); rs->MoveNext()) {
            const QString entry = rs->FieldValue(1).toString();
            if (platform::db::CompareTextNoCase(QStringView(entry).left(path.size()), path) != 0)
                continue;
            matches.push_back({rs->FieldValue(0).toInt(), entry, rs->FieldValue(2).toString()});
        }
        if (matches.empty()) return false;
        std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
            return Galley::CompareKeys(a.key, b.key) < 0;
        });
        RecNos.clear();
        if (Entries) Entries->clear();
        for (const Match& match : matches) {
            RecNos.push_back(match.record);
            if (Entries) Entries->append(match.entry);
        }
        rs->Close();
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

qint16 VerifyCrossReference(const QString& PageText, QStringList& Targets, const QString& Entry) {
    if (g_verifying) return vaNone;
    g_verifying = true;
    struct Release {
        ~Release() { g_verifying = false; }
    } release;
    if (PageText.isEmpty()) return vaNone;
    qint16 kind = xrNone;
    QString target = ParseCrossReference(PageText, kind, Entry);
    Targets = QStringList{target};
    if (kind == xrNone) return vaNone;
    if (kind == xrGeneral) return vaNone;

    RecordList records;
    QStringList entries;
    if (FindTargetRecords(target, records, &entries))
        for (const QString& entry : entries)
            if (LevelText(entry, 0) == target) return vaNone;

    target.replace(QStringLiteral(": "), QStringLiteral(", "));
    if (target.contains(QStringLiteral(", "))) {
        Targets = target.split(QStringLiteral(", "));
        if (FindTargetRecords(JoinEntry(Targets), records, &entries))
            for (const QString& entry : entries)
                if (SplitEntry(entry, smDropTrailingEmpty, 0, 0) == Targets) return vaNone;
    }

    QString message = QStringLiteral("The target of the cross-reference: '") + PageText +
                      QStringLiteral("' could not be found in the index. The expected target "
                                     "was:/nl/nl");
    if (!Targets.join(u'\t').isEmpty()) {
        for (qsizetype i = 0; i < Targets.size(); ++i) {
            message +=
                i == 0 ? QStringLiteral("/b1Main:/b0 ") : QStringLiteral("/b1Sub%1:/b0 ").arg(i);
            message += Targets[i] + QStringLiteral("/nl");
        }
    }
    if (!Services().AskBadCrossReference) {
        ReportMissingService(QStringLiteral("the bad cross-reference dialog"));
        return vaNone;
    }
    platform::Beep();
    const QString answer = Services().AskBadCrossReference(message);
    if (answer == QLatin1String("Fix")) return vaFix;
    if (answer == QLatin1String("Add")) return vaAdd;
    if (answer == QLatin1String("Ignore")) return vaIgnore;
    return vaNone;
}

} // namespace TarnIndex
