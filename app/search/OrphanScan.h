#pragma once

#include <QString>
#include <vector>

namespace TarnIndex {

// One record of the orphan scan, in the scan's (sorted) order.
struct OrphanRecord {
    QString Entry; // the heading path, each level followed by a TAB
    bool HasLocator = false;
};

// Which records are orphaned subheadings: a record of two or more levels whose parent heading
// has no other subheading after it (the next record lies outside its group, or is another record
// of its own heading whose group ends there), with no deeper record of its group before it and
// no record of its group with locators just before it. The last record is judged as if its group
// ended there. One pass over the records, however long the runs of one heading.
std::vector<bool> FindOrphans(const std::vector<OrphanRecord>& Records);

} // namespace TarnIndex
