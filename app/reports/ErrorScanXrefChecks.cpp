// The error scan's cross-reference checks: entry form, "see" references beside locators or
// subheadings, missing targets and circular references.
#include "ErrorScan.h"

#include "app/data/HeadingPaths.h"
#include "app/data/TNP7DB.h"
#include "controls/galley/GalleyEngine.h"
#include "core/format/CompareKeys.h"
#include "core/format/Sorting.h"
#include "core/text/CodeSet.h"
#include "core/text/TarnText.h"
#include "core/text/iStyle.h"

#include <QStringList>
#include <algorithm>

namespace TarnIndex {

namespace {

const QString kSee = QStringLiteral("see ");
const QString kSeeAlso = QStringLiteral("see also ");
const QString kErrorScanXrefChecksComma = QStringLiteral(", ");

// Levels joined by ", " without the closing TAB.
QString CommaPath(QString entry) {
    if (entry.endsWith(u'\t')) entry.chop(1);
    return entry.replace(u'\t', kErrorScanXrefChecksComma);
}

QStringList TrimmedParts(const QString& text, const QString& separator) {
    QStringList parts = text.split(separator);
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

} // namespace

std::vector<size_t> ErrorScan::CrossReferenceRows() const {
    std::vector<size_t> rows;
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].page.startsWith(kSee, Qt::CaseInsensitive)) rows.push_back(i);
    std::stable_sort(rows.begin(), rows.end(),
                     [this](size_t a, size_t b) { return m_rows[a].record < m_rows[b].record; });
    return rows;
}

// ---- Cross-reference entry form

bool ErrorScan::CheckXrefEntryForm() {
    const int s = m_subheadingLevels;
    return Walk(
        QStringLiteral("Checking for proper cross-reference entry..."), AllRows(), [&](size_t i) {
            const Row& row = m_rows[i];
            const LevelArray levels = SplitEntry(row.entry, smGivenSize, s, s);
            for (int level = 1; level <= s; ++level)
                if (levels.value(level).toLower().startsWith(kSee))
                    Append(row.record, PlainText(levels.value(level)), qint16(level), 5);
            if (row.page.isEmpty()) return;
            const QString page = row.page.toLower();
            m_text->SetTarnText(page);
            const auto segments = m_text->Segments();
            if (segments->Count() == 0 || segments->Item(1)->Text() != QStringLiteral("see"))
                return;
            const auto& style = *segments->Item(1)->Style();
            if (style.Bold() || style.Italic() || style.Underline())
                Append(row.record, PlainText(row.page), -2, 3);
            if (page.contains(u';')) Append(row.record, PlainText(row.page), -2, 4);
        });
}

// ---- "See" references beside locators or subheadings

bool ErrorScan::CheckSeeReferences() {
    return WalkGroups(
        QStringLiteral("Checking for see cross-references with locators or subheadings..."),
        [&](const Group& group) {
            if (!group.hasSee && !group.hasSeeAlso) return;
            auto text = [&](const Row& row) {
                return PlainText(CommaPath(row.entry) + kErrorScanXrefChecksComma + row.page);
            };
            if (group.hasSee && group.hasSeeAlso)
                Append(m_rows[group.first].record, text(m_rows[group.first]), -2, 18);
            for (size_t i = group.end; i-- > group.first;) {
                const Row& row = m_rows[i];
                const QString page = row.page.toLower();
                const bool seeAlso = page.startsWith(kSeeAlso);
                const bool see = !seeAlso && page.startsWith(kSee);
                if (see && !group.hasSeeAlso) {
                    if (group.hasLocators)
                        Append(row.record, text(row), -2, 6);
                    else if (group.hasSubheadings)
                        Append(row.record, text(row), -2, 7);
                } else if (seeAlso && !group.hasSee && !group.hasLocators &&
                           !group.hasSubheadings) {
                    Append(row.record, text(row), -2, 20);
                }
            }
        });
}

// ---- Targets

ErrorScan::Target ErrorScan::PrepareTarget(const Row& row, const QString& mainHeading) {
    Target target;
    target.page = row.page;
    m_text->SetTarnText(row.page);
    const QString t = m_text->GetTarnText(TarnTextbox::dfPlainNoHidden, false, false).toLower();
    target.seeAlso = t.startsWith(kSeeAlso);
    const int start = target.seeAlso ? 10 : 5;
    const QStringView rest = QStringView(t).mid(start - 1);
    for (const QString& word : m_generalWords)
        if (!word.isEmpty() && rest.startsWith(word + u' ')) {
            target.general = true;
            return target;
        }
    for (const QString& word : m_ignoredWords) {
        if (word.isEmpty() || !rest.startsWith(word + u' ')) continue;
        target.page = m_text->Stuff(target.page, start, int(word.size()) + 1, QString()) + kErrorScanXrefChecksComma +
                      mainHeading;
        break;
    }
    if (m_ignoreTextInParens) target.page = RemoveTrailingParens(target.page);
    m_text->SetTarnText(target.page);
    target.text = m_text->GetTarnText(TarnTextbox::dfPlainNoHidden, false, false).mid(start - 1);
    return target;
}

