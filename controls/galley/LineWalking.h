#pragma once

#include <QString>
#include <vector>

namespace Galley {

struct GalleyState;
class EntryGathering;

// The line before a line of the formatted index, found from the host's records alone, and the
// step to the next line inside the built preview. A line is a record, a heading level and
// whether it is the cross-reference line below the heading; a "see also" paragraph at the
// bottom of a heading's block is one of the heading's "see also" records at the level below
// the heading, without the flag.
class LineWalking {
public:
    LineWalking(GalleyState& state, EntryGathering& gathering)
        : m_s(state), m_gathering(gathering) {}

    // RecNo, Level and XrefLine become the previous line's; answers its record, -1 at the start
    // of the index, 0 when the host does not find RecNo. Every walk ends: one that passes more
    // records than the host holds stops as at the start.
    qint32 PreviousLine(qint32& RecNo, qint32& Level, bool& XrefLine);
    // Steps the current preview line down by one: its record, -2 at the last line, 0 when the
    // host does not find RecNo.
    qint32 NextLine(qint32 RecNo, qint32& Level, bool& XrefLine, bool& Flag);
    // Whether the heading line of RecNo (the first record of its heading) at Level is followed
    // by its cross-reference line one level deeper, which then is the line (Level moves down).
    bool XrefLineAdjust(qint32 RecNo, qint32& Level);
    // Whether the record or a record after it with the same heading has an ordinary locator.
    bool GroupHasLocatorRecord(qint32 RecNo);
    // Whether the line of RecNo at Level is the bottom "see also" paragraph of the heading one
    // level up.
    bool IsBottomLine(qint32 RecNo, qint32 Level);
    // The last record of the block of the heading at Level over RecNo (its own records and
    // every subheading below it).
    qint32 LastRecordOfBlock(qint32 RecNo, qint32 Level);
    // Texts at levels 0 to Level equal (-3: to the index's subheading levels).
    bool LevelsMatch(const std::vector<QString>& A, const std::vector<QString>& B,
                     qint32 Level) const;

private:
    // The line just before the blocks that end after record Last, down to level From: the
    // bottom paragraph of the shallowest of those headings that has one, else the line of
    // Last's own group.
    qint32 LineEndingBlocks(qint32 Last, qint32 From, qint32& RecNo, qint32& Level, bool& XrefLine);
    // The current record's heading texts, levels 0 to the subheading levels.
    std::vector<QString> Path() const;
    static bool IsLocator(const QString& Page);

    GalleyState& m_s;
    EntryGathering& m_gathering;
};

} // namespace Galley
