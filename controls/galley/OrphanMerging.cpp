#include "controls/galley/OrphanMerging.h"

#include "controls/galley/EntryGathering.h"
#include "controls/galley/GalleyState.h"

namespace Galley {

namespace {

// The parts appended to Text, which grows once for all of them.
void AppendRunIn(QString& Text, std::initializer_list<QStringView> Parts) {
    qsizetype size = Text.size();
    for (const QStringView part : Parts)
        size += part.size();
    Text.reserve(size);
    for (const QStringView part : Parts)
        Text += part;
}

} // namespace

bool OrphanMerging::MergesOrphans() const {
    return m_s.mAutoMergeOrphans && m_s.mMode == vmSlave;
}

bool OrphanMerging::IsOrphanLine(const LineRecord* Above, const LineRecord& Line,
                                 const LineRecord* Below) {
    const qint32 level = Line.Level;
    if (Line.IsXref || Line.XrefBelowHeading || Line.XrefOwnLine) return false;
    if (!Above) return Below && Below->Level < level;
    if (Below && Below->Level >= level) return false;
    return !(Above->Level >= level || Above->HasPages || Above->IsXref ||
             Above->Level == hlSeparatorLevel);
}

bool OrphanMerging::IsOrphanOutputLine(const LineRecord* Above, const LineRecord& Line,
                                       const LineRecord* Below) {
    const qint32 level = Line.Level;
    if (Line.IsXref || level <= 0) return false;
    if (!Above) return Below && Below->Level < level;
    if (Below) {
        if (Below->Level >= level || Above->Level >= level) return false;
    } else if (Above->Level == level) {
        return false;
    }
    return !(Above->HasPages || Above->IsXref);
}

void OrphanMerging::MergeLines(std::vector<LineRecord>& Lines, Judge Orphan, Joiner Join,
                               const std::function<void(qint32, qint32)>& Merged) {
    // Lines[1..kept] are the lines settled so far; the line read next moves up behind them.
    size_t kept = 0;
    const size_t count = Lines.size();
    for (size_t read = 1; read < count; ++read) {
        ++kept;
        if (kept != read) Lines[kept] = std::move(Lines[read]);
        const LineRecord* above = kept > 1 ? &Lines[kept - 1] : nullptr;
        const LineRecord* below = read + 1 < count ? &Lines[read + 1] : nullptr;
        if (!Orphan(above, Lines[kept], below)) continue;
        const qint32 index = qint32(kept);
        if (kept > 1) {
            const qint32 target = m_gathering.FirstDistinctLevel(Lines[kept]) - 1;
            while (kept > 1) {
                LineRecord& into = Lines[kept - 1];
                if (into.Level < target) break;
                Join(into, Lines[kept]);
                --kept;
                if (into.Level == target) break;
            }
        }
        if (Merged) Merged(index, index - qint32(kept));
    }
    Lines.resize(kept + 1);
}

void OrphanMerging::MergePreviewOrphans(const std::function<void(qint32, qint32)>& Merged) {
    MergeLines(
        m_s.mPreview, &OrphanMerging::IsOrphanLine,
        [](LineRecord& into, LineRecord& line) {
            AppendRunIn(into.Text, {u"/y4, ", line.Text, u"/y0"});
            into.Locators.insert(into.Locators.end(),
                                 std::make_move_iterator(line.Locators.begin()),
                                 std::make_move_iterator(line.Locators.end()));
            into.MergedRecNo = line.RecNo;
        },
        Merged);
}

void OrphanMerging::MergeOutputOrphans() {
    MergeLines(
        m_s.mOutputLines, &OrphanMerging::IsOrphanOutputLine,
        [](LineRecord& into, LineRecord& line) {
            AppendRunIn(into.Text, {u", ", line.Text});
        },
        nullptr);
}

} // namespace Galley
