#include "platform/db/KeyList.h"

#include <algorithm>

namespace platform::db {

namespace {

constexpr size_t kChunk = 1024;        // ids per chunk when the list is made
constexpr size_t kLargestChunk = 4096; // a chunk that grows past this is split

} // namespace

void KeyList::Assign(std::vector<qint64> keys) {
    Clear();
    m_size = qint64(keys.size());
    for (size_t first = 0; first < keys.size(); first += kChunk) {
        const size_t last = std::min(first + kChunk, keys.size());
        m_chunks.push_back(
            {std::vector<qint64>(keys.begin() + qint64(first), keys.begin() + qint64(last)),
             NewId()});
    }
    Restart(0);
}

void KeyList::Clear() {
    m_chunks.clear();
    m_starts.clear();
    m_chunkById.clear();
    m_chunkOf.clear();
    m_denseChunkOf.clear();
    m_dense = false;
    m_indexed = false;
    m_size = 0;
    m_lastChunk = 0;
}

std::vector<qint64> KeyList::ToVector() const {
    std::vector<qint64> keys;
    keys.reserve(size_t(m_size));
    for (const Chunk& chunk : m_chunks)
        keys.insert(keys.end(), chunk.keys.begin(), chunk.keys.end());
    return keys;
}

int KeyList::NewId() {
    m_chunkById.push_back(-1);
    return int(m_chunkById.size() - 1);
}

// Positions and chunk indexes from chunk `from` on, after chunks changed size or place.
void KeyList::Restart(size_t from) {
    m_starts.resize(m_chunks.size());
    qint64 start = from == 0 ? 0 : m_starts[from - 1] + qint64(m_chunks[from - 1].keys.size());
    for (size_t c = from; c < m_chunks.size(); ++c) {
        m_starts[c] = start;
        start += qint64(m_chunks[c].keys.size());
        m_chunkById[size_t(m_chunks[c].id)] = int(c);
    }
}

size_t KeyList::ChunkAt(qint64 position) const {
    const size_t last = m_lastChunk;
    if (last < m_chunks.size() && position >= m_starts[last] &&
        position < m_starts[last] + qint64(m_chunks[last].keys.size()))
        return last;
    if (last + 1 < m_chunks.size() && position >= m_starts[last + 1] &&
        position < m_starts[last + 1] + qint64(m_chunks[last + 1].keys.size()))
        return m_lastChunk = last + 1;
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), position);
    return m_lastChunk = size_t(std::max<qint64>(it - m_starts.begin() - 1, 0));
}

qint64 KeyList::At(qint64 position) const {
    const size_t c = ChunkAt(position);
    return m_chunks[c].keys[size_t(position - m_starts[c])];
}

bool KeyList::DenseEnough(quint64 span) const {
    return span < 4 * quint64(m_size) + 4096;
}

void KeyList::Index() {
    m_chunkOf.clear();
    m_denseChunkOf.clear();
    qint64 low = 0, high = -1;
    for (const Chunk& chunk : m_chunks)
        for (const qint64 rowid : chunk.keys) {
            if (high < low) {
                low = high = rowid;
                continue;
            }
            low = std::min(low, rowid);
            high = std::max(high, rowid);
        }
    // The span in unsigned arithmetic, which holds the distance between any two ids.
    m_dense = high < low || DenseEnough(quint64(high) - quint64(low));
    if (m_dense) {
        m_denseBase = high < low ? 0 : low;
        m_denseChunkOf.assign(high < low ? 0 : size_t(quint64(high) - quint64(low)) + 1, -1);
    } else {
        m_chunkOf.reserve(m_size);
    }
    m_indexed = true;
    for (const Chunk& chunk : m_chunks)
        for (const qint64 rowid : chunk.keys)
            SetChunkOf(rowid, chunk.id);
}

int KeyList::ChunkOf(qint64 rowid) const {
    if (!m_dense) return m_chunkOf.value(rowid, -1);
    const quint64 offset = quint64(rowid) - quint64(m_denseBase);
    return offset < m_denseChunkOf.size() ? m_denseChunkOf[size_t(offset)] : -1;
}

