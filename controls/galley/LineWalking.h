#pragma once

#include <QString>
#include <vector>

namespace Galley {

struct GalleyState;
class EntryGathering;

// The line before a line of the formatted index, found from the host's records alone, and the
// step to the next line inside the built preview. A line is a record, a heading level and
// whether it is the cross-reference line below the heading.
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
    // Whether the heading line of RecNo at Level is shown as its cross-reference line one level
    // deeper (Level then moves down).
    bool XrefLineAdjust(qint32 RecNo, qint32& Level);
    // Whether the record or a record after it with the same heading has an ordinary locator.
    bool GroupHasLocatorRecord(qint32 RecNo);
    // Texts at levels 0 to Level equal (-3: to the index's subheading levels).
    bool LevelsMatch(const std::vector<QString>& A, const std::vector<QString>& B,
                     qint32 Level) const;

private:
    // The current record's heading texts, levels 0 to the subheading levels.
    std::vector<QString> Path() const;
    static bool IsLocator(const QString& Page);

    GalleyState& m_s;
    EntryGathering& m_gathering;
};

} // namespace Galley
