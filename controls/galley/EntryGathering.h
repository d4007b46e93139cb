#pragma once

#include "controls/galley/GalleyState.h"
#include "controls/galley/GalleyTypes.h"

#include <QString>
#include <vector>

namespace Galley {

class HeadingText;

// One group of "see also" references collected for the bottom of an entry.
struct BottomGroup {
    bool Flag = false;
    qint32 Level = hlUnknownLevel;
    std::vector<LocatorItem> Items;
};

// What the records of one heading hold: its page locators and the "see also" references placed
// at the bottom of its block (the group's Flag set), whether "see" and "see also" references
// with a target are among them, and whether subheadings follow them.
struct HeadingRecords {
    BottomGroup Group;
    bool HasSee = false;
    bool HasSeeAlso = false;
    bool HasChildren = false;
};

// A heading path as the host answers it (levels joined by TAB) and its levels as
// GalleyState::EntryLevels gives them.
struct HeadingPath {
    QString Entry;
    std::vector<QString> Levels;
};

// Reads the host's records in its order and gathers the entry lines: one per heading level
// that has to appear, each with the locators and cross-references of every record sharing the
// heading. Also the record-walking routines the editing side shares.
class EntryGathering {
public:
    EntryGathering(GalleyState& state, HeadingText& headings) : m_s(state), m_headings(headings) {}

    // From the record Start names (0: the first) at Start's level, until Count entry lines have
    // been exceeded or the records end.
    void AppendEntryLines(const PositionRecord& Start, qint32 Count);
    // Whether the preview shows an alphabet section label above the current record's main
    // heading, and which; the host's cursor stays on the record.
    bool StartsSection(QString& Label);
    void AddHeadingLine(const QString& Text, int Level, qint32 Limit, qint32 Extra);
    // The locators of the heading Current from the current record on; stopping at a record of
    // another heading, it leaves that record's path in Next.
    void CollectHeadingLocators(qint32 Limit, HeadingPath& Next, const HeadingPath& Current,
                                qint32& Consumed);

    // LowestLevel and HasChildren over lines 1 to the end.
    static void MarkChildLevels(std::vector<LineRecord>& Lines);
    // The deepest non-empty heading level of a record, 0 when it is not found.
    qint32 RecordLowestLevel(qint32 RecNo);
    // Entry split at TAB into exactly seven levels.
    static std::vector<QString> SplitEntry(const QString& Entry);
    static qint32 LastFilledIndex(const std::vector<QString>& Texts);

    // The "see also" references that close entry line I when they are placed at the bottom.
    bool CollectBottomSeeAlso(int I, std::vector<BottomGroup>& Groups);
    // The records of the heading at Level whose block holds record RecNo; false when the host
    // does not find RecNo or the heading has no records of its own.
    bool CollectHeadingRecords(qint32 RecNo, int Level, HeadingRecords& Heading);
    // The bottom "see also" paragraph that closes the heading at Level over record RecNo: the
    // heading's references (kind ltSeeAlso) for a paragraph at Level + 1. None when that level's
    // references are not placed at the bottom, when the heading has a "see" reference (which is
    // run in instead) or when it is an orphan whose references are run into it.
    bool BottomXrefGroupAt(qint32 RecNo, int Level, BottomGroup& Group);
    // The bottom paragraphs due after entry line EntryIndex of the preview's window, deepest
    // first; after the window's last entry line the host's next record tells which blocks end.
    bool PendingBottomXrefs(int EntryIndex, std::vector<BottomGroup>& Groups);
    // Whether the "see also" references of main headings or of subheadings go to the bottom.
    bool BottomPlacement() const;
    // Whether a heading with these records runs its "see also" references into its own
    // paragraph, having no subheadings.
    bool IsOrphan(const HeadingRecords& Heading, int Level);
    // Whether two heading paths have levels 0 to Level and agree on them (-3: the same number
    // of levels, agreeing up to the index's subheading levels).
    bool EntriesMatchToLevel(const QString& A, const QString& B, int Level) const;
    // The level from which a line's heading differs from its neighbours' headings.
    qint32 FirstDistinctLevel(int LineIndex, const std::vector<LineRecord>& Lines) {
        return FirstDistinctLevel(Lines.at(size_t(LineIndex)));
    }
    qint32 FirstDistinctLevel(const LineRecord& Line);

private:
    // The levels entry line I closes, from Deepest up to Shallowest; false when it closes none.
    // The last entry line closes every level unless LookBeyond asks the host's next record.
    bool ClosingLevels(int I, bool LookBeyond, int& Deepest, int& Shallowest);
    // Whether the "see also" references of a heading at Level go to the bottom of its block.
    bool PlacedAtBottom(int Level);
    void AppendEntryLine(QString Text, int Level, qint16 LabelID);

    GalleyState& m_s;
    HeadingText& m_headings;
    ProgressPercent m_progress;
};

} // namespace Galley
