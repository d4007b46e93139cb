#pragma once

#include "core/text/Word.h"

#include <memory>
#include <vector>

namespace TarnTextbox {

class StyleDecoder;

// The words of a text in order, at positions 1 to Count. Only the decoder adds and removes
// words.
class WordCollection {
public:
    explicit WordCollection(const TextEdition& edition = kProgramEdition) : m_edition(&edition) {}

    // Enumerates the words in order.
    std::vector<WordPtr>::const_iterator begin() const { return m_items.begin(); }
    std::vector<WordPtr>::const_iterator end() const { return m_items.end(); }

    int Count() const { return int(m_items.size()); }
    // Positions outside 1 to Count fail with error 5 (std::out_of_range in the client's edition).
    WordPtr Item(int Index) const;
    WordPtr operator[](int Index) const { return Item(Index); }
    // The first run of word WordIndex; no run when there is no such word or it has no runs.
    SegmentPtr Segment(int WordIndex) const;

private:
    friend class StyleDecoder;

    WordPtr Add(const SegmentPtr& segment);
    WordPtr AddBefore(const SegmentPtr& segment, int Index);
    WordPtr AddAfter(const SegmentPtr& segment, int Index);
    void Remove(int Index);
    void Clear() { m_items.clear(); }

    WordPtr InsertAt(const SegmentPtr& segment, int slot);

    const TextEdition* m_edition;
    std::vector<WordPtr> m_items;
};

} // namespace TarnTextbox