bool ErrorScan::TargetExists(const QString& target) {
    std::vector<QStringList> candidates;
    if (target.isEmpty()) {
        candidates.push_back({QString()});
    } else {
        const QStringList parts = TrimmedParts(target, kErrorScanXrefChecksComma);
        candidates.push_back(parts);
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            QStringList joined = parts;
            joined[i] = parts[i] + kErrorScanXrefChecksComma + parts[i + 1];
            joined.removeAt(i + 1);
            candidates.push_back(joined);
        }
        candidates.push_back(TrimmedParts(target, QStringLiteral(": ")));
    }
    return std::any_of(candidates.begin(), candidates.end(),
                       [this](const QStringList& levels) { return CandidateExists(levels); });
}

// A seek on the view's sort keys; the heading found must carry the candidate's levels whole, so
// "see fruit" is not met by "fruits".
bool ErrorScan::CandidateExists(const QStringList& levels) {
    // The key is made as the records' own keys were, by the database object's sorting objects.
    const QString joined = levels.join(u'\t');
    const QString key = m_db.SortingObj() && m_db.LocatorsObj()
                            ? m_db.SortingObj()->MakeSortKey(joined, QString(), *m_db.LocatorsObj())
                            : m_engine->MakeSortKey(joined, QString());
    auto it =
        std::lower_bound(m_byKey.begin(), m_byKey.end(), key, [this](size_t row, const QString& k) {
            return Galley::CompareKeys(m_rows[row].sortKey, k) < 0;
        });
    QStringList wanted;
    for (const QString& level : levels)
        wanted.append(PlainText(level).toLower());
    auto heading = [&](const QString& entry, int level) {
        QString text = LevelText(entry, level);
        if (m_ignoreTextInParens) text = RemoveTrailingParens(text);
        return PlainText(text).toLower();
    };
    for (; it != m_byKey.end(); ++it) {
        const QString& entry = m_rows[*it].entry;
        if (!PlainText(LevelText(entry, 0)).toLower().startsWith(wanted[0])) return false;
        bool same = true;
        for (int j = 0; j < wanted.size() && same; ++j)
            same = heading(entry, j) == wanted[j];
        if (same) return true;
    }
    return false;
}

// ---- Existence

bool ErrorScan::CheckXrefExistence() {
    return Walk(QStringLiteral("Checking for cross-reference existence..."), CrossReferenceRows(),
                [&](size_t i) {
                    const Row& row = m_rows[i];
                    const Target target = PrepareTarget(row, LevelText(row.entry, 0));
                    if (target.general || TargetExists(target.text)) return;
                    Append(row.record, PlainText(target.page), -2, 1);
                });
}

// ---- Circular references

bool ErrorScan::CheckCircular() {
    // Each heading's "see" targets, gathered once so the chain walk never moves a cursor.
    m_seeTargets.clear();
    for (const Row& row : m_rows) {
        const QString page = PlainText(row.page).toLower();
        if (!page.startsWith(kSee) || page.startsWith(kSeeAlso)) continue;
        m_seeTargets[PlainText(CommaPath(row.entry)).toLower()].append(page.mid(kSee.size()));
    }
    return Walk(QStringLiteral("Checking for circular (blind) cross-references..."),
                CrossReferenceRows(), [&](size_t i) {
                    const Row& row = m_rows[i];
                    const QString own = PlainText(CommaPath(row.entry));
                    if (PlainText(row.page).toLower().startsWith(kSeeAlso)) {
                        if (PlainText(row.page).mid(kSeeAlso.size()) == own)
                            Append(row.record, PlainText(row.page), -2, 19);
                        return;
                    }
                    const Target target = PrepareTarget(row, LevelText(row.entry, 0));
                    if (target.general) return;
                    int hops = 0;
                    if (ChainLoops(own.toLower(), target.text.toLower(), QString(), hops))
                        Append(row.record, PlainText(target.page), -2, hops > 0 ? 2 : 19);
                });
}

bool ErrorScan::ChainLoops(const QString& ownEntry, const QString& target, const QString& nextKey,
                           int& hops) const {
    if (hops >= 11) return true;
    const auto found = m_seeTargets.constFind(nextKey.isEmpty() ? target : nextKey);
    if (found == m_seeTargets.constEnd()) return false;
    for (const QString& next : *found) {
        if (next == ownEntry) {
            if (ownEntry != target) ++hops;
            return true;
        }
        if (next.isEmpty()) continue;
        if (++hops > 10) return true;
        if (ChainLoops(ownEntry, target, next, hops)) return true;
    }
    return false;
}

} // namespace TarnIndex
