#include "controls/galley/OrphanMerging.h"

#include "controls/galley/EntryGathering.h"
#include "controls/galley/GalleyState.h"

namespace Galley {

bool OrphanMerging::MergesOrphans() const {
    return m_s.mAutoMergeOrphans && m_s.mMode == vmSlave;
}

bool OrphanMerging::IsOrphanLine(qint32 Index) const {
    const auto& lines = m_s.mPreview;
    const qint32 n = qint32(lines.size()) - 1;
    if (Index < 1 || Index > n) return false;
    const LineRecord& line = lines[size_t(Index)];
    const qint32 level = line.Level;
    if (line.IsXref || line.XrefBelowHeading || line.XrefOwnLine) return false;
    if (Index == 1) return n >= 2 && lines[2].Level < level;
    if (Index < n && lines[size_t(Index + 1)].Level >= level) return false;
    const LineRecord& prev = lines[size_t(Index - 1)];
    return !(prev.Level >= level || prev.HasPages || prev.IsXref || prev.Level == hlSeparatorLevel);
}

void OrphanMerging::MergeOrphanLine(qint32 Index) {
    auto& lines = m_s.mPreview;
    if (Index <= 1 || size_t(Index) >= lines.size()) return;
    const qint32 target = m_gathering.FirstDistinctLevel(Index, lines) - 1;
    for (qint32 k = Index; k > 1;) {
        LineRecord& above = lines[size_t(k - 1)];
        if (above.Level < target) break;
        LineRecord removed = std::move(lines[size_t(k)]);
        above.Text += QStringLiteral("/y4, ") + removed.Text + QStringLiteral("/y0");
        above.Locators.insert(above.Locators.end(), removed.Locators.begin(),
                              removed.Locators.end());
        above.MergedRecNo = removed.RecNo;
        lines.erase(lines.begin() + k);
        if (above.Level == target) break;
        --k;
    }
}

bool OrphanMerging::IsOrphanOutputLine(qint32 Index) const {
    const auto& lines = m_s.mOutputLines;
    const qint32 n = qint32(lines.size()) - 1;
    if (Index < 1 || Index > n) return false;
    const LineRecord& line = lines[size_t(Index)];
    const qint32 level = line.Level;
    if (line.IsXref || level <= 0) return false;
    if (Index >= 2) {
        const LineRecord& prev = lines[size_t(Index - 1)];
        if (Index < n) {
            if (lines[size_t(Index + 1)].Level >= level || prev.Level >= level) return false;
        } else if (prev.Level == level) {
            return false;
        }
        return !(prev.HasPages || prev.IsXref);
    }
    return n >= 2 && lines[2].Level < level;
}

void OrphanMerging::MergeOrphanOutputLine(qint32& Index) {
    auto& lines = m_s.mOutputLines;
    if (Index <= 1 || size_t(Index) >= lines.size()) return;
    const qint32 target = m_gathering.FirstDistinctLevel(Index, lines) - 1;
    for (qint32 k = Index; k > 1;) {
        LineRecord& above = lines[size_t(k - 1)];
        if (above.Level < target) break;
        --Index;
        above.Text += QStringLiteral(", ") + lines[size_t(k)].Text;
        lines.erase(lines.begin() + k);
        if (above.Level == target) break;
        --k;
    }
}

void OrphanMerging::MergeOutputOrphans() {
    for (qint32 i = 1; i < qint32(m_s.mOutputLines.size()); ++i) {
        if (IsOrphanOutputLine(i)) {
            MergeOrphanOutputLine(i);
            i = qMax(i, 0);
        }
    }
}

} // namespace Galley
