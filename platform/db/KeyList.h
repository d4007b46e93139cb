#pragma once

#include <QHash>
#include <QtGlobal>
#include <vector>

namespace platform::db {

// Internal: the ordered row ids of a record set. Kept in chunks of at most a few thousand ids,
// so adding or removing one id in the middle moves one chunk, not the whole list; the position
// of a row id is found through a map of row ids to chunks, made when first asked for and kept up
// to date from then on. While the row ids lie close together (a table's usually do) the map is a
// table by row id, quick to make; otherwise a hash.
class KeyList {
public:
    void Assign(std::vector<qint64> keys);
    void Clear();
    std::vector<qint64> ToVector() const;

    qint64 Size() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    qint64 At(qint64 position) const;
    // -1 when the id is not in the list.
    qint64 PositionOf(qint64 rowid);

    void PushBack(qint64 rowid);
    void Insert(qint64 position, qint64 rowid);
    void Erase(qint64 position);

private:
    struct Chunk {
        std::vector<qint64> keys;
        int id;
    };
    // The chunk holding `position` (Size() for the end: the last chunk).
    size_t ChunkAt(qint64 position) const;
    void Restart(size_t from);
    int NewId();
    void Index();
    // The map's entry of a row id: its chunk id, or -1.
    int ChunkOf(qint64 rowid) const;
    void SetChunkOf(qint64 rowid, int id);
    void RemoveChunkOf(qint64 rowid);
    // Whether a table by row id over `span` ids stays small beside the ids held.
    bool DenseEnough(quint64 span) const;

    std::vector<Chunk> m_chunks;
    std::vector<qint64> m_starts; // position of each chunk's first id
    std::vector<int> m_chunkById; // chunk id -> index in m_chunks
    qint64 m_size = 0;
    mutable size_t m_lastChunk = 0;
    QHash<qint64, int> m_chunkOf;    // row id -> chunk id, once indexed, while not dense
    std::vector<int> m_denseChunkOf; // the same for row ids m_denseBase on, while dense
    qint64 m_denseBase = 0;
    bool m_dense = false;
    bool m_indexed = false;
};

} // namespace platform::db
