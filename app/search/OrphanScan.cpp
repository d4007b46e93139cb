#include "app/search/OrphanScan.h"

#include <QHash>
#include <QStringList>

namespace TarnIndex {

namespace {

// A record's levels: the pieces of its path split at TAB; its level count is one less.
struct Levels {
    QStringList pieces;
    int count() const { return pieces.isEmpty() ? 0 : int(pieces.size()) - 1; }
    // Levels 0 to last equal E's; a level this record lacks counts as different.
    bool prefixEquals(const Levels& e, int last) const {
        if (last >= int(pieces.size()) || last >= int(e.pieces.size())) return false;
        for (int k = 0; k <= last; ++k)
            if (pieces.at(k) != e.pieces.at(k)) return false;
        return true;
    }
};

class Pass {
public:
    explicit Pass(const std::vector<OrphanRecord>& records) : m_records(records) {
        const size_t n = records.size();
        m_levels.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const QString& entry = records[i].Entry;
            if (!entry.isEmpty()) m_levels[i].pieces = entry.split(QLatin1Char('\t'));
        }
        // Runs of one heading path, and whether another record of the run's heading counts as
        // a sibling of it (the test of a record against a path equal to its own).
        m_run.resize(n);
        m_runSibling.reserve(n);
        for (size_t i = 0; i < n;) {
            size_t end = i;
            while (end + 1 < n && records[end + 1].Entry == records[i].Entry)
                ++end;
            m_runSibling.push_back(runSibling(i, end));
            for (size_t k = i; k <= end; ++k)
                m_run[k] = m_runSibling.size() - 1;
            i = end + 1;
        }
    }

    std::vector<bool> run() {
        const size_t n = m_records.size();
        std::vector<bool> orphans(n, false);
        // Records of one depth and one parent path lie in blocks; within a block, the walk back
        // of the deeper-level test stops at the start of the block or at the last record of a
        // run of the tested path whose records are no siblings.
        size_t blockStart = 0;
        QHash<QString, size_t> lastNonSibling;
        for (size_t i = 0; i < n; ++i) {
            const Levels& c = m_levels[i];
            const int levels = c.count();
            if (i == 0 || levels != m_levels[i - 1].count() ||
                !(levels >= 2 && m_levels[i - 1].prefixEquals(c, levels - 2))) {
                blockStart = i;
                lastNonSibling.clear();
            }
            if (levels >= 2) orphans[i] = isOrphan(i, blockStart, lastNonSibling);
            if (!m_runSibling[m_run[i]]) lastNonSibling.insert(m_records[i].Entry, i);
        }
        return orphans;
    }

private:
    // Whether record x lies in the group of path e (of `levels` levels).
    bool inSameGroup(size_t x, size_t e) const {
        const int levels = m_levels[e].count();
        const Levels& record = m_levels[x];
        if (record.count() < levels - 1 || !record.prefixEquals(m_levels[e], levels - 2))
            return false;
        if (m_records[x].Entry != m_records[e].Entry) return true;
        return m_runSibling[m_run[x]];
    }

    bool runSibling(size_t first, size_t last) const {
        const Levels& e = m_levels[first];
        const int levels = e.count();
        if (levels < 2) return true; // never asked
        if (first == 0) return true;
        if (m_levels[first - 1].prefixEquals(e, levels - 2)) return true;
        if (last + 1 >= m_records.size()) return true;
        const Levels& z = m_levels[last + 1];
        if (z.count() < levels - 2) return true;
        return levels - 2 < int(z.pieces.size()) &&
               z.pieces.at(levels - 2) == e.pieces.at(levels - 2);
    }

    bool isOrphan(size_t i, size_t blockStart, const QHash<QString, size_t>& lastNonSibling) const {
        if (i + 1 < m_records.size() && inSameGroup(i + 1, i)) return false;
        return noDeeperLevelBefore(i, blockStart, lastNonSibling) && !previousHasLocators(i);
    }

    bool noDeeperLevelBefore(size_t i, size_t blockStart,
                             const QHash<QString, size_t>& lastNonSibling) const {
        const auto found = lastNonSibling.constFind(m_records[i].Entry);
        // A record of the block with the same path that is no sibling ends the walk: it lies
        // outside the group.
        if (found != lastNonSibling.cend() && *found >= blockStart) return true;
        if (blockStart == 0) return true;
        const size_t s = blockStart - 1;
        if (!inSameGroup(s, i)) return true;
        return m_levels[s].count() < m_levels[i].count();
    }

    bool previousHasLocators(size_t i) const {
        if (i == 0) return false;
        return inSameGroup(i - 1, i) && m_levels[i - 1].count() >= m_levels[i].count() - 1 &&
               m_records[i - 1].HasLocator;
    }

    const std::vector<OrphanRecord>& m_records;
    std::vector<Levels> m_levels;
    std::vector<size_t> m_run;
    std::vector<bool> m_runSibling;
};

} // namespace

std::vector<bool> FindOrphans(const std::vector<OrphanRecord>& Records) {
    return Pass(Records).run();
}

} // namespace TarnIndex
