#pragma once

#include "controls/galley/GalleyTypes.h"

#include <QtGlobal>

#include <functional>
#include <vector>

namespace Galley {

struct GalleyState;
class EntryGathering;

// Run-in merging: a subheading that is the only child of a heading without locators is run
// into that heading's paragraph after a comma, and upwards while the heading is itself an only
// child. The preview merges with the run-in part in colour 4; the output merges plain text.
// Each merges its lines in one pass: every line is judged once, against the line kept above it
// (merged lines included) and the line below it as built.
class OrphanMerging {
public:
    OrphanMerging(GalleyState& state, EntryGathering& gathering)
        : m_s(state), m_gathering(gathering) {}

    // Whether the written index merges orphans: in data-entry view with merging on. Counting
    // lines asks the same, so that the count agrees with the file.
    bool MergesOrphans() const;

    // Every orphan of the preview lines merged. Merged is told of each line judged an orphan:
    // its place when judged and the number of lines that went into the line above it (lines
    // Index - Removed + 1 to Index went into line Index - Removed; 0 when none could).
    void MergePreviewOrphans(const std::function<void(qint32 Index, qint32 Removed)>& Merged);
    // Every orphan of the output lines merged.
    void MergeOutputOrphans();

    // Whether Line is an orphan, between the line kept above it (null for the first line) and
    // the line below it (null for the last line).
    static bool IsOrphanLine(const LineRecord* Above, const LineRecord& Line,
                             const LineRecord* Below);
    static bool IsOrphanOutputLine(const LineRecord* Above, const LineRecord& Line,
                                   const LineRecord* Below);

private:
    using Judge = bool (*)(const LineRecord*, const LineRecord&, const LineRecord*);
    using Joiner = void (*)(LineRecord& Into, LineRecord& Line);
    // Lines[1..] compacted in place: each line that Orphan judges an orphan runs into the lines
    // above it by Join(Above, Line) down to the level where its heading parts from its
    // neighbours'.
    void MergeLines(std::vector<LineRecord>& Lines, Judge Orphan, Joiner Join,
                    const std::function<void(qint32, qint32)>& Merged);

    GalleyState& m_s;
    EntryGathering& m_gathering;
};

} // namespace Galley
