#pragma once

#include <QString>
#include <QtGlobal>

namespace TarnIndex {

class TNP7Recordset;

// Finds orphan subheadings (the only subheading under a parent heading that has no locators of
// its own, with no subheadings below it) and merges one into its parent level.
class OrphanSubheadings {
public:
    // Joins heading field FieldNo (2 the main heading, 3 Sub1, ...) of the cursor's record and
    // the level below it with the "Promote Separator", empties the level below, flags the record
    // selected and counts it.
    void MergeOrphan(TNP7Recordset& Cursor, qint16 FieldNo, qint32& Count);
    // From the cursor's record forward, the next orphan at Level (1 to 6): Bookmark receives the
    // record that starts it and the cursor stands on its last record when Found.
    void FindNextOrphan(TNP7Recordset& Cursor, qint16 Level, QString& Bookmark, bool& Found);
};

} // namespace TarnIndex
