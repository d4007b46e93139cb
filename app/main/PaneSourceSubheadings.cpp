#include "app/data/AppGlobals.h"
#include "app/data/HeadingPaths.h"
#include "app/data/TNP7Recordset.h"
#include "app/main/PaneSource.h"
#include "platform/runtime/Error.h"

namespace TarnIndex {

bool CurrentEntryHasSubheadingsOrLocators(const QString& Entry, const QVariant& RowBookmark,
                                          qint32 Level) {
    Q_UNUSED(RowBookmark);
    const auto& rs = App::PreviewRS();
    if (!rs) platform::Raise(platform::errObjectNotSet, QStringLiteral("frmMain"));
    if (!rs->SeekEntryForSeekXrefCheck(Entry)) return false;
    const LevelArray heading = rs->EntryAsArray(smTenLevels);
    // The records of one heading follow each other in the sorted view; the walk ends at the
    // first record of another heading, or at the end of the view.
    while (!rs->EOF_()) {
        const LevelArray record = rs->EntryAsArray(smTenLevels);
        if (!RecordsMatch(heading, record, Level)) return false;
        if (Level + 1 < record.size() && !record.at(Level + 1).isEmpty()) return true;
        // A "see" or "see also" reference in any letter case is no locator of the heading.
        const QString page = rs->Page();
        if (!page.isEmpty() && !page.startsWith(QLatin1String("see "), Qt::CaseInsensitive))
            return true;
        rs->MoveNext();
    }
    return false;
}

} // namespace TarnIndex
