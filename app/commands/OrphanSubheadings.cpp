#include "app/commands/OrphanSubheadings.h"

#include "app/config/PreferenceStore.h"
#include "app/config/ProgramSettings.h"
#include "app/data/TNP7Recordset.h"

namespace TarnIndex {

namespace {

struct Row {
    LevelArray levels;
    QString page;
};

Row Read(TNP7Recordset& cursor) {
    Row row;
    qint32 number = 0;
    cursor.RecToPage(number, row.levels, row.page);
    while (row.levels.size() < 7)
        row.levels.append(QString());
    return row;
}

bool EndsAt(const Row& row, int level) {
    if (row.levels[level].isEmpty()) return false;
    for (int i = level + 1; i < row.levels.size(); ++i)
        if (!row.levels[i].isEmpty()) return false;
    return true;
}

bool SameParents(const Row& a, const Row& b, int level) {
    for (int i = 0; i < level; ++i)
        if (a.levels[i] != b.levels[i]) return false;
    return true;
}

} // namespace

void OrphanSubheadings::MergeOrphan(TNP7Recordset& Cursor, qint16 FieldNo, qint32& Count) {
    const QString upper = Cursor.Fields(FieldNo).toString();
    const QString lower = Cursor.Fields(qint16(FieldNo + 1)).toString();
    Cursor.SetFields(FieldNo, upper + ProgramPreferences().PromoteSeparator + lower);
    Cursor.SetFields(qint16(FieldNo + 1), QString());
    Cursor.SetSelected(true);
    ++Count;
}

void OrphanSubheadings::FindNextOrphan(TNP7Recordset& Cursor, qint16 Level, QString& Bookmark,
                                       bool& Found) {
    Found = false;
    if (Level < 1 || Level > 6) return;
    while (!Cursor.EOF_()) {
        const Row start = Read(Cursor);
        if (!EndsAt(start, Level)) {
            Cursor.MoveNext();
            continue;
        }
        const QVariant startMark = Cursor.Bookmark();
        // The earliest record before it with the same parent level.
        Row earliest = start;
        bool movedBack = false;
        for (Cursor.MovePrevious(); !Cursor.BOF(); Cursor.MovePrevious()) {
            Row before = Read(Cursor);
            if (before.levels[Level - 1] != start.levels[Level - 1]) break;
            earliest = std::move(before);
            movedBack = true;
        }
        Cursor.SetBookmark(startMark);
        if (movedBack && !(earliest.levels[Level].isEmpty() && earliest.page.isEmpty())) {
            Cursor.MoveNext();
            continue;
        }
        Bookmark = startMark.toString();
        // The group: the start and the records after it under the same parents.
        bool deeper = false;
        bool single = true;
        QVariant lastMark = startMark;
        for (Cursor.MoveNext(); !Cursor.EOF_(); Cursor.MoveNext()) {
            const Row next = Read(Cursor);
            if (!SameParents(next, start, Level)) break;
            if (Level < 6 && !next.levels[Level + 1].isEmpty()) {
                deeper = true;
                break;
            }
            if (next.levels[Level] != start.levels[Level]) single = false;
            lastMark = Cursor.Bookmark();
        }
        if (deeper) {
            Cursor.MoveNext();
            continue;
        }
        if (Cursor.EOF_()) {
            // A group that ends the cursor counts only when it is the start alone.
            Found = lastMark == startMark;
            if (Found) Cursor.SetBookmark(lastMark);
            return;
        }
        Cursor.SetBookmark(lastMark);
        if (single) {
            Found = true;
            return;
        }
        Cursor.MoveNext();
    }
}

} // namespace TarnIndex
