#pragma once

#include <QtGlobal>

namespace Galley {

struct GalleyState;
class EntryGathering;

// Run-in merging: a subheading that is the only child of a heading without locators is run
// into that heading's paragraph after a comma, and upwards while the heading is itself an only
// child. The preview merges with the run-in part in colour 4; the output merges plain text.
class OrphanMerging {
public:
    OrphanMerging(GalleyState& state, EntryGathering& gathering)
        : m_s(state), m_gathering(gathering) {}

    // Whether the written index merges orphans: in data-entry view with merging on. Counting
    // lines asks the same, so that the count agrees with the file.
    bool MergesOrphans() const;

    bool IsOrphanLine(qint32 Index) const;
    void MergeOrphanLine(qint32 Index);
    bool IsOrphanOutputLine(qint32 Index) const;
    // Index moves back by one for each line merged, so that the caller looks again.
    void MergeOrphanOutputLine(qint32& Index);
    // Every orphan of the output lines merged.
    void MergeOutputOrphans();

private:
    GalleyState& m_s;
    EntryGathering& m_gathering;
};

} // namespace Galley