void KeyList::SetChunkOf(qint64 rowid, int id) {
    if (m_dense) {
        const quint64 size = m_denseChunkOf.size();
        const quint64 offset = quint64(rowid) - quint64(m_denseBase);
        if (offset < size) {
            m_denseChunkOf[size_t(offset)] = id;
            return;
        }
        // An id past the table's end (a new row's, as a rule): the table grows to take it while
        // it stays dense enough.
        if (size == 0 || (rowid > m_denseBase && DenseEnough(offset))) {
            if (size == 0) m_denseBase = rowid;
            m_denseChunkOf.resize(size_t(quint64(rowid) - quint64(m_denseBase)) + 1, -1);
            m_denseChunkOf.back() = id;
            return;
        }
        // Below the table or too far past it: the map becomes a hash.
        m_chunkOf.reserve(m_size);
        for (size_t i = 0; i < m_denseChunkOf.size(); ++i)
            if (m_denseChunkOf[i] >= 0)
                m_chunkOf.insert(qint64(quint64(m_denseBase) + i), m_denseChunkOf[i]);
        m_denseChunkOf.clear();
        m_dense = false;
    }
    m_chunkOf.insert(rowid, id);
}

void KeyList::RemoveChunkOf(qint64 rowid) {
    if (!m_dense) {
        m_chunkOf.remove(rowid);
        return;
    }
    const quint64 offset = quint64(rowid) - quint64(m_denseBase);
    if (offset < m_denseChunkOf.size()) m_denseChunkOf[size_t(offset)] = -1;
}

qint64 KeyList::PositionOf(qint64 rowid) {
    if (!m_indexed) Index();
    const int id = ChunkOf(rowid);
    if (id < 0) return -1;
    const size_t c = size_t(m_chunkById[size_t(id)]);
    const std::vector<qint64>& keys = m_chunks[c].keys;
    // The chunk is read eight ids at a time, without a branch for each (a walk the compiler can
    // make wide), to the group that holds the id.
    size_t i = 0;
    for (; i + 8 <= keys.size(); i += 8) {
        bool here = false;
        for (size_t k = 0; k < 8; ++k)
            here |= keys[i + k] == rowid;
        if (here) break;
    }
    const auto found = std::find(keys.begin() + qint64(i), keys.end(), rowid);
    return found == keys.end() ? -1 : m_starts[c] + qint64(found - keys.begin());
}

void KeyList::PushBack(qint64 rowid) {
    Insert(m_size, rowid);
}

void KeyList::Insert(qint64 position, qint64 rowid) {
    if (m_chunks.empty()) {
        m_chunks.push_back({{}, NewId()});
        Restart(0);
    }
    size_t c = position >= m_size ? m_chunks.size() - 1 : ChunkAt(position);
    auto& keys = m_chunks[c].keys;
    keys.insert(keys.begin() + (position - m_starts[c]), rowid);
    ++m_size;
    if (m_indexed) SetChunkOf(rowid, m_chunks[c].id);
    if (keys.size() > kLargestChunk) {
        // The upper half becomes a chunk of its own.
        Chunk upper{std::vector<qint64>(keys.begin() + qint64(keys.size() / 2), keys.end()),
                    NewId()};
        keys.resize(keys.size() / 2);
        if (m_indexed)
            for (const qint64 moved : upper.keys)
                SetChunkOf(moved, upper.id);
        m_chunks.insert(m_chunks.begin() + qint64(c) + 1, std::move(upper));
    }
    Restart(c);
}

void KeyList::Erase(qint64 position) {
    const size_t c = ChunkAt(position);
    auto& keys = m_chunks[c].keys;
    const auto it = keys.begin() + (position - m_starts[c]);
    if (m_indexed) RemoveChunkOf(*it);
    keys.erase(it);
    --m_size;
    if (keys.empty()) {
        m_chunks.erase(m_chunks.begin() + qint64(c));
        m_lastChunk = 0;
    }
    Restart(std::min(c, m_chunks.size()));
}

} // namespace platform::db
